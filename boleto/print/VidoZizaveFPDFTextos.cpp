/*
 * Gives the boleto blocks the text of their values by passing dates, amounts and character slices
 * to the shared runtime and text helpers.
 */
#include "boleto/print/VidoZizaveFPDFTextos.h"

#include <algorithm>

#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

std::string Caracteres(std::string_view texto, int inicio, int quantidade) {
  const int total = vero::foundation::LengthNativeString(texto);
  if (inicio < 1 || quantidade <= 0 || inicio > total) return {};
  // With 40 characters and inicio 34, the last 7 are kept, and a quantidade of 33 is lowered to 7.
  const std::string resto = vero::foundation::RightStrNativeString(texto, total - (inicio - 1));
  return vero::foundation::LeftStrNativeString(resto, std::min(quantidade, total - (inicio - 1)));
}

std::string DataImpressa(vero::rtl::TDateTime data) { return vero::rtl::DateToStr(data); }

std::string ValorImpresso(vero::rtl::Currency valor) { return vero::foundation::FormatFloatBr(valor.ToDouble()); }

}  // namespace vero::boleto
