/*
 * Holds one evtExpRisco event as a tree of value types and declares the class that fills it from
 * INI or XML and writes it as XML groups. The event owns one worker link and one risk record; the
 * record holds lists of environments, agents and responsible persons, and an agent carries its own
 * protection part with the EPI list inside. Parts declared with VERO_ESOCIAL_PARTE come into being
 * on first access, so merely asking for one can change what is written. The item and collection
 * types at the end tie the event to its event type.
 */
#pragma once
// The worker's working conditions: the environments, the activity, the
// harmful agents with their measurements and protective equipment, and
// the persons responsible for the environmental records.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s2240 {

class TInfoAmbCollectionItem {
 public:
  tpLocalAmb localAmb = tpLocalAmb::lamb1;
  std::string dscSetor;
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
};
using TInfoAmbCollection = TListaeSocial<TInfoAmbCollectionItem>;

class TInfoAtiv {
 public:
  std::string dscAtivDes;
};

// Kept per EPI from the INI input; only docAval and dscEPI are written.
class TEpiCollectionItem {
 public:
  std::string caEPI;
  std::string dscEPI;
  std::string docAval;
  tpSimNao medProtecao = tpSimNao::tpSim;
  tpSimNao condFuncto = tpSimNao::tpSim;
  tpSimNao usoInint = tpSimNao::tpSim;
  tpSimNao przValid = tpSimNao::tpSim;
  tpSimNao periodicTroca = tpSimNao::tpSim;
  tpSimNao higienizacao = tpSimNao::tpSim;
};
using TEpiCollection = TListaeSocial<TEpiCollectionItem>;

// The same six questions as in TEpiCollectionItem, but answered once for the whole agent and with
// a third state: snfNada keeps "not answered" apart from "no".
class TEpiCompl {
 public:
  tpSimNaoFacultativo medProtecao = tpSimNaoFacultativo::snfNada;
  tpSimNaoFacultativo condFuncto = tpSimNaoFacultativo::snfNada;
  tpSimNaoFacultativo usoInint = tpSimNaoFacultativo::snfNada;
  tpSimNaoFacultativo przValid = tpSimNaoFacultativo::snfNada;
  tpSimNaoFacultativo periodicTroca = tpSimNaoFacultativo::snfNada;
  tpSimNaoFacultativo higienizacao = tpSimNaoFacultativo::snfNada;
};

class TEpcEpi {
  // Made by the first EPI: without it neither epi nor epiCompl is written.
  VERO_ESOCIAL_PARTE(TEpiCollection, epi)
 public:
  // A new agent says that neither kind of protection applies. eficEpc is a plain yes/no and so
  // cannot be left unanswered, while eficEpi starts at snfNada.
  tpUtilizEPC utilizEPC = tpUtilizEPC::uEPCNaoAplica;
  tpSimNao eficEpc = tpSimNao::tpSim;
  tpUtilizEPI utilizEPI = tpUtilizEPI::uEPINaoAplica;
  tpSimNaoFacultativo eficEpi = tpSimNaoFacultativo::snfNada;
  TEpiCompl epiCompl;

  // Creates the list when there is none yet. Code that only wants to know whether EPIs exist must
  // ask EpiInst, or an empty list will count as present.
  TEpiCollection &GetEpi() { return epi(); }
  bool EpiInst() const { return epiInst(); }
};

class TAgNocCollectionItem {
  VERO_ESOCIAL_PARTE(TEpcEpi, epcEpi)
 public:
  // Touches the part so that it exists from the start: EpcEpiInst is true for a new agent, whereas
  // EpiInst inside it is still false.
  TAgNocCollectionItem() { epcEpi(); }

  std::string codAgNoc;
  std::string dscAgNoc;
  tpTpAval tpAval = tpTpAval::tavQuantitativo;
  double intConc = 0;
  double limTol = 0;
  int unMed = 0;
  std::string tecMedicao;
  std::string nrProcJud;

  TEpcEpi &GetEpcEpi() { return epcEpi(); }
  bool EpcEpiInst() const { return epcEpiInst(); }
};
using TAgNocCollection = TListaeSocial<TAgNocCollectionItem>;

class TRespRegCollectionItem {
 public:
  std::string cpfResp;
  // Read from the INI, not written.
  std::string nmResp;
  tpIdeOC ideOC = tpIdeOC::idNenhum;
  std::string dscOC;
  std::string nrOC;
  std::string ufOC;
};
using TRespRegCollection = TListaeSocial<TRespRegCollectionItem>;

class TObs {
 public:
  std::string obsCompl;
};

class TinfoExpRisco {
  VERO_ESOCIAL_PARTE(TRespRegCollection, respReg)
 public:
  // Creates the list of responsible persons up front, so a record without any has an empty list,
  // not a missing one.
  TinfoExpRisco() { respReg(); }

  TDateTime dtIniCondicao = 0;
  TDateTime dtFimCondicao = 0;
  TInfoAmbCollection infoAmb;
  TInfoAtiv infoAtiv;
  TAgNocCollection agNoc;
  TObs obs;

  TRespRegCollection &GetRespReg() { return respReg(); }
};

class TEvtExpRisco : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeVinculo ideVinculo;
  TinfoExpRisco infoExpRisco;

  bool LerXML() override;

  void GerarInfoExpRisco(TGruposeSocial &AGrupos);
  void GerarInfoAmb(TGruposeSocial &AGrupos);
  void GerarInfoAtiv(TGruposeSocial &AGrupos);
  void GerarAgNoc(TGruposeSocial &AGrupos);
  // This method and the next two get their data as an argument because each agent in agNoc has its
  // own set; the event has no single one to reach through its members.
  void GerarEpcEpi(TGruposeSocial &AGrupos, TEpcEpi &AEpcEpi);
  void GerarEpi(TGruposeSocial &AGrupos, TEpiCollection &AEpi);
  void GerarEpiCompl(TGruposeSocial &AGrupos, const TEpiCompl &AEpiCompl);
  void GerarRespReg(TGruposeSocial &AGrupos);
  void GerarObs(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtExpRisco"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2240CollectionItem : public TeSocialItemUnidade<TEvtExpRisco, TTipoEvento::teS2240> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  // Returns the item's own event by reference, so changes made through it stay in the item.
  TEvtExpRisco &EvtExpRisco() { return EventoTipado(); }
};

class TS2240Collection : public TeSocialColecaoUnidade<TS2240CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2240
