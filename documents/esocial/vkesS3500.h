#pragma once
// The exclusion of an accepted labour-process event: its type and
// receipt, and the process, named by the worker or the payment period
// as the excluded type needs.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s3500 {

struct TIdeProcTrab {
  std::string cpfTrab;
  std::string nrProcTrab;
  std::string perApurPgto;
  int ideSeqProc = 0;
};

struct TInfoExclusao {
  TTipoEvento tpEvento = TTipoEvento::teS1000;
  std::string nrRecEvt;
  TIdeProcTrab ideProcTrab;
};

class TEvtExcProcTrab : public TeSocialEventoUnidade<TIdeEvento> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TInfoExclusao infoExclusao;

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtExcProcTrab", .LeOrgaoPublico = true}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS3500CollectionItem : public TeSocialItemUnidade<TEvtExcProcTrab, TTipoEvento::teS3500> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtExcProcTrab &EvtExcProcTrab() { return EventoTipado(); }
};

class TS3500Collection : public TeSocialColecaoUnidade<TS3500CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s3500
