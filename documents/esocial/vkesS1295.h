#pragma once
// The request to total a period in contingency, naming the person
// responsible for the information.

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1295 {

class TEvtTotConting : public TeSocialEventoUnidade<TIdeEvento4> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeRespInf ideRespInf;

 protected:
  // indGuia is written when the caller fills it; the INI has no such key.
  TQuadroUnidade Quadro() const override {
    return {.Raiz = "evtTotConting", .PermiteIndGuia = true, .LeOrgaoPublico = true, .LeIndGuiaIni = false};
  }
  // Written whether or not it was filled.
  void GerarDados(TGruposeSocial &AGrupos) override { AGrupos.GerarIdeRespInf(ideRespInf); }
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS1295CollectionItem : public TeSocialItemUnidade<TEvtTotConting, TTipoEvento::teS1295> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtTotConting &EvtTotConting() { return EventoTipado(); }
};

class TS1295Collection : public TeSocialColecaoUnidade<TS1295CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1295
