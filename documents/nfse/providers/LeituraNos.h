#pragma once
// The reads of a reply's elements that most providers make: a child by its
// local name, a child's text without its outer blanks, an attribute, and a
// child's date and time. A null node reads as nothing, so a missing path
// needs no check on each step.

#include <string>
#include <string_view>

#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::leitura {

inline TVozuXmlNode* Filho(const TVozuXmlNode* no, std::string_view nome) {
  return no == nullptr ? nullptr : no->ChildNodes().FindLocal(nome);
}

inline std::string Texto(const TVozuXmlNode* no, std::string_view nome) {
  const TVozuXmlNode* f = Filho(no, nome);
  return f == nullptr ? std::string() : vero::rtl::Trim(f->Content());
}

inline std::string Atributo(const TVozuXmlNode* no, std::string_view nome) {
  if (no == nullptr) return {};
  const TVozuXmlAttribute* a = no->Attributes().Find(nome);
  return a == nullptr ? std::string() : a->Content();
}

// A child's content read in a field format; 0 without the child.
inline vero::rtl::TDateTime DataHora(const TVozuXmlNode* no, std::string_view nome,
                                     TFormatoCampo formato = TFormatoCampo::fcDataHora) {
  const TVozuXmlNode* f = Filho(no, nome);
  return f == nullptr ? 0 : LerConteudoTag(f, formato).AsDateTime();
}

// A child's text read as an ISO date and time; 0 without a text.
inline vero::rtl::TDateTime DataHoraISO(const TVozuXmlNode* no, std::string_view nome) {
  const std::string t = Texto(no, nome);
  return t.empty() ? 0 : vero::foundation::TextoISOParaDataHora(t);
}

}  // namespace vero::documents::nfse::leitura
