#pragma once
// R-9005 (evtRet), the return the tax authority gives each event of the
// R-4000 series: the event's status, its receipt and the tax withheld per
// income code and period. Never written here, only read from the text of
// one event of a batch answer; also the infoRecEv group every return model
// shares.

#include <string>

#include "documents/core/xml/Leitor.h"
#include "documents/reinf/vknCommonReinf.h"
#include "documents/reinf/vknReinfLeitor.h"

namespace vero::documents::reinf {

// The receipt data of a returned event.
struct TInfoRecEv {
  std::string nrRecArqBase;
  std::string nrProtEntr;
  std::string nrProtLote;
  TDateTime dhProcess = 0;
  TDateTime dhRecepcao = 0;
  std::string tpEv;
  std::string idEv;
  std::string hash;
  TfechRetReinf fechRet = TfechRetReinf::c0;
};

}  // namespace vero::documents::reinf

namespace vero::documents::reinf::leitura {

// infoRecEv as the totals of the batch answer and the consolidated totals
// carry it (the entry protocol) ...
inline constexpr TDescricaoCampo<TInfoRecEv> kInfoRecEvProtEntr[] = {
    Campo<TInfoRecEv>("nrRecArqBase", F::fcTexto, Membro<&TInfoRecEv::nrRecArqBase>()),
    Campo<TInfoRecEv>("nrProtEntr", F::fcTexto, Membro<&TInfoRecEv::nrProtEntr>()),
    Campo<TInfoRecEv>("dhProcess", F::fcDataHora, Data<&TInfoRecEv::dhProcess>()),
    Campo<TInfoRecEv>("dhRecepcao", F::fcDataHora, Data<&TInfoRecEv::dhRecepcao>()),
    Campo<TInfoRecEv>("tpEv", F::fcTexto, Membro<&TInfoRecEv::tpEv>()),
    Campo<TInfoRecEv>("idEv", F::fcTexto, Membro<&TInfoRecEv::idEv>()),
    Campo<TInfoRecEv>("hash", F::fcTexto, Membro<&TInfoRecEv::hash>()),
};
// ... as the withholding return carries it (the batch protocol) ...
inline constexpr TDescricaoCampo<TInfoRecEv> kInfoRecEvProtLote[] = {
    Campo<TInfoRecEv>("nrRecArqBase", F::fcTexto, Membro<&TInfoRecEv::nrRecArqBase>()),
    Campo<TInfoRecEv>("nrProtLote", F::fcTexto, Membro<&TInfoRecEv::nrProtLote>()),
    Campo<TInfoRecEv>("dhProcess", F::fcDataHora, Data<&TInfoRecEv::dhProcess>()),
    Campo<TInfoRecEv>("dhRecepcao", F::fcDataHora, Data<&TInfoRecEv::dhRecepcao>()),
    Campo<TInfoRecEv>("tpEv", F::fcTexto, Membro<&TInfoRecEv::tpEv>()),
    Campo<TInfoRecEv>("idEv", F::fcTexto, Membro<&TInfoRecEv::idEv>()),
    Campo<TInfoRecEv>("hash", F::fcTexto, Membro<&TInfoRecEv::hash>()),
};
// ... and as the consolidated withholding return does, with the closing mark.
inline constexpr TDescricaoCampo<TInfoRecEv> kInfoRecEvFechRet[] = {
    Campo<TInfoRecEv>("nrRecArqBase", F::fcTexto, Membro<&TInfoRecEv::nrRecArqBase>()),
    Campo<TInfoRecEv>("nrProtLote", F::fcTexto, Membro<&TInfoRecEv::nrProtLote>()),
    Campo<TInfoRecEv>("dhProcess", F::fcDataHora, Data<&TInfoRecEv::dhProcess>()),
    Campo<TInfoRecEv>("dhRecepcao", F::fcDataHora, Data<&TInfoRecEv::dhRecepcao>()),
    Campo<TInfoRecEv>("tpEv", F::fcTexto, Membro<&TInfoRecEv::tpEv>()),
    Campo<TInfoRecEv>("idEv", F::fcTexto, Membro<&TInfoRecEv::idEv>()),
    Campo<TInfoRecEv>("hash", F::fcTexto, Membro<&TInfoRecEv::hash>()),
    Campo<TInfoRecEv>("fechRet", F::fcTexto, Convertido<&TInfoRecEv::fechRet, StrToFechRetReinf>()),
};

}  // namespace vero::documents::reinf::leitura

