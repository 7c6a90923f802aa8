#pragma once
// The employer's own registration for a validity period: its tax
// classification, the indicators its contributions depend on, exemption
// certificate and international-organisation data.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1000 {

struct TDadosIsencao {
  std::string ideMinLei;
  std::string nrCertif;
  TDateTime dtEmisCertif = 0;
  TDateTime dtVencCertif = 0;
  std::string nrProtRenov;
  TDateTime dtProtRenov = 0;
  TDateTime dtDou = 0;
  std::string pagDou;
};

struct TInfoOrgInternacional {
  tpIndAcordoIsenMulta indAcordoIsenMulta = tpIndAcordoIsenMulta::iaimSemAcordo;
};

// Parts of the registration the layout in use leaves empty: kept so the
// model has them, never written or read.
struct TContato {};
struct TInfoEFR {};
struct TInfoEnte {};
struct TInfoOp {
  TInfoEFR infoEFR;
  TInfoEnte infoEnte;
};
struct TSoftwareHouse {};
using TSoftwareHouseCollection = TListaeSocial<TSoftwareHouse>;

class TInfoCadastro {
 public:
  tpClassTrib classTrib = tpClassTrib::ct00;
  tpIndCoop indCoop = tpIndCoop::icNaoCooperativa;
  tpIndConstr indConstr = tpIndConstr::iconNaoConstrutora;
  tpIndDesFolha indDesFolha = tpIndDesFolha::idfNaoAplicavel;
  tpIndOptRegEletron indOptRegEletron = tpIndOptRegEletron::iorNaoOptou;
  tpIndOpcCP indOpcCP = tpIndOpcCP::icpComercializacao;
  tpSimNao indPorte = tpSimNao::tpSim;
  VERO_ESOCIAL_PARTE(TDadosIsencao, dadosIsencao)
  TContato contato;
  TInfoOp infoOp;
  VERO_ESOCIAL_PARTE(TInfoOrgInternacional, infoOrgInternacional)
  TSoftwareHouseCollection softwareHouse;
  std::string cnpjEFR;
  TDateTime dtTrans11096 = 0;
  tpSimNaoFacultativo indTribFolhaPisCofins = tpSimNaoFacultativo::snfNada;
  tpSimNaoFacultativo indTribFolhaPisPasep = tpSimNaoFacultativo::snfNada;
  tpSimNaoFacultativo indPertIRRF = tpSimNaoFacultativo::snfNada;
};

class TInfoEmpregador {
 public:
  TIdePeriodo idePeriodo;
  VERO_ESOCIAL_PARTE(TInfoCadastro, infoCadastro)
  VERO_ESOCIAL_PARTE(TIdePeriodo, novaValidade)
};

class TevtInfoEmpregador : public TeSocialEventoTabela {
 public:
  using TeSocialEventoTabela::TeSocialEventoTabela;

  TInfoEmpregador infoEmpregador;

  void GerarInfoCadastro(TGruposeSocial& AGrupos);
  void GerarDadosIsencao(TGruposeSocial& AGrupos);
  void GerarInfoOrgInternacional(TGruposeSocial& AGrupos);

 protected:
  TQuadroTabela Quadro() const override { return {"evtInfoEmpregador", "infoEmpregador", true}; }
  void GerarIdentificacao(TGruposeSocial& AGrupos) override;
  void GerarDados(TGruposeSocial& AGrupos) override;
  const TIdePeriodo* NovaValidadeExistente() const override { return NovaValidadeDe(infoEmpregador); }
  TIdePeriodo& NovaValidadeCriada() override { return infoEmpregador.novaValidade(); }
  void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TS1000CollectionItem {
 public:
  explicit TS1000CollectionItem(vero::rtl::TComponent* AOwner) : fEvento(AOwner) {}
  TTipoEvento TipoEvento = TTipoEvento::teS1000;
  TevtInfoEmpregador& EvtInfoEmpregador() { return fEvento; }
  TeSocialEvento& Evento() { return fEvento; }

 private:
  TevtInfoEmpregador fEvento;
};

class TS1000Collection : public TeSocialLista<TS1000CollectionItem> {
 public:
  using TeSocialLista::TeSocialLista;
  TS1000CollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

}  // namespace vero::documents::esocial::s1000
