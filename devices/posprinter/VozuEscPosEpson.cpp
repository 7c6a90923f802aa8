/*
 * Turns print requests into ESC/POS byte strings, and is the base that several other dialects
 * adjust. Most methods read the settings held by PosPrinter and return a command without sending
 * it; LerStatus, LerInfo and LeituraCheque exchange bytes with the printer. Logos and pictures
 * have two routes, the older FS and column commands or the GS graphics ones, chosen by whether
 * KeyCode2 is zero. The free functions hold the barcode and column encodings. Derived constructors
 * change Cmd and TagsNaoSuportadas after this one has filled them.
 */
#include "devices/posprinter/VozuEscPosEpson.h"

#include <algorithm>

#include "devices/posprinter/VozuImage.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

using vero::foundation::IntToLEStr;

namespace {

const std::string ESC = "\x1B";
const std::string GS = "\x1D";
const std::string FS = "\x1C";
const std::string DLE = "\x10";

// Builds a string from byte values, zeros included, which a literal appended as text would lose.
std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += char(uint8_t(b));
  return s;
}

// GS ( L with a 2-byte length, or GS 8 L with a 4-byte one for longer blocks.
std::string ComandoGraficos(const std::string& bloco) {
  // 65535 is the most two bytes can hold. A picture of 800 by 700 dots has 100 x 700 = 70000 bytes
  // and needs the longer form.
  if (bloco.size() <= 65535) return GS + "(L" + IntToLEStr(int32_t(bloco.size()), 2) + bloco;
  return GS + "8L" + IntToLEStr(int32_t(bloco.size()), 4) + bloco;
}

bool Bit(uint8_t b, int n) { return (b >> n) & 1u; }

}  // namespace

TVozuEscPosEpson::TVozuEscPosEpson(TVozuPosPrinter* AOwner) : TVozuPosPrinterClass(AOwner) {
  Nome = "EscPosEpson";
  Cmd.Reiniciar = ESC + "@";
  Cmd.AvancoLinha = "\n";
  Cmd.AvancoPagina = "\f";
  Cmd.EspacoLinhasPadrao = ESC + "2";
  Cmd.EspacoLinhas = ESC + "3";
  Cmd.ModoNormal = ESC + "!" + B({0});
  Cmd.FonteA = ESC + "M" + B({0});
  Cmd.FonteB = ESC + "M" + B({1});
  Cmd.NegritoLigar = ESC + "E" + B({1});
  Cmd.NegritoDesligar = ESC + "E" + B({0});
  Cmd.ExpandidoLigar = GS + "!" + B({0x10});
  // Same bytes as AlturaDuplaDesligar: either string ends both double width and double height.
  // ComandoFonte avoids this by sending the whole font set.
  Cmd.ExpandidoDesligar = GS + "!" + B({0});
  Cmd.AlturaDuplaLigar = GS + "!" + B({0x01});
  Cmd.AlturaDuplaDesligar = GS + "!" + B({0});
  Cmd.SublinhadoLigar = ESC + "-" + B({1});
  Cmd.SublinhadoDesligar = ESC + "-" + B({0});
  Cmd.InvertidoLigar = GS + "B" + B({1});
  Cmd.InvertidoDesligar = GS + "B" + B({0});
  Cmd.CondensadoLigar = B({0x0F});
  Cmd.CondensadoDesligar = B({0x12});
  Cmd.AlinharEsquerda = ESC + "a" + B({0});
  Cmd.AlinharCentro = ESC + "a" + B({1});
  Cmd.AlinharDireita = ESC + "a" + B({2});
  Cmd.CortarTotal = GS + "V" + B({0});
  Cmd.CortarParcial = GS + "V" + B({1});
  // The first two bytes are the length, five, of the parameters after them.
  Cmd.Bipe = ESC + "(A" + B({0x05, 0x00, 0x61, 0x64, 0x01, 0x32, 0x32});
  Cmd.ModoPaginaLigar = ESC + "L";
  Cmd.ModoPaginaDesligar = ESC + "S";
  Cmd.ModoPaginaImprimir = ESC + "\f";
  // Left empty so that ComandoFonte adds nothing for italics; a derived dialect that has them sets
  // these strings and removes the two tags below.
  Cmd.ItalicoLigar.clear();
  Cmd.ItalicoDesligar.clear();

  TagsNaoSuportadas.Add("<msi>");
  TagsNaoSuportadas.Add("<i>");
  TagsNaoSuportadas.Add("</i>");
}

