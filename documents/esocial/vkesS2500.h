#pragma once
// A labour process for one worker: the process and its court or
// conciliation data, the worker and, per contract the process concerns,
// the contract data, its remuneration, category changes, incorporated
// contracts and the values and calculation bases per reference period.
// The employer group carries the person responsible, so the event writes
// its own employer instead of the frame's.

#include <string>

#include "documents/esocial/eSocialEventoBase.h"
#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloFolha.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial::s2500 {

struct TIdeResp {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  TDateTime dtAdmRespDir = 0;
  std::string matRespDir;
};

struct TIdeEmpregadorS2500 : TInscricao {
  VERO_ESOCIAL_PARTE(TIdeResp, ideResp)
};

struct TInfoProcJud {
  TDateTime dtSent = 0;
  std::string ufVara;
  int codMunic = 0;
  int idVara = 0;
  double infoPatPrec = 0;
};

struct TInfoCCP {
  TDateTime dtCCP = 0;
  tpTpCCP tpCCP = tpTpCCP::tccpEmpresa;
  std::string cnpjCCP;
};

struct TDadosCompl {
  VERO_ESOCIAL_PARTE(TInfoProcJud, infoProcJud)
  VERO_ESOCIAL_PARTE(TInfoCCP, infoCCP)
};

struct TInfoProcesso {
  tpOrigem origem = tpOrigem::orProcessoJudicial;
  std::string nrProcTrab;
  std::string obsProcTrab;
  TDadosCompl dadosCompl;
};

struct TDependenteCollectionItemS2500 {
  std::string cpfDep;
  tpTpDep tpDep = tpTpDep::tdep01;
  std::string descDep;
};
using TDependenteCollectionS2500 = TListaeSocial<TDependenteCollectionItemS2500>;

// Declares its own salary fields after dtRemun; the inherited ones are
// never read nor written here.
struct TRemuneracaoCollectionItem : TRemuneracao {
  TDateTime dtRemun = 0;
  double vrSalFx = 0;
  tpUndSalFixo undSalFixo = tpUndSalFixo::usfPorHora;
  std::string dscSalVar;
};
using TRemuneracaoCollection = TListaeSocial<TRemuneracaoCollectionItem>;

struct TInfoDeslig {
  TDateTime dtDeslig = 0;
  std::string mtvDeslig;
  TDateTime dtProjFimAPI = 0;
  tpPensAlimProcesso pensAlim = tpPensAlimProcesso::papNaoExiste;
  double percAliment = 0;
  double vrAlim = 0;
};

struct TInfoVinc {
  tpTpRegTrab tpRegTrab = tpTpRegTrab::trtNenhum;
  tpTpRegPrev tpRegPrev = tpTpRegPrev::rpNenhum;
  TDateTime dtAdm = 0;
  // Starts at "0"; the last value (not given) leaves the field out.
  tpTmpParc tmpParc = tpTmpParc::tmpNaoParcial;
  VERO_ESOCIAL_PARTE(TDuracao, duracao)
  VERO_ESOCIAL_PARTE(TObservacoesCollection, observacoes)
  VERO_ESOCIAL_PARTE(TSucessaoVinc, sucessaoVinc)
  VERO_ESOCIAL_PARTE(TInfoDeslig, infoDeslig)
};

struct TInfoTerm {
  TDateTime dtTerm = 0;
  std::string mtvDesligTSV;
};

struct TInfoCompl {
  std::string codCBO;
  tpNatAtividade natAtividade = tpNatAtividade::navNaoInformada;
  VERO_ESOCIAL_PARTE(TRemuneracaoCollection, remuneracao)
  VERO_ESOCIAL_PARTE(TInfoVinc, infoVinc)
  VERO_ESOCIAL_PARTE(TInfoTerm, infoTerm)
};

struct TMudCategAtivCollectionItem {
  int codCateg = 0;
  tpNatAtividade natAtividade = tpNatAtividade::navNaoInformada;
  TDateTime dtMudCategAtiv = 0;
};
using TMudCategAtivCollection = TListaeSocial<TMudCategAtivCollectionItem>;

struct TUnicContrCollectionItem {
  std::string matUnic;
  int codCateg = 0;
  TDateTime dtInicio = 0;
};
using TUnicContrCollection = TListaeSocial<TUnicContrCollectionItem>;

struct TAbonoCollectionItem {
  std::string anoBase;
};
using TAbonoCollection = TListaeSocial<TAbonoCollectionItem>;

struct TBaseCalculo {
  double vrBcCpMensal = 0;
  double vrBcCp13 = 0;
  double vrBcFgts = 0;
  double vrBcFgts13 = 0;
  VERO_ESOCIAL_PARTE(TInfoAgNocivo, infoAgNocivo)
};

// The first three serve the layouts up to S-1.1, the last three the later.
struct TInfoFGTS {
  double vrBcFgtsGuia = 0;
  double vrBcFgts13Guia = 0;
  tpSimNao pagDireto = tpSimNao::tpSim;
  double vrBcFGTSProcTrab = 0;
  double vrBcFGTSSefip = 0;
  double vrBcFGTSDecAnt = 0;
};

