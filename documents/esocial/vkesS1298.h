#pragma once
// The reopening of the periodic events of a period closed before: only the
// period and the employer.

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1298 {

class TEvtReabreEvPer : public TeSocialEventoUnidade<TIdeEvento4> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

 protected:
  TQuadroUnidade Quadro() const override {
    return {.Raiz = "evtReabreEvPer", .PermiteIndGuia = true, .LeOrgaoPublico = true};
  }
  void GerarDados(TGruposeSocial &) override {}
  void LerDadosIni(const vero::rtl::TCustomIniFile &) override {}
};

class TS1298CollectionItem : public TeSocialItemUnidade<TEvtReabreEvPer, TTipoEvento::teS1298> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtReabreEvPer &EvtReabreEvPer() { return EventoTipado(); }
};

class TS1298Collection : public TeSocialColecaoUnidade<TS1298CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1298
