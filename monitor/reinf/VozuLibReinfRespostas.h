#pragma once
// The EFD-Reinf answer records and the builder that writes them one after
// the other: the batch sending, the batch consult and the receipt consult,
// each read from the answers the component's calls kept. Every record is one
// section; its name carries the positions of its item.

#include <cstdint>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"

namespace vero::documents::reinf {
class TVozuReinf;
}

namespace vero::monitor::reinf {

using vero::rtl::TDateTime;

// Every record but the ones of the establishment and period totals shows
// these two, empty unless said.
class TPadraoReinfResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;

  std::string Codigo;
  std::string Mensagem;
};

// Declares a record class with its constructor taking the section name;
// the builder fills it from the list of its keys (VozuLibReinfRespostas.cpp).
#define VERO_REGISTRO_REINF(Nome, Base, ...)                                                       \
  class Nome : public Base {                                                                       \
   public:                                                                                         \
    VERO_PUBLISHED_PROPERTIES                                                                      \
    Nome(std::string secao, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)            \
        : Base(std::move(secao), tipo, codificacao) {}                                             \
    __VA_ARGS__                                                                                    \
  };

// ---- batch header ----
VERO_REGISTRO_REINF(TEnvioResposta, TPadraoReinfResposta, std::string Id;)
VERO_REGISTRO_REINF(TEnvioRespostaideTransmissor, TPadraoReinfResposta, std::string IdTransmissor;)
VERO_REGISTRO_REINF(TEnvioRespostastatus, TPadraoReinfResposta, int32_t cdStatus = 0; std::string descRetorno;)
VERO_REGISTRO_REINF(TEnvioRespostadadosRecepcaoLote, TVozuLibRespostaBase, TDateTime dhRecepcao = 0;
                    std::string versaoAplicativoRecepcao; std::string protocoloEnvio;)
VERO_REGISTRO_REINF(TEnvioRespostaOcorrencias, TPadraoReinfResposta, uint8_t tipo = 0;
                    std::string localizacaoErroAviso; int32_t codigo = 0; std::string descricao;)

// ---- one event's return ----
VERO_REGISTRO_REINF(TEnvioRespostaevento, TPadraoReinfResposta, std::string Id;)
VERO_REGISTRO_REINF(TEnvioRespostaevtTotal, TPadraoReinfResposta, std::string Id;)
// Heads a returned event or totaliser: the group's name and its id.
VERO_REGISTRO_REINF(TConsultaResposta, TPadraoReinfResposta, std::string Id;)
VERO_REGISTRO_REINF(TRespostaideEvento, TPadraoReinfResposta, std::string perApur;)
VERO_REGISTRO_REINF(TRespostaideContri, TPadraoReinfResposta, std::string tpInsc; std::string nrInsc;)
VERO_REGISTRO_REINF(TRespostaideStatus, TPadraoReinfResposta, std::string cdRetorno; std::string descRetorno;)
VERO_REGISTRO_REINF(TRespostaregOcorrs, TPadraoReinfResposta, int32_t tpOcorr = 0; std::string localErroAviso;
                    std::string codResp; std::string dscResp;)
VERO_REGISTRO_REINF(TRespostainfoRecEv, TPadraoReinfResposta, std::string nrRecArqBase; std::string nrProtLote;
                    TDateTime dhRecepcao = 0; std::string nrProtEntr; TDateTime dhProcess = 0; std::string tpEv;
                    std::string idEv; std::string hash;)
// Filled by the builder: what it copies depends on the answer and layout.
VERO_REGISTRO_REINF(TRespostainfoTotal_infoTotalContrib, TPadraoReinfResposta, std::string nrRecArqBase;
                    std::string indExistInfo;)
VERO_REGISTRO_REINF(TRespostaRTom, TPadraoReinfResposta, std::string cnpjPrestador; double vlrTotalBaseRet = 0;
                    double vlrTotalRetPrinc = 0; double vlrTotalRetAdic = 0; double vlrTotalNRetPrinc = 0;
                    double vlrTotalNRetAdic = 0;)
VERO_REGISTRO_REINF(TRespostainfoCRTom, TPadraoReinfResposta, std::string CRTom; double VlrCRTom = 0;
                    double VlrCRTomSusp = 0;)
VERO_REGISTRO_REINF(TRespostaRPrest, TPadraoReinfResposta, std::string tpInscTomador; std::string nrInscTomador;
                    double vlrTotalBaseRet = 0; double vlrTotalRetPrinc = 0; double vlrTotalRetAdic = 0;
                    double vlrTotalNRetPrinc = 0; double vlrTotalNRetAdic = 0;)
VERO_REGISTRO_REINF(TRespostaRRecRepAD, TPadraoReinfResposta, std::string cnpjAssocDesp; double vlrTotalRep = 0;
                    double vlrTotalRet = 0; double vlrTotalNRet = 0; std::string CRRecRepAD;
                    double vlrCRRecRepAD = 0; double vlrCRRecRepADSusp = 0;)
