/*
 * Builds the Daruma commands straight on the base class, sharing nothing with the Epson dialect.
 * On a serial, TCP or hook port, Configurar asks the printer about itself through LerInfo, derives
 * the column count and condensed ratio from the answers and sends a configuration command. It
 * records success in Configurado, which ComandoInicializa reads to decide whether a default
 * configuration must go ahead of the initialisation. Configurar therefore has to run first for the
 * queried settings to count.
 */
#include "devices/posprinter/VozuEscDaruma.h"

#include <algorithm>

#include "devices/posprinter/VozuPosPrinter.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::devices {

using vero::foundation::IntToLEStr;

namespace {

// Joining strings keeps the letter after ESC out of the escape: in one literal, "\x1BE" would read
// E as a further hex digit.
const std::string ESC = "\x1B";
// A zero byte as a string, since appending the literal "\0" would add nothing.
const std::string Z = std::string(1, '\0');

bool Bit(uint8_t b, int n) { return (b >> n) & 1u; }

struct TTipoBarras {
  const char* Tag;
  uint8_t Tipo;
};
constexpr TTipoBarras kTiposBarras[] = {
    {"<ean13>", 1},     {"<ean8>", 2},      {"<std>", 3},       {"<inter>", 4},     {"<code128>", 5},
    {"<code128a>", 5},  {"<code128b>", 5},  {"<code128c>", 5},  {"<code39>", 6},    {"<code93>", 7},
    {"<upca>", 8},      {"<codabar>", 9},   {"<msi>", 10},      {"<code11>", 11},
};

}  // namespace

TVozuEscDaruma::TVozuEscDaruma(TVozuPosPrinter* AOwner) : TVozuPosPrinterClass(AOwner) {
  Nome = "EscDaruma";
  RazaoColunaFonte.Condensada = 0.8421;
  Cmd.Reiniciar = ESC + "@";
  Cmd.AvancoLinha = "\n";
  Cmd.EspacoLinhasPadrao = ESC + "2";
  Cmd.EspacoLinhas = ESC + "3";
  // The closing 0x12 is also the condensed-off code, so normal mode ends condensed print too.
  Cmd.ModoNormal = ESC + "!" + Z + "\x12";
  Cmd.FonteA = "\x14";
  Cmd.FonteB = ESC + "\x0F";
  Cmd.NegritoLigar = ESC + "E";
  Cmd.NegritoDesligar = ESC + "F";
  Cmd.ExpandidoLigar = ESC + "W\x01";
  Cmd.ExpandidoDesligar = ESC + "W" + Z;
  Cmd.AlturaDuplaLigar = ESC + "w\x01";
  Cmd.AlturaDuplaDesligar = ESC + "w" + Z;
  Cmd.SublinhadoLigar = ESC + "-\x01";
  Cmd.SublinhadoDesligar = ESC + "-" + Z;
  Cmd.ItalicoLigar = ESC + "4\x01";
  Cmd.ItalicoDesligar = ESC + "4" + Z;
  Cmd.CondensadoLigar = ESC + "\x0F";
  Cmd.CondensadoDesligar = "\x12";
  Cmd.AlinharEsquerda = ESC + "j" + Z;
  Cmd.AlinharCentro = ESC + "j\x01";
  Cmd.AlinharDireita = ESC + "j\x02";
  Cmd.CortarTotal = ESC + "m";
  Cmd.CortarParcial = ESC + "m";
  Cmd.Bipe = "\x07";

  TagsNaoSuportadas.Add("<code128c>");
  TagsNaoSuportadas.Add("<mp>");
}

// The settings make 40 characters: 30 unchanged, Byte30, then 9 unchanged.
std::string TVozuEscDaruma::ComandoConfiguraDaruma(char Byte30) const {
  return ESC + "\xC6" + std::string(30, 'X') + Byte30 + std::string(9, 'X');
}

void TVozuEscDaruma::Configurar() {
  // Cleared first, so that returning early or failing to send leaves ComandoInicializa to supply
  // the configuration.
  Configurado = false;
  TVozuDevice& dev = PosPrinter->Device();
  if (!(dev.EhPortaSerial() || dev.EhPortaTCP() || dev.EhPortaHook())) return;

  vero::rtl::TStringList ini;
  ini.SetText(LerInfo());
  // Without a configuration reply there is no "Colunas" entry and the current column count stays.
  // A model that is not a number becomes 0 and takes the branch for 20000 and below.
  const int32_t colunas = vero::rtl::StrToIntDef(ini.Values("Colunas"), PosPrinter->ColunasFonteNormal());
  const int32_t modelo = vero::rtl::StrToIntDef(ini.Values("Modelo"), 0);
  PosPrinter->SetColunasFonteNormal(colunas);
  char byte30;
  if (modelo <= 20000) {
    byte30 = '1';
    RazaoColunaFonte.Condensada = 0.8421;
  } else {
    byte30 = '0';
    RazaoColunaFonte.Condensada = 0.75;
  }
  dev.EnviaString(ComandoConfiguraDaruma(byte30));
  Configurado = true;
}

