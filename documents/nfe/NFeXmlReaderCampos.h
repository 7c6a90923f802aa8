#pragma once
// The NF-e reader's field reads, shared by its group routines: a child by
// its exact name and its content by kind, absent children giving the
// kind's empty value.

#include <string>
#include <string_view>
#include <vector>

#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe::leitura {

using F = TFormatoCampo;

inline const TVozuXmlNode* Filho(const TVozuXmlNode* Pai, std::string_view Tag) {
  return Pai == nullptr ? nullptr : Pai->ChildNodes().Find(Tag);
}
inline const TVozuXmlNode* FilhoLocal(const TVozuXmlNode* Pai, std::string_view Tag) {
  return Pai == nullptr ? nullptr : Pai->ChildNodes().FindLocal(Tag);
}
inline std::vector<TVozuXmlNode*> Filhos(const TVozuXmlNode* Pai, std::string_view Tag) {
  return Pai == nullptr ? std::vector<TVozuXmlNode*>{} : Pai->ChildNodes().FindAll(Tag);
}
inline std::vector<TVozuXmlNode*> FilhosLocal(const TVozuXmlNode* Pai, std::string_view Tag) {
  return Pai == nullptr ? std::vector<TVozuXmlNode*>{} : Pai->ChildNodes().FindAllLocal(Tag);
}

inline std::string Texto(const TVozuXmlNode* Pai, std::string_view Tag) {
  return LerConteudoTag(Filho(Pai, Tag), F::fcTexto).AsString();
}
inline std::string TextoLocal(const TVozuXmlNode* Pai, std::string_view Tag) {
  return LerConteudoTag(FilhoLocal(Pai, Tag), F::fcTexto).AsString();
}
inline int Inteiro(const TVozuXmlNode* Pai, std::string_view Tag) {
  return LerConteudoTag(Filho(Pai, Tag), F::fcInteiro).AsInteger();
}
// The decimals only name the field's format; the text is parsed the same.
inline double Decimal(const TVozuXmlNode* Pai, std::string_view Tag, F Formato = F::fcDecimal2) {
  return LerConteudoTag(Filho(Pai, Tag), Formato).AsDouble();
}
inline double DecimalLocal(const TVozuXmlNode* Pai, std::string_view Tag, F Formato = F::fcDecimal2) {
  return LerConteudoTag(FilhoLocal(Pai, Tag), Formato).AsDouble();
}
inline vero::rtl::Currency Moeda(const TVozuXmlNode* Pai, std::string_view Tag, F Formato = F::fcDecimal2) {
  return vero::rtl::Currency::FromDouble(Decimal(Pai, Tag, Formato));
}
inline vero::rtl::TDateTime Data(const TVozuXmlNode* Pai, std::string_view Tag) {
  return LerConteudoTag(Filho(Pai, Tag), F::fcData).AsDateTime();
}
inline vero::rtl::TDateTime DataHora(const TVozuXmlNode* Pai, std::string_view Tag) {
  return LerConteudoTag(Filho(Pai, Tag), F::fcDataHora).AsDateTime();
}
inline vero::rtl::TDateTime Hora(const TVozuXmlNode* Pai, std::string_view Tag) {
  return LerConteudoTag(Filho(Pai, Tag), F::fcHora).AsDateTime();
}

// A code through a converter that reports through its flag; the flag is
// not looked at, so an unknown code gives the converter's default.
template <typename T>
T Codigo(T (*Conversor)(bool&, std::string_view), const TVozuXmlNode* Pai, std::string_view Tag) {
  bool ok = false;
  return Conversor(ok, Texto(Pai, Tag));
}

// Money fields of one group, read in table order.
template <typename T>
struct TCampoMoeda {
  std::string_view Tag;
  vero::rtl::Currency T::*Campo;
  F Formato = F::fcDecimal2;
};
template <typename T, size_t N>
void LerMoedas(T& Grupo, const TVozuXmlNode* Pai, const TCampoMoeda<T> (&Campos)[N]) {
  for (const auto& c : Campos) Grupo.*(c.Campo) = Moeda(Pai, c.Tag, c.Formato);
}

// Tax-reform fields: doubles.
template <typename T>
struct TCampoDecimal {
  std::string_view Tag;
  double T::*Campo;
  F Formato = F::fcDecimal2;
};
template <typename T, size_t N>
void LerDecimais(T& Grupo, const TVozuXmlNode* Pai, const TCampoDecimal<T> (&Campos)[N]) {
  for (const auto& c : Campos) Grupo.*(c.Campo) = Decimal(Pai, c.Tag, c.Formato);
}

}  // namespace vero::documents::nfe::leitura
