#pragma once
// A change of a benefit registered before: the benefit's data as they
// stand from the date of the change, with the death pension and the
// suspension where they apply.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial::s2416 {

class TIdeBeneficio {
 public:
  std::string cpfBenef;
  std::string nrBeneficio;
};

class TInstPenMorte {
 public:
  tpTPDepInst tpDepInst = tpTPDepInst::tdiNenhum;
  std::string descrDepInst;
};

// The institutor's record comes on first use and has no existence test.
class TInfoPenMorte {
 public:
  tpTpPenMorte tpPenMorte = tpTpPenMorte::pmNada;
  TInstPenMorte &instPenMorte() { return f_instPenMorte.Get(); }
  const TInstPenMorte &instPenMorte() const { return f_instPenMorte.Get(); }

 private:
  TParteSobDemanda<TInstPenMorte> f_instPenMorte;
};

class TSuspensao {
 public:
  tpMtvSuspensao mtvSuspensao = tpMtvSuspensao::ms00;
  std::string dscSuspensao;
};

class TDadosBeneficio {
  VERO_ESOCIAL_PARTE(TInfoPenMorte, infoPenMorte)
  VERO_ESOCIAL_PARTE(TSuspensao, suspensao)
 public:
  int tpBeneficio = 0;
  tpTpPlanRP tpPlanRP = tpTpPlanRP::prpSemSegregacao;
  std::string dsc;
  tpSimNao indSuspensao = tpSimNao::tpNao;
};

class TInfoBenAlteracao {
 public:
  vero::rtl::TDateTime dtAltBeneficio = 0;
  TDadosBeneficio dadosBeneficio;
};

class TEvtCdBenAlt : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeBeneficio ideBeneficio;
  TInfoBenAlteracao infoBenAlteracao;

  void GerarIdeBeneficio(TGruposeSocial &AGrupos);
  void GerarInfoBenAlteracao(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtCdBenAlt"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2416CollectionItem : public TeSocialItemUnidade<TEvtCdBenAlt, TTipoEvento::teS2416> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtCdBenAlt &EvtCdBenAlt() { return EventoTipado(); }
};

class TS2416Collection : public TeSocialColecaoUnidade<TS2416CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2416
