/*
 * Changes the Epson dialect where the printer differs: italics become available, Code 128 goes out
 * without a code-set prefix, and logos are picked by number.
 */
#include "devices/posprinter/VozuEscDiebold.h"

#include <algorithm>

#include "devices/posprinter/VozuPosPrinter.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilMath.h"

namespace vero::devices {

using vero::foundation::IntToLEStr;

TVozuEscDiebold::TVozuEscDiebold(TVozuPosPrinter* AOwner) : TVozuEscPosEpson(AOwner) {
  Nome = "EscDiebold";
  Cmd.ExpandidoDesligar = std::string("\x1B!\x00", 3);
  // The literal is split because "\x1B4" would be read as one hex escape.
  Cmd.ItalicoLigar = "\x1B" "4";
  Cmd.ItalicoDesligar = "\x1B" "5";
  TagsNaoSuportadas.Add("<code128c>");
  // The base constructor listed the italic tags as unsupported.
  for (const char* tag : {"<i>", "</i>"}) {
    const int i = TagsNaoSuportadas.IndexOf(tag);
    if (i >= 0) TagsNaoSuportadas.Delete(i);
  }
}

std::string TVozuEscDiebold::ComandoCodBarras(const std::string& ATag, const std::string& ACodigo) {
  const auto& b = PosPrinter->ConfigBarras();
  return ComandoCodBarrasEscPosNo128ABC(ATag, ACodigo, b.MostrarCodigo, b.Altura, b.LarguraLinha);
}

std::string TVozuEscDiebold::ComandoQrCode(const std::string& ACodigo) {
  // The Epson QR functions, introduced by ESC instead of GS.
  const auto& q = PosPrinter->ConfigQRCode();
  const std::string k = "\x1B(k";
  const std::string f3 = std::string("\x03\x00", 2) + "1";
  // Lengths count the bytes after them, so the data step adds 3 for "1P0".
  return k + f3 + "B" + (PosPrinter->Alinhamento() == 0 ? '0' : '1') +
         k + f3 + "C" + char(uint8_t(q.LarguraModulo())) +
         k + f3 + "E" + vero::rtl::IntToStr(q.ErrorLevel()) +
         k + IntToLEStr(int32_t(ACodigo.size()) + 3, 2) + "1P0" + ACodigo +
         k + f3 + "Q0";
}

std::string TVozuEscDiebold::LerInfo() {
  Info.Clear();
  AdicionarInfo("Fabricante", "Diebold");
  return Info.Text();
}

std::string TVozuEscDiebold::ComandoLogo() {
  const auto& logo = PosPrinter->ConfigLogo();
  // The two key codes are read together as decimal text: '0' and '7' give 7, '1' and '2' give 12,
  // which is cut to 9. Text that is not a number gives 0.
  const std::string kc = std::string(1, char(logo.KeyCode1)) + char(logo.KeyCode2);
  const int n = std::min(vero::rtl::StrToIntDef(kc, 0), 9);
  return std::string("\x1D" "09") + char(n);
}

}  // namespace vero::devices
