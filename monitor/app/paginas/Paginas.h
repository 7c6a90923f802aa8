#pragma once
// The main window's pages as tables: each page file gives its controls
// (name, kind, page) and the entries of the key map that put the store's
// keys into them. TabelaControles() and MapaChaves() join them in the
// order of Paginas(); a page is one file plus one row there.

#include <span>

#include "monitor/app/MapaChaves.h"
#include "monitor/app/TabelaControles.h"

namespace vero::monitor {

// A page (tab sheet) of one of the window's page controls. Pages of one
// page control come in their order; a page names the page controls placed
// directly on it, so the settings menu can go one level down.
struct TDefPagina {
  std::string_view Nome;
  std::string_view PageControl;
  std::string_view Caption;
  // Its picture in the window's image list; -1 none.
  int ImageIndex = -1;
  // The page controls on this page, separated by "|".
  std::string_view Internas = {};
};

struct TPaginaTabela {
  std::span<const TDefControle> Controles;
  std::span<const TMapaChave> Mapa;
  std::span<const TDefPagina> Paginas = {};
};

// Every page of every page file, in window order.
std::span<const TDefPagina> TabelaPaginas();

// The page of that name, letter case aside, or else the page of that name
// with "ts" before it: a page is also called after what it holds ("DFe" is
// tsDFe). nullptr when neither is there.
const TDefPagina* EncontrarPagina(std::span<const TDefPagina> paginas, std::string_view nome);
inline const TDefPagina* EncontrarPagina(std::string_view nome) { return EncontrarPagina(TabelaPaginas(), nome); }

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
