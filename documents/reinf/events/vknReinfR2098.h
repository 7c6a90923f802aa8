/*
 * Defines the event as a thin layer over the shared closing base, adding no data of its own and
 * supplying only its names. The item type binds it to the code teR2098.
 */
#pragma once
// R-2098, the reopening of the periodic events of a closed period
// (evtReabreEvPer).

#include "documents/reinf/events/vknReinfFechamento.h"
#include "documents/reinf/events/vknReinfUnidade.h"

namespace vero::documents::reinf::r2098 {

class TevtReabreEvPer : public fechamento::TEventoFechamento {
 public:
  using TEventoFechamento::TEventoFechamento;

 protected:
  // Element and schema are separate hooks because they can differ, as they do in R-2099.
  std::string_view Elemento() const override { return "evtReabreEvPer"; }
  std::string_view NomeSchema() const override { return "evtReabreEvPer"; }
};

class TR2098CollectionItem : public TReinfItemUnidade<TevtReabreEvPer, TTipoEventoReinf::teR2098> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtReabreEvPer& evtReabreEvPer() { return Evento(); }
};

class TR2098Collection : public TReinfColecaoUnidade<TR2098CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r2098
