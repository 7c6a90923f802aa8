// The price-checker terminals page (section "TC").

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    // Price-checker terminals.
    {"cbxTCModelo", ComboBox, "TC"},
    {"edTCPort", Edit, "TC"},
    {"edTCArqPrecos", Edit, "TC"},
    {"edTCNaoEncontrado", Edit, "TC"},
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
