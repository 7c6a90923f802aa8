#pragma once
// The preliminary admission: the worker's CPF, birth and admission dates
// and a few contract data, sent before the full admission.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial::s2190 {

class TInfoRegPrelim {
 public:
  std::string cpfTrab;
  TDateTime dtNascto = 0;
  TDateTime dtAdm = 0;
  std::string matricula;
  int codCateg = 0;
  // Code "0" stands for "not informed" and leaves the element out.
  tpNatAtividade natAtividade = tpNatAtividade::navNaoInformada;
  TinfoRegCTPS infoRegCTPS;
};

class TEvtAdmPrelim : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TInfoRegPrelim infoRegPrelim;

  void GerarInfoRegPrelim(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtAdmPrelim"}; }
  void GerarDados(TGruposeSocial &AGrupos) override { GerarInfoRegPrelim(AGrupos); }
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2190CollectionItem : public TeSocialItemUnidade<TEvtAdmPrelim, TTipoEvento::teS2190> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtAdmPrelim &EvtAdmPrelim() { return EventoTipado(); }
};

class TS2190Collection : public TeSocialColecaoUnidade<TS2190CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2190
