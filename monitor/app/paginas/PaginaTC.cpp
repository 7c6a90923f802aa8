// The price-checker terminals page (section "TC").

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    // Price-checker terminals.
    {"cbxTCModelo", ComboBox, "TC", {}, "Modelo", "Nenhum|Gertec"},
    {"edTCPort", Edit, "TC", {}, "Porta TCP"},
    {"edTCArqPrecos", Edit, "TC", {}, "Arquivo de Preços"},
    {"edTCNaoEncontrado", Edit, "TC", {}, "Resposta para Produto não encontrado"},
    {"bTCAtivar", Button, "TC", {}, "&Ativar"},
    {"sbTCArqPrecosEdit", Button, "TC", {}, "Editar"},
    {"sbTCArqPrecosFind", Button, "TC", {}, "..."},
    {"mTCConexoes", Memo, "TC", {}, "Conexões"},
    {"shpTC", StatusLight, "TC"},
};

constexpr TMapaChave kMapa[] = {
    // Price-checker terminals.
    {"TC", "Modelo", "cbxTCModelo", Item},
    {"TC", "TCP_Porta", "edTCPort", TextoInteiro},
    {"TC", "Arq_Precos", "edTCArqPrecos", Texto},
    {"TC", "Nao_Econtrado", "edTCNaoEncontrado", Texto},
};

}  // namespace

TPaginaTabela PaginaTC() { return {kControles, kMapa}; }

}  // namespace vero::monitor
