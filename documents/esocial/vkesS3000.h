#pragma once
// The exclusion of an event already accepted: its type and receipt, and
// the worker or the payroll period for the types that identify one.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s3000 {

class TInfoExclusao {
 public:
  TTipoEvento tpEvento = TTipoEvento::teS1000;
  std::string nrRecEvt;
  TideTrabalhador2 ideTrabalhador;
  TIdeFolhaPagto ideFolhaPagto;
};

class TEvtExclusao : public TeSocialEventoUnidade<TIdeEvento> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TInfoExclusao infoExclusao;

  void GerarInfoExclusao(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtExclusao"}; }
  void GerarDados(TGruposeSocial &AGrupos) override { GerarInfoExclusao(AGrupos); }
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS3000CollectionItem : public TeSocialItemUnidade<TEvtExclusao, TTipoEvento::teS3000> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtExclusao &EvtExclusao() { return EventoTipado(); }
};

class TS3000Collection : public TeSocialColecaoUnidade<TS3000CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s3000
