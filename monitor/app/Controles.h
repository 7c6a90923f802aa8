#pragma once
// The main window's controls as plain objects: each keeps the properties the
// window reads and writes (text, tick state, item index and items, value,
// lines, enabled, visible) and tells its change handler when its value
// changes. No toolkit stands behind them; a window layer that draws them
// reads and writes the same objects.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/runtime/StringList.h"

namespace vero::monitor {

// Colours as Windows colour values: blue, green, red from the high byte;
// the high bit marks a system colour.
inline constexpr unsigned clDefault = 0x20000000;
inline constexpr unsigned clBtnFace = 0x8000000F;
inline constexpr unsigned clGray = 0x00808080;
inline constexpr unsigned clWhite = 0x00FFFFFF;

// How a control looks, as the window's own routines set it; a layer that
// draws the control reads it. Zero sizes and an empty font name leave the
// layer's own.
struct TFonte {
  std::string Nome;
  int Tamanho = 0;
  bool Negrito = false;
  bool Italico = false;
};

struct TAparencia {
  unsigned Cor = clDefault;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  TFonte Fonte;
  bool AlinhadoEsquerda = false;
  // The picture of the window's image list on a button; -1 none.
  int ImageIndex = -1;
  // A scroll box's vertical position.
  int RolagemVertical = 0;
  // The picture file a picture shows; empty for its own.
  std::string Arquivo;
};

// mrNone: a button that does not close its form.
enum class TModalResult { mrOk, mrCancel, mrYes, mrNo, mrNone };

enum class TTipoControle {
  Edit,
  CheckBox,
  RadioButton,
  ComboBox,
  RadioGroup,
  CheckGroup,
  SpinEdit,
  FloatSpinEdit,
  Memo,
  Label,
  Image,
  Button,
  Panel,
  GroupBox,
  PageControl,
  StatusBar,
  ListView,
  TreeView,
  StringGrid,
  ProgressBar,
  StatusLight,
};

class TControle {
 public:
  using TNotify = std::function<void(TControle* sender)>;

  TControle(std::string nome, TTipoControle tipo) : fNome(std::move(nome)), fTipo(tipo) {}
  virtual ~TControle() = default;
  TControle(const TControle&) = delete;
  TControle& operator=(const TControle&) = delete;

  const std::string& Name() const { return fNome; }
  TTipoControle Tipo() const { return fTipo; }

  bool Enabled() const { return fEnabled; }
  void SetEnabled(bool value) {
    if (value == fEnabled) return;
    fEnabled = value;
    Notificar();
  }
  bool Visible() const { return fVisible; }
  void SetVisible(bool value) {
    if (value == fVisible) return;
    fVisible = value;
    Notificar();
  }
  int Tag() const { return fTag; }
  void SetTag(int value) { fTag = value; }
  const std::string& Hint() const { return fHint; }
  void SetHint(const std::string& value) {
    if (value == fHint) return;
    fHint = value;
    Notificar();
  }

  // Runs after the control's value changed (text, tick, item, value).
  TNotify OnChange;
  // The focus (or the mouse) arriving and leaving, as a window layer
  // reports them: the mouse for labels, pictures and check boxes, the
  // focus for the others.
  TNotify OnEnter;
  TNotify OnExit;
  // A typed character before it reaches the control; a handler that sets
  // it to 0 discards it.
  std::function<void(TControle* sender, char& tecla)> OnKeyPress;

  TAparencia Aparencia;

  // The views of the control (a window layer's widget) hear of every change
  // they show, also of those that run no OnChange (enabled, visible, rows
  // of a list or grid); the number answered drops the view again. Item
  // lists edited in place are not told: a view reads them again itself.
  using TObservador = std::function<void(TControle& controle)>;
  int Observar(TObservador observador);
  void DeixarDeObservar(int id);

 protected:
  void Changed() {
    Notificar();
    if (OnChange) OnChange(this);
  }
  // The views only; OnChange does not run.
  void Notificar();

 private:
  std::string fNome;
  TTipoControle fTipo;
  bool fEnabled = true;
  bool fVisible = true;
  int fTag = 0;
  std::string fHint;
  std::vector<std::pair<int, TObservador>> fObservadores;
  int fProximoObservador = 0;
};

// Edit box; also the caption of labels, panels and buttons.
class TEdit : public TControle {
 public:
  explicit TEdit(std::string nome, TTipoControle tipo = TTipoControle::Edit) : TControle(std::move(nome), tipo) {}
  const std::string& Text() const { return fText; }
  void SetText(const std::string& value);
  // A secret edit shows its text masked while set.
  bool Oculto() const { return fOculto; }
  void SetOculto(bool value) { fOculto = value; }

