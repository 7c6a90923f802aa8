/*
 * Produces the ESC/Bematech sequences for receipt printers. The constructor fills the table of
 * fixed commands and lists tags this printer does not support, while the other builders read their
 * settings from PosPrinter on each call, so a changed setting takes effect at the next command.
 * LerStatus and LerInfo exchange data with the device through TxRx. Many sequences contain zero
 * bytes, so they are built with explicit lengths instead of bare literals, which would stop at the
 * zero.
 */
#include "devices/posprinter/VozuEscBematech.h"

#include <algorithm>

#include "devices/posprinter/VozuEscPosEpson.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::devices {

using vero::foundation::IntToLEStr;

namespace {

const std::string ESC = "\x1B";
const std::string GS = "\x1D";
const std::string FS = "\x1C";

bool Bit(uint8_t b, int n) { return (b >> n) & 1u; }
bool Digito(uint8_t c) { return c >= '0' && c <= '9'; }

}  // namespace

TVozuEscBematech::TVozuEscBematech(TVozuPosPrinter* AOwner) : TVozuPosPrinterClass(AOwner) {
  Nome = "EscBematech";
  Cmd.Reiniciar = ESC + "@";
  Cmd.AvancoLinha = "\n";
  Cmd.EspacoLinhasPadrao = ESC + "2";
  Cmd.EspacoLinhas = ESC + "3";
  Cmd.CondensadoLigar = ESC + "\x0F";
  Cmd.CondensadoDesligar = ESC + "H";
  Cmd.ItalicoLigar = ESC + "4";
  Cmd.ItalicoDesligar = ESC + "5";
  // Uses CondensadoDesligar and ItalicoDesligar, so those two must be assigned before this line.
  // Otherwise they would be added as empty strings and normal mode would leave both styles on.
  Cmd.ModoNormal = ESC + "!" + std::string(1, '\0') + Cmd.CondensadoDesligar + Cmd.ItalicoDesligar;
  // The fonts are aliases of condensed mode: selecting font A is the same command as turning
  // condensed off.
  Cmd.FonteA = Cmd.CondensadoDesligar;
  Cmd.FonteB = Cmd.CondensadoLigar;
  Cmd.NegritoLigar = ESC + "E";
  Cmd.NegritoDesligar = ESC + "F";
  Cmd.ExpandidoLigar = ESC + "W\x01";
  Cmd.ExpandidoDesligar = ESC + "W" + std::string(1, '\0');
  Cmd.AlturaDuplaLigar = ESC + "d\x01";
  Cmd.AlturaDuplaDesligar = ESC + "d" + std::string(1, '\0');
  Cmd.SublinhadoLigar = ESC + "-\x01";
  Cmd.SublinhadoDesligar = ESC + "-" + std::string(1, '\0');
  Cmd.AlinharEsquerda = ESC + "a" + std::string(1, '\0');
  Cmd.AlinharCentro = ESC + "a\x01";
  Cmd.AlinharDireita = ESC + "a\x02";
  Cmd.CortarTotal = ESC + "w";
  Cmd.CortarParcial = ESC + "m";
  // The length of 6 keeps the embedded zero bytes, including the last one.
  Cmd.Bipe = ESC + "(A" + std::string("\x04\x00\x01\x02\x01\x00", 6);

  TagsNaoSuportadas.Add("<msi>");
  TagsNaoSuportadas.Add("<code128c>");
  TagsNaoSuportadas.Add("<mp>");
}

std::string TVozuEscBematech::ComandoCodBarras(const std::string& ATag, const std::string& ACodigo) {
  const auto& b = PosPrinter->ConfigBarras();
  return ComandoCodBarrasEscPosNo128ABC(ATag, ACodigo, b.MostrarCodigo, b.Altura, b.LarguraLinha);
}

std::string TVozuEscBematech::ComandoQrCode(const std::string& ACodigo) {
  const auto& q = PosPrinter->ConfigQRCode();
  // The module width is doubled and held to one byte, so 4 is sent as 8. The data length follows
  // as two bytes, low byte first: 300 characters give 2C 01.
  return GS + "kQ" + char(uint8_t(q.ErrorLevel())) + char(uint8_t((q.LarguraModulo() * 2) & 0xFF)) +
         std::string("\x00\x01", 2) + IntToLEStr(int32_t(ACodigo.size()), 2) + ACodigo;
}

std::string TVozuEscBematech::ComandoPaginaCodigo(TVozuPosPaginaCodigo APagCodigo) {
  using P = TVozuPosPaginaCodigo;
  int n;
  switch (APagCodigo) {
    case P::pc437: n = 3; break;
    case P::pc850: n = 2; break;
    case P::pc860: n = 4; break;
    case P::pcUTF8: n = 8; break;
    // An unlisted page gives an empty string, so the printer stays on its current page.
    default: return "";
  }
  return ESC + "t" + char(n);
}

std::string TVozuEscBematech::ComandoGaveta(int32_t NumGaveta) {
  const auto& g = PosPrinter->ConfigGaveta();
  // The command carries a single time, so the longer of the two configured values is used.
  const char t = char(std::max(g.TempoOFF, g.TempoON));
  // Drawer numbers of 1 or less open the first drawer; higher ones use the second command.
  return NumGaveta > 1 ? ESC + "\x80" + t : ESC + "v" + t;
}