VERO_REGISTRO_REINF(TRespostaRComl, TPadraoReinfResposta, double vlrCPApur = 0; double vlrRatApur = 0;
                    double vlrSenarApur = 0; double vlrCPSusp = 0; double vlrRatSusp = 0; double vlrSenarSusp = 0;
                    std::string CRComl; double vlrCRComl = 0; double vlrCRComlSusp = 0;)
VERO_REGISTRO_REINF(TRespostaRAquis, TPadraoReinfResposta, std::string CRAquis; double vlrCRAquis = 0;
                    double vlrCRAquisSusp = 0;)
VERO_REGISTRO_REINF(TRespostaRCPRB, TPadraoReinfResposta, int32_t codRec = 0; double vlrCPApurTotal = 0;
                    double vlrCPRBSusp = 0; std::string CRCPRB; double vlrCRCPRB = 0; double vlrCRCPRBSusp = 0;)
VERO_REGISTRO_REINF(TEnvioRespostaRRecEspetDesp, TPadraoReinfResposta, double vlrReceitaTotal = 0;
                    double vlrCPApurTotal = 0; double vlrCPSuspTotal = 0; std::string CRRecEspetDesp;
                    double vlrCRRecEspetDesp = 0; double vlrCRRecEspetDespSusp = 0;)
// One receipt the receipt consult found.
VERO_REGISTRO_REINF(TRespostaEventoRecibo, TPadraoReinfResposta, std::string Id; std::string InicioValidade;
                    std::string DataHoraReceb; std::string NrRecibo; std::string SituacaoEvento;
                    std::string AplicacaoRecepcao;)

// ---- the withholding return of one event (evtRet) ----
VERO_REGISTRO_REINF(TEnvioRespostaideEstab, TVozuLibRespostaBase, std::string tpInsc; std::string nrInsc;
                    std::string nrInscBenef; std::string nmBenef; std::string ideEvtAdic;)
#define VERO_REGISTROS_PERIODO_EVTRET(P, ...)                                                            \
  VERO_REGISTRO_REINF(TEnvioRespostatotApur##P, TVozuLibRespostaBase, __VA_ARGS__ std::string CR##P;     \
                      double vlrBaseCR##P = 0; double vlrBaseCR##P##Susp = 0; std::string natRend;)      \
  VERO_REGISTRO_REINF(TEnvioRespostatotApurTrib##P, TVozuLibRespostaBase, double vlrCR##P##Inf = 0;      \
                      double vlrCR##P##Calc = 0; double vlrCR##P##SuspInf = 0; double vlrCR##P##SuspCalc = 0;)
VERO_REGISTROS_PERIODO_EVTRET(Men)
VERO_REGISTROS_PERIODO_EVTRET(Qui, std::string perApurQui;)
VERO_REGISTROS_PERIODO_EVTRET(Dec, std::string perApurDec;)
VERO_REGISTROS_PERIODO_EVTRET(Sem, std::string perApurSem;)
VERO_REGISTROS_PERIODO_EVTRET(Dia, std::string perApurDia;)
#undef VERO_REGISTROS_PERIODO_EVTRET

// ---- the consolidated withholding return (evtRetCons) ----
VERO_REGISTRO_REINF(TConsultaRespostainfoCR_CNR, TVozuLibRespostaBase, std::string indExistInfo;
                    std::string identEscritDCTF;)
#define VERO_REGISTRO_PERIODO_EVTRETCONS(P, ...)                                                          \
  VERO_REGISTRO_REINF(TConsultaRespostatotApur##P, TVozuLibRespostaBase, __VA_ARGS__ std::string CR##P;   \
                      double vlrCR##P##Inf = 0; double vlrCR##P##Calc = 0; double vlrCR##P##DCTF = 0;     \
                      double vlrCR##P##SuspInf = 0; double vlrCR##P##SuspCalc = 0;                       \
                      double vlrCR##P##SuspDCTF = 0; std::string natRend;)
VERO_REGISTRO_PERIODO_EVTRETCONS(Men)
VERO_REGISTRO_PERIODO_EVTRETCONS(Qui, std::string perApurQui;)
VERO_REGISTRO_PERIODO_EVTRETCONS(Dec, std::string perApurDec;)
VERO_REGISTRO_PERIODO_EVTRETCONS(Sem, std::string perApurSem;)
VERO_REGISTRO_PERIODO_EVTRETCONS(Dia, std::string perApurDia;)
#undef VERO_REGISTRO_PERIODO_EVTRETCONS

#undef VERO_REGISTRO_REINF

// Creates, fills, renders and frees one record per section, appending
// each text to Texto with nothing between. Used for one answer.
class TRespostas {
 public:
  TRespostas(vero::documents::reinf::TVozuReinf& reinf, TVozuLibRespostaTipo tipo,
             TVozuLibCodificacao codificacao = TVozuLibCodificacao::codUTF8);

  void RespostaEnvio();
  void RespostaConsulta();
  void RespostaConsultaRecibo();

  const std::string& Texto() const { return fTexto; }

 private:
  vero::documents::reinf::TVozuReinf& fReinf;
  TVozuLibRespostaTipo fTipo;
  TVozuLibCodificacao fCodificacao;
  std::string fTexto;
};

}  // namespace vero::monitor::reinf
