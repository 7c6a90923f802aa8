/*
 * Joins the tables of the page functions into one list, built once, and finds a page by name.
 */
#include <vector>

#include "monitor/app/paginas/Paginas.h"

#include "foundation/runtime/SysUtils.h"

namespace vero::monitor {

std::span<const TDefPagina> TabelaPaginas() {
  // Built on the first call only; being static, it keeps the returned span valid.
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

const TDefPagina* EncontrarPagina(std::span<const TDefPagina> paginas, std::string_view nome) {
  if (nome.empty()) return nullptr;
  for (const TDefPagina& def : paginas) {
    if (vero::rtl::SameText(def.Nome, nome)) return &def;
  }
  // Reached only without an exact match: "DFe" then finds "tsDFe".
  const std::string comPrefixo = "ts" + std::string(nome);
  for (const TDefPagina& def : paginas) {
    if (vero::rtl::SameText(def.Nome, comPrefixo)) return &def;
  }
  return nullptr;
}

}  // namespace vero::monitor
