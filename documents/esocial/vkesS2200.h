#pragma once
// The admission of an employee: the worker's personal data and the whole
// employment bond, written by the shared worker and contract writers, read
// from the monitor's INI text and back from the event's own XML.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial::s2200 {

class TEvtAdmissao : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TTrabalhador trabalhador;
  TVinculo vinculo;

  // The event's XML read into the model; groups that are absent leave
  // their part as it was. Always true.
  bool LerXML() override;

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtAdmissao"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  void LerTrabalhadorIni(const vero::rtl::TCustomIniFile &AIni);
  void LerVinculoIni(const vero::rtl::TCustomIniFile &AIni);
};

class TS2200CollectionItem : public TeSocialItemUnidade<TEvtAdmissao, TTipoEvento::teS2200> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtAdmissao &EvtAdmissao() { return EventoTipado(); }
};

class TS2200Collection : public TeSocialColecaoUnidade<TS2200CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2200
