#include "monitor/reinf/VozuLibReinfRespostas.h"

#include <utility>

#include "documents/core/vknConversaoReinf.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/VozuReinfServicos.h"
#include "documents/reinf/vknReinfRetConsulta_R9011.h"
#include "documents/reinf/vknReinfRetConsulta_R9015.h"
#include "documents/reinf/vknReinfRetEventos.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/CamposResposta.h"

namespace vero::monitor::reinf {

namespace dr = vero::documents::reinf;
namespace conv = vero::documents::vknConversaoReinf;
namespace ret = dr::retEventos;
namespace r9005 = dr::r9005;
namespace r9011 = dr::r9011;
namespace r9015 = dr::r9015;

namespace {

// Zeros on the left up to the width; a longer number is written whole, so
// no two items share a name.
std::string Numero(int n, size_t largura) {
  std::string s = vero::rtl::IntToStr(n);
  return s.size() < largura ? std::string(largura - s.size(), '0') + s : s;
}
std::string N3(int n) { return Numero(n, 3); }

std::string TpInscDe(const dr::TInscricao& i) { return conv::TpInscReinfToStr(i.tpInsc); }
// The establishment's own inscription sits in its base.
std::string TpInscDoEstab(const r9005::TideEstab& e) { return conv::TpInscReinfToStr(e.tpInsc); }
std::string NrInscDoEstab(const r9005::TideEstab& e) { return e.nrInsc; }

}  // namespace

// ---- the keys of each record and where they come from ----

namespace campos {

namespace envio {
using T = TEnvioResposta;
using O = ret::TRetEnvioLote;
constexpr TCampoResposta<O> kCampos[] = {Campo<&T::Id, &O::Id>("Id")};
}  // namespace envio

namespace transmissor {
using T = TEnvioRespostaideTransmissor;
using O = dr::TIdeTransmissor;
constexpr TCampoResposta<O> kCampos[] = {Campo<&T::IdTransmissor, &O::IdTransmissor>("IdTransmissor")};
}  // namespace transmissor

namespace status {
using T = TEnvioRespostastatus;
using O = dr::TStatus;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::cdStatus, &O::cdStatus>("cdStatus"),
    Campo<&T::descRetorno, &O::descRetorno>("descRetorno"),
};
}  // namespace status

namespace recepcao {
using T = TEnvioRespostadadosRecepcaoLote;
using O = ret::TdadosRecepcaoLote;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::dhRecepcao, &O::dhRecepcao>("dhRecepcao", cTipoTDateTime),
    Campo<&T::versaoAplicativoRecepcao, &O::versaoAplicativoRecepcao>("versaoAplicativoRecepcao"),
    Campo<&T::protocoloEnvio, &O::protocoloEnvio>("protocoloEnvio"),
};
}  // namespace recepcao

namespace ocorrencias {
using T = TEnvioRespostaOcorrencias;
using O = dr::TOcorrenciasCollectionItem;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::tipo, &O::tipo>("tipo"),
    Campo<&T::localizacaoErroAviso, &O::localizacao>("localizacaoErroAviso"),
    Campo<&T::codigo, &O::codigo>("codigo"),
    Campo<&T::descricao, &O::descricao>("descricao"),
};
}  // namespace ocorrencias

namespace evento {
using T = TEnvioRespostaevento;
using O = ret::TeventoCollectionItem;
constexpr TCampoResposta<O> kCampos[] = {Campo<&T::Id, &O::Id>("Id")};
}  // namespace evento

namespace evtTotal {
using T = TEnvioRespostaevtTotal;
using O = ret::TEvtTotal;
constexpr TCampoResposta<O> kCampos[] = {Campo<&T::Id, &O::Id>("Id")};
}  // namespace evtTotal

namespace ideEvento {
using T = TRespostaideEvento;
using O = dr::TIdeEvento1;
constexpr TCampoResposta<O> kCampos[] = {Campo<&T::perApur, &O::perApur>("perApur")};
}  // namespace ideEvento

namespace ideContri {
using T = TRespostaideContri;
using O = dr::TInscricao;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::tpInsc, &TpInscDe>("tpInsc"),
    Campo<&T::nrInsc, &O::nrInsc>("nrInsc"),
};
}  // namespace ideContri

namespace ideStatus {
using T = TRespostaideStatus;
using O = dr::TideStatus;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::cdRetorno, &O::cdRetorno>("cdRetorno"),
    Campo<&T::descRetorno, &O::descRetorno>("descRetorno"),
};
}  // namespace ideStatus

namespace regOcorrs {
using T = TRespostaregOcorrs;
using O = dr::TregOcorrsCollectionItem;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::tpOcorr, &O::tpOcorr>("tpOcorr"),
    Campo<&T::localErroAviso, &O::localErroAviso>("localErroAviso"),
    Campo<&T::codResp, &O::codResp>("codResp"),
    Campo<&T::dscResp, &O::dscResp>("dscResp"),
};
}  // namespace regOcorrs

