/*
 * Gives callers the page-table functions as a span over a constant array, in the order listed
 * there.
 */
#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

constexpr TPaginaTabela (*const kPaginas[])() = {
    PaginasJanela,
    PaginaMonitor,
    PaginasDispositivos,
    PaginaTC,
    PaginasDFe,
    PaginaSAT,
    PaginasServicos,
};

}  // namespace

std::span<TPaginaTabela (*const)()> Paginas() { return kPaginas; }

}  // namespace vero::monitor