// Works out the font set as it will be after the change. ESC ! replaces the whole print mode, so
// the byte must repeat fonts already on: with bold and underline active, adding double height
// gives 0x08 | 0x80 | 0x10 = 0x98. Inverted and italics have no bit here and are sent again after
// it. Other fonts use the base command.
std::string TVozuEscPosEpson::ComandoFonte(TVozuPosTipoFonte TipoFonte, bool Ligar) {
  using F = TVozuPosTipoFonte;
  TVozuPosFonte nova = PosPrinter->FonteStatus();
  if (Ligar)
    nova.Include(TipoFonte);
  else
    nova.Exclude(TipoFonte);

  switch (TipoFonte) {
    case F::ftCondensado:
    case F::ftExpandido:
    case F::ftNegrito:
    case F::ftSublinhado:
    case F::ftAlturaDupla: {
      // One print-mode command describes the whole new set.
      uint8_t n = 0;
      if (nova.Has(F::ftCondensado)) n |= 0x01;
      if (nova.Has(F::ftNegrito)) n |= 0x08;
      if (nova.Has(F::ftAlturaDupla)) n |= 0x10;
      if (nova.Has(F::ftExpandido)) n |= 0x20;
      if (nova.Has(F::ftSublinhado)) n |= 0x80;
      std::string r = ESC + "!" + char(n);
      if (nova.Has(F::ftInvertido)) r += Cmd.InvertidoLigar;
      if (nova.Has(F::ftItalico)) r += Cmd.ItalicoLigar;
      return r;
    }
    default:
      return TVozuPosPrinterClass::ComandoFonte(TipoFonte, Ligar);
  }
}

std::string TVozuEscPosEpson::ComandoPaginaCodigo(TVozuPosPaginaCodigo APagCodigo) {
  using P = TVozuPosPaginaCodigo;
  int n;
  switch (APagCodigo) {
    case P::pc437: n = 0; break;
    case P::pc850: n = 2; break;
    case P::pc852: n = 18; break;
    case P::pc860: n = 3; break;
    case P::pc1252: n = 16; break;
    // An unsupported code page yields no command, so the printer keeps the one it has.
    default: return "";
  }
  return ESC + "t" + char(n);
}

std::string TVozuEscPosEpson::ComandoGaveta(int32_t NumGaveta) {
  const auto& g = PosPrinter->ConfigGaveta();
  // Drawer numbers of 1 or less select output 0, larger ones output 1. Both times go out as single
  // bytes.
  return ESC + "p" + char(NumGaveta > 1 ? 1 : 0) + char(g.TempoON) + char(g.TempoOFF);
}

std::string TVozuEscPosEpson::ComandoCodBarras(const std::string& ATag, const std::string& ACodigo) {
  const auto& b = PosPrinter->ConfigBarras();
  return ComandoCodBarrasEscPosEpson(ATag, ACodigo, b.MostrarCodigo, b.Altura, b.LarguraLinha);
}

