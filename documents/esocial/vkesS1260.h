#pragma once
// The sale of rural production of one establishment in one period: per
// kind of sale its total, the acquirers with their invoices, and the
// processes that suspend the contributions.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModeloFolha.h"

namespace vero::documents::esocial::s1260 {

struct TIdeAdquirItem {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  double vrComerc = 0;
  // Made by the first invoice: an acquirer without one writes no nfs.
  VERO_ESOCIAL_PARTE(TNfsColecao, nfs)
};
using TIdeAdquirColecao = TListaeSocial<TIdeAdquirItem>;

// The process items keep the process number in nrProc.
struct TTpComercItem {
  tpIndComerc indComerc = tpIndComerc::icm2;
  double vrTotCom = 0;
  TIdeAdquirColecao ideAdquir;
  TInfoProcJudCollection infoProcJud;
};
using TTpComercColecao = TListaeSocial<TTpComercItem>;

struct TIdeEstabel {
  std::string nrInscEstabRural;
  TTpComercColecao tpComerc;
};

struct TInfoComProd {
  TIdeEstabel ideEstabel;
};

class TEvtComProd : public TeSocialEventoUnidade<TIdeEvento3> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TInfoComProd infoComProd;

  void GerarInfoComProd(TGruposeSocial &AGrupos);
  void GerarTpComerc(TGruposeSocial &AGrupos, const TTpComercColecao &AList);
  void GerarIdeAdquir(TGruposeSocial &AGrupos, const TIdeAdquirColecao &AList);
  void GerarNfs(TGruposeSocial &AGrupos, const TNfsColecao &AList);
  void GerarInfoProcJud(TGruposeSocial &AGrupos, const TInfoProcJudCollection &AList);

 protected:
  // indApuracao is held and read, never written: the layout is monthly.
  TQuadroUnidade Quadro() const override {
    return {.Raiz = "evtComProd", .PermiteIndGuia = true, .GeraIndApuracao = false, .LeOrgaoPublico = true};
  }
  void GerarDados(TGruposeSocial &AGrupos) override { GerarInfoComProd(AGrupos); }
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS1260CollectionItem : public TeSocialItemUnidade<TEvtComProd, TTipoEvento::teS1260> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtComProd &EvtComProd() { return EventoTipado(); }
};

class TS1260Collection : public TeSocialColecaoUnidade<TS1260CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1260