namespace infoRecEv {
using T = TRespostainfoRecEv;
using O = dr::TInfoRecEv;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::nrRecArqBase, &O::nrRecArqBase>("nrRecArqBase"),
    Campo<&T::nrProtLote, &O::nrProtLote>("nrProtLote"),
    Campo<&T::dhRecepcao, &O::dhRecepcao>("dhRecepcao", cTipoTDateTime),
    Campo<&T::nrProtEntr, &O::nrProtEntr>("nrProtEntr"),
    Campo<&T::dhProcess, &O::dhProcess>("dhProcess", cTipoTDateTime),
    Campo<&T::tpEv, &O::tpEv>("tpEv"),
    Campo<&T::idEv, &O::idEv>("idEv"),
    Campo<&T::hash, &O::hash>("hash"),
};
}  // namespace infoRecEv

// The total groups come from the batch answer's evtTotal and from the
// consolidated totals, whose items are types of their own.
namespace RTom {
using T = TRespostaRTom;
template <class O>
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::cnpjPrestador, &O::cnpjPrestador>("cnpjPrestador"),
    Campo<&T::vlrTotalBaseRet, &O::vlrTotalBaseRet>("vlrTotalBaseRet"),
    Campo<&T::vlrTotalRetPrinc, &O::vlrTotalRetPrinc>("vlrTotalRetPrinc"),
    Campo<&T::vlrTotalRetAdic, &O::vlrTotalRetAdic>("vlrTotalRetAdic"),
    Campo<&T::vlrTotalNRetPrinc, &O::vlrTotalNRetPrinc>("vlrTotalNRetPrinc"),
    Campo<&T::vlrTotalNRetAdic, &O::vlrTotalNRetAdic>("vlrTotalNRetAdic"),
};
}  // namespace RTom

namespace infoCRTom {
using T = TRespostainfoCRTom;
template <class O>
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CRTom, &O::CRTom>("CRTom"),
    Campo<&T::VlrCRTom, &O::vlrCRTom>("VlrCRTom"),
    Campo<&T::VlrCRTomSusp, &O::vlrCRTomSusp>("VlrCRTomSusp"),
};
}  // namespace infoCRTom

namespace RPrest {
using T = TRespostaRPrest;
template <class O>
std::string TpInscTomador(const O& o) {
  return conv::TpInscReinfToStr(o.tpInscTomador);
}
template <class O>
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::tpInscTomador, &TpInscTomador<O>>("tpInscTomador"),
    Campo<&T::nrInscTomador, &O::nrInscTomador>("nrInscTomador"),
    Campo<&T::vlrTotalBaseRet, &O::vlrTotalBaseRet>("vlrTotalBaseRet"),
    Campo<&T::vlrTotalRetPrinc, &O::vlrTotalRetPrinc>("vlrTotalRetPrinc"),
    Campo<&T::vlrTotalRetAdic, &O::vlrTotalRetAdic>("vlrTotalRetAdic"),
    Campo<&T::vlrTotalNRetPrinc, &O::vlrTotalNRetPrinc>("vlrTotalNRetPrinc"),
    Campo<&T::vlrTotalNRetAdic, &O::vlrTotalNRetAdic>("vlrTotalNRetAdic"),
};
}  // namespace RPrest

namespace RRecRepAD {
using T = TRespostaRRecRepAD;
template <class O>
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::cnpjAssocDesp, &O::cnpjAssocDesp>("cnpjAssocDesp"),
    Campo<&T::vlrTotalRep, &O::vlrTotalRep>("vlrTotalRep"),
    Campo<&T::vlrTotalRet, &O::vlrTotalRet>("vlrTotalRet"),
    Campo<&T::vlrTotalNRet, &O::vlrTotalNRet>("vlrTotalNRet"),
    Campo<&T::CRRecRepAD, &O::CRRecRepAD>("CRRecRepAD"),
    Campo<&T::vlrCRRecRepAD, &O::vlrCRRecRepAD>("vlrCRRecRepAD"),
    Campo<&T::vlrCRRecRepADSusp, &O::vlrCRRecRepADSusp>("vlrCRRecRepADSusp"),
};
}  // namespace RRecRepAD

namespace RComl {
using T = TRespostaRComl;
template <class O>
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::vlrCPApur, &O::vlrCPApur>("vlrCPApur"),
    Campo<&T::vlrRatApur, &O::vlrRatApur>("vlrRatApur"),
    Campo<&T::vlrSenarApur, &O::vlrSenarApur>("vlrSenarApur"),
    Campo<&T::vlrCPSusp, &O::vlrCPSusp>("vlrCPSusp"),
    Campo<&T::vlrRatSusp, &O::vlrRatSusp>("vlrRatSusp"),
    Campo<&T::vlrSenarSusp, &O::vlrSenarSusp>("vlrSenarSusp"),
    Campo<&T::CRComl, &O::CRComl>("CRComl"),
    Campo<&T::vlrCRComl, &O::vlrCRComl>("vlrCRComl"),
    Campo<&T::vlrCRComlSusp, &O::vlrCRComlSusp>("vlrCRComlSusp"),
};
}  // namespace RComl

