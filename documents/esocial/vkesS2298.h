#pragma once
// The reinstatement of an employee whose contract had ended: the legal
// cause with its court case or amnesty law, and the dates of the return.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s2298 {

class TInfoReintegr {
 public:
  tpTpReint tpReint = tpTpReint::tri1;
  std::string nrProcJud;
  std::string nrLeiAnistia;
  TDateTime dtEfetRetorno = 0;
  TDateTime dtEfeito = 0;
  // Kept for the caller; the layout has no place for it.
  tpSimNao indPagtoJuizo = tpSimNao::tpSim;
};

class TEvtReintegr : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeVinculo ideVinculo;
  TInfoReintegr infoReintegr;

  void GerarInfoReintegr(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtReintegr"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2298CollectionItem : public TeSocialItemUnidade<TEvtReintegr, TTipoEvento::teS2298> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtReintegr &EvtReintegr() { return EventoTipado(); }
};

class TS2298Collection : public TeSocialColecaoUnidade<TS2298CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2298