std::string ComandoCodBarrasEscPosEpson(const std::string& ATag, const std::string& ACodigo, bool AMostrarCodigo,
                                        int32_t AAltura, int32_t ALarguraLinha) {
  struct Simbologia {
    const char* Tag;
    char M;
    const char* Prefixo;
  };
  static constexpr Simbologia kSimbologias[] = {
      {"<upca>", 'A', ""},       {"<upce>", 'B', ""},        {"<ean13>", 'C', ""},     {"<ean8>", 'D', ""},
      {"<code39>", 'E', ""},     {"<inter>", 'F', ""},       {"<codabar>", 'G', ""},   {"<code93>", 'H', ""},
      {"<code128>", 'I', "{B"},  {"<code128b>", 'I', "{B"},  {"<code128a>", 'I', "{A"}, {"<code128c>", 'I', "{C"},
      {"<msi>", 'R', ""},
  };
  const Simbologia* s = nullptr;
  for (const auto& k : kSimbologias)
    if (ATag == k.Tag) s = &k;
  // An unknown tag prints the code as plain text.
  if (!s) return ACodigo;

  std::string codigo = ACodigo;
  if (ATag == "<code128c>") {
    // Code set C packs two digits in a byte. "12345" is padded to "012345" and becomes the bytes
    // 1, 23 and 45; anything that is not a digit is dropped first.
    std::string digitos = vero::foundation::OnlyNumber(codigo);
    if (digitos.size() % 2 != 0) digitos.insert(0, "0");
    codigo.clear();
    for (std::size_t i = 0; i + 1 < digitos.size(); i += 2)
      codigo += char((digitos[i] - '0') * 10 + (digitos[i + 1] - '0'));
  }
  // Code 128 needs its code set named at the start. A prefix already in the code is kept for the
  // other sets. Packed set C bytes reach 99 at most, so they cannot be mistaken for '{', which is
  // 123.
  if (s->M == 'I' && (codigo.empty() || codigo[0] != '{')) codigo = s->Prefixo + codigo;

  // Zero means the default; other values are clamped, so a width of 9 becomes 4.
  int w = ALarguraLinha == 0 ? 2 : std::clamp(ALarguraLinha, 1, 4);
  int h = AAltura == 0 ? 50 : std::clamp(AAltura, 1, 255);
  int t = AMostrarCodigo ? 2 : 0;
  // The length is one byte and includes the code-set prefix, so the two together must fit in 255.
  return GS + "w" + char(w) + GS + "h" + char(h) + GS + "H" + char(t) + GS + "k" + s->M +
         char(uint8_t(codigo.size() & 0xFF)) + codigo;
}

std::string ComandoCodBarrasEscPosNo128ABC(const std::string& ATag, const std::string& ACodigo,
                                           bool AMostrarCodigo, int32_t AAltura, int32_t ALarguraLinha) {
  std::string tag = ATag;
  // Without this, set C would arrive packed as bytes; as plain Code 128 its digits stay text.
  if (tag == "<code128a>" || tag == "<code128b>" || tag == "<code128c>") tag = "<code128>";
  std::string r = ComandoCodBarrasEscPosEpson(tag, ACodigo, AMostrarCodigo, AAltura, ALarguraLinha);
  if (tag == "<code128>") {
    // GS w w GS h h GS H t GS k m n: the data begins at byte 13 (0-based).
    const std::size_t inicio = 13;
    // Takes off the two prefix characters and corrects the length byte just before the data. "ABC"
    // came back as "{BABC" with length 5 and leaves as "ABC" with length 3.
    if (r.size() >= inicio + 2 && r[inicio] == '{') {
      r.erase(inicio, 2);
      r[inicio - 1] = char(uint8_t((r.size() - inicio) & 0xFF));
    }
  }
  return r;
}

std::string TVozuEscPosEpson::ComandoQrCode(const std::string& ACodigo) {
  const auto& q = PosPrinter->ConfigQRCode();
  // Model, module size, error level, the data and the print: one buffer.
  std::string r;
  r.reserve(ACodigo.size() + 40);
  // The settings come before the data and printing comes last, as it prints what was stored. Each
  // length counts the bytes after it: four here, and the code plus three for "1P0" in the data
  // step.
  r.append(GS).append("(k").append(B({4, 0})).append("1A").append(1, char('0' + q.Tipo())).append(B({0}));
  r.append(GS).append("(k").append(B({3, 0})).append("1C").append(1, char(uint8_t(q.LarguraModulo())));
  r.append(GS).append("(k").append(B({3, 0})).append("1E").append(1, char('0' + q.ErrorLevel()));
  r.append(GS).append("(k").append(IntToLEStr(int32_t(ACodigo.size()) + 3, 2)).append("1P0").append(ACodigo);
  r.append(GS).append("(k").append(B({3, 0})).append("1Q0");
  return r;
}

