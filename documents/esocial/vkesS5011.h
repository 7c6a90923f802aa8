/*
 * Lays out the event as a tree of plain structs rooted in infoCS: establishments, the allocations
 * inside each, and the remuneration bases inside each allocation. Parts are held as ordinary
 * members, so code walks from infoCS to any value without a presence check. TEvtCS supplies the
 * event's tag and overrides two reading steps, LerIdeEvento and LerGrupos, which fill the tree
 * from a TLeitor. TS5011 binds that model to the teS5011 event type and hands it out through
 * EvtCS().
 */
#pragma once
// S-5011: the social-security contributions of one employer in a period,
// per establishment and allocation, as the government consolidated them.
// Only read. Every record and list exists from the start.

#include <string>

#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialTotalizadores.h"

namespace vero::documents::esocial::s5011 {

struct TInfoCPSeg {
  double vrDescCP = 0;
  double vrCpSeg = 0;
};

struct TInfoAtConc {
  double fatorMes = 0;
  double fator13 = 0;
};

// The integer indicators start at 0, so a 0 here may mean that nothing was read as well as that a
// 0 was read.
struct TInfoPJ {
  int indCoop = 0;
  int indConstr = 0;
  int indSubstPatr = 0;
  double percRedContrib = 0;
  // Starts at pt1, a value that can also be read; pt1 alone does not show that the element was
  // present.
  tpPercTransf percTransf = tpPercTransf::pt1;
  tpSimNaoFacultativo indTribFolhaPisPasep = tpSimNaoFacultativo::snfNada;
  TInfoAtConc infoAtConc;
};

struct TInfoContrib {
  // As written: the code is not converted.
  std::string classTrib;
  TInfoPJ infoPJ;
};

// Repeats the three rate fields of TInfoEstab as a separate set. infoEstab.fap and
// infoEstab.infoEstabRef.fap are independent values, and nothing here copies one into the other.
struct TInfoEstabRef {
  tpAliqRat aliqRat = tpAliqRat::arat1;
  double fap = 0;
  double aliqRatAjust = 0;
};

struct TInfoComplObra {
  int indSubstPatrObra = 0;
};

struct TInfoEstab {
  double fap = 0;
  double aliqRatAjust = 0;
  std::string cnaePrep;
  std::string cnpjResp;
  tpAliqRat aliqRat = tpAliqRat::arat1;
  TInfoEstabRef infoEstabRef;
  TInfoComplObra infoComplObra;
};

struct TinfoTercSuspCollectionItem {
  std::string codTerc;
};
using TinfoTercSuspCollection = TListaeSocial<TinfoTercSuspCollectionItem>;

struct TInfoEmprParcial {
  int tpInscContrat = 0;
  std::string nrInscContrat;
  int tpInscProp = 0;
  std::string nrInscProp;
  std::string cnoObra;
};

struct TdadosOpPort {
  double fap = 0;
  double aliqRatAjust = 0;
  std::string cnpjOpPortuario;
  tpAliqRat aliqRat = tpAliqRat::arat1;
};

// The first sixteen values form pairs by name, such as vrBcCp15 with vrSuspBcCp15 and vrBcCp15VA
// with vrSuspBcCp15VA. The first eight names recur in TbasesCp13, so only the owning part, basesCp
// or basesCp13, tells two equal names apart.
struct TbasesCp {
  double vrBcCp00 = 0, vrBcCp15 = 0, vrBcCp20 = 0, vrBcCp25 = 0, vrSuspBcCp00 = 0, vrSuspBcCp15 = 0,
         vrSuspBcCp20 = 0, vrSuspBcCp25 = 0, vrBcCp00VA = 0, vrBcCp15VA = 0, vrBcCp20VA = 0, vrBcCp25VA = 0,
         vrSuspBcCp00VA = 0, vrSuspBcCp15VA = 0, vrSuspBcCp20VA = 0, vrSuspBcCp25VA = 0, vrDescSest = 0,
         vrCalcSest = 0, vrDescSenat = 0, vrCalcSenat = 0, vrSalFam = 0, vrSalMat = 0;
};

struct TbasesCp13 {
  double vrBcCp00 = 0, vrBcCp15 = 0, vrBcCp20 = 0, vrBcCp25 = 0, vrSuspBcCp00 = 0, vrSuspBcCp15 = 0,
         vrSuspBcCp20 = 0, vrSuspBcCp25 = 0;
};

struct TbasesRemunCollectionItem {
  int indIncid = 0;
  int codCateg = 0;
  TbasesCp basesCp;
  TbasesCp13 basesCp13;
};
using TbasesRemunCollection = TListaeSocial<TbasesRemunCollectionItem>;

// The members are not in rising order: 25 comes first, then 15, 00, 20 and 13. Set them by name,
// since a positional {1, 2} would put 1 in vrBcCp25 and 2 in vrBcCp15.
struct TbasesAvNport {
  double vrBcCp25 = 0, vrBcCp15 = 0, vrBcCp00 = 0, vrBcCp20 = 0, vrBcCp13 = 0, vrDescCP = 0;
};

struct TinfoSubstPatrOpPortCollectionItem {
  std::string cnpjOpPortuario;
};
using TinfoSubstPatrOpPortCollection = TListaeSocial<TinfoSubstPatrOpPortCollectionItem>;

// An allocation that has no port operator or contractor still carries dadosOpPort and
// infoEmprParcial with their starting values. Test their contents, such as an empty
// cnpjOpPortuario, rather than their existence.
struct TideLotacaoCollectionItem {
  int fpas = 0;
  std::string codLotacao;
  // Kept as text, so leading zeros survive: "0015" stays "0015", while the int fpas above would
  // hold just 15.
  std::string codTercs;
  std::string codTercsSusp;
  TinfoTercSuspCollection infoTercSusp;
  TInfoEmprParcial infoEmprParcial;
  TdadosOpPort dadosOpPort;
  TbasesRemunCollection basesRemun;
  TbasesAvNport basesAvNPort;
  TinfoSubstPatrOpPortCollection infoSubstPatrOpPort;
};
using TideLotacaoCollection = TListaeSocial<TideLotacaoCollectionItem>;

struct TbasesAquisCollectionItem {
  double vrSenarCalc = 0, vrCPNRet = 0, vrRatDescPR = 0, vrRatCalcPR = 0, vrCPDescPR = 0, vrSenarDesc = 0,
         vrSenarNRet = 0, vrCPCalcPR = 0, vrRatNRet = 0, vlrAquis = 0;
  int indAquis = 0;
};
using TbasesAquisCollection = TListaeSocial<TbasesAquisCollectionItem>;

struct TbasesComercCollectionItem {
  double vrCPSusp = 0, vrRatSusp = 0, vrSenarSusp = 0, vrBcComPr = 0;
  int indComerc = 0;
};
using TbasesComercCollection = TListaeSocial<TbasesComercCollectionItem>;

struct TinfoCREstabCollectionItem {
  double vrSuspCR = 0;
  double vrCR = 0;
  std::string tpCR;
};
using TinfoCREstabCollection = TListaeSocial<TinfoCREstabCollectionItem>;

struct TbasesPisPasep {
  double vrBcPisPasep = 0;
  double vrBcPisPasepSusp = 0;
};

// The acquisition, commercialisation and revenue-code lists hang on the establishment, beside
// ideLotacao, so their values cannot be traced to a single allocation.
struct TideEstabCollectionItem {
  std::string nrInsc;
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  TInfoEstab infoEstab;
  TideLotacaoCollection ideLotacao;
  TbasesAquisCollection basesAquis;
  TbasesComercCollection basesComerc;
  TinfoCREstabCollection infoCREstab;
  TbasesPisPasep basesPisPasep;
};
using TideEstabCollection = TListaeSocial<TideEstabCollectionItem>;

// Same shape as TinfoCREstabCollectionItem, but held once for the whole event instead of per
// establishment. The suspended amount is vrCRSusp here and vrSuspCR there, which matters when code
// is carried from one to the other.
struct TInfoCRContribCollectionItem {
  std::string tpCR;
  double vrCR = 0;
  double vrCRSusp = 0;
};
using TInfoCRContribCollection = TListaeSocial<TInfoCRContribCollectionItem>;

struct TInfoCS {
  std::string nrRecArqBase;
  int indExistInfo = 0;
  TInfoCPSeg infoCPSeg;
  TInfoContrib infoContrib;
  TideEstabCollection ideEstab;
  TInfoCRContribCollection infoCRContrib;
};

class TEvtCS : public TEventoTotalizador {
 public:
  TInfoCS infoCS;

 protected:
  // The view points at a string literal, which lives as long as the program, so callers may keep
  // it.
  std::string_view TagEvento() const override { return "evtCS"; }
  void LerIdeEvento(TLeitor& L) override;
  void LerGrupos(TLeitor& L) override;
};

// Both EvtCS() overloads return a reference to the model, so a change made through the non-const
// one alters the model itself and not a copy.
class TS5011 : public TTotalizadorDe<TEvtCS, TTipoEvento::teS5011> {
 public:
  TEvtCS& EvtCS() { return Modelo(); }
  const TEvtCS& EvtCS() const { return Modelo(); }
};

}  // namespace vero::documents::esocial::s5011
