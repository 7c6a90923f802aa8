/*
 * Holds the data tree of the event and the classes that plug it into the shared event framework. A
 * TEvtContProc owns the process identification and the worker list, and the rest hangs below the
 * workers. Parts declared through the macro have an accessor and an Inst test that the writer
 * consults, while plain fields signal "not given" by zero or empty text. Filling the tree and
 * writing it are separate steps, so code may also set the fields directly before generating.
 */
#pragma once
// Contributions and withholdings arising from one labour process and one
// period of payment, worker by worker. Below ideProc every element carries
// its data as attributes.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloFolha.h"

namespace vero::documents::esocial::s2501 {

struct TIdeProc {
  std::string nrProcTrab;
  std::string perApurPgto;
  // Zero means no sequence number and keeps the field out of the XML.
  int ideSeqProc = 0;
  std::string obs;
};

struct TInfoCRContribCollectionItem {
  std::string tpCR;
  double vrCR = 0;
};
using TInfoCRContribCollection = TListaeSocial<TInfoCRContribCollectionItem>;

struct TCalcTribCollectionItem {
  std::string perRef;
  double vrBcCpMensal = 0;
  double vrBcCp13 = 0;
  // This amount and the next are written only in layouts before S-1.2, though the INI reader fills
  // them for any version.
  double vrRendIRRF = 0;
  double vrRendIRRF13 = 0;
  VERO_ESOCIAL_PARTE(TInfoCRContribCollection, infoCRContrib)
};
using TCalcTribCollection = TListaeSocial<TCalcTribCollectionItem>;

// Held by value inside the income item, so it has no presence test; it counts as filled when one
// of its amounts is positive.
struct TrendIsen0561 {
  double vlrDiarias = 0;
  double vlrAjudaCusto = 0;
  double vlrIndResContrato = 0;
  double vlrAbonoPec = 0;
  double vlrAuxMoradia = 0;
};

// Whether an item is written depends on its content, not on its presence in the list: one with
// none of its tested fields filled is passed over.
struct TinfoIRCollectionItem {
  double vrRendTrib = 0;
  double vrRendTrib13 = 0;
  double vrRendMoleGrave = 0;
  double vrRendMoleGrave13 = 0;
  double vrRendIsen65 = 0;
  double vrRendIsen65Dec = 0;
  double vrJurosMora = 0;
  double vrJurosMora13 = 0;
  double vrRendIsenNTrib = 0;
  std::string descIsenNTrib;
  double vrPrevOficial = 0;
  double vrPrevOficial13 = 0;
  TrendIsen0561 rendIsen0561;
};
using TinfoIRCollection = TListaeSocial<TinfoIRCollectionItem>;

struct TdedDepenCollectionItem {
  // Starts at 0 for items made in code, whereas the INI reader puts 1 when the text is not a
  // number.
  int tpRend = 0;
  std::string cpfDep;
  double vlrDeducao = 0;
};
using TdedDepenCollection = TListaeSocial<TdedDepenCollectionItem>;

struct TpenAlimCollectionItem {
  int tpRend = 0;
  std::string cpfDep;
  double vlrPensao = 0;
};
using TpenAlimCollection = TListaeSocial<TpenAlimCollectionItem>;

struct TbenefPenCollectionItem {
  std::string cpfDep;
  double vlrDepenSusp = 0;
};
using TbenefPenCollection = TListaeSocial<TbenefPenCollectionItem>;

struct TdedSuspCollectionItem {
  tpIndTpDeducaoProcesso indTpDeducao = tpIndTpDeducaoProcesso::itdp1;
  double vlrDedSusp = 0;
  VERO_ESOCIAL_PARTE(TbenefPenCollection, benefPen)
};
using TdedSuspCollection = TListaeSocial<TdedSuspCollectionItem>;

// An item needs one positive amount among the five; without it, the deductions it owns are not
// written either.
struct TinfoValoresCollectionItem {
  tpIndApuracao indApuracao = tpIndApuracao::iapuMensal;
  double vlrNRetido = 0;
  double vlrDepJud = 0;
  double vlrCmpAnoCal = 0;
  double vlrCmpAnoAnt = 0;
  double vlrRendSusp = 0;
  VERO_ESOCIAL_PARTE(TdedSuspCollection, dedSusp)
};
using TinfoValoresCollection = TListaeSocial<TinfoValoresCollectionItem>;

struct TinfoProcRetCollectionItem {
  tpTpProcRet tpProcRet = tpTpProcRet::tprAdministrativo;
  std::string nrProcRet;
  std::string codSusp;
  VERO_ESOCIAL_PARTE(TinfoValoresCollection, infoValores)
};
using TinfoProcRetCollection = TListaeSocial<TinfoProcRetCollectionItem>;

// The five parts are written only from S-1.2 on; in older layouts only the code and its amount go
// out.
struct TInfoCRIRRFCollectionItem {
  std::string tpCR;
  double vrCR = 0;
  double vrCR13 = 0;
  VERO_ESOCIAL_PARTE(TinfoIRCollection, infoIR)
  VERO_ESOCIAL_PARTE(TInfoRRA, infoRRA)
  VERO_ESOCIAL_PARTE(TdedDepenCollection, dedDepen)
  VERO_ESOCIAL_PARTE(TpenAlimCollection, penAlim)
  VERO_ESOCIAL_PARTE(TinfoProcRetCollection, infoProcRet)
};
using TInfoCRIRRFCollection = TListaeSocial<TInfoCRIRRFCollectionItem>;

struct TinfoDepCollectionItem {
  std::string cpfDep;
  // Zero means no birth date, and the attribute is then left out.
  TDateTime dtNascto = 0;
  std::string nome;
  tpSimNaoFacultativo depIRRF = tpSimNaoFacultativo::snfNada;
  // The default is a real type, so an item built in code writes it unless tdepNenhum is set.
  tpTpDep tpDep = tpTpDep::tdep01;
  std::string descrDep;
};
using TinfoDepCollection = TListaeSocial<TinfoDepCollectionItem>;

struct TinfoIRComplem {
  // A date above zero is enough for the writer to emit the element, even with no dependants.
  TDateTime dtLaudo = 0;
  VERO_ESOCIAL_PARTE(TinfoDepCollection, infoDep)
};

struct TIdeTrabCollectionItem {
  std::string cpfTrab;
  VERO_ESOCIAL_PARTE(TCalcTribCollection, calcTrib)
  VERO_ESOCIAL_PARTE(TInfoCRIRRFCollection, infoCRIRRF)
  VERO_ESOCIAL_PARTE(TinfoIRComplem, infoIRComplem)
};
using TIdeTrabCollection = TListaeSocial<TIdeTrabCollectionItem>;

// The base class supplies the common event handling and reaches this event through the three
// overrides below. The private Gerar and Ler methods each cover one branch of the tree and rely on
// their caller having opened the parent element or worked out the section suffix.
class TEvtContProc : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeProc ideProc;
  TIdeTrabCollection ideTrab;

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtContProc"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  void GerarIdeProc(TGruposeSocial &AGrupos);
  void GerarIdeTrab(TGruposeSocial &AGrupos, const TIdeTrabCollectionItem &ATrab);
  void GerarCalcTrib(TGruposeSocial &AGrupos, const TCalcTribCollection &AList);
  void GerarInfoCRIRRF(TGruposeSocial &AGrupos, const TInfoCRIRRFCollection &AList);
  void GerarInfoProcRet(TGruposeSocial &AGrupos, const TinfoProcRetCollection &AList);
  void GerarInfoIRComplem(TGruposeSocial &AGrupos, const TinfoIRComplem &AComplem);
  // AI is the worker's four-digit counter, such as 0001.
  void LerTrabalhadorIni(const vero::rtl::TCustomIniFile &AIni, const std::string &AI, TIdeTrabCollectionItem &ATrab);
  // AIJ is the worker's counter followed by the two digits of the tax code, such as 000101; a
  // different width would point to other sections.
  void LerInfoCRIRRFIni(const vero::rtl::TCustomIniFile &AIni, const std::string &AIJ, TInfoCRIRRFCollectionItem &AIr);
};

// Ties the event class to its type code, so the collection below creates and handles items of this
// event.
class TS2501CollectionItem : public TeSocialItemUnidade<TEvtContProc, TTipoEvento::teS2501> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtContProc &EvtContProc() { return EventoTipado(); }
};

class TS2501Collection : public TeSocialColecaoUnidade<TS2501CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2501
