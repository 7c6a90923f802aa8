#pragma once
// EL's own code texts: ISS "1" not withheld, "2" withheld (substitution has
// no code), the first seven special regimes as "0" to "6", and the lot's
// situations. A text
// outside either list reads as the list's first value.

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::el {

using IR = TnfseIssRetido;
inline constexpr std::array<std::string_view, 2> kCodigosIssRetido{"1", "2"};
inline constexpr std::array<int, 2> kValoresIssRetido{static_cast<int>(IR::stNormal), static_cast<int>(IR::stRetencao)};

using R = TnfseRegimeEspecialTributacao;
inline constexpr std::array<std::string_view, 7> kCodigosRegime{"0", "1", "2", "3", "4", "5", "6"};
inline constexpr std::array<int, 7> kValoresRegime{static_cast<int>(R::retNenhum),
                                                   static_cast<int>(R::retMicroempresaMunicipal),
                                                   static_cast<int>(R::retEstimativa),
                                                   static_cast<int>(R::retSociedadeProfissionais),
                                                   static_cast<int>(R::retCooperativa),
                                                   static_cast<int>(R::retMicroempresarioIndividual),
                                                   static_cast<int>(R::retMicroempresarioEmpresaPP)};

// A lot's situations "1" to "4" with their texts; another code reads as
// the first.
using SL = TSituacaoLoteRps;
inline constexpr std::array<std::string_view, 4> kCodigosSituacao{"1", "2", "3", "4"};
inline constexpr std::array<int, 4> kValoresSituacao{
    static_cast<int>(SL::slNaoProcessado), static_cast<int>(SL::slProcessadoErro),
    static_cast<int>(SL::slProcessadoAviso), static_cast<int>(SL::slProcessadoSucesso)};
inline constexpr std::array<std::string_view, 4> kDescricoesSituacao{
    "Lote Não Processado", "Lote Processado com Erro", "Lote Processado com Aviso", "Lote Processado com Sucesso"};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::IssRetido, {kCodigosIssRetido, kValoresIssRetido}},
    {TConversaoNFSe::RegimeEspecialTributacao, {kCodigosRegime, kValoresRegime}},
    {TConversaoNFSe::SituacaoLoteRps, {kCodigosSituacao, kValoresSituacao, kDescricoesSituacao}},
};

// The printed text of the withheld flag.
inline constexpr std::string_view IssRetidoDescricao(TnfseIssRetido t) {
  return t == TnfseIssRetido::stRetencao ? "Retido" : "Não Retido";
}

}  // namespace vero::documents::nfse::el
