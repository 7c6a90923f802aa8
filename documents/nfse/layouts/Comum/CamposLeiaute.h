#pragma once
// Row members the own layouts' element tables share: a value only the
// writer works out, a member reached down a path from the note, the row
// worked out from the note of the writer's view, and a text written by its
// digits.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXIni.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

template <typename G>
using TValorDe = TVariant (*)(const G&);

// Written from the writer's view of the note; the reader leaves it alone.
template <typename G>
constexpr TMembroCampo<G> Escrito(TValorDe<G> valor) {
  return {valor, nullptr};
}

// A member reached through a path of members from the group, both ways.
template <auto... Ms>
constexpr TMembroCampo<ini::RaizDe<Ms...>> Em() {
  using C = ini::TCaminho<Ms...>;
  using G = ini::RaizDe<Ms...>;
  return {[](const G& g) { return Membro<C::Campo>().Valor(C::Dono(g)); },
          [](G& g, const TVariant& v) { Membro<C::Campo>().Atribuir(C::Dono(g), v); }};
}

// A row the writer works out from `n`, the note its view V holds in N (the
// view itself is `s`): the tag, ID, format, sizes and occurrences, then the
// expression. The layouts name their own short forms of it.
#define VERO_CAMPO_DA_NOTA(V, tag, id, fmt, min, max, oc, expr)               \
  {tag, id, TFormatoCampo::fmt, min, max, oc, {}, Escrito<V>([](const V& s) { \
     const TNFSe& n = s.N;                                                    \
     (void)n;                                                                 \
     return TVariant(expr);                                                   \
   }),                                                                        \
   ""}

// The filter of a text written by its digits alone.
inline std::string Digitos(const std::string& s) { return vero::foundation::OnlyNumber(s); }

}  // namespace vero::documents::nfse
