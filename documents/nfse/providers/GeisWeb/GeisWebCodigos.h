#pragma once
// GeisWeb's special-regime codes: four of them; any other regime writes no
// code, and a code outside them (an empty one too) reads as Simples.

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::geisweb {

using R = TnfseRegimeEspecialTributacao;

inline constexpr std::array<std::string_view, 4> kCodigosRegime{"1", "2", "4", "6"};
inline constexpr std::array<int, 4> kValoresRegime{
    static_cast<int>(R::retSimplesNacional), static_cast<int>(R::retMicroempresarioIndividual),
    static_cast<int>(R::retImune), static_cast<int>(R::retOutros)};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::RegimeEspecialTributacao, {kCodigosRegime, kValoresRegime}}};

inline R RegimeDoCodigo(std::string_view ACodigo) {
  bool ok = false;
  const int v = VozuNFSeXConversao::StrToEnumeradoNFSe(ok, std::string(ACodigo), kCodigosRegime, kValoresRegime);
  return ok ? static_cast<R>(v) : R::retSimplesNacional;
}

}  // namespace vero::documents::nfse::geisweb
