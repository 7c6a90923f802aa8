#pragma once
// The ISSDSF provider's own code texts: the deduction kinds by their names.
// Kinds without a name here (3, 5 to 8) write the empty text.

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::issdsf {

using TD = TTipoDeducao;

inline constexpr std::array<std::string_view, 10> kCodigosTipoDeducao{
    "",
    "Despesas com Materiais",
    "Despesas com Subempreitada",
    "Servicos de Veiculacao e Divulgacao",
    "Servicos",
    "Mapa de Const. Civil",
    "Despesas com Mercadorias",
    "Deducao de Valor",
    "Deducao de Valor por Decisao Judicial",
    "Deducao de Valor por Incentivo Fiscal"};
inline constexpr std::array<int, 10> kValoresTipoDeducao{
    static_cast<int>(TD::tdNenhum),          static_cast<int>(TD::tdMateriais),
    static_cast<int>(TD::tdSubEmpreitada),   static_cast<int>(TD::tdVeiculacao),
    static_cast<int>(TD::tdServicos),        static_cast<int>(TD::tdMapaConstCivil),
    static_cast<int>(TD::tdMercadorias),     static_cast<int>(TD::tdDeducaoValor),
    static_cast<int>(TD::tdDecisaoJudicial), static_cast<int>(TD::tdIncentivoFiscal)};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::TipoDeducao, {kCodigosTipoDeducao, kValoresTipoDeducao}},
};

}  // namespace vero::documents::nfse::issdsf
