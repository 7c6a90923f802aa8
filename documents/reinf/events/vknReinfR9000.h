#pragma once
// R-9000, the exclusion of an event sent earlier (evtExclusao), named by
// its event code, its receipt and its period. It signs its own XML while
// generating it.

#include <string>

#include "documents/reinf/events/vknGeradorReinf.h"
#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r9000 {

struct TinfoExclusao {
  // The code of the event to exclude ("R-2010").
  std::string tpEvento;
  std::string nrRecEvt;
  std::string perApur;
};

class TevtExclusao : public TReinfEvento {
 public:
  using TReinfEvento::TReinfEvento;

  // Only procEmi and verProc are used.
  TIdeEvento2 ideEvento;
  TideContri ideContri;
  TinfoExclusao infoExclusao;

  // Generates and signs; an error leaves as a plain one with the caught
  // message alone.
  bool GerarXML() override;
  bool LerArqIni(const std::string& AIniString) override;
};

class TR9000CollectionItem : public TReinfItemUnidade<TevtExclusao, TTipoEventoReinf::teR9000> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtExclusao& evtExclusao() { return Evento(); }
};

class TR9000Collection : public TReinfColecaoUnidade<TR9000CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r9000
