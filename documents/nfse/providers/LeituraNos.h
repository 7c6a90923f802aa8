#pragma once
// The reads of a reply's elements that most providers make: a child by its
// local name, a child's text without its outer blanks, its date, an
// attribute. A null node reads as nothing, so a missing path needs no check
// on each step. Beside them the one element most messages are built of.

#include <string>
#include <string_view>

#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::leitura {

inline TVozuXmlNode* Filho(const TVozuXmlNode* no, std::string_view nome) {
  return no == nullptr ? nullptr : no->ChildNodes().FindLocal(nome);
}

inline std::string Texto(const TVozuXmlNode* no, std::string_view nome) {
  const TVozuXmlNode* f = Filho(no, nome);
  return f == nullptr ? std::string() : vero::rtl::Trim(f->Content());
}

// The attribute's text as it stands (by its full name, blanks kept).
inline std::string Atributo(const TVozuXmlNode* no, std::string_view nome) {
  if (no == nullptr) return {};
  const TVozuXmlAttribute* a = no->Attributes().Find(nome);
  return a == nullptr ? std::string() : a->Content();
}

// A child's date by the reader's rule for the format; 0 without the child
// or its text.
inline vero::rtl::TDateTime DataHora(const TVozuXmlNode* no, std::string_view nome,
                                     TFormatoCampo formato = TFormatoCampo::fcDataHora) {
  const TVozuXmlNode* f = Filho(no, nome);
  return f == nullptr ? 0 : LerConteudoTag(f, formato).AsDateTime();
}

// A child's ISO date and time with its milliseconds ("2024-05-06T10:20:30.5");
// 0 without its text. A text that is no date raises.
inline vero::rtl::TDateTime DataHoraISO(const TVozuXmlNode* no, std::string_view nome) {
  const std::string t = Texto(no, nome);
  return t.empty() ? 0 : vero::foundation::TextoISOParaDataHora(t);
}

// <nome>valor</nome> with the value escaped; the prefix, with its colon,
// goes before the name on both tags.
inline std::string Elemento(std::string_view nome, const std::string& valor) {
  const std::string n(nome);
  return "<" + n + ">" + vero::foundation::EscaparTextoXml(valor) + "</" + n + ">";
}
inline std::string Elemento(const std::string& prefixo, std::string_view nome, const std::string& valor) {
  const std::string n = prefixo + std::string(nome);
  return "<" + n + ">" + vero::foundation::EscaparTextoXml(valor) + "</" + n + ">";
}
// The same around text that is XML already (built elements, or a value
// the provider sends as it stands).
inline std::string ElementoXml(std::string_view nome, const std::string& xml) {
  const std::string n(nome);
  return "<" + n + ">" + xml + "</" + n + ">";
}
inline std::string ElementoXml(const std::string& prefixo, std::string_view nome, const std::string& xml) {
  const std::string n = prefixo + std::string(nome);
  return "<" + n + ">" + xml + "</" + n + ">";
}

}  // namespace vero::documents::nfse::leitura