 private:
  std::string fText;
  bool fOculto = false;
};

using TLabel = TEdit;
using TPanel = TEdit;

class TButton : public TEdit {
 public:
  explicit TButton(std::string nome) : TEdit(std::move(nome), TTipoControle::Button) {}
  // Runs OnClick when the button is enabled, as a press does; a toggle
  // button changes between down and up first.
  void Click();
  TNotify OnClick;
  bool Alternar = false;
  bool Down() const { return fDown; }
  void SetDown(bool value) { fDown = value; }
  // The result a form closes with when the button is pressed.
  TModalResult ModalResult = TModalResult::mrNone;
  // The picture of the window's image list it shows; -1 for none.
  int ImageIndex = -1;

 private:
  bool fDown = false;
};

class TCheckBox : public TControle {
 public:
  explicit TCheckBox(std::string nome, TTipoControle tipo = TTipoControle::CheckBox)
      : TControle(std::move(nome), tipo) {}
  bool Checked() const { return fChecked; }
  virtual void SetChecked(bool value);

 private:
  friend class TRadioButton;
  bool fChecked = false;
};

// A radio button clears the others of its group when it is ticked.
class TRadioButton : public TCheckBox {
 public:
  explicit TRadioButton(std::string nome) : TCheckBox(std::move(nome), TTipoControle::RadioButton) {}
  void SetChecked(bool value) override;
  void SetGrupo(std::vector<TRadioButton*> grupo) { fGrupo = std::move(grupo); }

 private:
  std::vector<TRadioButton*> fGrupo;
};

// Combo box: a list of items, the selected index and the edit text. A
// selected index needs no item behind it (a list not filled yet keeps the
// index it was given); the text then is empty.
class TComboBox : public TControle {
 public:
  using TPreencher = std::function<void(vero::rtl::TStringList& itens)>;

  explicit TComboBox(std::string nome) : TControle(std::move(nome), TTipoControle::ComboBox) {}
  vero::rtl::TStringList& Items() {
    Preencher();
    return fItems;
  }
  const vero::rtl::TStringList& Items() const {
    Preencher();
    return fItems;
  }
  int ItemIndex() const { return fItemIndex; }
  // Below -1 reads as -1; the text follows the item.
  void SetItemIndex(int value);
  const std::string& Text() const { return fText; }
  // Selects the first item of that text, or none.
  void SetText(const std::string& value);

  // A long list nobody may ever look at: the items are replaced by what the
  // filler gives, but only when they are first needed (read, or an item
  // selected). Index and text stay as they are.
  void AdiarItens(TPreencher preencher) { fPreencher = std::move(preencher); }
  bool ItensAdiados() const { return static_cast<bool>(fPreencher); }

 private:
  void Preencher() const;

  // Mutable: filling on first read does not change what the box holds.
  mutable TPreencher fPreencher;
  mutable vero::rtl::TStringList fItems;
  int fItemIndex = -1;
  std::string fText;
};

class TRadioGroup : public TControle {
 public:
  explicit TRadioGroup(std::string nome) : TControle(std::move(nome), TTipoControle::RadioGroup) {}
  vero::rtl::TStringList& Items() { return fItems; }
  const vero::rtl::TStringList& Items() const { return fItems; }
  int ItemIndex() const { return fItemIndex; }
  void SetItemIndex(int value);

 private:
  vero::rtl::TStringList fItems;
  int fItemIndex = -1;
};

class TCheckGroup : public TControle {
 public:
  explicit TCheckGroup(std::string nome) : TControle(std::move(nome), TTipoControle::CheckGroup) {}
  vero::rtl::TStringList& Items() { return fItems; }
  const vero::rtl::TStringList& Items() const { return fItems; }
  bool Checked(int index) const;
  // Grows the boxes as needed.
  void SetChecked(int index, bool value);

 private:
  vero::rtl::TStringList fItems;
  std::vector<bool> fChecked;
};

class TSpinEdit : public TControle {
 public:
  explicit TSpinEdit(std::string nome) : TControle(std::move(nome), TTipoControle::SpinEdit) {}
  int Value() const { return fValue; }
  void SetValue(int value);

 private:
  int fValue = 0;
};

class TFloatSpinEdit : public TControle {
 public:
  explicit TFloatSpinEdit(std::string nome) : TControle(std::move(nome), TTipoControle::FloatSpinEdit) {}
  double Value() const { return fValue; }
  void SetValue(double value);

 private:
  double fValue = 0;
};

class TMemo : public TControle {
 public:
  explicit TMemo(std::string nome) : TControle(std::move(nome), TTipoControle::Memo) {}
  vero::rtl::TStringList& Lines() { return fLines; }
  const vero::rtl::TStringList& Lines() const { return fLines; }
  std::string Text() const { return fLines.Text(); }
  void SetText(std::string_view value);
  void Clear() {
    fLines.Clear();
    Notificar();
  }

