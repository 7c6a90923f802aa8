#include "monitor/app/TabelaControles.h"

#include <map>

#include "foundation/runtime/SysUtils.h"
#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

using enum TTipoControle;

std::span<const TDefControle> TabelaControles() {
  // Built once, on first use, from the page files.
  static const std::vector<TDefControle> tabela = [] {
    std::vector<TDefControle> t;
    for (auto pagina : Paginas()) {
      auto controles = pagina().Controles;
      t.insert(t.end(), controles.begin(), controles.end());
    }
    return t;
  }();
  return tabela;
}

TControles::TControles(std::span<const TDefControle> tabela) : fTabela(tabela) {
  std::map<std::string, std::vector<TRadioButton*>> grupos;
  for (const TDefControle& def : tabela) {
    std::string nome(def.Nome);
    std::unique_ptr<TControle> c;
    switch (def.Tipo) {
      case Edit:
      case Label:
      case Panel:
      case GroupBox:
        c = std::make_unique<TEdit>(nome, def.Tipo);
        break;
      case Button:
        c = std::make_unique<TButton>(nome);
        break;
      case CheckBox:
        c = std::make_unique<TCheckBox>(nome);
        break;
      case RadioButton: {
        auto rb = std::make_unique<TRadioButton>(nome);
        grupos[std::string(def.Grupo)].push_back(rb.get());
        c = std::move(rb);
        break;
      }
      case ComboBox:
        c = std::make_unique<TComboBox>(nome);
        break;
      case RadioGroup:
        c = std::make_unique<TRadioGroup>(nome);
        break;
      case CheckGroup:
        c = std::make_unique<TCheckGroup>(nome);
        break;
      case SpinEdit:
        c = std::make_unique<TSpinEdit>(nome);
        break;
      case FloatSpinEdit:
        c = std::make_unique<TFloatSpinEdit>(nome);
        break;
      case Memo:
        c = std::make_unique<TMemo>(nome);
        break;
      case Image:
        c = std::make_unique<TImage>(nome);
        break;
      case PageControl:
        c = std::make_unique<TPageControl>(nome);
        break;
      case StatusBar:
        c = std::make_unique<TStatusBar>(nome);
        break;
      case ListView:
        c = std::make_unique<TListView>(nome);
        break;
      case TreeView:
        c = std::make_unique<TTreeView>(nome);
        break;
      case StringGrid:
        c = std::make_unique<TStringGrid>(nome);
        break;
      case ProgressBar:
        c = std::make_unique<TProgressBar>(nome);
        break;
      case StatusLight:
        c = std::make_unique<TStatusLight>(nome);
        break;
    }
    // The fixed items of a list are the control's own, headless too.
    if (!def.Itens.empty()) {
      vero::rtl::TStringList* itens = nullptr;
      if (auto* combo = dynamic_cast<TComboBox*>(c.get())) itens = &combo->Items();
      if (auto* radio = dynamic_cast<TRadioGroup*>(c.get())) itens = &radio->Items();
      if (auto* check = dynamic_cast<TCheckGroup*>(c.get())) itens = &check->Items();
      if (itens) {
        std::string_view resto = def.Itens;
        for (;;) {
          const size_t barra = resto.find('|');
          itens->Add(std::string(resto.substr(0, barra)));
          if (barra == std::string_view::npos) break;
          resto.remove_prefix(barra + 1);
        }
      }
    }
    if (!fPorNome.emplace(nome, c.get()).second) {
      throw vero::rtl::Exception("Controle repetido: " + nome);
    }
    fControles.push_back(std::move(c));
  }
  for (auto& [grupo, botoes] : grupos) {
    for (TRadioButton* rb : botoes) rb->SetGrupo(botoes);
  }
}

TControle* TControles::Encontrar(std::string_view nome) const {
  auto it = fPorNome.find(nome);
  return it == fPorNome.end() ? nullptr : it->second;
}

TControle* TControles::EncontrarNaPosicao(size_t posicao, std::string_view nome) const {
  if (posicao >= fPorPosicao.size()) fPorPosicao.resize(posicao + 1, {false, nullptr});
  auto& [visto, controle] = fPorPosicao[posicao];
  if (!visto) {
    controle = Encontrar(nome);
    visto = true;
  }
  return controle;
}

}  // namespace vero::monitor
