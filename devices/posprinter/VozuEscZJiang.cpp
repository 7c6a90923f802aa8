/*
 * Adapts the Epson dialect to ZJiang printers: the constructor empties the page mode commands and
 * marks their tags unsupported, and the overrides build the QR command and restrict the logo key
 * codes.
 */
#include "devices/posprinter/VozuEscZJiang.h"

#include <algorithm>

#include "devices/posprinter/VozuPosPrinter.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::devices {

TVozuEscZJiang::TVozuEscZJiang(TVozuPosPrinter* AOwner) : TVozuEscPosEpson(AOwner) {
  Nome = "EscZJiang";
  Cmd.CortarTotal = "\x1DV\x01";
  // Split because B is a hex digit and would be swallowed by the escape.
  Cmd.Bipe = "\x1B" "B\x01\x03";
  Cmd.ModoPaginaLigar.clear();
  Cmd.ModoPaginaDesligar.clear();
  Cmd.ModoPaginaImprimir.clear();
  for (const char* tag : {"<mp>", "</mp>", "</mp_imprimir>", "<mp_direcao>", "<mp_esquerda>", "<mp_topo>",
                          "<mp_largura>", "<mp_altura>", "<mp_espaco>", "</mp_configurar>"})
    TagsNaoSuportadas.Add(tag);
}

std::string TVozuEscZJiang::ComandoQrCode(const std::string& ACodigo) {
  const auto& q = PosPrinter->ConfigQRCode();
  char nivel;
  switch (q.ErrorLevel()) {
    case 1: nivel = 'M'; break;
    case 2: nivel = 'Q'; break;
    case 3: nivel = 'H'; break;
    default: nivel = 'L'; break;
  }
  // The NUL needs the explicit length 3. The module width is capped, so 12 is sent as 8, and the
  // data follows its two-byte length.
  return std::string("\x1BZ\x00", 3) + nivel + char(uint8_t(std::min(q.LarguraModulo(), 8))) +
         vero::foundation::IntToLEStr(int32_t(ACodigo.size()), 2) + ACodigo;
}

void TVozuEscZJiang::ValidarKeyCodes() {
  const auto& logo = PosPrinter->ConfigLogo();
  if (logo.KeyCode1 != 1 || logo.KeyCode2 != 0)
    throw EPosPrinterException(Nome + " apenas aceitas KeyCode1=1, KeyCode2=0");
}

}  // namespace vero::devices
