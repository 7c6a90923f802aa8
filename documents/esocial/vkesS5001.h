/*
 * Models the S-5001 return as nested structs that mirror the XML groups, with each list type named
 * right after its item. LerIdeEvento and LerGrupos are the hooks that fill the event, and TS5001
 * gives access to the result. Members declared with VERO_ESOCIAL_PARTE are reached through a call,
 * such as infoCompl.infoInterm(), while the others are plain members.
 */
#pragma once
// S-5001: the contribution bases of one worker the government computed
// from the remuneration events of a period. Only read.

#include <string>

#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloFolha.h"
#include "documents/esocial/eSocialTotalizadores.h"

namespace vero::documents::esocial::s5001 {

struct TSucessaoVinc {
  // An object that nothing has filled already says tiCNPJ, so the type means something only
  // together with a filled nrInsc.
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  std::string matricAnt;
  TDateTime dtAdm = 0;
};

struct TInfoComplContCollectionItem {
  std::string codCBO;
  tpNatAtividade natAtividade = tpNatAtividade::navNaoInformada;
  int qtdDiasTrab = 0;
};
using TInfoComplContCollection = TListaeSocial<TInfoComplContCollectionItem>;

struct TInfoCompl {
  VERO_ESOCIAL_PARTE(TSucessaoVinc, sucessaoVinc)
  VERO_ESOCIAL_PARTE(TinfoIntermCollection, infoInterm)
  VERO_ESOCIAL_PARTE(TInfoComplContCollection, infoComplCont)
};

// Adds just infoCompl; the cpfTrab and procJudTrab that the reader fills are inherited.
struct TIdeTrabalhador4 : TideTrabalhador3 {
  TInfoCompl infoCompl;
};

struct TInfoCpCalcCollectionItem {
  // Kept as text: the codes carry leading zeros.
  std::string tpCR;
  double vrCpSeg = 0;
  double vrDescSeg = 0;
};
using TInfoCpCalcCollection = TListaeSocial<TInfoCpCalcCollectionItem>;

struct TInfoBaseCSCollectionItem {
  int ind13 = 0;
  int tpValor = 0;
  double valor = 0;
};
using TInfoBaseCSCollection = TListaeSocial<TInfoBaseCSCollectionItem>;

struct TCalcTercCollectionItem {
  // A number here, unlike the tpCR of TInfoCpCalcCollectionItem, so leading zeros are not kept.
  int tpCR = 0;
  double vrCsSegTerc = 0;
  double vrDescTerc = 0;
};
using TCalcTercCollection = TListaeSocial<TCalcTercCollectionItem>;

struct TIdeADCCollectionItem {
  TDateTime dtAcConv = 0;
  // tacA is also the starting value, so it does not prove by itself that a code was read; remunSuc
  // below starts at snfNada instead.
  tpTpAcConv tpAcConv = tpTpAcConv::tacA;
  std::string dsc;
  tpSimNaoFacultativo remunSuc = tpSimNaoFacultativo::snfNada;
};
using TIdeADCCollection = TListaeSocial<TIdeADCCollectionItem>;

struct TDetInfoPerRefCollectionItem {
  int ind13 = 0;
  double vrPerRef = 0;
  int tpVrPerRef = 0;
};
using TDetInfoPerRefCollection = TListaeSocial<TDetInfoPerRefCollectionItem>;

struct TInfoPerRefCollectionItem {
  std::string perRef;
  VERO_ESOCIAL_PARTE(TDetInfoPerRefCollection, detInfoPerRef)
  VERO_ESOCIAL_PARTE(TIdeADCCollection, ideADC)
};
using TInfoPerRefCollection = TListaeSocial<TInfoPerRefCollectionItem>;

struct TInfoCategIncidCollectionItem {
  std::string matricula;
  int codCateg = 0;
  // The braces start the enumeration at its zero value; without them the member would be
  // indeterminate in a default-initialised item.
  tpIndSimples indSimples{};
  TInfoBaseCSCollection infoBaseCS;
  TCalcTercCollection calcTerc;
  TInfoPerRefCollection infoPerRef;
};
using TInfoCategIncidCollection = TListaeSocial<TInfoCategIncidCollectionItem>;

struct TIdeEstabLotCollectionItem {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  std::string codLotacao;
  TInfoCategIncidCollection infoCategIncid;
};
using TIdeEstabLotCollection = TListaeSocial<TIdeEstabLotCollectionItem>;

struct TInfoCp {
  tpClassTrib classTrib{};
  TIdeEstabLotCollection ideEstabLot;
};

struct TinfoBasePisPasepCollectionItem {
  int ind13 = 0;
  TtpValorPisPasep tpValorPisPasep = TtpValorPisPasep::tpvBaseCalculoPISPASEP;
  double valorPisPasep = 0;
};
using TinfoBasePisPasepCollection = TListaeSocial<TinfoBasePisPasepCollectionItem>;

struct TinfoCategPisPasepCollectionItem {
  std::string matricula;
  int codCateg = 0;
  VERO_ESOCIAL_PARTE(TinfoBasePisPasepCollection, infoBasePisPasep)
};
using TinfoCategPisPasepCollection = TListaeSocial<TinfoCategPisPasepCollectionItem>;

struct TideEstabCollectionItem {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  TinfoCategPisPasepCollection infoCategPisPasep;
};
using TideEstabCollection = TListaeSocial<TideEstabCollectionItem>;

struct TinfoPisPasep {
  TideEstabCollection ideEstab;
};

class TEvtBasesTrab : public TEventoTotalizador {
 public:
  TIdeTrabalhador4 ideTrabalhador;
  TInfoCpCalcCollection infoCpCalc;
  TInfoCp infoCp;
  // Filled for S-1.3 alone; for other versions LerGrupos does not call this accessor.
  VERO_ESOCIAL_PARTE(TinfoPisPasep, infoPisPasep)

 protected:
  std::string_view TagEvento() const override { return "evtBasesTrab"; }
  void LerIdeEvento(TLeitor& L) override;
  void LerGrupos(TLeitor& L) override;
};

class TS5001 : public TTotalizadorDe<TEvtBasesTrab, TTipoEvento::teS5001> {
 public:
  // The two overloads let a const TS5001 be read while a non-const one can also be changed.
  TEvtBasesTrab& EvtBasesTrab() { return Modelo(); }
  const TEvtBasesTrab& EvtBasesTrab() const { return Modelo(); }
};

}  // namespace vero::documents::esocial::s5001
