#pragma once
// R-1050, the linked entities table (evtTabLig): the table event that
// includes, alters or excludes an entity linked to the contributor for a
// validity period.

#include <string>

#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r1050 {

struct TideEntLig {
  TtpEntLigReinf tpEntLig = TtpEntLigReinf::c1;
  std::string cnpjLig;
  std::string iniValid;
  std::string fimValid;
};

struct TinfoLig {
  TideEntLig ideEntLig;
  TParteReinf<TidePeriodo> novaValidade;
};

class TevtTabLig : public TReinfEventoTabela {
 public:
  using TReinfEventoTabela::TReinfEventoTabela;

  TinfoLig infoLig;

  void GerarIdeEntLig(const TideEntLig& AIde);

 protected:
  TQuadroReinf Quadro() const override { return {"evtTabLig", "evt1050TabLig", "infoLig"}; }
  void GerarDadosTabela() override;
  void LerDadosTabelaIni(const vero::rtl::TCustomIniFile& AIni, bool ADados) override;
  TParteReinf<TidePeriodo>& NovaValidade() override { return infoLig.novaValidade; }
};

class TR1050CollectionItem : public TReinfItemUnidade<TevtTabLig, TTipoEventoReinf::teR1050> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtTabLig& evtTabLig() { return Evento(); }
};

class TR1050Collection : public TReinfColecaoUnidade<TR1050CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r1050
