#pragma once
// Makers of layout classes as data: one row per class name, walked by the
// family's maker, so a layout class is one row of its family's table.

#include <memory>
#include <span>
#include <string_view>

#include "documents/nfse/VozuNFSeXProviderIntf.h"

namespace vero::documents::nfse {

template <typename B>
struct TFabricaLeiaute {
  std::string_view Classe;
  std::unique_ptr<B> (*Criar)(IVozuNFSeXProvider& AProvider);
};

// T made (its Configuracao run) as its family's base B.
template <typename B, typename T>
std::unique_ptr<B> FabricarLeiaute(IVozuNFSeXProvider& AProvider) {
  return T::template Criar<T>(AProvider);
}

template <typename B, typename T>
constexpr TFabricaLeiaute<B> Fabrica(std::string_view AClasse) {
  return {AClasse, &FabricarLeiaute<B, T>};
}

// The class of that name in the table, or null.
template <typename B>
std::unique_ptr<B> CriarPelaTabela(std::span<const TFabricaLeiaute<B>> ATabela, IVozuNFSeXProvider& AProvider,
                                   std::string_view AClasse) {
  for (const TFabricaLeiaute<B>& f : ATabela)
    if (f.Classe == AClasse) return f.Criar(AProvider);
  return nullptr;
}

}  // namespace vero::documents::nfse
