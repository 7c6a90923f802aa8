#pragma once
// R-2099, the closing of the periodic events of a period (evtFechaEvPer):
// the person responsible and, family by family, whether the period holds
// events of that kind.

#include <string>

#include "documents/reinf/events/vknReinfFechamento.h"
#include "documents/reinf/events/vknReinfUnidade.h"

namespace vero::documents::reinf::r2099 {

using fechamento::TideRespInf;

// A new record answers "S" for every family.
struct TinfoFech {
  TSimNaoReinf evtServTm = TSimNaoReinf::cS;
  TSimNaoReinf evtServPr = TSimNaoReinf::cS;
  TSimNaoReinf evtAssDespRec = TSimNaoReinf::cS;
  TSimNaoReinf evtAssDespRep = TSimNaoReinf::cS;
  TSimNaoReinf evtComProd = TSimNaoReinf::cS;
  TSimNaoReinf evtCPRB = TSimNaoReinf::cS;
  TSimNaoReinf evtPgtos = TSimNaoReinf::cS;
  // A period "yyyy-mm".
  std::string compSemMovto;
  TSimNaoReinf evtAquis = TSimNaoReinf::cS;
};

class TevtFechaEvPer : public fechamento::TEventoFechamento {
 public:
  using TEventoFechamento::TEventoFechamento;

  TideRespInf ideRespInf;
  TinfoFech infoFech;

 protected:
  std::string_view Elemento() const override { return "evtFechaEvPer"; }
  // The namespace and the schema file name the closing apart from the element.
  std::string_view NomeSchema() const override { return "evtFechamento"; }
  void GerarGrupos() override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;

 private:
  void GerarInfoFech();
};

class TR2099CollectionItem : public TReinfItemUnidade<TevtFechaEvPer, TTipoEventoReinf::teR2099> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtFechaEvPer& evtFechaEvPer() { return Evento(); }
};

class TR2099Collection : public TReinfColecaoUnidade<TR2099CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r2099
