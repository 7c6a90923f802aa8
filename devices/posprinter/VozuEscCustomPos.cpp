/*
 * Adapts the Epson dialect to printers without page mode or beep, so most commands are inherited
 * and the constructor trims what the base constructor set up. Font changes send the whole font set
 * in one print-mode byte, which here also carries italics. Pictures go out in columns whatever the
 * logo key codes say, and storing or erasing a logo raises an exception. LerInfo works out the
 * model from one or two identification replies.
 */
#include "devices/posprinter/VozuEscCustomPos.h"

#include <algorithm>

#include "devices/posprinter/VozuPosPrinter.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::devices {

using vero::foundation::IntToLEStr;

TVozuEscCustomPos::TVozuEscCustomPos(TVozuPosPrinter* AOwner) : TVozuEscPosEpson(AOwner) {
  Nome = "EscCustomPos";
  Cmd.CortarTotal = "\x1Bi";
  Cmd.CortarParcial = "\x1Bm";
  Cmd.Bipe.clear();
  Cmd.ModoPaginaImprimir.clear();
  Cmd.ModoPaginaLigar.clear();
  Cmd.ModoPaginaDesligar.clear();
  Cmd.ItalicoLigar.clear();
  Cmd.ItalicoDesligar.clear();
  Cmd.CondensadoLigar.clear();
  Cmd.CondensadoDesligar.clear();
  for (const char* tag : {"</beep>", "<mp>", "</mp>", "</mp_imprimir>", "<mp_direcao>", "<mp_esquerda>", "<mp_topo>",
                          "<mp_largura>", "<mp_altura>", "<mp_espaco>", "</mp_configurar>"})
    TagsNaoSuportadas.Add(tag);
  // The base constructor has already listed these two tags as unsupported. They are taken off
  // again because ComandoFonte below has an italic bit, even though the italic command strings
  // stay empty.
  for (const char* tag : {"<i>", "</i>"}) {
    const int i = TagsNaoSuportadas.IndexOf(tag);
    if (i >= 0) TagsNaoSuportadas.Delete(i);
  }
}

// Each function carries a 2-byte length, low byte first, counting what follows it. The settings
// and the print step have three bytes, hence f3. The data step adds 3 for "1P1", so a 5-character
// code announces 8.
std::string TVozuEscCustomPos::ComandoQrCode(const std::string& ACodigo) {
  const auto& q = PosPrinter->ConfigQRCode();
  const std::string k = "\x1D(k";
  // The explicit size keeps the zero byte, where a plain literal would end.
  const std::string f3 = std::string("\x03\x00", 2) + "1";
  return k + f3 + "A" + char(q.Tipo() == 2 ? 0 : 1) +
         k + f3 + "B" + char(uint8_t(std::max(q.LarguraModulo(), 2))) +
         k + f3 + "E" + char(uint8_t(q.ErrorLevel())) +
         k + IntToLEStr(int32_t(ACodigo.size()) + 3, 2) + "1P1" + ACodigo +
         k + f3 + "Q1";
}

// Applies the change to a local copy of the current fonts and encodes the result. With bold on,
// turning italics on gives 0x08 | 0x40 = 0x48, so bold survives. Inverted has no bit in the byte
// and its command is appended while active. Other fonts go to the Epson version.
std::string TVozuEscCustomPos::ComandoFonte(TVozuPosTipoFonte TipoFonte, bool Ligar) {
  using F = TVozuPosTipoFonte;
  switch (TipoFonte) {
    case F::ftCondensado:
    case F::ftExpandido:
    case F::ftNegrito:
    case F::ftSublinhado:
    case F::ftItalico:
    case F::ftAlturaDupla: {
      TVozuPosFonte nova = PosPrinter->FonteStatus();
      if (Ligar)
        nova.Include(TipoFonte);
      else
        nova.Exclude(TipoFonte);
      uint8_t n = 0;
      if (nova.Has(F::ftCondensado)) n |= 0x01;
      if (nova.Has(F::ftNegrito)) n |= 0x08;
      if (nova.Has(F::ftAlturaDupla)) n |= 0x10;
      if (nova.Has(F::ftExpandido)) n |= 0x20;
      if (nova.Has(F::ftItalico)) n |= 0x40;
      if (nova.Has(F::ftSublinhado)) n |= 0x80;
      std::string r = std::string("\x1B!") + char(n);
      if (nova.Has(F::ftInvertido)) r += Cmd.InvertidoLigar;
      return r;
    }
    default:
      return TVozuEscPosEpson::ComandoFonte(TipoFonte, Ligar);
  }
}

std::string TVozuEscCustomPos::ComandoConfiguraModoPagina() { return ""; }

std::string TVozuEscCustomPos::LerInfo() {
  Info.Clear();
  // A failed request counts as an empty reply, so one unanswered question does not stop the rest.
  auto pedir = [this](const std::string& cmd, uint8_t bytes) -> std::string {
    try {
      return PosPrinter->TxRx(cmd, bytes, 0, false);
    } catch (const std::exception&) {
      return "";
    }
  };
  AdicionarInfo("Fabricante", "CUSTOM");
  AdicionarInfo("Firmware", pedir("\x1DI\x03", 4));

  std::string modelo;
  // The first reply picks a family and the second the model: "_" followed by 0xBC gives KUBE II.
  // ret is reused, so an unrecognised second reply is what gets recorded in readable form below.
  std::string ret = pedir("\x1DI\x01", 1);
  if (ret == "\x8E" || ret == "\xFF") {
    ret = pedir("\x1DI\xFF", 2);
    if (ret == "\x02\x0A")
      modelo = "K3";
    else if (ret == "\x02\x29")
      modelo = "Q3X";
    else if (ret == "\x02\x4F")
      modelo = "Q3X ETH";
  } else if (ret == "_" || ret == "e") {
    ret = pedir("\x1DI\x05", 1);
    if (ret == "\xBC")
      modelo = "KUBE II";
    else if (ret == "\xA6")
      modelo = "KUBE II ETH";
  }
  if (modelo.empty() && !ret.empty()) modelo = vero::foundation::TranslateUnprintable(ret);
  AdicionarInfo("Modelo", modelo);

  ret = pedir("\x1DI\x02", 1);
  if (!ret.empty()) AdicionarInfoBooleana("Guilhotina", (uint8_t(ret[0]) >> 1) & 1u);
  return Info.Text();
}

std::string TVozuEscCustomPos::ComandoImprimirImagemRasterStr(const std::string& RasterStr, int32_t AWidth,
                                                              int32_t AHeight) {
  return ComandoImprimirImagemColumnStr(*PosPrinter, RasterStr, AWidth, AHeight, true);
}

std::string TVozuEscCustomPos::ComandoGravarLogoRasterStr(const std::string&, int32_t, int32_t) {
  throw EPosPrinterException("Comando GravarLogoRasterStr ainda não suportado na CustomPos");
}

std::string TVozuEscCustomPos::ComandoApagarLogo() {
  throw EPosPrinterException("Comando ApagarLogo ainda não suportado na CustomPos");
}

// KeyCode2=0 is also the value that puts the inherited logo command in legacy mode.
void TVozuEscCustomPos::ValidarKeyCodes() {
  const auto& logo = PosPrinter->ConfigLogo();
  if (logo.KeyCode1 != 1 || logo.KeyCode2 != 0)
    throw EPosPrinterException("Custom apenas aceitas KeyCode1=1, KeyCode2=0");
}

}  // namespace vero::devices