std::string TVozuEscPosEpson::ComandoConfiguraModoPagina() {
  using D = TVozuPosDirecao;
  const auto& mp = PosPrinter->ConfigModoPagina();
  int n;
  switch (mp.Direcao) {
    case D::dirTopoParaBaixo: n = 3; break;
    case D::dirDireitaParaEsquerda: n = 2; break;
    case D::dirBaixoParaTopo: n = 1; break;
    default: n = 0; break;
  }
  // Sends direction, line spacing, then the area as four 2-byte values, low byte first: a width of
  // 576 goes out as 0x40 0x02.
  return ESC + "T" + char(n) + ComandoEspacoEntreLinhas(mp.EspacoEntreLinhas) + ESC + "W" +
         IntToLEStr(mp.Esquerda, 2) + IntToLEStr(mp.Topo, 2) + IntToLEStr(mp.Largura, 2) + IntToLEStr(mp.Altura, 2);
}

std::string TVozuEscPosEpson::ComandoPosicionaModoPagina(TPoint APoint) {
  return ESC + "$" + IntToLEStr(APoint.X, 2) + GS + "$" + IntToLEStr(APoint.Y, 2);
}

std::string TVozuEscPosEpson::ComandoEsperaCheque(uint8_t SegundosEspera) {
  // The wait is sent in tenths of a second in one byte: 5 seconds become 50, and 25 is the largest
  // value that fits.
  return ESC + "=" + B({1}) + ESC + "f" + B({0}) + char(uint8_t((SegundosEspera * 10) & 0xFF)) + ESC + "J" + B({0});
}

std::string TVozuEscPosEpson::ComandoCarregaCheque(bool LerCMC7, uint8_t SegundosEspera) {
  // Reading the CMC7 line already includes a wait command, so the wait is not sent twice. That
  // branch passes 0, and SegundosEspera counts only in the other one.
  std::string r = LerCMC7 ? ComandoLerCMC7(0) : ComandoEsperaCheque(SegundosEspera);
  return r + GS + "(G" + B({2, 0, 0x30, 0x04}) + GS + "(G" + B({2, 0, 0x54, 0x01});
}

std::string TVozuEscPosEpson::ComandoLerCMC7(uint8_t SegundosEspera) {
  return ComandoEsperaCheque(SegundosEspera) + FS + "(f" + B({0x08, 0x00, 0x00, 0xFF, 0x01, 0x01, 0x02, 0x01, 0x03, 0x00}) +
         FS + "a" + B({0x30, 0x01});
}

std::string TVozuEscPosEpson::ComandoEjetarCheque() {
  return DLE + B({0x05, 0x03, 0x18}) + Cmd.ModoPaginaDesligar + FS + "a" + B({0x32}) + Cmd.AvancoPagina;
}

std::string TVozuEscPosEpson::LeituraCheque() {
  // Gives the reading at least two seconds, even when the device timeout is shorter.
  const int32_t timeOut = std::max<int32_t>(PosPrinter->Device().TimeOutMilissegundos(), 2000);
  const std::string ret = PosPrinter->TxRx(FS + "b", 0, timeOut, true);
  std::string dados;
  // posStatus is the index of the status byte, with the text right after it. Bit 5 set means no
  // usable reading and gives an empty result, as does a reply too short to hold a status.
  auto comStatus = [&ret](std::size_t posStatus) -> std::string {
    if (ret.size() <= posStatus) return "";
    const uint8_t status = uint8_t(ret[posStatus]);
    if (Bit(status, 5)) return "";
    return vero::rtl::Trim(ret.substr(posStatus + 1));
  };
  if (!ret.empty() && ret[0] == '_')
    dados = comStatus(1);
  else if (ret.rfind("7*", 0) == 0)
    dados = comStatus(2);
  else if (!ret.empty() && ret[0] == '=')
    dados = vero::rtl::Trim(ret);
  else
    return "";
  // Spaces go first, then everything before the first '='. "12 =34 5" becomes "=345"; text without
  // '=' is kept whole.
  dados.erase(std::remove(dados.begin(), dados.end(), ' '), dados.end());
  const auto eq = dados.find('=');
  if (eq != std::string::npos) dados.erase(0, eq);
  return dados;
}

