#pragma once
// The end of the work of a worker without an employment bond: the end
// date and reason, alimony for the categories that have it, the final pay
// statements with their establishments and pay items, court processes,
// multiple employment, a new CPF, a quarantine and pay after the end.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloFolha.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial::s2399 {

class TDmDevCollectionItem {
 public:
  std::string ideDmDev;
  TideEstabLotCollection ideEstabLot;
  tpSimNaoFacultativo indRRA = tpSimNaoFacultativo::snfNada;
  std::string notAFT;
  VERO_ESOCIAL_PARTE(TInfoRRA, infoRRA)
};

class TDmDevCollection : public TListaeSocial<TDmDevCollectionItem> {
 public:
  TDmDevCollectionItem &GetItem(int AIndex) { return Items(AIndex); }
};

class TVerbasRescS2399 : public TVerbasResc {
 public:
  TDmDevCollection dmDev;
};

class TRemunAposTerm {
 public:
  tpIndRemun indRemun = tpIndRemun::irm0;
  vero::rtl::TDateTime dtFimRemun = 0;
};

class TinfoTSVTermino {
 public:
  vero::rtl::TDateTime dtTerm = 0;
  std::string mtvDesligTSV;
  TVerbasRescS2399 verbasResc;
  TQuarentena quarentena;
  tpPensaoAlim pensAlim = tpPensaoAlim::paNaoExistePensaoAlimenticia;
  double percAliment = 0;
  double vrAlim = 0;
  TMudancaCPF3 mudancaCPF;
  std::string nrProcTrab;
  TRemunAposTerm remunAposTerm;
};

class TEvtTSVTermino : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TideTrabSemVinc ideTrabSemVinculo;
  TinfoTSVTermino infoTSVTermino;

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtTSVTermino", .PermiteIndGuia = true}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  void GerarInfoTSVTermino(TGruposeSocial &AGrupos);
  void GerarVerbasResc(TGruposeSocial &AGrupos);
  void LerDmDevIni(const vero::rtl::TCustomIniFile &AIni);
};

class TS2399CollectionItem : public TeSocialItemUnidade<TEvtTSVTermino, TTipoEvento::teS2399> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtTSVTermino &EvtTSVTermino() { return EventoTipado(); }
};

class TS2399Collection : public TeSocialColecaoUnidade<TS2399CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2399
