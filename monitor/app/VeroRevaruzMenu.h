#pragma once
// The settings menu: one entry per page of the configuration area and per
// page of the page controls placed on those pages, kept in the order of the
// navigation tree it builds. A page's entry position is its Tag.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "monitor/app/Controles.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

// The picture of a second-level page without one of its own, and the
// warning picture of an incomplete page.
inline constexpr int kImagemPagina = 30;
inline constexpr int kImagemAviso = 31;

struct TTela {
  // Position of the page within its page control.
  int Indice = 0;
  // 1 for a page of the configuration area, 2 for a page inside a page.
  int Nivel = 1;
  std::string Nome;
  int ImageIndex = -1;
  // The page (tab sheet) it stands for.
  std::string Pagina;
};

using TListaTela = std::vector<std::unique_ptr<TTela>>;

class TMenu {
 public:
  // Over the page control of the configuration area (its pages and the page
  // controls on them come from paginas, found in controles) and the tree
  // holder; the tree is built when asked. Either may be missing.
  TMenu(const TControles& controles, std::span<const TDefPagina> paginas, TPageControl* pagina,
        TTreeView* arvore, bool montarArvore);

  std::string Titulo;
  const TListaTela& Lista() const { return fLista; }
  TTela* TelaAtual() const { return fTelaAtual; }

  // The Tag of a page: its entry position, -1 for a page outside the menu.
  int Tag(std::string_view pagina) const;
  // The page's own picture (its tab sheet's), -1 for none.
  int ImagemPropria(std::string_view pagina) const;

  // The tree anew from the list.
  void MontarArvore();
  // The tree node of entry i.
  void SelecionarNoPagina(int indice);
  // A tree node's level, its position among its siblings and its parent's.
  void AbrirPagina(int nivel, int indice, int indicePai);
  void DefinirImagem(int indice, int imagem);

  // Makes a page of a page control active; by default the active index is
  // set, the window lets the page's show handler run.
  std::function<void(TPageControl& pageControl, int indice)> OnAtivarPagina;

 private:
  void CarregarLista();
  void Ativar(TPageControl& pageControl, int indice);
  // The page controls placed directly on a page of the configuration area.
  std::vector<TPageControl*> Internas(int indice) const;

  const TControles& fControles;
  std::span<const TDefPagina> fPaginas;
  TPageControl* fPageControl;
  TTreeView* fArvore;
  TTela* fTelaAtual = nullptr;
  TListaTela fLista;
  std::map<std::string, int, std::less<>> fTags;
};

}  // namespace vero::monitor
