#pragma once
// The main window's controls, declared once in a constant table (name, kind,
// page, radio group) and created from it. The window, the configuration
// map and any window layer that draws the controls walk the same table;
// adding a page means adding its rows.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/NomeSemCaixa.h"
#include "monitor/app/Controles.h"

namespace vero::monitor {

struct TDefControle {
  std::string_view Nome;
  TTipoControle Tipo;
  // Where the control sits: the configuration page, or "Janela" for the
  // status view around the pages.
  std::string_view Pagina;
  // Radio buttons of one group clear each other.
  std::string_view Grupo = {};
  // What a window layer shows: the caption (label, button, check box,
  // group box, the label beside a field) and the fixed items of a list,
  // separated by "|"; lists filled by code leave it empty.
  std::string_view Caption = {};
  std::string_view Itens = {};
  // The field this control stands with, in the field's row: a mark of a
  // configuration problem (its caption is the mark's hint), a picker or a
  // value the code fills stands beside it; a label with a caption of its
  // own is its caption.
  std::string_view Junto = {};
  // What the control's tooltip says where its caption alone does not.
  std::string_view Dica = {};
};

// What a window layer shows for an item of a list filled with the names of
// an enumeration (the item itself stays the name the pages and the store
// work with): its readable text, or the item as it is when it is no such
// name.
std::string TextoDoItem(std::string_view item);

// Every control of the window, in page order.
std::span<const TDefControle> TabelaControles();

// Owns the controls made from a table and finds them by name
// (case-insensitive).
class TControles {
 public:
  explicit TControles(std::span<const TDefControle> tabela = TabelaControles());

  // nullptr when there is no such control.
  TControle* Encontrar(std::string_view nome) const;
  // The same, kept under a caller's own position (a row of a constant
  // table that always names the same control): looked up once, then read
  // from the slot.
  TControle* EncontrarNaPosicao(size_t posicao, std::string_view nome) const;
  // Raises when the control is missing or of another kind.
  template <class T>
  T& Obter(std::string_view nome) const {
    TControle* c = Encontrar(nome);
    T* t = dynamic_cast<T*>(c);
    if (t == nullptr) {
      throw vero::rtl::Exception("Controle " + std::string(nome) + (c ? " de outro tipo" : " não encontrado"));
    }
    return *t;
  }
  const std::vector<std::unique_ptr<TControle>>& Todos() const { return fControles; }
  // The rows they were made from (a window layer lays them out by these).
  std::span<const TDefControle> Tabela() const { return fTabela; }

 private:
  std::span<const TDefControle> fTabela;
  std::vector<std::unique_ptr<TControle>> fControles;
  // Without regard to case: every look-up of a load and a save came with an
  // upper-cased copy of the name.
  vero::rtl::TMapaSemCaixa<TControle*> fPorNome;
  // Slots of EncontrarNaPosicao: whether looked up, and what was found.
  mutable std::vector<std::pair<bool, TControle*>> fPorPosicao;
};

}  // namespace vero::monitor
