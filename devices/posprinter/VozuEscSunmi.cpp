/*
 * Builds the byte strings a Sunmi printer takes where they differ from the Epson dialect it
 * derives from. The constructor adapts the command table and lists the unsupported tags, and the
 * overrides return commands without sending them. LerInfo alone talks to the device, through TxRx
 * of the owning printer, and fills Info from the answers.
 */
#include "devices/posprinter/VozuEscSunmi.h"

#include "devices/posprinter/VozuPosPrinter.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::devices {

using vero::foundation::IntToLEStr;

TVozuEscSunmi::TVozuEscSunmi(TVozuPosPrinter* AOwner) : TVozuEscPosEpson(AOwner) {
  Nome = "EscSunmi";
  // The explicit length keeps the closing NUL, which a plain C string would lose; Reiniciar then
  // carries it too.
  Cmd.FonteA = std::string("\x1BM\x00", 3);
  Cmd.Reiniciar = "\x1B@" + Cmd.FonteA;
  // Split so that the 1 is not read as another digit of the hex escape.
  Cmd.Bipe = "\x1B\x1D\x07" "1\x02\x05";
  Cmd.CondensadoLigar.clear();
  Cmd.CondensadoDesligar.clear();
  for (const char* tag : {"</logo>", "<logo_kc1>", "<logo_kc2>", "<logo_fatorx>", "<logo_fatory>"})
    TagsNaoSuportadas.Add(tag);
}

std::string TVozuEscSunmi::ComandoQrCode(const std::string& ACodigo) {
  const auto& q = PosPrinter->ConfigQRCode();
  const std::string k = "\x1D(k";
  // Each block announces its length, low byte first. Here 3 covers the 1, the letter and one value
  // byte, so the error level must print as a single digit. The data block also counts its 1P0: a
  // code of 300 bytes announces 303, sent as 2F 01.
  const std::string f3 = std::string("\x03\x00", 2) + "1";
  return k + std::string("\x04\x00" "1A\x00\x00", 6) +
         k + f3 + "C" + char(uint8_t(q.LarguraModulo())) +
         k + f3 + "E" + vero::rtl::IntToStr(q.ErrorLevel()) +
         k + IntToLEStr(int32_t(ACodigo.size()) + 3, 2) + "1P0" + ACodigo +
         k + f3 + "Q0";
}

std::string TVozuEscSunmi::ComandoPaginaCodigo(TVozuPosPaginaCodigo APagCodigo) {
  return "\x1C." + TVozuEscPosEpson::ComandoPaginaCodigo(APagCodigo);
}

std::string TVozuEscSunmi::ComandoFonte(TVozuPosTipoFonte TipoFonte, bool Ligar) {
  using F = TVozuPosTipoFonte;
  switch (TipoFonte) {
    case F::ftCondensado:
    case F::ftExpandido:
    case F::ftNegrito:
    case F::ftSublinhado:
    case F::ftItalico:
    case F::ftFonteB:
    case F::ftAlturaDupla: {
      // One command sets the whole style, so n comes from a copy of the current status plus this
      // change: with bold on, adding ftExpandido gives 0x08 | 0x20 = 0x28.
      TVozuPosFonte nova = PosPrinter->FonteStatus();
      if (Ligar)
        nova.Include(TipoFonte);
      else
        nova.Exclude(TipoFonte);
      uint8_t n = 0;
      if (nova.Has(F::ftCondensado) || nova.Has(F::ftFonteB)) n |= 0x01;
      if (nova.Has(F::ftNegrito)) n |= 0x08;
      if (nova.Has(F::ftAlturaDupla)) n |= 0x10;
      if (nova.Has(F::ftExpandido)) n |= 0x20;
      if (nova.Has(F::ftItalico)) n |= 0x40;
      if (nova.Has(F::ftSublinhado)) n |= 0x80;
      std::string r = std::string("\x1B!") + char(n);
      // Inverted print has no bit in n and goes by its own command.
      if (nova.Has(F::ftInvertido)) r += Cmd.InvertidoLigar;
      return r;
    }
    default:
      return TVozuEscPosEpson::ComandoFonte(TipoFonte, Ligar);
  }
}

std::string TVozuEscSunmi::LerInfo() {
  Info.Clear();
  auto pedir = [this](const std::string& cmd) -> std::string {
    try {
      return PosPrinter->TxRx(cmd, 0, 0, true);
    } catch (const std::exception&) {
      return "";
    }
  };
  const std::string firmware = pedir("\x1DIA");
  // The first query doubles as a probe: no answer, or an exception turned into an empty string,
  // spares the wait for the other three.
  if (firmware.empty()) return "";
  AdicionarInfo("Firmware", firmware);
  const std::string fabricante = pedir("\x1DIB");
  const std::string modelo = pedir("\x1DIC");
  AdicionarInfo("Fabricante", fabricante);
  AdicionarInfo("Modelo", modelo);
  AdicionarInfo("Serial", pedir("\x1DID"));
  const bool guilhotina = vero::rtl::LowerCase(fabricante).find("sunmi") != std::string::npos &&
                          vero::rtl::LowerCase(modelo).find("nt") != std::string::npos;
  AdicionarInfoBooleana("Guilhotina", guilhotina);
  return Info.Text();
}

std::string TVozuEscSunmi::ComandoImprimirImagemRasterStr(const std::string& RasterStr, int32_t AWidth,
                                                          int32_t AHeight) {
  return ComandoImprimirImagemColumnStr(*PosPrinter, RasterStr, AWidth, AHeight, false);
}

std::string TVozuEscSunmi::ComandoLogo() { return ""; }
std::string TVozuEscSunmi::ComandoGravarLogoRasterStr(const std::string&, int32_t, int32_t) { return ""; }
std::string TVozuEscSunmi::ComandoApagarLogo() { return ""; }

}  // namespace vero::devices
