#pragma once
// The contributor's consolidated totals (evtTotalContrib) or the list of
// event receipts (a Reinf root with retornoEventos), as the consult
// services receive them, and the reader the R-9011 layouts use. The R-5011
// reader (vknReinfRetConsulta.h) fills the same model; the two differ in
// three fields only, which are the flags of one reading routine.

#include <cstdint>
#include <string>

#include "documents/core/xml/Leitor.h"
#include "documents/reinf/vknCommonReinf.h"
#include "documents/reinf/vknReinfR9005.h"

namespace vero::documents::reinf::r9011 {

struct TinfoCRTomCollectionItem {
  std::string CRTom;
  double vlrCRTom = 0;
  double vlrCRTomSusp = 0;
};
using TinfoCRTomCollection = TListaReinf<TinfoCRTomCollectionItem>;

struct TRTomCollectionItem {
  std::string cnpjPrestador;
  std::string cno;
  double vlrTotalBaseRet = 0;
  double vlrTotalRetPrinc = 0;
  double vlrTotalRetAdic = 0;
  double vlrTotalNRetPrinc = 0;
  double vlrTotalNRetAdic = 0;
  TinfoCRTomCollection infoCRTom;
};
using TRTomCollection = TListaReinf<TRTomCollectionItem>;

struct TRPrestCollectionItem {
  TtpInscReinf tpInscTomador = TtpInscReinf::c1;
  std::string nrInscTomador;
  double vlrTotalBaseRet = 0;
  double vlrTotalRetPrinc = 0;
  double vlrTotalRetAdic = 0;
  double vlrTotalNRetPrinc = 0;
  double vlrTotalNRetAdic = 0;
};
using TRPrestCollection = TListaReinf<TRPrestCollectionItem>;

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

struct TInfoTotalContrib {
  std::string nrRecArqBase;
  TindExistInfoReinf indExistInfo = TindExistInfoReinf::c1;
  // Read by the R-9011 reader only.
  std::string identEscritDCTF;
  TRTomCollection RTom;
  TRPrestCollection RPrest;
  TRRecRepADCollection RRecRepAD;
  TRComlCollection RComl;
  TRAquisCollection RAquis;
  TRCPRBCollection RCPRB;
};

// One receipt of the receipt consult.
struct TRetornoEventosCollectionItem {
  std::string Id;
  std::string nrRecibo;
  std::string dtHoraRecebimento;
  std::string situacaoEvento;
  std::string aplicacaoRecepcao;
  std::string iniValid;
  std::string fimValid;
  std::string nrProtocolo;
  // The last four are read by the R-9011 reader only.
  std::string tpEntLig;
  std::string cnpjLig;
  std::string tpProc;
  std::string nrProc;
};
using TRetornoEventosCollection = TListaReinf<TRetornoEventosCollectionItem>;

struct TEvtTotalContrib {
  std::string Id;
  TIdeEvento1 ideEvento;
  TideContrib ideContri;
  // ideRecRetorno/ideStatus, or the ideStatus of a Reinf root.
  TideStatus ideStatus;
  TInfoRecEv infoRecEv;
  TInfoTotalContrib infoTotalContrib;
  TRetornoEventosCollection retornoEventos;
};

// What sets the two layouts' readings apart.
struct TLeituraTotalContrib {
  // RTom's cno.
  bool Cno = false;
  // infoTotalContrib's identEscritDCTF.
  bool IdentEscritDCTF = false;
  // A receipt's tpEntLig, cnpjLig, tpProc and nrProc.
  bool Ligacao = false;
};
inline constexpr TLeituraTotalContrib kLeituraR5011{.Cno = true};
inline constexpr TLeituraTotalContrib kLeituraR9011{.IdentEscritDCTF = true, .Ligacao = true};

// Stores the reader's text in XML, then reads evtTotalContrib, or else a
// Reinf root's ideStatus and receipts, into the model. Never raises: false
// when an error ended the reading, what was read before it staying; true
// otherwise, also when neither root is there. Single fields found are
// overwritten, lists appended to.
bool LerTotalContrib(TLeitor& L, std::string& XML, TEvtTotalContrib& evt, const TLeituraTotalContrib& leitura);

class TRetConsultaTotalContrib {
 public:
  TRetConsultaTotalContrib() = default;
  TRetConsultaTotalContrib(const TRetConsultaTotalContrib&) = delete;
  TRetConsultaTotalContrib& operator=(const TRetConsultaTotalContrib&) = delete;
  virtual ~TRetConsultaTotalContrib() = default;

  // The caller puts the answer in its Arquivo before LerXml.
  TLeitor Leitor;
  TEvtTotalContrib EvtTotalContrib;
  // The whole text last read.
  std::string XML;

  bool LerXml() { return LerTotalContrib(Leitor, XML, EvtTotalContrib, Leitura()); }

 protected:
  virtual const TLeituraTotalContrib& Leitura() const = 0;
};

// The reader of the layouts from 2.01.01 on.
class TRetConsulta_R9011 : public TRetConsultaTotalContrib {
 protected:
  const TLeituraTotalContrib& Leitura() const override { return kLeituraR9011; }
};

}  // namespace vero::documents::reinf::r9011