// Adds flags to the set without clearing it. Activation is inside the try, so failing to connect
// also ends as stErroLeitura rather than an exception, and flags gathered before a failure remain.
void TVozuEscPosEpson::LerStatus(TVozuPosPrinterStatus& AStatus) {
  using S = TVozuPosTipoStatus;
  try {
    PosPrinter->SetAtivo(true);
    auto pedir = [this](const std::string& cmd, uint8_t& b) -> bool {
      const std::string ret = PosPrinter->TxRx(cmd, 1, 0, false);
      // No reply means the bits are not examined; otherwise the zero in b would set the flags that
      // stand for a clear bit.
      if (ret.empty()) return false;
      b = uint8_t(ret[0]);
      return true;
    };
    uint8_t b = 0;
    if (pedir(DLE + "\x04\x01", b)) {
      // The drawer bit works in reverse: 0x16 adds nothing, while 0x12 adds stGavetaAberta.
      if (!Bit(b, 2)) AStatus.Include(S::stGavetaAberta);
      if (Bit(b, 3)) AStatus.Include(S::stOffLine);
      if (Bit(b, 5)) AStatus.Include(S::stErro);
      if (Bit(b, 6)) AStatus.Include(S::stImprimindo);
    }
    if (pedir(DLE + "\x04\x02", b)) {
      if (Bit(b, 2)) AStatus.Include(S::stTampaAberta);
      if (Bit(b, 3)) AStatus.Include(S::stImprimindo);
      if (Bit(b, 5)) AStatus.Include(S::stSemPapel);
      if (Bit(b, 6)) AStatus.Include(S::stErro);
    }
    if (pedir(DLE + "\x04\x04", b)) {
      // The paper sensors use pairs of bits and both must be set: 0x0C is low paper, 0x60 no
      // paper.
      if (Bit(b, 2) && Bit(b, 3)) AStatus.Include(S::stPoucoPapel);
      if (Bit(b, 5) && Bit(b, 6)) AStatus.Include(S::stSemPapel);
    }
    // The slip and MICR requests are sent only when the printer is known to handle cheques. Most
    // of their bits report a condition by being clear.
    if (PosPrinter->TemCheque() == 1) {
      if (pedir(DLE + "\x04\x05", b)) {
        if (!Bit(b, 2)) AStatus.Include(S::stSlip);
        if (Bit(b, 3)) AStatus.Include(S::stAguardandoSlip);
        if (!Bit(b, 5)) AStatus.Include(S::stTOF);
        if (!Bit(b, 6)) AStatus.Include(S::stBOF);
      }
      if (pedir(DLE + "\x04\x08\x01", b)) {
        if (!Bit(b, 2)) AStatus.Include(S::stMICR);
        if (Bit(b, 3)) AStatus.Include(S::stAguardandoSlip);
        if (!Bit(b, 5)) AStatus.Include(S::stTOF);
        if (!Bit(b, 6)) AStatus.Include(S::stBOF);
      }
    }
  } catch (const std::exception&) {
    AStatus.Include(S::stErroLeitura);
  }
}

std::string TVozuEscPosEpson::LerInfo() {
  Info.Clear();
  // A failed request becomes an empty reply, so the remaining questions are still asked.
  auto pedir = [this](const std::string& cmd, uint8_t bytes, bool terminador) -> std::string {
    try {
      return PosPrinter->TxRx(cmd, bytes, 0, terminador);
    } catch (const std::exception&) {
      return "";
    }
  };
  AdicionarInfo("Fabricante", pedir(GS + "IB", 0, true));
  AdicionarInfo("Firmware", pedir(GS + "IA", 0, true));
  AdicionarInfo("Modelo", pedir(GS + "IC", 0, true));
  std::string serial = pedir(GS + "ID", 0, true);
  // Second attempt without waiting for a terminator, in case the first brought nothing.
  if (serial.empty()) serial = pedir(GS + "ID", 0, false);
  AdicionarInfo("Serial", serial);
  // One byte of feature bits: 0x42 reports a cutter and authentication, but no cheque support.
  // Without a reply these entries are left out.
  const std::string flags = pedir(GS + "I2", 1, false);
  if (!flags.empty()) {
    const uint8_t b = uint8_t(flags[0]);
    AdicionarInfoBooleana("Guilhotina", Bit(b, 1));
    AdicionarInfoBooleana("Cheque", Bit(b, 3));
    AdicionarInfoBooleana(" MICR", Bit(b, 3));
    AdicionarInfoBooleana("Autenticacao", Bit(b, 6));
  }
  return Info.Text();
}