std::string TVozuEscBematech::ComandoInicializa() {
  // The prefix goes out ahead of the base class's initialisation. Its explicit length of 3
  // preserves the trailing zero.
  return GS + std::string("\xF9\x20\x00", 3) + TVozuPosPrinterClass::ComandoInicializa();
}

void TVozuEscBematech::LerStatus(TVozuPosPrinterStatus& AStatus) {
  using S = TVozuPosTipoStatus;
  // The literals are split because "\xF81" would be read as one oversized hex escape.
  const std::string ret = PosPrinter->TxRx(GS + "\xF8" + "1", 5, 0, false);
  // Two bytes are enough for the decoding below, although five are requested; a shorter answer
  // throws before a flag is added.
  if (ret.size() < 2) throw EPosPrinterException("Leitura Status, retorno inválido");
  const uint8_t b1 = uint8_t(ret[0]);
  if (Bit(b1, 2)) AStatus.Include(S::stImprimindo);
  if (Bit(b1, 3)) AStatus.Include(S::stOffLine);
  if (Bit(b1, 4)) AStatus.Include(S::stImprimindo);
  const uint8_t b2 = uint8_t(ret[1]);
  if (Bit(b2, 1)) AStatus.Include(S::stPoucoPapel);
  if (Bit(b2, 2)) AStatus.Include(S::stSemPapel);
  // Bits 4 and 7 work the other way round: a clear bit means open. A second byte of 0x90 therefore
  // adds no flag, while 0x00 reports both drawer and cover open.
  if (!Bit(b2, 4)) AStatus.Include(S::stGavetaAberta);
  if (Bit(b2, 5)) AStatus.Include(S::stSemPapel);
  if (Bit(b2, 6)) AStatus.Include(S::stErro);
  if (!Bit(b2, 7)) AStatus.Include(S::stTampaAberta);
}

std::string TVozuEscBematech::LerInfo() {
  Info.Clear();
  auto pedir = [this](const std::string& cmd, uint8_t bytes) -> std::string {
    try {
      return PosPrinter->TxRx(cmd, bytes, 0, false);
    } catch (const std::exception&) {
      return "";
    }
  };
  AdicionarInfo("Modelo", pedir(GS + std::string("\xF9\x27\x00", 3), 10));
  AdicionarInfo("Serial", pedir(GS + "\xF9\x27\x01", 0));
  AdicionarInfo("Firmware", pedir(GS + "\xF9\x27\x03", 3));
  const std::string st = pedir(GS + "\xF8" + "1", 5);
  // The cutter is reported from the third status byte, where a clear bit 2 means it is present.
  // With a shorter answer the entry is omitted instead of guessed.
  if (st.size() > 2) AdicionarInfoBooleana("Guilhotina", !Bit(uint8_t(st[2]), 2));
  return Info.Text();
}

std::string TVozuEscBematech::ComandoImprimirImagemRasterStr(const std::string& RasterStr, int32_t AWidth,
                                                             int32_t AHeight) {
  return ComandoImprimirImagemColumnStr(*PosPrinter, RasterStr, AWidth, AHeight, true);
}

// Turns the key codes into a logo number. Characters '1' and '2' give 12, and '5' with a zero
// second code gives 5. A second code without two digits falls back to 1, and a lone non-digit is
// used as its raw value.
uint8_t TVozuEscBematech::PosicaoLogo() const {
  const auto& logo = PosPrinter->ConfigLogo();
  if (logo.KeyCode2 != 0) {
    if (Digito(logo.KeyCode1) && Digito(logo.KeyCode2))
      return uint8_t((logo.KeyCode1 - '0') * 10 + (logo.KeyCode2 - '0'));
    return 1;
  }
  return Digito(logo.KeyCode1) ? uint8_t(logo.KeyCode1 - '0') : logo.KeyCode1;
}

std::string TVozuEscBematech::ComandoLogo() {
  const auto& logo = PosPrinter->ConfigLogo();
  // The scale becomes a two-bit mode, so a factor above 1 just doubles: X alone gives 1, Y alone
  // 2, both 3.
  const int m = (logo.FatorX > 1 ? 1 : 0) + (logo.FatorY > 1 ? 2 : 0);
  return FS + "p" + char(PosicaoLogo()) + char(m);
}

// Writing is stricter than printing: the first code must be the number 1, not the character '1',
// which has the value 49.
void TVozuEscBematech::ValidarKeyCodesGravacao() const {
  const auto& logo = PosPrinter->ConfigLogo();
  if (logo.KeyCode1 != 1 || logo.KeyCode2 != 0)
    throw EPosPrinterException("Bematech apenas aceitas KeyCode1=1, KeyCode2=0");
}

std::string TVozuEscBematech::ComandoGravarLogoRasterStr(const std::string& RasterStr, int32_t AWidth,
                                                         int32_t AHeight) {
  ValidarKeyCodesGravacao();
  return ComandoGravarLogoColumnStr(RasterStr, AWidth, AHeight, PosPrinter->ConfigLogo().KeyCode1);
}

std::string TVozuEscBematech::ComandoApagarLogo() {
  ValidarKeyCodesGravacao();
  // The logo is erased by storing a blank image of one dot in its place.
  return ComandoGravarLogoColumnStr(std::string(1, '\0'), 1, 1, PosPrinter->ConfigLogo().KeyCode1);
}

}  // namespace vero::devices
