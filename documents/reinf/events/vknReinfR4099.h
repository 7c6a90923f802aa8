#pragma once
// R-4099, the closing or reopening of the R-4000 series of a period
// (evtFech): the person responsible and one closing indicator.

#include "documents/reinf/events/vknReinfFechamento.h"
#include "documents/reinf/events/vknReinfUnidade.h"

namespace vero::documents::reinf::r4099 {

using fechamento::TideRespInf;

struct TinfoFech {
  TfechRetReinf fechRet = TfechRetReinf::c0;
};

class TevtFech : public fechamento::TEventoFechamento {
 public:
  using TEventoFechamento::TEventoFechamento;

  TideRespInf ideRespInf;
  TinfoFech infoFech;

 protected:
  std::string_view Elemento() const override { return "evtFech"; }
  std::string_view NomeSchema() const override { return "evt4099FechamentoDirf"; }
  void GerarGrupos() override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
  // Unlike the other closings, reading leaves the public-body flag alone.
  bool MarcaOrgaoPublico() const override { return false; }
};

class TR4099CollectionItem : public TReinfItemUnidade<TevtFech, TTipoEventoReinf::teR4099> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtFech& evtFech() { return Evento(); }
};

class TR4099Collection : public TReinfColecaoUnidade<TR4099CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r4099