 private:
  vero::rtl::TStringList fLines;
};

// A picture: the window shows or hides it, and a person may click it.
class TImage : public TControle {
 public:
  explicit TImage(std::string nome) : TControle(std::move(nome), TTipoControle::Image) {}
  void Click() {
    if (Enabled() && OnClick) OnClick(this);
  }
  TNotify OnClick;
};

class TPageControl : public TControle {
 public:
  explicit TPageControl(std::string nome) : TControle(std::move(nome), TTipoControle::PageControl) {}
  int ActivePageIndex() const { return fActivePageIndex; }
  void SetActivePageIndex(int value) {
    fActivePageIndex = value;
    Notificar();
  }
  bool ShowTabs() const { return fShowTabs; }
  void SetShowTabs(bool value) {
    fShowTabs = value;
    Notificar();
  }

 private:
  int fActivePageIndex = 0;
  bool fShowTabs = true;
};

class TStatusBar : public TControle {
 public:
  explicit TStatusBar(std::string nome) : TControle(std::move(nome), TTipoControle::StatusBar) {}
  // Panels are counted from 0; reading past the last gives an empty text.
  std::string Panel(int index) const;
  void SetPanel(int index, const std::string& text);

 private:
  std::vector<std::string> fPanels;
};

// A list of items, each a caption and further column texts; the selected
// item or -1.
class TListView : public TControle {
 public:
  explicit TListView(std::string nome) : TControle(std::move(nome), TTipoControle::ListView) {}
  struct TItem {
    std::string Caption;
    std::vector<std::string> SubItems;
  };
  std::vector<TItem>& Items() { return fItems; }
  const std::vector<TItem>& Items() const { return fItems; }
  void Clear();
  void Add(TItem item);
  int ItemIndex() const { return fItemIndex; }
  // Out of range reads as -1.
  void SetItemIndex(int value);

 private:
  std::vector<TItem> fItems;
  int fItemIndex = -1;
};

// A tree of nodes kept in one list, each naming its parent (-1 for a root);
// a window layer draws it, the selection and expansion live here.
class TTreeView : public TControle {
 public:
  explicit TTreeView(std::string nome) : TControle(std::move(nome), TTipoControle::TreeView) {}
  struct TNo {
    std::string Texto;
    int Pai = -1;
    int ImageIndex = -1;
    bool Expandido = false;
    // Left out by a filter of the tree.
    bool Oculto = false;
  };
  const std::vector<TNo>& Nos() const { return fNos; }
  int Count() const { return static_cast<int>(fNos.size()); }
  void Clear();
  // The new node's index.
  int Adicionar(const std::string& texto, int pai, int imageIndex = -1);
  TNo& No(int index);
  const TNo& No(int index) const;
  // The children of a node in order (pai -1: the roots).
  std::vector<int> Filhos(int pai) const;
  void Expandir(int index, bool expandido = true);
  void Ocultar(int index, bool oculto);
  void RecolherTudo();
  int Selecionado() const { return fSelecionado; }
  // Out of range reads as -1; raises OnChange when it changed.
  void Selecionar(int index);
  // A person's click on the tree (a selection by code is no click).
  void Click() {
    if (Enabled() && OnClick) OnClick(this);
  }
  TNotify OnClick;

 private:
  std::vector<TNo> fNos;
  int fSelecionado = -1;
};

// A grid of texts: FixedRows title rows on top, whole rows selected.
class TStringGrid : public TControle {
 public:
  explicit TStringGrid(std::string nome) : TControle(std::move(nome), TTipoControle::StringGrid) {}
  int FixedRows() const { return fFixedRows; }
  void SetFixedRows(int value) {
    fFixedRows = value;
    Notificar();
  }
  std::vector<std::vector<std::string>>& Linhas() { return fLinhas; }
  const std::vector<std::vector<std::string>>& Linhas() const { return fLinhas; }
  // Reading past the grid gives an empty text.
  std::string Cell(int coluna, int linha) const;
  // Grows the grid as needed.
  void SetCell(int coluna, int linha, const std::string& texto);
  int Row() const { return fRow; }
  void SetRow(int value);

 private:
  int fFixedRows = 0;
  std::vector<std::vector<std::string>> fLinhas;
  int fRow = -1;
};

class TProgressBar : public TControle {
 public:
  explicit TProgressBar(std::string nome) : TControle(std::move(nome), TTipoControle::ProgressBar) {}
  int Min() const { return fMin; }
  int Max() const { return fMax; }
  int Position() const { return fPosition; }
  void SetMin(int value) {
    fMin = value;
    Notificar();
  }
  void SetMax(int value) {
    fMax = value;
    Notificar();
  }
  // Kept within Min..Max.
  void SetPosition(int value);

 private:
  int fMin = 0;
  int fMax = 100;
  int fPosition = 0;
};

// A coloured light (a shape) telling a state; the colour is a Windows
// colour value (blue, green, red bytes from the high end).
class TStatusLight : public TControle {
 public:
  explicit TStatusLight(std::string nome) : TControle(std::move(nome), TTipoControle::StatusLight) {}
  unsigned Cor() const { return fCor; }
  void SetCor(unsigned value);

 private:
  unsigned fCor = 0;
};

}  // namespace vero::monitor