struct TBaseMudCateg {
  int codCateg = 0;
  double vrBcCPrev = 0;
};

struct TIdePeriodoCollectionItem {
  std::string perRef;
  TBaseCalculo baseCalculo;
  VERO_ESOCIAL_PARTE(TInfoFGTS, infoFGTS)
  VERO_ESOCIAL_PARTE(TBaseMudCateg, baseMudCateg)
  VERO_ESOCIAL_PARTE(TinfoIntermCollection, infoInterm)
};
using TIdePeriodoCollection = TListaeSocial<TIdePeriodoCollectionItem>;

// repercProc, the five amounts and pagDiretoResc serve the layouts up to
// S-1.1; indReperc, indenSD and indenAbono the later ones.
struct TInfoVlr {
  std::string compIni;
  std::string compFim;
  tpRepercProc repercProc = tpRepercProc::rpr1;
  double vrRemun = 0;
  double vrAPI = 0;
  double vr13API = 0;
  double vrInden = 0;
  double vrBaseIndenFGTS = 0;
  tpSimNaoFacultativo pagDiretoResc = tpSimNaoFacultativo::snfNada;
  tpIndReperc indReperc = tpIndReperc::irp1;
  tpSimFacultativo indenSD = tpSimFacultativo::sfNada;
  tpSimFacultativo indenAbono = tpSimFacultativo::sfNada;
  VERO_ESOCIAL_PARTE(TAbonoCollection, abono)
  VERO_ESOCIAL_PARTE(TIdePeriodoCollection, idePeriodo)
};

struct TIdeEstab {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  TInfoVlr infoVlr;
};

struct TInfoContrCollectionItem {
  tpTpContrProcesso tpContr = tpTpContrProcesso::tcp1;
  tpSimNao indContr = tpSimNao::tpSim;
  TDateTime dtAdmOrig = 0;
  tpSimNaoFacultativo indReint = tpSimNaoFacultativo::snfNada;
  tpSimNao indCateg = tpSimNao::tpSim;
  tpSimNao indNatAtiv = tpSimNao::tpSim;
  tpSimNao indMotDeslig = tpSimNao::tpSim;
  tpSimNaoFacultativo indUnic = tpSimNaoFacultativo::snfNada;
  std::string matricula;
  int codCateg = 0;
  TDateTime dtInicio = 0;
  VERO_ESOCIAL_PARTE(TInfoCompl, infoCompl)
  VERO_ESOCIAL_PARTE(TMudCategAtivCollection, mudCategAtiv)
  VERO_ESOCIAL_PARTE(TUnicContrCollection, unicContr)
 public:
  TIdeEstab ideEstab;
};
using TInfoContrCollection = TListaeSocial<TInfoContrCollectionItem>;

struct TIdeTrab {
  std::string cpfTrab;
  std::string nmTrab;
  TDateTime dtNascto = 0;
  int ideSeqTrab = 0;
  VERO_ESOCIAL_PARTE(TDependenteCollectionS2500, dependente)
  VERO_ESOCIAL_PARTE(TInfoContrCollection, infoContr)
};

class TEvtProcTrab : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIdeEvento2 ideEvento;
  TIdeEmpregadorS2500 ideEmpregador;
  TIdeTrab ideTrab;
  TInfoProcesso infoProcesso;

  bool GerarXML() override;
  // An INI text or the name of an INI file: fills the event, generates it
  // and stores the XML signed and validated.
  bool LerArqIni(const std::string &AIniString) override;

 protected:
  // The sections after the frame's, read into the model alone.
  void LerIni(const vero::rtl::TCustomIniFile &AIni);

 private:
  void GerarIdeEmpregador(TGruposeSocial &AGrupos);
  void GerarInfoProcesso(TGruposeSocial &AGrupos);
  void GerarIdeTrab(TGruposeSocial &AGrupos);
  void GerarInfoContr(TGruposeSocial &AGrupos, TInfoContrCollectionItem &AContr);
  void GerarInfoCompl(TGruposeSocial &AGrupos, TInfoCompl &AInfo);
  void GerarInfoVinc(TGruposeSocial &AGrupos, TInfoVinc &AInfo);
  void GerarIdeEstab(TGruposeSocial &AGrupos, const TIdeEstab &AEstab);
  void GerarIdePeriodo(TGruposeSocial &AGrupos, const TIdePeriodoCollection &AList);
  void LerContratoIni(const vero::rtl::TCustomIniFile &AIni, const std::string &ANN, TInfoContrCollectionItem &AContr);
};

class TS2500CollectionItem : public TeSocialItemUnidade<TEvtProcTrab, TTipoEvento::teS2500> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtProcTrab &EvtProcTrab() { return EventoTipado(); }
};

class TS2500Collection : public TeSocialColecaoUnidade<TS2500CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2500
