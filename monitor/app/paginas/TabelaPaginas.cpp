#include <vector>

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

std::span<const TDefPagina> TabelaPaginas() {
  static const std::vector<TDefPagina> tabela = [] {
    std::vector<TDefPagina> t;
    for (auto pagina : Paginas()) {
      auto paginas = pagina().Paginas;
      t.insert(t.end(), paginas.begin(), paginas.end());
    }
    return t;
  }();
  return tabela;
}

}  // namespace vero::monitor
