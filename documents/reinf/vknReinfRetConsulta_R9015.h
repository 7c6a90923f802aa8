#pragma once
// The consolidated withholding return R-9015 (evtRetCons) a batch consult
// may carry from layout 2.01.01 on: per income code the amounts informed,
// calculated and declared in the DCTF, plain and suspended, per month,
// fortnight, ten days, week or day.

#include <string>

#include "documents/core/xml/Leitor.h"
#include "documents/reinf/vknCommonReinf.h"
#include "documents/reinf/vknReinfR9005.h"

namespace vero::documents::reinf::r9015 {

struct TtotApurMenCollectionItem {
  std::string CRMen;
  double vlrCRMenInf = 0, vlrCRMenCalc = 0, vlrCRMenDCTF = 0;
  double vlrCRMenSuspInf = 0, vlrCRMenSuspCalc = 0, vlrCRMenSuspDCTF = 0;
  std::string natRend;
};
struct TtotApurQuiCollectionItem {
  std::string perApurQui;
  std::string CRQui;
  double vlrCRQuiInf = 0, vlrCRQuiCalc = 0, vlrCRQuiDCTF = 0;
  double vlrCRQuiSuspInf = 0, vlrCRQuiSuspCalc = 0, vlrCRQuiSuspDCTF = 0;
  std::string natRend;
};
struct TtotApurDecCollectionItem {
  std::string perApurDec;
  std::string CRDec;
  double vlrCRDecInf = 0, vlrCRDecCalc = 0, vlrCRDecDCTF = 0;
  double vlrCRDecSuspInf = 0, vlrCRDecSuspCalc = 0, vlrCRDecSuspDCTF = 0;
  std::string natRend;
};
struct TtotApurSemCollectionItem {
  std::string perApurSem;
  std::string CRSem;
  double vlrCRSemInf = 0, vlrCRSemCalc = 0, vlrCRSemDCTF = 0;
  double vlrCRSemSuspInf = 0, vlrCRSemSuspCalc = 0, vlrCRSemSuspDCTF = 0;
  std::string natRend;
};
struct TtotApurDiaCollectionItem {
  std::string perApurDia;
  std::string CRDia;
  double vlrCRDiaInf = 0, vlrCRDiaCalc = 0, vlrCRDiaDCTF = 0;
  double vlrCRDiaSuspInf = 0, vlrCRDiaSuspCalc = 0, vlrCRDiaSuspDCTF = 0;
  std::string natRend;
};

using TtotApurMenCollection = TListaReinf<TtotApurMenCollectionItem>;
using TtotApurQuiCollection = TListaReinf<TtotApurQuiCollectionItem>;
using TtotApurDecCollection = TListaReinf<TtotApurDecCollectionItem>;
using TtotApurSemCollection = TListaReinf<TtotApurSemCollectionItem>;
using TtotApurDiaCollection = TListaReinf<TtotApurDiaCollectionItem>;

struct TinfoCR_CNR {
  std::string nrRecArqBase;
  TindExistInfoReinf indExistInfo = TindExistInfoReinf::c1;
  std::string identEscritDCTF;
  TtotApurMenCollection totApurMen;
  TtotApurQuiCollection totApurQui;
  TtotApurDecCollection totApurDec;
  TtotApurSemCollection totApurSem;
  TtotApurDiaCollection totApurDia;
};

// Only the period, the code and the two DCTF amounts of each item.
struct TinfoTotalCR {
  TtotApurMenCollection totApurMen;
  TtotApurQuiCollection totApurQui;
  TtotApurDecCollection totApurDec;
  TtotApurSemCollection totApurSem;
  TtotApurDiaCollection totApurDia;
};

struct TRetornoEventosCollectionItem {
  std::string Id;
  std::string nrRecibo;
  std::string dtHoraRecebimento;
  std::string situacaoEvento;
  std::string aplicacaoRecepcao;
  std::string iniValid;
  std::string fimValid;
  std::string nrProtocolo;
};
using TRetornoEventosCollection = TListaReinf<TRetornoEventosCollectionItem>;

struct TevtRetCons {
  std::string Id;
  TIdeEvento1 ideEvento;
  TideContrib ideContri;
  // ideRecRetorno/ideStatus, or the ideStatus of a Reinf root.
  TideStatus ideStatus;
  // nrProtEntr stays empty: this return carries nrProtLote.
  TInfoRecEv infoRecEv;
  TinfoCR_CNR infoCR_CNR;
  TinfoTotalCR infoTotalCR;
  TRetornoEventosCollection retornoEventos;
};

class TRetConsulta_R9015 {
 public:
  TRetConsulta_R9015() = default;
  TRetConsulta_R9015(const TRetConsulta_R9015&) = delete;
  TRetConsulta_R9015& operator=(const TRetConsulta_R9015&) = delete;

  // The caller puts one event's XML in its Arquivo before LerXml.
  TLeitor Leitor;
  TevtRetCons EvtRetCons;
  // The whole text last read.
  std::string XML;

  // Never raises: false when an error ended the reading (what was read
  // stays); true otherwise, also for a text without evtRetCons and Reinf.
  // Single fields found are overwritten, lists appended to.
  bool LerXml();
};

}  // namespace vero::documents::reinf::r9015
