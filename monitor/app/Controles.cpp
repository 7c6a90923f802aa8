#include "monitor/app/Controles.h"

namespace vero::monitor {

void TEdit::SetText(const std::string& value) {
  if (value == fText) return;
  fText = value;
  Changed();
}

void TButton::Click() {
  if (Enabled() && OnClick) OnClick(this);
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

void TComboBox::SetItemIndex(int value) {
  if (value < -1) value = -1;
  std::string texto = value >= 0 && value < fItems.Count() ? fItems[value] : std::string();
  if (value == fItemIndex && texto == fText) return;
  fItemIndex = value;
  fText = std::move(texto);
  Changed();
}

void TComboBox::SetText(const std::string& value) {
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
}

}  // namespace vero::monitor
