#pragma once
// The main window's pages as tables: each page file gives its controls
// (name, kind, page) and the entries of the key map that put the store's
// keys into them. TabelaControles() and MapaChaves() join them in the
// order of Paginas(); a page is one file plus one row there.

#include <span>

#include "monitor/app/MapaChaves.h"
#include "monitor/app/TabelaControles.h"

namespace vero::monitor {

struct TPaginaTabela {
  std::span<const TDefControle> Controles;
  std::span<const TMapaChave> Mapa;
};

TPaginaTabela PaginasJanela();
TPaginaTabela PaginaMonitor();
TPaginaTabela PaginasDispositivos();
TPaginaTabela PaginaTC();
TPaginaTabela PaginasDFe();
TPaginaTabela PaginaSAT();
TPaginaTabela PaginasServicos();

// Every page file, in window order.
std::span<TPaginaTabela (*const)()> Paginas();

}  // namespace vero::monitor
