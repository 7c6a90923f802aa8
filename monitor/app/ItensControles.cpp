#include "monitor/app/ItensControles.h"

#include <string>

namespace vero::monitor {

namespace {

void Preencher(vero::rtl::TStringList& lista, std::string_view itens) {
  if (lista.Count() > 0) return;
  size_t inicio = 0;
  for (;;) {
    const size_t fim = itens.find('|', inicio);
    lista.Add(std::string(itens.substr(inicio, fim == std::string_view::npos ? fim : fim - inicio)));
    if (fim == std::string_view::npos) break;
    inicio = fim + 1;
  }
}

}  // namespace

void PreencherItens(TControles& controles, std::span<const TDefControle> tabela) {
  for (const TDefControle& def : tabela) {
    if (def.Itens.empty()) continue;
    TControle* c = controles.Encontrar(def.Nome);
    if (auto* combo = dynamic_cast<TComboBox*>(c)) {
      Preencher(combo->Items(), def.Itens);
    } else if (auto* grupo = dynamic_cast<TRadioGroup*>(c)) {
      Preencher(grupo->Items(), def.Itens);
    } else if (auto* checks = dynamic_cast<TCheckGroup*>(c)) {
      Preencher(checks->Items(), def.Itens);
    }
  }
}

}  // namespace vero::monitor