std::string TVozuEscDaruma::ComandoInicializa() {
  std::string r = TVozuPosPrinterClass::ComandoInicializa();
  if (!Configurado) r = ComandoConfiguraDaruma('1') + r;
  return r;
}

std::string TVozuEscDaruma::ComandoCodBarras(const std::string& ATag, const std::string& ACodigo) {
  const TTipoBarras* tipo = nullptr;
  for (const auto& t : kTiposBarras)
    if (ATag == t.Tag) tipo = &t;
  // An unknown tag prints the code as plain text.
  if (!tipo) return ACodigo;
  const auto& b = PosPrinter->ConfigBarras();
  // Zero means the default; other values are forced into range, so a width of 9 becomes 5 and a
  // height of 300 becomes 200.
  const int w = b.LarguraLinha == 0 ? 2 : std::clamp(b.LarguraLinha, 2, 5);
  const int h = b.Altura == 0 ? 50 : std::clamp(b.Altura, 50, 200);
  // No length is sent: the zero byte closes the data.
  return ESC + "b" + char(tipo->Tipo) + char(w) + char(h) + char(b.MostrarCodigo ? 1 : 0) + ACodigo + Z;
}

std::string TVozuEscDaruma::ComandoQrCode(const std::string& ACodigo) {
  auto& q = PosPrinter->ConfigQRCode();
  const int w = q.LarguraModulo() == 0 ? 5 : std::clamp(q.LarguraModulo(), 3, 7);
  char nivel;
  switch (q.ErrorLevel()) {
    case 1: nivel = 'M'; break;
    case 2: nivel = 'Q'; break;
    case 3: nivel = 'H'; break;
    default: nivel = '\0'; break;
  }
  if (ACodigo.size() > 256) {
    // Long codes need a wider module and some correction from here on.
    if (q.LarguraModulo() < 4) q.SetLarguraModulo(4);
    if (nivel == '\0') nivel = 'M';
  }
  // The length also counts the width and level bytes, so 300 characters announce 302, sent as 0x2E
  // 0x01.
  return ESC + "\x81" + IntToLEStr(int32_t(ACodigo.size()) + 2, 2) + char(w) + nivel + ACodigo;
}

std::string TVozuEscDaruma::ComandoLogo() { return "\x16\x08\x16\x09"; }

std::string TVozuEscDaruma::ComandoGaveta(int32_t) { return ESC + "p"; }

// Asks two status bytes and adds flags to the set without clearing it. Bit 4 of both bytes reports
// trouble when clear: a first reply of 0x10 adds nothing, 0x30 adds stSemPapel. An empty reply
// adds nothing, and an exception from TxRx reaches the caller.
void TVozuEscDaruma::LerStatus(TVozuPosPrinterStatus& AStatus) {
  using S = TVozuPosTipoStatus;
  std::string ret = PosPrinter->TxRx("\x05", 1, 0, false);
  if (!ret.empty()) {
    const uint8_t b = uint8_t(ret[0]);
    if (Bit(b, 0)) AStatus.Include(S::stImprimindo);
    if (Bit(b, 3)) AStatus.Include(S::stErro);
    if (!Bit(b, 4)) AStatus.Include(S::stOffLine);
    if (Bit(b, 5)) AStatus.Include(S::stSemPapel);
    if (Bit(b, 7)) AStatus.Include(S::stTampaAberta);
  }
  ret = PosPrinter->TxRx("\x1D\x05", 1, 0, false);
  if (!ret.empty()) {
    const uint8_t b = uint8_t(ret[0]);
    if (Bit(b, 0)) AStatus.Include(S::stPoucoPapel);
    if (Bit(b, 1)) AStatus.Include(S::stSemPapel);
    if (Bit(b, 3)) AStatus.Include(S::stOffLine);
    if (!Bit(b, 4)) AStatus.Include(S::stTampaAberta);
    if (Bit(b, 6)) AStatus.Include(S::stErro);
    if (Bit(b, 7)) AStatus.Include(S::stGavetaAberta);
  }
}

std::string TVozuEscDaruma::LerInfo() {
  Info.Clear();
  AdicionarInfo("Fabricante", "Daruma");
  auto pedir = [this](const std::string& cmd) -> std::string {
    try {
      return PosPrinter->TxRx(cmd, 13, 0, true);
    } catch (const std::exception&) {
      return "";
    }
  };
  AdicionarInfo("Firmware", pedir(ESC + "\xC7"));
  AdicionarInfo("Modelo", pedir(ESC + "\xC3"));
  const std::string cfg = pedir(ESC + "\xE5");
  if (!cfg.empty()) {
    // Positions count from 1, and one past the end of the reply gives an empty string.
    auto car = [&](std::size_t pos) { return pos <= cfg.size() ? std::string(1, cfg[pos - 1]) : std::string(); };
    AdicionarInfo("Guilhotina", car(9));
    const std::string c12 = car(12);
    // Configurar reads this entry back. Any other character, or a short reply, gives 48 columns.
    AdicionarInfo("Colunas", c12 == "1" ? "52" : (c12 == "2" ? "34" : "48"));
    AdicionarInfo("CodPage", car(40));
  }
  return Info.Text();
}

}  // namespace vero::devices