namespace vero::documents::reinf::r9005 {

struct TtotApurTribMen {
  double vlrCRMenInf = 0, vlrCRMenCalc = 0, vlrCRMenSuspInf = 0, vlrCRMenSuspCalc = 0;
};
struct TtotApurTribQui {
  double vlrCRQuiInf = 0, vlrCRQuiCalc = 0, vlrCRQuiSuspInf = 0, vlrCRQuiSuspCalc = 0;
};
struct TtotApurTribDec {
  double vlrCRDecInf = 0, vlrCRDecCalc = 0, vlrCRDecSuspInf = 0, vlrCRDecSuspCalc = 0;
};
struct TtotApurTribSem {
  double vlrCRSemInf = 0, vlrCRSemCalc = 0, vlrCRSemSuspInf = 0, vlrCRSemSuspCalc = 0;
};
struct TtotApurTribDia {
  double vlrCRDiaInf = 0, vlrCRDiaCalc = 0, vlrCRDiaSuspInf = 0, vlrCRDiaSuspCalc = 0;
};

struct TtotApurMenCollectionItem {
  std::string CRMen;
  double vlrBaseCRMen = 0;
  double vlrBaseCRMenSusp = 0;
  std::string natRend;
  TtotApurTribMen totApurTribMen;
};
struct TtotApurQuiCollectionItem {
  TperApurQuiReinf perApurQui = TperApurQuiReinf::c1;
  std::string CRQui;
  double vlrBaseCRQui = 0;
  double vlrBaseCRQuiSusp = 0;
  std::string natRend;
  TtotApurTribQui totApurTribQui;
};
struct TtotApurDecCollectionItem {
  TperApurDecReinf perApurDec = TperApurDecReinf::c1;
  std::string CRDec;
  double vlrBaseCRDec = 0;
  double vlrBaseCRDecSusp = 0;
  std::string natRend;
  TtotApurTribDec totApurTribDec;
};
struct TtotApurSemCollectionItem {
  TperApurSemReinf perApurSem = TperApurSemReinf::c1;
  std::string CRSem;
  double vlrBaseCRSem = 0;
  double vlrBaseCRSemSusp = 0;
  std::string natRend;
  TtotApurTribSem totApurTribSem;
};
struct TtotApurDiaCollectionItem {
  std::string perApurDia;
  std::string CRDia;
  double vlrBaseCRDia = 0;
  double vlrBaseCRDiaSusp = 0;
  std::string natRend;
  TtotApurTribDia totApurTribDia;
};

using TtotApurMenCollection = TListaReinf<TtotApurMenCollectionItem>;
using TtotApurQuiCollection = TListaReinf<TtotApurQuiCollectionItem>;
using TtotApurDecCollection = TListaReinf<TtotApurDecCollectionItem>;
using TtotApurSemCollection = TListaReinf<TtotApurSemCollectionItem>;
using TtotApurDiaCollection = TListaReinf<TtotApurDiaCollectionItem>;

struct TideEstab : TInscricao {
  std::string nrInscBenef;
  std::string nmBenef;
  std::string ideEvtAdic;
  TtotApurMenCollection totApurMen;
  TtotApurQuiCollection totApurQui;
  TtotApurDecCollection totApurDec;
  TtotApurSemCollection totApurSem;
  TtotApurDiaCollection totApurDia;
};

struct TinfoTotal {
  std::string nrRecArqBase;
  TideEstab ideEstab;
};

class TevtRet {
 public:
  TevtRet() = default;
  TevtRet(const TevtRet&) = delete;
  TevtRet& operator=(const TevtRet&) = delete;

  TLeitor Leitor;
  // The id attribute of evtRet; empty until an evtRet was read.
  std::string Id;
  // The text last read.
  std::string XML;
  TIdeEvento1 ideEvento;
  TideContrib ideContri;
  TideStatus ideStatus;
  // nrProtEntr stays empty: this return carries nrProtLote.
  TInfoRecEv infoRecEv;
  TinfoTotal infoTotal;

  // Reads Leitor's text; true. A content its type cannot take raises the
  // reader's invalid-content error, keeping what was read before it. Lists
  // are never cleared: each group found appends an item and fills the one
  // at the group's position, so a second reading refills the first
  // reading's items and leaves empty ones at the end.
  bool LerXml();
};

}  // namespace vero::documents::reinf::r9005
