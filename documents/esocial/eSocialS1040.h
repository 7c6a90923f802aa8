#pragma once
// The employer's table of functions (positions of trust and the like): per
// function its description and occupation code.

#include <string>

#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1040 {

struct TIdeFuncao : TIdePeriodo {
  std::string codFuncao;
};

struct TDadosFuncao {
  std::string dscFuncao;
  std::string codCBO;
};

class TInfoFuncao {
 public:
  TIdeFuncao ideFuncao;
  VERO_ESOCIAL_PARTE(TDadosFuncao, dadosFuncao)
  VERO_ESOCIAL_PARTE(TIdePeriodo, novaValidade)
};

class TEvtTabFuncao : public TeSocialEventoTabela {
 public:
  using TeSocialEventoTabela::TeSocialEventoTabela;

  TInfoFuncao infoFuncao;

  void GerarIdeFuncao(TGruposeSocial& AGrupos);
  void GerarDadosFuncao(TGruposeSocial& AGrupos);

 protected:
  // A failure is raised with the Id in front but without the "ID: " the
  // other events put before it.
  TQuadroTabela Quadro() const override { return {"evtTabFuncao", "infoFuncao", false, false}; }
  void GerarIdentificacao(TGruposeSocial& AGrupos) override { GerarIdeFuncao(AGrupos); }
  void GerarDados(TGruposeSocial& AGrupos) override { GerarDadosFuncao(AGrupos); }
  const TIdePeriodo* NovaValidadeExistente() const override { return NovaValidadeDe(infoFuncao); }
  TIdePeriodo& NovaValidadeCriada() override { return infoFuncao.novaValidade(); }
  void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TS1040CollectionItem {
 public:
  explicit TS1040CollectionItem(vero::rtl::TComponent* AOwner) : fEvento(AOwner) {}
  TTipoEvento TipoEvento = TTipoEvento::teS1040;
  TEvtTabFuncao& EvtTabFuncao() { return fEvento; }
  TeSocialEvento& Evento() { return fEvento; }

 private:
  TEvtTabFuncao fEvento;
};

class TS1040Collection : public TeSocialLista<TS1040CollectionItem> {
 public:
  using TeSocialLista::TeSocialLista;
  TS1040CollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

}  // namespace vero::documents::esocial::s1040