namespace RAquis {
using T = TRespostaRAquis;
template <class O>
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::CRAquis, &O::CRAquis>("CRAquis"),
    Campo<&T::vlrCRAquis, &O::vlrCRAquis>("vlrCRAquis"),
    Campo<&T::vlrCRAquisSusp, &O::vlrCRAquisSusp>("vlrCRAquisSusp"),
};
}  // namespace RAquis

namespace RCPRB {
using T = TRespostaRCPRB;
template <class O>
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::codRec, &O::codRec>("codRec"),
    Campo<&T::vlrCPApurTotal, &O::vlrCPApurTotal>("vlrCPApurTotal"),
    Campo<&T::vlrCPRBSusp, &O::vlrCPRBSusp>("vlrCPRBSusp"),
    Campo<&T::CRCPRB, &O::CRCPRB>("CRCPRB"),
    Campo<&T::vlrCRCPRB, &O::vlrCRCPRB>("vlrCRCPRB"),
    Campo<&T::vlrCRCPRBSusp, &O::vlrCRCPRBSusp>("vlrCRCPRBSusp"),
};
}  // namespace RCPRB

namespace RRecEspetDesp {
using T = TEnvioRespostaRRecEspetDesp;
using O = ret::TRRecEspetDesp;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::vlrReceitaTotal, &O::vlrReceitaTotal>("vlrReceitaTotal"),
    Campo<&T::vlrCPApurTotal, &O::vlrCPApurTotal>("vlrCPApurTotal"),
    Campo<&T::vlrCPSuspTotal, &O::vlrCPSuspTotal>("vlrCPSuspTotal"),
    Campo<&T::CRRecEspetDesp, &O::CRRecEspetDesp>("CRRecEspetDesp"),
    Campo<&T::vlrCRRecEspetDesp, &O::vlrCRRecEspetDesp>("vlrCRRecEspetDesp"),
    Campo<&T::vlrCRRecEspetDespSusp, &O::vlrCRRecEspetDespSusp>("vlrCRRecEspetDespSusp"),
};
}  // namespace RRecEspetDesp

namespace recibo {
using T = TRespostaEventoRecibo;
using O = r9011::TRetornoEventosCollectionItem;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::Id, &O::Id>("Id"),
    Campo<&T::InicioValidade, &O::iniValid>("InicioValidade"),
    Campo<&T::DataHoraReceb, &O::dtHoraRecebimento>("DataHoraReceb"),
    Campo<&T::NrRecibo, &O::nrRecibo>("NrRecibo"),
    Campo<&T::SituacaoEvento, &O::situacaoEvento>("SituacaoEvento"),
    Campo<&T::AplicacaoRecepcao, &O::aplicacaoRecepcao>("AplicacaoRecepcao"),
};
}  // namespace recibo

namespace ideEstab {
using T = TEnvioRespostaideEstab;
using O = r9005::TideEstab;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::tpInsc, &TpInscDoEstab>("tpInsc"),
    Campo<&T::nrInsc, &NrInscDoEstab>("nrInsc"),
    Campo<&T::nrInscBenef, &O::nrInscBenef>("nrInscBenef"),
    Campo<&T::nmBenef, &O::nmBenef>("nmBenef"),
    Campo<&T::ideEvtAdic, &O::ideEvtAdic>("ideEvtAdic"),
};
}  // namespace ideEstab

// One period of the withholding return: the item's keys (its period first
// where it has one) and its tax values.
#define VERO_CAMPOS_EVTRET(P, ...)                                                                          \
  namespace evtRet##P {                                                                                     \
  using T = TEnvioRespostatotApur##P;                                                                       \
  using O = r9005::TtotApur##P##CollectionItem;                                                             \
  constexpr TCampoResposta<O> kCampos[] = {                                                                 \
      __VA_ARGS__ Campo<&T::CR##P, &O::CR##P>("CR" #P),                                                     \
      Campo<&T::vlrBaseCR##P, &O::vlrBaseCR##P>("vlrBaseCR" #P),                                            \
      Campo<&T::vlrBaseCR##P##Susp, &O::vlrBaseCR##P##Susp>("vlrBaseCR" #P "Susp"),                         \
      Campo<&T::natRend, &O::natRend>("natRend"),                                                           \
  };                                                                                                        \
  using TT = TEnvioRespostatotApurTrib##P;                                                                  \
  using OT = r9005::TtotApurTrib##P;                                                                        \
  constexpr TCampoResposta<OT> kTrib[] = {                                                                  \
      Campo<&TT::vlrCR##P##Inf, &OT::vlrCR##P##Inf>("vlrCR" #P "Inf"),                                      \
      Campo<&TT::vlrCR##P##Calc, &OT::vlrCR##P##Calc>("vlrCR" #P "Calc"),                                   \
      Campo<&TT::vlrCR##P##SuspInf, &OT::vlrCR##P##SuspInf>("vlrCR" #P "SuspInf"),                          \
      Campo<&TT::vlrCR##P##SuspCalc, &OT::vlrCR##P##SuspCalc>("vlrCR" #P "SuspCalc"),                       \
  };                                                                                                        \
  }
