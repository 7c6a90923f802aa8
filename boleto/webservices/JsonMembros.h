#pragma once
// JSON bodies and answer readings as rows: each row names a member, how it
// is written or read and, for a body, when it is written at all. One walker
// per direction; a member written again keeps its first place.

#include <cstddef>
#include <string_view>

#include "foundation/json/VozuJSON.h"

namespace vero::boleto::ws {

template <typename C>
struct TMembroJSON {
  std::string_view Nome;
  void (*Escrever)(vero::foundation::TVozuJSONObject& AJSON, std::string_view ANome, const C& AContexto);
  // Null: always written.
  bool (*Condicao)(const C& AContexto) = nullptr;
};

template <typename C, std::size_t N>
void EscreverMembros(vero::foundation::TVozuJSONObject& AJSON, const TMembroJSON<C> (&ALinhas)[N], const C& AContexto) {
  for (const TMembroJSON<C>& linha : ALinhas)
    if (linha.Condicao == nullptr || linha.Condicao(AContexto)) linha.Escrever(AJSON, linha.Nome, AContexto);
}

template <typename C>
struct TLeituraJSON {
  std::string_view Nome;
  void (*Ler)(vero::foundation::TVozuJSONObject& AJSON, std::string_view ANome, C& AContexto);
};

template <typename C, std::size_t N>
void LerMembros(vero::foundation::TVozuJSONObject& AJSON, const TLeituraJSON<C> (&ALinhas)[N], C& AContexto) {
  for (const TLeituraJSON<C>& linha : ALinhas) linha.Ler(AJSON, linha.Nome, AContexto);
}

}  // namespace vero::boleto::ws
