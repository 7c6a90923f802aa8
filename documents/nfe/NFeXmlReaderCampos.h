#pragma once
// The NF-e reader's helpers for what its group descriptions do not cover:
// finding children, and the few reads that have rules of their own (names
// unescaped twice, dates sent with an offset, the protocol).

#include <string>
#include <string_view>
#include <vector>

#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe::leitura {

using F = TFormatoCampo;

inline const TVozuXmlNode* Filho(const TVozuXmlNode* Pai, std::string_view Tag) {
  return Pai == nullptr ? nullptr : Pai->ChildNodes().Find(Tag);
}
// FilhoLocal, by local name in any namespace, is the XML reader's own.
inline std::vector<TVozuXmlNode*> Filhos(const TVozuXmlNode* Pai, std::string_view Tag) {
  return Pai == nullptr ? std::vector<TVozuXmlNode*>{} : Pai->ChildNodes().FindAll(Tag);
}
inline std::vector<TVozuXmlNode*> FilhosLocal(const TVozuXmlNode* Pai, std::string_view Tag) {
  return Pai == nullptr ? std::vector<TVozuXmlNode*>{} : Pai->ChildNodes().FindAllLocal(Tag);
}

inline std::string Texto(const TVozuXmlNode* Pai, std::string_view Tag) {
  return LerConteudoTag(Filho(Pai, Tag), F::fcTexto).AsString();
}
inline int Inteiro(const TVozuXmlNode* Pai, std::string_view Tag) {
  return LerConteudoTag(Filho(Pai, Tag), F::fcInteiro).AsInteger();
}
inline vero::rtl::TDateTime DataHora(const TVozuXmlNode* Pai, std::string_view Tag) {
  return LerConteudoTag(Filho(Pai, Tag), F::fcDataHora).AsDateTime();
}

// A code through a converter that reports through its flag; the flag is
// not looked at, so an unknown code gives the converter's default.
template <typename T>
T Codigo(T (*Conversor)(bool&, std::string_view), const TVozuXmlNode* Pai, std::string_view Tag) {
  bool ok = false;
  return Conversor(ok, Texto(Pai, Tag));
}

}  // namespace vero::documents::nfe::leitura
