#pragma once
// The benefits an own regime paid to one beneficiary for one period:
// statements of values per benefit, each with the pay items of the period
// per establishment and those of earlier periods per reference period.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModeloFolha.h"

namespace vero::documents::esocial::s1207 {

struct TIdeBenef {
  std::string cpfBenef;
};

// The pay items hang from the establishment itself.
struct TIdeEstabCollectionItem {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  TRubricaCollection itensRemun;
};
using TIdeEstabCollection = TListaeSocial<TIdeEstabCollectionItem>;

struct TInfoPerApur {
  TIdeEstabCollection ideEstab;
};

struct TIdePeriodoCollectionItem {
  // YYYY-MM
  std::string perRef;
  TIdeEstabCollection ideEstab;
};
using TIdePeriodoCollection = TListaeSocial<TIdePeriodoCollectionItem>;

struct TInfoPerAnt {
  TIdePeriodoCollection idePeriodo;
};

struct TDMDevCollectionItem {
  std::string ideDmDev;
  std::string nrBeneficio;
  VERO_ESOCIAL_PARTE(TInfoPerApur, infoPerApur)
  VERO_ESOCIAL_PARTE(TInfoPerAnt, infoPerAnt)
  tpSimNaoFacultativo indRRA = tpSimNaoFacultativo::snfNada;
  VERO_ESOCIAL_PARTE(TInfoRRA, infoRRA)
};
using TDMDevCollection = TListaeSocial<TDMDevCollectionItem>;

class TEvtBenPrRP : public TeSocialEventoUnidade<TIdeEvento3> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeBenef ideBenef;
  TDMDevCollection dmDev;

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtBenPrRP", .LeOrgaoPublico = true}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  void GerarIdeBenef(TGruposeSocial &AGrupos);
  void GerarDmDev(TGruposeSocial &AGrupos);
  void GerarInfoPerApur(TGruposeSocial &AGrupos, const TInfoPerApur &AInfo);
  void GerarInfoPerAnt(TGruposeSocial &AGrupos, const TInfoPerAnt &AInfo);
  void GerarIdePeriodo(TGruposeSocial &AGrupos, const TIdePeriodoCollection &AList);
  // Both places of the establishments.
  void GerarIdeEstab(TGruposeSocial &AGrupos, const TIdeEstabCollection &AList);

  void LerDmDevIni(const vero::rtl::TCustomIniFile &AIni);
};

class TS1207CollectionItem : public TeSocialItemUnidade<TEvtBenPrRP, TTipoEvento::teS1207> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtBenPrRP &EvtBenPrRP() { return EventoTipado(); }
};

class TS1207Collection : public TeSocialColecaoUnidade<TS1207CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1207
