#pragma once
// The change of a worker's personal data, with the date it takes effect.

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial::s2205 {

class TEvtAltCadastral : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TDateTime dtAlteracao = 0;
  // The new personal data.
  TTrabalhador trabalhador;
  // Kept with the event; neither written nor read here.
  TVinculo vinculo;
  TideTrabalhador ideTrabalhador;

  void GerarAlteracao(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtAltCadastral"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2205CollectionItem : public TeSocialItemUnidade<TEvtAltCadastral, TTipoEvento::teS2205> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtAltCadastral &EvtAltCadastral() { return EventoTipado(); }
};

class TS2205Collection : public TeSocialColecaoUnidade<TS2205CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2205