// Both codes must be printable characters, so '0' (48) passes and the number 0 does not. It is
// virtual, and derived dialects put their own accepted pair here.
void TVozuEscPosEpson::ValidarKeyCodes() {
  const auto& logo = PosPrinter->ConfigLogo();
  auto validar = [](uint8_t kc, const char* nome) {
    if (kc < 32 || kc > 126) throw EPosPrinterException(std::string(nome) + " deve estar entre 32 a 126");
  };
  validar(logo.KeyCode1, "KeyCode1");
  validar(logo.KeyCode2, "KeyCode2");
}

// Zero is free to act as this switch because ValidarKeyCodes refuses it as a graphics key code.
bool TVozuEscPosEpson::ModoLegado() const { return PosPrinter->ConfigLogo().KeyCode2 == 0; }

uint8_t TVozuEscPosEpson::PosicaoLegada() const {
  const uint8_t kc1 = PosPrinter->ConfigLogo().KeyCode1;
  // Accepts the position as a digit or as a number: '1' (49) and 1 both give 1.
  return (kc1 >= '0' && kc1 <= '9') ? uint8_t(kc1 - '0') : kc1;
}

std::string TVozuEscPosEpson::ComandoLogo() {
  const auto& logo = PosPrinter->ConfigLogo();
  if (ModoLegado()) {
    // 1 doubles the width and 2 the height, so both factors above 1 give 3.
    const int m = (logo.FatorX > 1 ? 1 : 0) + (logo.FatorY > 1 ? 2 : 0);
    return FS + "p" + char(PosicaoLegada()) + char(m);
  }
  // Comes after the legacy branch, whose zero KeyCode2 would be refused here.
  ValidarKeyCodes();
  return GS + "(L" + B({6, 0, 0x30, 0x45}) + char(logo.KeyCode1) + char(logo.KeyCode2) + char(logo.FatorX) +
         char(logo.FatorY);
}

std::string TVozuEscPosEpson::ComandoGravarLogoRasterStr(const std::string& RasterStr, int32_t AWidth,
                                                          int32_t AHeight) {
  if (ModoLegado()) return ComandoGravarLogoColumnStr(RasterStr, AWidth, AHeight, PosicaoLegada());
  ValidarKeyCodes();
  const auto& logo = PosPrinter->ConfigLogo();
  // The size goes in as given, two bytes each, and ComandoGraficos measures the finished block, so
  // anything added here is counted.
  const std::string bloco = B({0x30, 0x43, 0x30}) + char(logo.KeyCode1) + char(logo.KeyCode2) + B({1}) +
                            IntToLEStr(AWidth, 2) + IntToLEStr(AHeight, 2) + B({0x31}) + RasterStr + B({1});
  return ComandoGraficos(bloco);
}

std::string TVozuEscPosEpson::ComandoApagarLogo() {
  // Legacy mode erases by overwriting the position with a single blank dot, which becomes eight
  // zero bytes once rounded to whole bytes.
  if (ModoLegado()) return ComandoGravarLogoColumnStr(std::string(1, '\0'), 1, 1, PosicaoLegada());
  ValidarKeyCodes();
  const auto& logo = PosPrinter->ConfigLogo();
  return GS + "(L" + B({4, 0, 0x30, 0x42}) + char(logo.KeyCode1) + char(logo.KeyCode2);
}

