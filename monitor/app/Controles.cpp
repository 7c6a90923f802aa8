#include "monitor/app/Controles.h"

#include <string>

#include "foundation/runtime/Exceptions.h"

namespace vero::monitor {

int TControle::Observar(TObservador observador) {
  fObservadores.emplace_back(++fProximoObservador, std::move(observador));
  return fProximoObservador;
}

void TControle::DeixarDeObservar(int id) {
  std::erase_if(fObservadores, [id](const auto& o) { return o.first == id; });
}

void TControle::Notificar() {
  if (fObservadores.empty()) return;
  // A copy: a view may drop itself while it hears.
  auto observadores = fObservadores;
  for (auto& [id, observador] : observadores) observador(*this);
}

void TEdit::SetText(const std::string& value) {
  if (value == fText) return;
  fText = value;
  Changed();
}

void TButton::Click() {
  if (!Enabled()) return;
  if (Alternar) fDown = !fDown;
  if (OnClick) OnClick(this);
}

void TCheckBox::SetChecked(bool value) {
  if (value == fChecked) return;
  fChecked = value;
  Changed();
}

void TRadioButton::SetChecked(bool value) {
  if (value == Checked()) return;
  if (value) {
    for (TRadioButton* outro : fGrupo) {
      if (outro != this && outro->Checked()) {
        outro->fChecked = false;
        outro->Changed();
      }
    }
  }
  TCheckBox::SetChecked(value);
}

void TComboBox::Preencher() const {
  if (!fPreencher) return;
  // Taken first: the filler may read the box itself.
  TPreencher preencher = std::move(fPreencher);
  fPreencher = nullptr;
  fItems.Clear();
  preencher(fItems);
}

void TComboBox::SetItemIndex(int value) {
  if (value < -1) value = -1;
  if (value >= 0) Preencher();
  std::string texto = value >= 0 && value < fItems.Count() ? fItems[value] : std::string();
  if (value == fItemIndex && texto == fText) return;
  fItemIndex = value;
  fText = std::move(texto);
  Changed();
}

void TComboBox::SetText(const std::string& value) {
  Preencher();
  int indice = -1;
  for (int i = 0; i < fItems.Count(); ++i) {
    if (fItems[i] == value) {
      indice = i;
      break;
    }
  }
  if (value == fText && indice == fItemIndex) return;
  fText = value;
  fItemIndex = indice;
  Changed();
}

void TRadioGroup::SetItemIndex(int value) {
  if (value < -1) value = -1;
  if (value == fItemIndex) return;
  fItemIndex = value;
  Changed();
}

bool TCheckGroup::Checked(int index) const {
  return index >= 0 && index < static_cast<int>(fChecked.size()) && fChecked[index];
}

void TCheckGroup::SetChecked(int index, bool value) {
  if (index < 0) return;
  if (index >= static_cast<int>(fChecked.size())) fChecked.resize(index + 1, false);
  if (fChecked[index] == value) return;
  fChecked[index] = value;
  Changed();
}

void TSpinEdit::SetValue(int value) {
  if (value == fValue) return;
  fValue = value;
  Changed();
}

void TFloatSpinEdit::SetValue(double value) {
  if (value == fValue) return;
  fValue = value;
  Changed();
}

void TMemo::SetText(std::string_view value) {
  fLines.SetText(value);
  Changed();
}

std::string TStatusBar::Panel(int index) const {
  return index >= 0 && index < static_cast<int>(fPanels.size()) ? fPanels[index] : std::string();
}

void TStatusBar::SetPanel(int index, const std::string& text) {
  if (index < 0) return;
  if (index >= static_cast<int>(fPanels.size())) fPanels.resize(index + 1);
  // Swapped in: assigning (or moving a short string) into the old one would
  // keep the capacity of the longest text ever shown, a command of many
  // megabytes.
  std::string(text).swap(fPanels[index]);
  Notificar();
}

void TListView::Clear() {
  fItems.clear();
  fItemIndex = -1;
  Notificar();
}

void TListView::Add(TItem item) {
  fItems.push_back(std::move(item));
  Notificar();
}

void TListView::SetItemIndex(int value) {
  if (value < 0 || value >= static_cast<int>(fItems.size())) value = -1;
  if (value == fItemIndex) return;
  fItemIndex = value;
  Changed();
}

void TTreeView::Clear() {
  fNos.clear();
  fSelecionado = -1;
  Notificar();
}

int TTreeView::Adicionar(const std::string& texto, int pai, int imageIndex) {
  if (pai >= Count()) pai = -1;
  fNos.push_back(TNo{texto, pai, imageIndex, false, false});
  Notificar();
  return Count() - 1;
}

TTreeView::TNo& TTreeView::No(int index) {
  if (index < 0 || index >= Count()) throw vero::rtl::Exception("Nó inexistente: " + std::to_string(index));
  return fNos[index];
}

const TTreeView::TNo& TTreeView::No(int index) const { return const_cast<TTreeView*>(this)->No(index); }

std::vector<int> TTreeView::Filhos(int pai) const {
  std::vector<int> filhos;
  for (int i = 0; i < Count(); ++i) {
    if (fNos[i].Pai == pai) filhos.push_back(i);
  }
  return filhos;
}

void TTreeView::Expandir(int index, bool expandido) {
  TNo& no = No(index);
  if (no.Expandido == expandido) return;
  no.Expandido = expandido;
  Notificar();
}

void TTreeView::Ocultar(int index, bool oculto) {
  TNo& no = No(index);
  if (no.Oculto == oculto) return;
  no.Oculto = oculto;
  Notificar();
}

void TTreeView::RecolherTudo() {
  for (TNo& no : fNos) no.Expandido = false;
  Notificar();
}

void TTreeView::Selecionar(int index) {
  if (index < 0 || index >= Count()) index = -1;
  if (index == fSelecionado) return;
  fSelecionado = index;
  Changed();
}

std::string TStringGrid::Cell(int coluna, int linha) const {
  if (linha < 0 || linha >= static_cast<int>(fLinhas.size())) return {};
  const auto& l = fLinhas[linha];
  return coluna >= 0 && coluna < static_cast<int>(l.size()) ? l[coluna] : std::string();
}

void TStringGrid::SetCell(int coluna, int linha, const std::string& texto) {
  if (coluna < 0 || linha < 0) return;
  if (linha >= static_cast<int>(fLinhas.size())) fLinhas.resize(linha + 1);
  auto& l = fLinhas[linha];
  if (coluna >= static_cast<int>(l.size())) l.resize(coluna + 1);
  l[coluna] = texto;
  Notificar();
}

void TStringGrid::SetRow(int value) {
  if (value < 0 || value >= static_cast<int>(fLinhas.size())) value = -1;
  if (value == fRow) return;
  fRow = value;
  Changed();
}

void TProgressBar::SetPosition(int value) {
  if (value < fMin) value = fMin;
  if (value > fMax) value = fMax;
  if (value == fPosition) return;
  fPosition = value;
  Changed();
}

void TStatusLight::SetCor(unsigned value) {
  if (value == fCor) return;
  fCor = value;
  Changed();
}

}  // namespace vero::monitor
