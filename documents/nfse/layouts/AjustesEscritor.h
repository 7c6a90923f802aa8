#pragma once
// The settings a provider's writer class gives its layout, kept as one
// constant table: each class is a row holding its assignments in the
// order they are made, each assignment optionally tied to a parameter of
// the city ("only when the provider has X" or "only when it has not X").
// A writer applies its row after its base's Configuracao; a class that
// does nothing but set settings is created from its row alone.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "documents/nfse/VozuNFSeXParametros.h"

namespace vero::documents::nfse {

namespace ajustes {

template <typename P>
struct TMembroDe;
template <typename C, typename T>
struct TMembroDe<T C::*> {
  using Tipo = T;
};

}  // namespace ajustes

// When an assignment is made.
enum class TCondicaoAjuste : uint8_t {
  Sempre,
  // Only when the city's parameters hold the named one.
  ComParametro,
  // Only when they do not.
  SemParametro,
};

// One assignment: a setting of the writer W and the value it takes.
template <typename W>
struct TAjusteEscritor {
  std::string_view Nome{};
  void (*Atribuir)(W&, int32_t, std::string_view) = nullptr;
  int32_t Valor = 0;
  std::string_view Texto{};
  TCondicaoAjuste Condicao = TCondicaoAjuste::Sempre;
  std::string_view Parametro{};
};

// The assignment of a setting of W (or of one of its bases: occurrence
// codes, switches, format codes and texts alike) to a value.
template <typename W, auto M>
constexpr TAjusteEscritor<W> Ajuste(std::string_view nome, int32_t valor, std::string_view texto = {}) {
  using T = typename ajustes::TMembroDe<decltype(M)>::Tipo;
  TAjusteEscritor<W> a;
  a.Nome = nome;
  a.Valor = valor;
  a.Texto = texto;
  a.Atribuir = [](W& w, int32_t v, std::string_view t) {
    if constexpr (std::is_same_v<T, std::string>)
      w.*M = std::string(t);
    else if constexpr (std::is_same_v<T, bool>)
      w.*M = v != 0;
    else
      w.*M = static_cast<T>(v);
  };
  return a;
}

template <typename W>
constexpr TAjusteEscritor<W> ComParametro(TAjusteEscritor<W> a, std::string_view parametro) {
  a.Condicao = TCondicaoAjuste::ComParametro;
  a.Parametro = parametro;
  return a;
}

template <typename W>
constexpr TAjusteEscritor<W> SemParametro(TAjusteEscritor<W> a, std::string_view parametro) {
  a.Condicao = TCondicaoAjuste::SemParametro;
  a.Parametro = parametro;
  return a;
}

// A class's row: its name and its assignments.
template <typename W>
struct TAjustesClasse {
  std::string_view Classe{};
  std::span<const TAjusteEscritor<W>> Ajustes{};
};

// Applies the assignments in order, each only when its condition holds.
template <typename W, typename E>
void AplicarAjustes(E& escritor, std::span<const TAjusteEscritor<W>> ajustes, const TVozuNFSeXConfigParams& params) {
  for (const TAjusteEscritor<W>& a : ajustes) {
    if (a.Condicao == TCondicaoAjuste::ComParametro && !params.TemParametro(a.Parametro)) continue;
    if (a.Condicao == TCondicaoAjuste::SemParametro && params.TemParametro(a.Parametro)) continue;
    a.Atribuir(escritor, a.Valor, a.Texto);
  }
}

// The row of a class, or null.
template <typename W>
const TAjustesClasse<W>* AjustesDaClasse(std::span<const TAjustesClasse<W>> tabela, std::string_view classe) {
  for (const TAjustesClasse<W>& c : tabela)
    if (c.Classe == classe) return &c;
  return nullptr;
}

}  // namespace vero::documents::nfse
