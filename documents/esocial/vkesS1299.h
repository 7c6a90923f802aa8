#pragma once
// The closing of the periodic events of one period: which groups of them
// were sent, and the closing options.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1299 {

class TInfoFech {
 public:
  tpSimNao evtRemun = tpSimNao::tpSim;
  tpSimNao evtPgtos = tpSimNao::tpSim;
  // Kept, never written: the layout has no such element any more.
  tpSimNao evtAqProd = tpSimNao::tpSim;
  tpSimNao evtComProd = tpSimNao::tpSim;
  tpSimNao evtContratAvNP = tpSimNao::tpSim;
  tpSimNao evtInfoComplPer = tpSimNao::tpSim;
  std::string compSemMovto;
  tpSimNaoFacultativo indExcApur1250 = tpSimNaoFacultativo::snfNada;
  tpSimNaoFacultativo transDCTFWeb = tpSimNaoFacultativo::snfNada;
  tpSimNaoFacultativo naoValid = tpSimNaoFacultativo::snfNada;
};

class TEvtFechaEvPer : public TeSocialEventoUnidade<TIdeEvento4> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  // Not written: it only names the person in a generation error.
  TIdeRespInf ideRespInf;
  TInfoFech infoFech;

  bool GerarXML() override;
  void GerarInfoFech(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override {
    return {.Raiz = "evtFechaEvPer", .PermiteIndGuia = true, .LeOrgaoPublico = true};
  }
  void GerarDados(TGruposeSocial &AGrupos) override { GerarInfoFech(AGrupos); }
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS1299CollectionItem : public TeSocialItemUnidade<TEvtFechaEvPer, TTipoEvento::teS1299> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtFechaEvPer &EvtFechaEvPer() { return EventoTipado(); }
};

class TS1299Collection : public TeSocialColecaoUnidade<TS1299CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1299
