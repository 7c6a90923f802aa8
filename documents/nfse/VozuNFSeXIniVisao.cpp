/*
 * Swaps CR LF line breaks for a provider's marker and back, by plain text replacement.
 */
#include "documents/nfse/VozuNFSeXIniVisao.h"

#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::visao {

std::string MarcarQuebras(const std::string& texto, std::string_view quebra) {
  return vero::rtl::StringReplace(texto, "\r\n", quebra, vero::rtl::rfReplaceAll);
}

std::string DesmarcarQuebras(const std::string& texto, std::string_view quebra) {
  // An empty marker gives nothing to search for, so the text comes back unchanged.
  if (quebra.empty()) return texto;
  return vero::rtl::StringReplace(texto, quebra, "\r\n", vero::rtl::rfReplaceAll);
}

}  // namespace vero::documents::nfse::visao
