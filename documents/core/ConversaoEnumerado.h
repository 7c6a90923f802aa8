#pragma once
// The one mechanism behind every enumeration converter of the document
// families: the code an XML tag, an INI key or a TXT field carries on one
// side, an `enum class` value on the other.
//
// How a conversion unit uses it
// -----------------------------
// * Each unit (vknConversao, vknConversaoNFe, the CT-e, MDF-e ... units) is a
//   namespace of its own under vero::documents; type and converter names
//   repeat across units with other values. An enumeration's values keep the
//   ordinals the layouts give them (0..n-1 in declaration order, or 255 for
//   the "none" member of the few types that have it); converters exchange
//   values by ordinal.
// * Three forms of table, all constant arrays written once per type:
//   - parallel list: `constexpr TEnumCodigo<T> kT[] = {{value, "code",
//     "description"}, ...}` in the order the layout lists them. A list may
//     leave values out, hold a value twice or a code twice; a type whose
//     to-text and from-text codes differ has two lists. Converters:
//     EnumeradoVarToStr / StrToEnumeradoVar (to text: last entry of the
//     value wins, else ""; from text: case ignored, whole text, nothing
//     trimmed, last matching entry wins, else ok = false and the FIRST
//     ENTRY's value, which need not be ordinal 0). Never raise.
//   - index list: `constexpr std::array<std::string_view, N>`, entry i the
//     code of ordinal i. EnumeradoIndiceToStr / StrToEnumeradoIndice (from
//     text: first case-ignoring match, else ok = false and ordinal 0).
//   - typed table: `TTabelaTipada<T, N>`, an index list with the type name
//     of its error message. Size both by the last value's ordinal + 1 and
//     static_assert(ListaCompleta(table)). EnumeradoTipadoToStr / StrToEnumeradoTipado
//     (from text: exact, case significant, first match) raise
//     EVozuException "Valor string inválido para <type>: <text>".
// * A unit's XxxToStr / StrToXxx / XxxToDescStr are one-line wrappers over
//   these; write the table, not the loop.
//
// Texts
// -----
// Every code and description is written in the tables as a UTF-8 literal
// and handed out as it stands: UTF-8 is the program's string encoding, so
// the texts are already what a caller shows, writes to XML or compares with
// what it read. Callers do NOT pass them through VozuStr (that routine
// converts Windows-1252 bytes and would encode them twice). Converters that
// return a caller's own text (a payment description carried by the note)
// stay in the same encoding that way. Case-ignoring matches fold the Latin
// letters of UTF-8 (accents stay significant: "é" equals "É", not "e").

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace vero::documents {

// One entry of a parallel list.
template <typename E>
struct TEnumCodigo {
  E Valor;
  std::string_view Codigo;
  std::string_view Descricao{};
};

// Which text of an entry a look-up reads (the code, or the description).
template <typename E>
using TColunaTexto = std::string_view TEnumCodigo<E>::*;

// An index list with the name its raising converter puts in the message.
template <typename E, std::size_t N>
struct TTabelaTipada {
  std::string_view NomeTipo;
  std::array<std::string_view, N> Codigos;
};

template <typename E>
constexpr auto Ordinal(E v) {
  return static_cast<std::underlying_type_t<E>>(v);
}

// For static_assert: every entry of an index list or typed table given (an
// array initialised with too few codes leaves null views at its end).
template <std::size_t N>
constexpr bool ListaCompleta(const std::array<std::string_view, N>& lista) {
  for (const auto& codigo : lista)
    if (codigo.data() == nullptr) return false;
  return true;
}
template <typename E, std::size_t N>
constexpr bool ListaCompleta(const TTabelaTipada<E, N>& tabela) {
  return ListaCompleta(tabela.Codigos);
}

// Whole-text comparison ignoring the case of ASCII and Latin UTF-8 letters.
bool TextoIgualSemCaixa(std::string_view a, std::string_view b);

// Raises EVozuException with "Valor string inválido para " + nomeTipo +
// ": " + texto.
[[noreturn]] void ErroValorStringInvalido(std::string_view nomeTipo, std::string_view texto);

// ---- parallel lists ----

template <typename E, std::size_t N>
E StrToEnumeradoVar(bool& ok, std::string_view s, const TEnumCodigo<E> (&lista)[N],
                    TColunaTexto<E> coluna = &TEnumCodigo<E>::Codigo) {
  const TEnumCodigo<E>* achado = nullptr;  // the "no value yet" marker
  for (const auto& item : lista)
    if (TextoIgualSemCaixa(s, item.*coluna)) achado = &item;
  ok = achado != nullptr;
  return ok ? achado->Valor : lista[0].Valor;
}

// The same with the case of the letters significant.
template <typename E, std::size_t N>
E StrToEnumeradoVarExato(bool& ok, std::string_view s, const TEnumCodigo<E> (&lista)[N]) {
  const TEnumCodigo<E>* achado = nullptr;
  for (const auto& item : lista)
    if (s == item.Codigo) achado = &item;
  ok = achado != nullptr;
  return ok ? achado->Valor : lista[0].Valor;
}

template <typename E, std::size_t N>
std::string EnumeradoVarToStr(E v, const TEnumCodigo<E> (&lista)[N],
                              TColunaTexto<E> coluna = &TEnumCodigo<E>::Codigo) {
  std::string_view r;
  for (const auto& item : lista)
    if (item.Valor == v) r = item.*coluna;
  return std::string(r);
}

template <typename E, std::size_t N>
std::string EnumeradoVarToDescStr(E v, const TEnumCodigo<E> (&lista)[N]) {
  return EnumeradoVarToStr(v, lista, &TEnumCodigo<E>::Descricao);
}

// ---- index lists ----

// The ordinal of the first entry equal to s (case ignored); 0 and ok = false
// when none is.
template <std::size_t N>
int StrToEnumeradoIndice(bool& ok, std::string_view s, const std::array<std::string_view, N>& lista) {
  for (std::size_t i = 0; i < N; ++i)
    if (TextoIgualSemCaixa(s, lista[i])) {
      ok = true;
      return static_cast<int>(i);
    }
  ok = false;
  return 0;
}

template <typename E, std::size_t N>
std::string EnumeradoIndiceToStr(E v, const std::array<std::string_view, N>& lista) {
  return std::string(lista.at(static_cast<std::size_t>(Ordinal(v))));
}

// ---- typed tables (the raising converters) ----

template <typename E, std::size_t N>
std::string EnumeradoTipadoToStr(E v, const TTabelaTipada<E, N>& tabela) {
  return std::string(tabela.Codigos.at(static_cast<std::size_t>(Ordinal(v))));
}

// Exact match, first entry wins.
template <typename E, std::size_t N>
bool TryStrToEnumeradoTipado(E& v, std::string_view s, const TTabelaTipada<E, N>& tabela) {
  for (std::size_t i = 0; i < N; ++i)
    if (tabela.Codigos[i] == s) {
      v = static_cast<E>(i);
      return true;
    }
  return false;
}

template <typename E, std::size_t N>
E StrToEnumeradoTipado(std::string_view s, const TTabelaTipada<E, N>& tabela) {
  E v{};
  if (!TryStrToEnumeradoTipado(v, s, tabela)) ErroValorStringInvalido(tabela.NomeTipo, s);
  return v;
}

}  // namespace vero::documents

// Defines NomeToStr(Tipo) and StrToNome(bool& ok, std::string_view) over one
// parallel list, for the unit .cpp files whose pair shares its list.
#define VERO_CONVERSORES_LISTA(Tipo, Nome, lista)                                  \
  std::string Nome##ToStr(Tipo valor) {                                           \
    return ::vero::documents::EnumeradoVarToStr(valor, lista);                    \
  }                                                                               \
  Tipo StrTo##Nome(bool& ok, std::string_view texto) {                            \
    return ::vero::documents::StrToEnumeradoVar(ok, texto, lista);                \
  }