VERO_CAMPOS_EVTRET(Men)
VERO_CAMPOS_EVTRET(Qui, Campo<&T::perApurQui, &O::perApurQui, &conv::PerApurQuiReinfToStr>("perApurQui"), )
VERO_CAMPOS_EVTRET(Dec, Campo<&T::perApurDec, &O::perApurDec, &conv::PerApurDecReinfToStr>("perApurDec"), )
VERO_CAMPOS_EVTRET(Sem, Campo<&T::perApurSem, &O::perApurSem, &conv::PerApurSemReinfToStr>("perApurSem"), )
// The day is text in the model.
VERO_CAMPOS_EVTRET(Dia, Campo<&T::perApurDia, &O::perApurDia>("perApurDia"), )
#undef VERO_CAMPOS_EVTRET

namespace infoCR_CNR {
using T = TConsultaRespostainfoCR_CNR;
using O = r9015::TinfoCR_CNR;
constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::indExistInfo, &O::indExistInfo, &conv::IndExistInfoReinfToStr>("indExistInfo"),
    Campo<&T::identEscritDCTF, &O::identEscritDCTF>("identEscritDCTF"),
};
}  // namespace infoCR_CNR

// One period of the consolidated return; every period is text there.
#define VERO_CAMPOS_EVTRETCONS(P, ...)                                                                      \
  namespace evtRetCons##P {                                                                                 \
  using T = TConsultaRespostatotApur##P;                                                                    \
  using O = r9015::TtotApur##P##CollectionItem;                                                             \
  constexpr TCampoResposta<O> kCampos[] = {                                                                 \
      __VA_ARGS__ Campo<&T::CR##P, &O::CR##P>("CR" #P),                                                     \
      Campo<&T::vlrCR##P##Inf, &O::vlrCR##P##Inf>("vlrCR" #P "Inf"),                                        \
      Campo<&T::vlrCR##P##Calc, &O::vlrCR##P##Calc>("vlrCR" #P "Calc"),                                     \
      Campo<&T::vlrCR##P##DCTF, &O::vlrCR##P##DCTF>("vlrCR" #P "DCTF"),                                     \
      Campo<&T::vlrCR##P##SuspInf, &O::vlrCR##P##SuspInf>("vlrCR" #P "SuspInf"),                            \
      Campo<&T::vlrCR##P##SuspCalc, &O::vlrCR##P##SuspCalc>("vlrCR" #P "SuspCalc"),                         \
      Campo<&T::vlrCR##P##SuspDCTF, &O::vlrCR##P##SuspDCTF>("vlrCR" #P "SuspDCTF"),                         \
      Campo<&T::natRend, &O::natRend>("natRend"),                                                           \
  };                                                                                                        \
  }
VERO_CAMPOS_EVTRETCONS(Men)
VERO_CAMPOS_EVTRETCONS(Qui, Campo<&T::perApurQui, &O::perApurQui>("perApurQui"), )
VERO_CAMPOS_EVTRETCONS(Dec, Campo<&T::perApurDec, &O::perApurDec>("perApurDec"), )
VERO_CAMPOS_EVTRETCONS(Sem, Campo<&T::perApurSem, &O::perApurSem>("perApurSem"), )
VERO_CAMPOS_EVTRETCONS(Dia, Campo<&T::perApurDia, &O::perApurDia>("perApurDia"), )
#undef VERO_CAMPOS_EVTRETCONS

}  // namespace campos

// ---- published keys ----

