/*
 * Models the benefit-start event as records nested below TEvtCdBenIn. Parts that may be absent are
 * declared with VERO_ESOCIAL_PARTE, and the rest are ordinary members. The event supplies its root
 * name, sets LeOrgaoPublico and overrides the write and read steps; the item binds it to its event
 * type for the collection.
 */
#pragma once
// The start of a benefit of an own social-security regime: the
// beneficiary, the benefit's data, and where they apply the death pension,
// the audit court's homologation, the succession, a change of CPF and the
// end of the benefit.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial::s2410 {

class TBeneficiario {
 public:
  std::string cpfBenef;
  std::string matricula;
  std::string cnpjOrigem;
};

class TInstPenMorte {
 public:
  std::string cpfInst;
  vero::rtl::TDateTime dtInst = 0;
  tpTPDepInst tpDepInst = tpTPDepInst::tdiNenhum;
  std::string descrDepInst;
};

class TInfoPenMorte {
  VERO_ESOCIAL_PARTE(TInstPenMorte, instPenMorte)
 public:
  // While this is pmNada the whole pension group stays out of the XML, the institutor included.
  tpTpPenMorte tpPenMorte = tpTpPenMorte::pmNada;
};

class TInfoHomolog {
 public:
  // tshNenhum keeps the group out; the date is written only beside tshHomologado.
  tpSitHomolog sitHomolog = tpSitHomolog::tshNenhum;
  vero::rtl::TDateTime dtHomolog = 0;
};

class TDadosBeneficio {
  // The parts are reached as infoPenMorte() and infoHomolog(); infoPenMorteInst() and
  // infoHomologInst() tell first whether they exist.
  VERO_ESOCIAL_PARTE(TInfoPenMorte, infoPenMorte)
  VERO_ESOCIAL_PARTE(TInfoHomolog, infoHomolog)
 public:
  int tpBeneficio = 0;
  // Written without a condition, so an untouched field goes out as prpSemSegregacao.
  tpTpPlanRP tpPlanRP = tpTpPlanRP::prpSemSegregacao;
  std::string dsc;
  tpSimNaoFacultativo indDecJud = tpSimNaoFacultativo::snfNada;
};

class TSucessaoBenef {
 public:
  std::string cnpjOrgaoAnt;
  std::string nrBeneficioAnt;
  vero::rtl::TDateTime dtTransf = 0;
  std::string observacao;
};

class TMudancaCPF2410 {
 public:
  std::string cpfAnt;
  std::string nrBeneficioAnt;
  vero::rtl::TDateTime dtAltCPF = 0;
  std::string observacao;
};

class TInfoBenTermino {
 public:
  vero::rtl::TDateTime dtTermBeneficio = 0;
  // Besides tmcbNenhum, the reasons for a transfer of body and a change of CPF also keep this
  // group out of the event.
  tpMotCessBenef mtvTermino = tpMotCessBenef::tmcbNenhum;
};

class TInfoBenInicio {
  VERO_ESOCIAL_PARTE(TSucessaoBenef, sucessaoBenef)
  VERO_ESOCIAL_PARTE(TMudancaCPF2410, mudancaCPF)
  VERO_ESOCIAL_PARTE(TInfoBenTermino, infoBenTermino)
 public:
  tpSimNao cadIni = tpSimNao::tpNao;
  // isb0 leaves out this element only; the rest of infoBenInicio is still written.
  tpIndSitBenef indSitBenef = tpIndSitBenef::isb0;
  std::string nrBeneficio;
  vero::rtl::TDateTime dtIniBeneficio = 0;
  vero::rtl::TDateTime dtPublic = 0;
  TDadosBeneficio dadosBeneficio;
};

class TEvtCdBenIn : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TBeneficiario beneficiario;
  TInfoBenInicio infoBenInicio;

  void GerarBeneficiario(TGruposeSocial &AGrupos);
  void GerarInfoBenInicio(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtCdBenIn", .LeOrgaoPublico = true}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  // Takes the generator itself because it writes inside the group that GerarInfoBenInicio has
  // open.
  void GerarDadosBeneficio(TGerador &AGerador);
};

class TS2410CollectionItem : public TeSocialItemUnidade<TEvtCdBenIn, TTipoEvento::teS2410> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtCdBenIn &EvtCdBenIn() { return EventoTipado(); }
};

class TS2410Collection : public TeSocialColecaoUnidade<TS2410CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2410
