#pragma once
// The government's answer to a batch of EFD-Reinf events and its reader.
// Three shapes come in: the SOAP answer (retornoLoteEventos: transmitter,
// status, events), the REST answer (retornoLoteEventosAssincrono:
// contributor, status, reception and processing data, events) and a REST
// answer in a Reinf root with ideStatus and the events; the model keeps the
// union of them. Each processed event is kept whole and parsed: its
// evtTotal (R-5001, R-9001) here, its evtRet by the R-9005 reader.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/xml/Leitor.h"
#include "documents/reinf/vknCommonReinf.h"
#include "documents/reinf/vknReinfR9005.h"

namespace vero::documents::reinf::retEventos {

struct TinfoCRTomCollectionItem {
  std::string CRTom;
  double vlrCRTom = 0;
  double vlrCRTomSusp = 0;
};
using TinfoCRTomCollection = TListaReinf<TinfoCRTomCollectionItem>;

struct TRTom {
  std::string cnpjPrestador;
  double vlrTotalBaseRet = 0;
  double vlrTotalRetPrinc = 0;
  double vlrTotalRetAdic = 0;
  double vlrTotalNRetPrinc = 0;
  double vlrTotalNRetAdic = 0;
  TinfoCRTomCollection infoCRTom;
};

struct TRPrest {
  TtpInscReinf tpInscTomador = TtpInscReinf::c1;
  std::string nrInscTomador;
  double vlrTotalBaseRet = 0;
  double vlrTotalRetPrinc = 0;
  double vlrTotalRetAdic = 0;
  double vlrTotalNRetPrinc = 0;
  double vlrTotalNRetAdic = 0;
};

struct TRRecRepADCollectionItem {
  std::string cnpjAssocDesp;
  double vlrTotalRep = 0;
  double vlrTotalRet = 0;
  double vlrTotalNRet = 0;
  std::string CRRecRepAD;
  double vlrCRRecRepAD = 0;
  double vlrCRRecRepADSusp = 0;
};
using TRRecRepADCollection = TListaReinf<TRRecRepADCollectionItem>;

struct TRComlCollectionItem {
  double vlrCPApur = 0;
  double vlrRatApur = 0;
  double vlrSenarApur = 0;
  double vlrCPSusp = 0;
  double vlrRatSusp = 0;
  double vlrSenarSusp = 0;
  std::string CRComl;
  double vlrCRComl = 0;
  double vlrCRComlSusp = 0;
};
using TRComlCollection = TListaReinf<TRComlCollectionItem>;

struct TRAquisCollectionItem {
  std::string CRAquis;
  double vlrCRAquis = 0;
  double vlrCRAquisSusp = 0;
};
using TRAquisCollection = TListaReinf<TRAquisCollectionItem>;

struct TRCPRBCollectionItem {
  int32_t codRec = 0;
  double vlrCPApurTotal = 0;
  double vlrCPRBSusp = 0;
  std::string CRCPRB;
  double vlrCRCPRB = 0;
  double vlrCRCPRBSusp = 0;
};
using TRCPRBCollection = TListaReinf<TRCPRBCollectionItem>;

struct TRRecEspetDesp {
  double vlrReceitaTotal = 0;
  double vlrCPApurTotal = 0;
  double vlrCPSuspTotal = 0;
  std::string CRRecEspetDesp;
  double vlrCRRecEspetDesp = 0;
  double vlrCRRecEspetDespSusp = 0;
};

struct TinfoTotal {
  std::string nrRecArqBase;
  TRTom RTom;
  TRPrest RPrest;
  TRRecRepADCollection RRecRepAD;
  TRComlCollection RComl;
  TRAquisCollection RAquis;
  TRCPRBCollection RCPRB;
  TRRecEspetDesp RRecEspetDesp;
};

// The evtTotal of a processed event (R-5001, R-9001).
struct TEvtTotal {
  // Empty when the event carries no evtTotal.
  std::string Id;
  TIdeEvento1 ideEvento;
  TideContrib ideContri;
  TideStatus ideStatus;
  TInfoRecEv infoRecEv;
  TinfoTotal infoTotal;
};

struct TeventoCollectionItem {
  // The Id attribute (capital I) of evento.
  std::string Id;
  // Everything between the evento start tag and its end tag, unchanged.
  std::string XML;
  TEvtTotal evtTotal;
  // Filled from XML when the event carries an evtRet.
  r9005::TevtRet evtRet;
};
using TeventoCollection = TListaReinf<TeventoCollectionItem>;

struct TdadosRecepcaoLote {
  TDateTime dhRecepcao = 0;
  std::string versaoAplicativoRecepcao;
  std::string protocoloEnvio;
};

struct TdadosProcessamentoLote {
  std::string versaoAplicativoProcessamentoLote;
};

class TRetEnvioLote {
 public:
  TRetEnvioLote() = default;
  TRetEnvioLote(const TRetEnvioLote&) = delete;
  TRetEnvioLote& operator=(const TRetEnvioLote&) = delete;

  // The caller puts the answer text in its Arquivo before LerXml.
  TLeitor Leitor;
  // The id of retornoLoteEventos (SOAP only).
  std::string Id;
  TIdeTransmissor ideTransmissor;
  // status, or the ideStatus of a Reinf root.
  TStatus status;
  TeventoCollection evento;
  TideContrib ideContribuinte;
  TdadosRecepcaoLote dadosRecepcaoLote;
  TdadosProcessamentoLote dadosProcessamentoLote;

  // Never raises: false when an error ended the reading (what was read
  // before it stays); true otherwise, also for a text without the expected
  // root, which fills nothing. Nothing is cleared first.
  bool LerXml();
};

}  // namespace vero::documents::reinf::retEventos
