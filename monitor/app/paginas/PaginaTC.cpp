// The price-checker terminals page (section "TC").

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    // Price-checker terminals.
    {"cbxTCModelo", ComboBox, "TC", {}, "Modelo", "Nenhum|Gertec", {},
     "Modelo do terminal de consulta de preços"},
    {"edTCPort", Edit, "TC", {}, "Porta TCP", {}, {},
     "Porta TCP onde os terminais se conectam"},
    {"edTCArqPrecos", Edit, "TC", {}, "Arquivo de Preços", {}, {},
     "Arquivo com código|descrição|preço, um produto por linha"},
    {"edTCNaoEncontrado", Edit, "TC", {}, "Resposta para Produto não encontrado", {}, {},
     "Texto mostrado no terminal quando o código não está no arquivo"},
    {"bTCAtivar", Button, "TC", {}, "&Ativar", {}, {},
     "Liga ou desliga o servidor dos terminais"},
    {"sbTCArqPrecosEdit", Button, "TC", {}, "Editar", {}, "edTCArqPrecos",
     "Abre o arquivo de preços para edição"},
    {"sbTCArqPrecosFind", Button, "TC", {}, "...", {}, "edTCArqPrecos",
     "Escolher: Arquivo de Preços"},
    {"mTCConexoes", Memo, "TC", {}, "Conexões", {}, {},
     "Terminais conectados agora"},
    {"shpTC", StatusLight, "TC", {}, {}, {}, "bTCAtivar",
     "Verde: o servidor dos terminais está ativo; vermelho: parado"},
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
