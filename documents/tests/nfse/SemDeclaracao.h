#pragma once
// A written document without its XML declaration, as the layout tests
// compare them.

#include <string>

namespace vero::documents::nfse::testes {

inline std::string SemDeclaracao(const std::string& xml) {
  const auto fim = xml.rfind("?>", 200);
  return xml.rfind("<?xml", 0) == 0 && fim != std::string::npos ? xml.substr(fim + 2) : xml;
}

}  // namespace vero::documents::nfse::testes