const TRttiClass& TPadraoReinfResposta::StaticClassInfo() {
  using T = TPadraoReinfResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Codigo>("Codigo"),
      Publicado<&T::Mensagem>("Mensagem"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

#define VERO_CLASSE_REINF(Classe, Base, Campos)                                     \
  const TRttiClass& Classe::StaticClassInfo() {                                     \
    static constexpr auto cPropriedades = PropriedadesDe(Campos);                   \
    static constexpr TRttiClass cClasse{&Base::StaticClassInfo, cPropriedades};     \
    return cClasse;                                                                 \
  }

VERO_CLASSE_REINF(TEnvioResposta, TPadraoReinfResposta, campos::envio::kCampos)
VERO_CLASSE_REINF(TEnvioRespostaideTransmissor, TPadraoReinfResposta, campos::transmissor::kCampos)
VERO_CLASSE_REINF(TEnvioRespostastatus, TPadraoReinfResposta, campos::status::kCampos)
VERO_CLASSE_REINF(TEnvioRespostadadosRecepcaoLote, TVozuLibRespostaBase, campos::recepcao::kCampos)
VERO_CLASSE_REINF(TEnvioRespostaOcorrencias, TPadraoReinfResposta, campos::ocorrencias::kCampos)
VERO_CLASSE_REINF(TEnvioRespostaevento, TPadraoReinfResposta, campos::evento::kCampos)
VERO_CLASSE_REINF(TEnvioRespostaevtTotal, TPadraoReinfResposta, campos::evtTotal::kCampos)
VERO_CLASSE_REINF(TRespostaideEvento, TPadraoReinfResposta, campos::ideEvento::kCampos)
VERO_CLASSE_REINF(TRespostaideContri, TPadraoReinfResposta, campos::ideContri::kCampos)
VERO_CLASSE_REINF(TRespostaideStatus, TPadraoReinfResposta, campos::ideStatus::kCampos)
VERO_CLASSE_REINF(TRespostaregOcorrs, TPadraoReinfResposta, campos::regOcorrs::kCampos)
VERO_CLASSE_REINF(TRespostainfoRecEv, TPadraoReinfResposta, campos::infoRecEv::kCampos)
VERO_CLASSE_REINF(TRespostaRTom, TPadraoReinfResposta, campos::RTom::kCampos<ret::TRTom>)
VERO_CLASSE_REINF(TRespostainfoCRTom, TPadraoReinfResposta, campos::infoCRTom::kCampos<ret::TinfoCRTomCollectionItem>)
VERO_CLASSE_REINF(TRespostaRPrest, TPadraoReinfResposta, campos::RPrest::kCampos<ret::TRPrest>)
VERO_CLASSE_REINF(TRespostaRRecRepAD, TPadraoReinfResposta, campos::RRecRepAD::kCampos<ret::TRRecRepADCollectionItem>)
VERO_CLASSE_REINF(TRespostaRComl, TPadraoReinfResposta, campos::RComl::kCampos<ret::TRComlCollectionItem>)
VERO_CLASSE_REINF(TRespostaRAquis, TPadraoReinfResposta, campos::RAquis::kCampos<ret::TRAquisCollectionItem>)
VERO_CLASSE_REINF(TRespostaRCPRB, TPadraoReinfResposta, campos::RCPRB::kCampos<ret::TRCPRBCollectionItem>)
VERO_CLASSE_REINF(TEnvioRespostaRRecEspetDesp, TPadraoReinfResposta, campos::RRecEspetDesp::kCampos)
VERO_CLASSE_REINF(TRespostaEventoRecibo, TPadraoReinfResposta, campos::recibo::kCampos)
VERO_CLASSE_REINF(TEnvioRespostaideEstab, TVozuLibRespostaBase, campos::ideEstab::kCampos)
VERO_CLASSE_REINF(TConsultaRespostainfoCR_CNR, TVozuLibRespostaBase, campos::infoCR_CNR::kCampos)

#define VERO_CLASSES_PERIODO(P)                                                                        \
  VERO_CLASSE_REINF(TEnvioRespostatotApur##P, TVozuLibRespostaBase, campos::evtRet##P::kCampos)        \
  VERO_CLASSE_REINF(TEnvioRespostatotApurTrib##P, TVozuLibRespostaBase, campos::evtRet##P::kTrib)      \
  VERO_CLASSE_REINF(TConsultaRespostatotApur##P, TVozuLibRespostaBase, campos::evtRetCons##P::kCampos)
VERO_CLASSES_PERIODO(Men)
VERO_CLASSES_PERIODO(Qui)
VERO_CLASSES_PERIODO(Dec)
VERO_CLASSES_PERIODO(Sem)
VERO_CLASSES_PERIODO(Dia)
#undef VERO_CLASSES_PERIODO

// The records the builder fills by hand.
#define VERO_CLASSE_ID(Classe)                                                  \
  const TRttiClass& Classe::StaticClassInfo() {                                 \
    static constexpr TRttiProperty cPropriedades[] = {Publicado<&Classe::Id>("Id")}; \
    static constexpr TRttiClass cClasse{&TPadraoReinfResposta::StaticClassInfo, cPropriedades}; \
    return cClasse;                                                             \
  }
VERO_CLASSE_ID(TConsultaResposta)
#undef VERO_CLASSE_ID

const TRttiClass& TRespostainfoTotal_infoTotalContrib::StaticClassInfo() {
  using T = TRespostainfoTotal_infoTotalContrib;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::nrRecArqBase>("nrRecArqBase"),
      Publicado<&T::indExistInfo>("indExistInfo"),
  };
  static constexpr TRttiClass cClasse{&TPadraoReinfResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

#undef VERO_CLASSE_REINF

// ---- the builder ----

namespace {

// Appends one section per record to the text.
class TEscritor {
 public:
  TEscritor(TVozuLibRespostaTipo tipo, std::string& texto) : fTipo(tipo), fTexto(texto) {}

  // A record filled by its list of keys. Only the batch's head record takes
  // the builder's encoding; the others stay in UTF-8.
  template <class R, class O, size_t N>
  void Secao(const std::string& nome, const TCampoResposta<O> (&campos)[N], const std::type_identity_t<O>& origem,
             TVozuLibCodificacao codificacao = TVozuLibCodificacao::codUTF8) {
    R registro(nome, fTipo, codificacao);
    PreencherCampos(registro, campos, origem);
    fTexto += registro.GerarTexto();
  }

  // A record filled by hand.
  template <class R, class F>
  void Secao(const std::string& nome, F preencher) {
    R registro(nome, fTipo, TVozuLibCodificacao::codUTF8);
    preencher(registro);
    fTexto += registro.GerarTexto();
  }

  // One section per item, the prefix followed by its position.
  template <class R, class O, size_t N, class TLista>
  void Lista(const std::string& prefixo, size_t largura, const TCampoResposta<O> (&campos)[N],
             const TLista& lista) {
    for (int i = 0; i < lista.Count(); ++i) Secao<R>(prefixo + Numero(i + 1, largura), campos, *lista.GetItem(i));
  }

  void Cabecalho(const std::string& nome, const std::string& id) {
    Secao<TConsultaResposta>(nome, [&](TConsultaResposta& r) { r.Id = id; });
  }

  // "ideStatus" and its "regOcorrs", both with the suffix given.
  void Status(const std::string& sufixo, const dr::TideStatus& status) {
    Secao<TRespostaideStatus>("ideStatus" + sufixo, campos::ideStatus::kCampos, status);
    Lista<TRespostaregOcorrs>("regOcorrs" + sufixo, 3, campos::regOcorrs::kCampos, status.regOcorrs);
  }

  // The five periods of the withholding return of event n: each item, then
  // its tax values.
  void PeriodosEvtRet(const std::string& n, const r9005::TideEstab& estab) {
    Periodo<TEnvioRespostatotApurMen, TEnvioRespostatotApurTribMen>(
        n, "Men", campos::evtRetMen::kCampos, campos::evtRetMen::kTrib, estab.totApurMen,
        [](const auto& i) -> const auto& { return i.totApurTribMen; });
    Periodo<TEnvioRespostatotApurQui, TEnvioRespostatotApurTribQui>(
        n, "Qui", campos::evtRetQui::kCampos, campos::evtRetQui::kTrib, estab.totApurQui,
        [](const auto& i) -> const auto& { return i.totApurTribQui; });
    Periodo<TEnvioRespostatotApurDec, TEnvioRespostatotApurTribDec>(
        n, "Dec", campos::evtRetDec::kCampos, campos::evtRetDec::kTrib, estab.totApurDec,
        [](const auto& i) -> const auto& { return i.totApurTribDec; });
    Periodo<TEnvioRespostatotApurSem, TEnvioRespostatotApurTribSem>(
        n, "Sem", campos::evtRetSem::kCampos, campos::evtRetSem::kTrib, estab.totApurSem,
        [](const auto& i) -> const auto& { return i.totApurTribSem; });
    Periodo<TEnvioRespostatotApurDia, TEnvioRespostatotApurTribDia>(
        n, "Dia", campos::evtRetDia::kCampos, campos::evtRetDia::kTrib, estab.totApurDia,
        [](const auto& i) -> const auto& { return i.totApurTribDia; });
  }

  // The five periods of one part of the consolidated return, under the
  // part's name and a full stop.
  template <class TParte>
  void PeriodosEvtRetCons(const std::string& parte, const TParte& p) {
    const std::string prefixo = parte + ".totApur";
    Lista<TConsultaRespostatotApurMen>(prefixo + "Men", 3, campos::evtRetConsMen::kCampos, p.totApurMen);
    Lista<TConsultaRespostatotApurQui>(prefixo + "Qui", 3, campos::evtRetConsQui::kCampos, p.totApurQui);
    Lista<TConsultaRespostatotApurDec>(prefixo + "Dec", 3, campos::evtRetConsDec::kCampos, p.totApurDec);
    Lista<TConsultaRespostatotApurSem>(prefixo + "Sem", 3, campos::evtRetConsSem::kCampos, p.totApurSem);
    Lista<TConsultaRespostatotApurDia>(prefixo + "Dia", 3, campos::evtRetConsDia::kCampos, p.totApurDia);
  }

 private:
  template <class R, class RT, class O, size_t N, class OT, size_t NT, class TLista, class FTrib>
  void Periodo(const std::string& n, const std::string& periodo, const TCampoResposta<O> (&campos)[N],
               const TCampoResposta<OT> (&trib)[NT], const TLista& lista, FTrib tributos) {
    for (int i = 0; i < lista.Count(); ++i) {
      const auto& item = *lista.GetItem(i);
      const std::string m = N3(i + 1);
      Secao<R>("totApur" + periodo + n + m, campos, item);
      Secao<RT>("totApurTrib" + periodo + n + m, trib, tributos(item));
    }
  }

  TVozuLibRespostaTipo fTipo;
  std::string& fTexto;
};

// From "ideStatus" to "RRecEspetDesp" of one event's R-9001 return.
void TotaisDoEvento(TEscritor& e, const std::string& n, const ret::TEvtTotal& evt, bool copiarReciboBase) {
  e.Status(n, evt.ideStatus);
  e.Secao<TRespostainfoRecEv>("infoRecEv" + n, campos::infoRecEv::kCampos, evt.infoRecEv);
  const ret::TinfoTotal& total = evt.infoTotal;
  e.Secao<TRespostainfoTotal_infoTotalContrib>("infoTotal" + n, [&](TRespostainfoTotal_infoTotalContrib& r) {
    if (copiarReciboBase) r.nrRecArqBase = total.nrRecArqBase;
  });
  e.Secao<TRespostaRTom>("RTom" + n, campos::RTom::kCampos<ret::TRTom>, total.RTom);
  e.Lista<TRespostainfoCRTom>("infoCRTom" + n, 1, campos::infoCRTom::kCampos<ret::TinfoCRTomCollectionItem>,
                              total.RTom.infoCRTom);
  e.Secao<TRespostaRPrest>("RPrest" + n, campos::RPrest::kCampos<ret::TRPrest>, total.RPrest);
  e.Lista<TRespostaRRecRepAD>("RRecRepAD" + n, 3, campos::RRecRepAD::kCampos<ret::TRRecRepADCollectionItem>,
                              total.RRecRepAD);
  e.Lista<TRespostaRComl>("RComl" + n, 1, campos::RComl::kCampos<ret::TRComlCollectionItem>, total.RComl);
  e.Lista<TRespostaRAquis>("RAquis" + n, 1, campos::RAquis::kCampos<ret::TRAquisCollectionItem>, total.RAquis);
  e.Lista<TRespostaRCPRB>("RCPRB" + n, 1, campos::RCPRB::kCampos<ret::TRCPRBCollectionItem>, total.RCPRB);
  e.Secao<TEnvioRespostaRRecEspetDesp>("RRecEspetDesp" + n, campos::RRecEspetDesp::kCampos, total.RRecEspetDesp);
}

}  // namespace

TRespostas::TRespostas(dr::TVozuReinf& reinf, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : fReinf(reinf), fTipo(tipo), fCodificacao(codificacao) {}

void TRespostas::RespostaEnvio() {
  const ret::TRetEnvioLote& lote = fReinf.WebServices().RetEnvioLote();
  // The layouts from 2.01.01 on give the base receipt elsewhere.
  const bool reciboBase = fReinf.Configuracoes().Geral().VersaoDF() < conv::TVersaoReinf::v2_01_01;
  TEscritor e(fTipo, fTexto);
  e.Secao<TEnvioResposta>("retornoLoteEventos", campos::envio::kCampos, lote, fCodificacao);
  e.Secao<TEnvioRespostaideTransmissor>("ideTransmissor", campos::transmissor::kCampos, lote.ideTransmissor);
  e.Secao<TEnvioRespostastatus>("status", campos::status::kCampos, lote.status);
  e.Secao<TEnvioRespostadadosRecepcaoLote>("dadosRecepcaoLote", campos::recepcao::kCampos, lote.dadosRecepcaoLote);
  e.Lista<TEnvioRespostaOcorrencias>("ocorrencias", 3, campos::ocorrencias::kCampos, lote.status.ocorrencias);
  for (int i = 0; i < lote.evento.Count(); ++i) {
    const ret::TeventoCollectionItem& evento = *lote.evento.GetItem(i);
    const std::string n = N3(i + 1);
    e.Secao<TEnvioRespostaevento>("evento" + n, campos::evento::kCampos, evento);
    e.Secao<TEnvioRespostaevtTotal>("evtTotal" + n, campos::evtTotal::kCampos, evento.evtTotal);
    e.Secao<TRespostaideEvento>("ideEvento" + n, campos::ideEvento::kCampos, evento.evtTotal.ideEvento);
    e.Secao<TRespostaideContri>("ideContri" + n, campos::ideContri::kCampos, evento.evtTotal.ideContri);
    TotaisDoEvento(e, n, evento.evtTotal, reciboBase);
  }
}

void TRespostas::RespostaConsulta() {
  dr::IReinfServicos& ws = fReinf.WebServices();
  const ret::TRetEnvioLote& lote = ws.RetConsultaLote();
  const bool reciboBase = fReinf.Configuracoes().Geral().VersaoDF() < conv::TVersaoReinf::v2_01_01;
  TEscritor e(fTipo, fTexto);

  e.Secao<TRespostaideContri>("ideContribuinte", [&](TRespostaideContri& r) {
    PreencherCampos(r, campos::ideContri::kCampos, lote.ideContribuinte);
    r.Codigo = vero::rtl::IntToStr(lote.status.cdStatus);
    r.Mensagem = lote.status.descRetorno;
  });
  e.Secao<TEnvioRespostadadosRecepcaoLote>("dadosRecepcaoLote", campos::recepcao::kCampos, lote.dadosRecepcaoLote);

  for (int i = 0; i < lote.evento.Count(); ++i) {
    const ret::TeventoCollectionItem& evento = *lote.evento.GetItem(i);
    const std::string n = N3(i + 1);
    if (!evento.evtTotal.Id.empty()) {
      const ret::TEvtTotal& evt = evento.evtTotal;
      e.Cabecalho("evtTotal", evt.Id);
      e.Secao<TRespostaideEvento>("ideEvento", campos::ideEvento::kCampos, evt.ideEvento);
      e.Secao<TRespostaideContri>("ideContri", campos::ideContri::kCampos, evt.ideContri);
      TotaisDoEvento(e, n, evt, reciboBase);
    }
    if (!evento.evtRet.Id.empty()) {
      const r9005::TevtRet& evt = evento.evtRet;
      e.Cabecalho("evtRet", evt.Id);
      e.Secao<TRespostaideEvento>("ideEvento", campos::ideEvento::kCampos, evt.ideEvento);
      e.Secao<TRespostaideContri>("ideContri", campos::ideContri::kCampos, evt.ideContri);
      e.Status(n, evt.ideStatus);
      e.Secao<TRespostainfoRecEv>("infoRecEv" + n, campos::infoRecEv::kCampos, evt.infoRecEv);
      e.Secao<TPadraoReinfResposta>("infoTotal" + n, [](TPadraoReinfResposta&) {});
      e.Secao<TEnvioRespostaideEstab>("ideEstab" + n, campos::ideEstab::kCampos, evt.infoTotal.ideEstab);
      e.PeriodosEvtRet(n, evt.infoTotal.ideEstab);
    }
  }

  // Refused below 2.01.01 by the holder: the whole answer fails then.
  const r9015::TevtRetCons& cons = ws.RetConsulta_R9015().EvtRetCons;
  if (!cons.Id.empty()) {
    e.Cabecalho("evtRetCons", cons.Id);
    e.Secao<TRespostaideEvento>("ideEvento", campos::ideEvento::kCampos, cons.ideEvento);
    e.Secao<TRespostaideContri>("ideContri", campos::ideContri::kCampos, cons.ideContri);
    e.Secao<TRespostaideStatus>("ideStatus001", campos::ideStatus::kCampos, cons.ideStatus);
    e.Lista<TRespostaregOcorrs>("regOcorrs", 3, campos::regOcorrs::kCampos, cons.ideStatus.regOcorrs);
    e.Secao<TRespostainfoRecEv>("infoRecEv001", campos::infoRecEv::kCampos, cons.infoRecEv);
    e.Secao<TConsultaRespostainfoCR_CNR>("infoCR_CNR", campos::infoCR_CNR::kCampos, cons.infoCR_CNR);
    e.PeriodosEvtRetCons("infoCR_CNR", cons.infoCR_CNR);
    e.Secao<TPadraoReinfResposta>("infoTotalCR", [](TPadraoReinfResposta&) {});
    e.PeriodosEvtRetCons("infoTotalCR", cons.infoTotalCR);
  }

  const r9011::TEvtTotalContrib& contrib = ws.EvtTotalContribConsulta();
  if (!contrib.Id.empty()) {
    const r9011::TInfoTotalContrib& total = contrib.infoTotalContrib;
    e.Cabecalho("evtTotalContrib", contrib.Id);
    e.Secao<TRespostaideEvento>("ideEvento", campos::ideEvento::kCampos, contrib.ideEvento);
    e.Secao<TRespostaideContri>("ideContri", campos::ideContri::kCampos, contrib.ideContri);
    e.Status("", contrib.ideStatus);
    e.Secao<TRespostainfoRecEv>("infoRecEv", campos::infoRecEv::kCampos, contrib.infoRecEv);
    e.Secao<TRespostainfoTotal_infoTotalContrib>("infoTotalContrib", [&](TRespostainfoTotal_infoTotalContrib& r) {
      r.nrRecArqBase = total.nrRecArqBase;
      r.indExistInfo = conv::IndExistInfoReinfToStr(total.indExistInfo);
    });
    for (int i = 0; i < total.RTom.Count(); ++i) {
      const r9011::TRTomCollectionItem& tom = *total.RTom.GetItem(i);
      const std::string m = N3(i + 1);
      e.Secao<TRespostaRTom>("RTom" + m, campos::RTom::kCampos<r9011::TRTomCollectionItem>, tom);
      e.Lista<TRespostainfoCRTom>("infoCRTom" + m, 1, campos::infoCRTom::kCampos<r9011::TinfoCRTomCollectionItem>,
                                  tom.infoCRTom);
    }
    e.Lista<TRespostaRPrest>("RPrest", 3, campos::RPrest::kCampos<r9011::TRPrestCollectionItem>, total.RPrest);
    e.Lista<TRespostaRRecRepAD>("RRecRepAD", 3, campos::RRecRepAD::kCampos<r9011::TRRecRepADCollectionItem>,
                                total.RRecRepAD);
    e.Lista<TRespostaRComl>("RComl", 1, campos::RComl::kCampos<r9011::TRComlCollectionItem>, total.RComl);
    // The model carries the acquisitions too; they follow the sales.
    e.Lista<TRespostaRAquis>("RAquis", 1, campos::RAquis::kCampos<r9011::TRAquisCollectionItem>, total.RAquis);
    e.Lista<TRespostaRCPRB>("RCPRB", 1, campos::RCPRB::kCampos<r9011::TRCPRBCollectionItem>, total.RCPRB);
  }
}

void TRespostas::RespostaConsultaRecibo() {
  const r9011::TEvtTotalContrib& retorno = fReinf.WebServices().EvtTotalContribRecibo();
  TEscritor e(fTipo, fTexto);
  e.Status("", retorno.ideStatus);
  e.Lista<TRespostaEventoRecibo>("ideEventoRecibo", 3, campos::recibo::kCampos, retorno.retornoEventos);
}

}  // namespace vero::monitor::reinf
