/*
 * Declares the tree that the FGTS totaliser is read into: infoFGTS holds establishments, these
 * hold allocations, and these hold contracts with their bases. TEvtBasesFGTS supplies the tag and
 * the two reading steps, and TS5003 ties it to its event type. Structs run from the leaves up,
 * since a list needs its item type named first.
 */
#pragma once
// S-5003: the FGTS bases and deposits of one worker in a period, per
// establishment, allocation and contract, as the government computed them.
// Only read. Lists exist once the document has their group; records always.

#include <string>

#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialTotalizadores.h"

namespace vero::documents::esocial::s5003 {

struct TideProcessoFGTSCollectionItem {
  std::string nrProc;
};
using TideProcessoFGTSCollection = TListaeSocial<TideProcessoFGTSCollectionItem>;

struct TdetRubrSuspCollectionItem {
  std::string codRubr;
  std::string ideTabRubr;
  double vrRubr = 0;
  // TBasePerApurCollectionItem and TBasePerAntECollectionItem both expose this list type as
  // detRubrSusp(), and the template LerSuspensas depends on that shared name.
  VERO_ESOCIAL_PARTE(TideProcessoFGTSCollection, ideProcessoFGTS)
};
using TdetRubrSuspCollection = TListaeSocial<TdetRubrSuspCollectionItem>;

struct TBasePerApurCollectionItem {
  int tpValor = 0;
  int indIncid = 0;
  double remFGTS = 0;
  double dpsFGTS = 0;
  std::string notAFT;
  std::string natRubr;
  VERO_ESOCIAL_PARTE(TdetRubrSuspCollection, detRubrSusp)
};
using TBasePerApurCollection = TListaeSocial<TBasePerApurCollectionItem>;

struct TBasePerAntECollectionItem {
  int tpValorE = 0;
  int indIncidE = 0;
  double remFGTSE = 0;
  double dpsFGTSE = 0;
  VERO_ESOCIAL_PARTE(TdetRubrSuspCollection, detRubrSusp)
};
using TBasePerAntECollection = TListaeSocial<TBasePerAntECollectionItem>;

struct TinfoBasePerAntECollectionItem {
  std::string perRef;
  // As written: the code is not converted.
  std::string tpAcConv;
  VERO_ESOCIAL_PARTE(TBasePerAntECollection, basePerAntE)
};
using TinfoBasePerAntECollection = TListaeSocial<TinfoBasePerAntECollectionItem>;

struct TInfoBaseFGTS {
  VERO_ESOCIAL_PARTE(TBasePerApurCollection, basePerApur)
  VERO_ESOCIAL_PARTE(TinfoBasePerAntECollection, infoBasePerAntE)
};

struct TProcCS {
  std::string nrProcJud;
};

struct TSucessaoVinc {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  std::string matricAnt;
  TDateTime dtAdm = 0;
};

struct TeConsignadoCollectionItem {
  std::string instFinanc;
  std::string nrContrato;
  double vreConsignado = 0;
};
using TeConsignadoCollection = TListaeSocial<TeConsignadoCollectionItem>;

struct TInfoTrabFGTSCollectionItem {
  std::string matricula;
  int codCateg = 0;
  int categOrig = 0;
  tpTpRegTrab tpRegTrab = tpTpRegTrab::trtNenhum;
  tpSimNaoFacultativo remunSuc = tpSimNaoFacultativo::snfNada;
  TDateTime dtDeslig = 0;
  std::string mtvDeslig;
  TDateTime dtTerm = 0;
  std::string mtvDesligTSV;
  TProcCS procCS;
  // Exists even for a contract without bases, so presence has to be tested on its two lists.
  TInfoBaseFGTS infoBaseFGTS;
  TSucessaoVinc sucessaoVinc;
  // A plain member, unlike the VERO_ESOCIAL_PARTE lists: it can be walked without a presence
  // check.
  TeConsignadoCollection eConsignado;
};
using TInfoTrabFGTSCollection = TListaeSocial<TInfoTrabFGTSCollectionItem>;

struct TideLotacaoCollectionItem {
  std::string codLotacao;
  std::string tpLotacao;
  // Filled just when tpLotacao is from 2 to 9. Otherwise it stays at tiCNPJ beside an empty
  // nrInsc, so tiCNPJ alone does not mean that a registration was given.
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  VERO_ESOCIAL_PARTE(TInfoTrabFGTSCollection, infoTrabFGTS)
};
using TideLotacaoCollection = TListaeSocial<TideLotacaoCollectionItem>;

struct TIdeEstabCollectionItem {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  VERO_ESOCIAL_PARTE(TideLotacaoCollection, ideLotacao)
};
using TIdeEstabCollection = TListaeSocial<TIdeEstabCollectionItem>;

struct TInfoFGTS {
  TDateTime dtVenc = 0;
  // Starts at ct00, which therefore does not prove that the document had the tag.
  tpClassTrib classTrib = tpClassTrib::ct00;
  VERO_ESOCIAL_PARTE(TIdeEstabCollection, ideEstab)
};

class TEvtBasesFGTS : public TEventoTotalizador {
 public:
  // Only cpfTrab is read.
  TideTrabalhador2 ideTrabalhador;
  TInfoFGTS infoFGTS;

 protected:
  // The view points to a literal, so it stays valid after the return.
  std::string_view TagEvento() const override { return "evtBasesFGTS"; }
  void LerIdeEvento(TLeitor& L) override;
  void LerGrupos(TLeitor& L) override;
};

class TS5003 : public TTotalizadorDe<TEvtBasesFGTS, TTipoEvento::teS5003> {
 public:
  TEvtBasesFGTS& EvtBasesFGTS() { return Modelo(); }
  const TEvtBasesFGTS& EvtBasesFGTS() const { return Modelo(); }
};

}  // namespace vero::documents::esocial::s5003
