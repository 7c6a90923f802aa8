#pragma once
// The Conam system's batch situations "1" to "5" with their texts; a batch
// not received has no code, and another code reads as the first.

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::conam {

using SL = TSituacaoLoteRps;
inline constexpr std::array<std::string_view, 5> kCodigosSituacao{"1", "2", "3", "4", "5"};
inline constexpr std::array<int, 5> kValoresSituacao{
    static_cast<int>(SL::slNaoProcessado), static_cast<int>(SL::slEmProcessamento),
    static_cast<int>(SL::slProcessadoErro), static_cast<int>(SL::slProcessadoAviso),
    static_cast<int>(SL::slProcessadoSucesso)};
inline constexpr std::array<std::string_view, 5> kDescricoesSituacao{
    "Aguardando Processamento", "Em Processamento", "Lote Processado com Erro", "Lote Processado com Aviso",
    "Lote Processado com Sucesso"};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::SituacaoLoteRps, {kCodigosSituacao, kValoresSituacao, kDescricoesSituacao}},
};

}  // namespace vero::documents::nfse::conam