std::string TVozuEscPosEpson::ComandoImprimirImagemRasterStr(const std::string& RasterStr, int32_t AWidth,
                                                              int32_t AHeight) {
  // The logo key codes decide the route for ordinary pictures too.
  if (ModoLegado()) return ComandoImprimirImagemColumnStr(*PosPrinter, RasterStr, AWidth, AHeight, true);
  const std::string bloco =
      B({0x30, 0x70, 0x30, 0x01, 0x01, 0x31}) + IntToLEStr(AWidth, 2) + IntToLEStr(AHeight, 2) + RasterStr;
  // The first block only loads the picture into the printer's buffer; the second command prints
  // it.
  return ComandoGraficos(bloco) + GS + "(L" + B({2, 0, 0x30, 0x32});
}

// Cuts the picture into bands 24 dots high and sends each as its own ESC * line. The line spacing
// is changed for the bands and set back to the printer's own value at the end, or later text would
// keep it. Both changes go through the active dialect. An empty picture or a width of zero yields
// just the two spacing commands.
std::string ComandoImprimirImagemColumnStr(TVozuPosPrinter& APosPrinter, const std::string& RasterStr,
                                           int32_t AWidth, int32_t AHeight, bool AddLF) {
  (void)AHeight;
  TVozuPosPrinterClass& dialeto = APosPrinter.Dialeto();
  std::string r = dialeto.ComandoEspacoEntreLinhas(16);
  vero::foundation::TAnsiStringList faixas;
  if (!RasterStr.empty() && AWidth > 0) RasterStrToColumnStr(RasterStr, AWidth, faixas, 3);
  // Width rounded up to whole bytes: 100 dots count as 104 columns.
  const std::size_t colunas = std::size_t((AWidth + 7) / 8 * 8);
  for (int i = 0; i < faixas.Count(); ++i) {
    std::string faixa = faixas.Items(i);
    // A picture lower than 24 dots comes as one shorter band; ESC * 33 takes
    // three bytes a column, so its columns are completed with blank dots.
    const std::size_t porColuna = colunas ? faixa.size() / colunas : 0;
    // With 16 columns in 32 bytes, porColuna is 2, so each pair gets one zero byte and the band
    // grows to 48.
    if (porColuna < 3 && porColuna > 0) {
      std::string completa;
      for (std::size_t c = 0; c < colunas; ++c)
        completa += faixa.substr(c * porColuna, porColuna) + std::string(3 - porColuna, '\0');
      faixa = completa;
    }
    // The band holds the width rounded up to whole bytes; that is the column
    // count announced, so the command and its data agree.
    r += ESC + "*" + B({33}) + IntToLEStr(int32_t(faixa.size() / 3), 2) + faixa;
    if (AddLF) r += "\n";
  }
  r += dialeto.ComandoEspacoEntreLinhas(APosPrinter.EspacoEntreLinhas());
  return r;
}

// Builds the FS q command that stores one logo. Sizes are in bytes, rounded up: 100 by 50 dots
// give x = 13 and y = 7, and the data must be 13 x 8 x 7 = 728 bytes.
std::string ComandoGravarLogoColumnStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight,
                                       uint8_t KeyCode) {
  if (KeyCode != 1)
    throw EPosPrinterException(
        "VozuPosPrinter gravando Logo em modo Legado (FS q), somente aceita a posição \"1\"");
  const int32_t y = (AHeight + 7) / 8;
  const int32_t x = (AWidth + 7) / 8;
  vero::foundation::TAnsiStringList faixas;
  if (!RasterStr.empty() && AWidth > 0) RasterStrToColumnStr(RasterStr, AWidth, faixas, 0);
  std::string dados = faixas.Count() > 0 ? faixas.Items(0) : std::string();
  const std::size_t total = std::size_t(x) * 8 * std::size_t(y);
  // Short or empty data is filled with blank dots. The printer expects exactly the amount
  // announced by x and y and would otherwise take the following commands as part of the logo.
  if (dados.size() < total) dados.append(total - dados.size(), '\0');
  return FS + "q" + B({1}) + IntToLEStr(x, 2) + IntToLEStr(y, 2) + dados;
}

}  // namespace vero::devices
