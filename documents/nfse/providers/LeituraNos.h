#pragma once
// The two reads of a reply's elements that most providers make: a child by
// its local name, and a child's text without its outer blanks. A null node
// reads as nothing, so a missing path needs no check on each step.

#include <string>
#include <string_view>

#include "documents/core/xml/VozuXmlDocument.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::leitura {

inline TVozuXmlNode* Filho(const TVozuXmlNode* no, std::string_view nome) {
  return no == nullptr ? nullptr : no->ChildNodes().FindLocal(nome);
}

inline std::string Texto(const TVozuXmlNode* no, std::string_view nome) {
  const TVozuXmlNode* f = Filho(no, nome);
  return f == nullptr ? std::string() : vero::rtl::Trim(f->Content());
}

}  // namespace vero::documents::nfse::leitura
