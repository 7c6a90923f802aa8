#pragma once
// The work accident report: when and how the accident happened, where, the
// injured parts, the causing agent, the medical certificate and the report
// it follows up. The only event of its kind read back from XML.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s2210 {

class TideLocalAcid : public TInscricao {};

class TLocalAcidente {
 public:
  tpTpLocal tpLocal = tpTpLocal::tlEstabEmpregadorBrasil;
  std::string dscLocal;
  // Read from the INI only; the layout has no place for it.
  std::string codAmb;
  std::string tpLograd, dscLograd, nrLograd, complemento, bairro, cep;
  int codMunic = 0;
  std::string uf, pais, codPostal;
  TideLocalAcid ideLocalAcid;
};

class TParteAtingidaItem {
 public:
  int codParteAting = 0;
  tpLateralidade lateralidade = tpLateralidade::latNaoAplicavel;
};
using TParteAtingidaCollection = TListaeSocial<TParteAtingidaItem>;

class TAgenteCausadorItem {
 public:
  int codAgntCausador = 0;
};
using TAgenteCausadorCollection = TListaeSocial<TAgenteCausadorItem>;

class TAtestado {
 public:
  // Read from the INI only.
  std::string codCNES;
  TDateTime dtAtendimento = 0;
  std::string hrAtendimento;
  tpSimNao indInternacao = tpSimNao::tpSim;
  int durTrat = 0;
  tpSimNao indAfast = tpSimNao::tpSim;
  int dscLesao = 0;
  std::string dscCompLesao, diagProvavel, codCID, observacao;
  TEmitente emitente;
};

class TCatOrigem {
 public:
  std::string nrRecCatOrig;
};

class TCat {
 public:
  TDateTime dtAcid = 0;
  std::string tpAcid;
  std::string hrAcid;
  std::string hrsTrabAntesAcid;
  tpTpCat tpCat = tpTpCat::tcatInicial;
  tpSimNao indCatObito = tpSimNao::tpSim;
  TDateTime dtObito = 0;
  tpSimNao indComunPolicia = tpSimNao::tpSim;
  int codSitGeradora = 0;
  tpIniciatCAT iniciatCAT = tpIniciatCAT::icatEmpregador;
  std::string obsCAT;
  TDateTime ultDiaTrab = 0;
  tpSimNao houveAfast = tpSimNao::tpSim;
  TLocalAcidente localAcidente;
  TParteAtingidaCollection parteAtingida;
  TAgenteCausadorCollection agenteCausador;
  TAtestado atestado;
  TCatOrigem catOrigem;
};

class TEvtCAT : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeVinculo ideVinculo;
  TCat cat;

  bool LerXML() override;

  void GerarCAT(TGruposeSocial &AGrupos);
  void GerarLocalAcidente(TGruposeSocial &AGrupos);
  void GerarIdeLocalAcid(TGruposeSocial &AGrupos);
  void GerarParteAtingida(TGruposeSocial &AGrupos);
  void GerarAgenteCausador(TGruposeSocial &AGrupos);
  void GerarAtestado(TGruposeSocial &AGrupos);
  void GerarCatOrigem(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtCAT"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  // The last day worked and the leave exist from a date that depends on
  // the environment.
  bool TemUltimoDia() const;
};

class TS2210CollectionItem : public TeSocialItemUnidade<TEvtCAT, TTipoEvento::teS2210> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtCAT &EvtCAT() { return EventoTipado(); }
};

class TS2210Collection : public TeSocialColecaoUnidade<TS2210CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2210
