/*
 * Models one entry of the table and plugs it into the shared table-event base class. Quadro names
 * the XML elements, GerarIdentificacao and GerarDados forward to the public writers, and the Ini
 * overrides fill the same model from an INI file. Parts declared with VERO_ESOCIAL_PARTE are
 * reached through getters, while ideCargo is a plain member and so exists in every entry. A
 * collection item holds one event, and the collection hands items out by index.
 */
#pragma once
// The employer's table of positions: per position its name, occupation
// code and, for public-service positions, how it may be accumulated and
// the law that created it.

#include <string>

#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1030 {

struct TLeiCargo {
  std::string nrLei;
  TDateTime dtLei = 0;
};

// A fresh value already holds real codes, for instance dedicExcl starts as yes, so a field left
// alone counts as an answer.
struct TCargoPublico {
  tpAcumCargo acumCargo = tpAcumCargo::acNaoAcumulavel;
  tpContagemEsp contagemEsp = tpContagemEsp::cesp1;
  tpSimNao dedicExcl = tpSimNao::tpSim;
  TLeiCargo leiCargo;
};

class TDadosCargo {
 public:
  std::string nmCargo;
  std::string codCBO;
  VERO_ESOCIAL_PARTE(TCargoPublico, cargoPublico)
};

// Inherits the validity period, so the code and the period together identify the entry.
struct TIdeCargo : TIdePeriodo {
  std::string codCargo;
};

class TInfoCargo {
 public:
  TIdeCargo ideCargo;
  VERO_ESOCIAL_PARTE(TDadosCargo, dadosCargo)
  VERO_ESOCIAL_PARTE(TIdePeriodo, novaValidade)
};

class TEvtTabCargo : public TeSocialEventoTabela {
 public:
  using TeSocialEventoTabela::TeSocialEventoTabela;

  TInfoCargo infoCargo;

  void GerarIdeCargo(TGruposeSocial& AGrupos);
  void GerarDadosCargo(TGruposeSocial& AGrupos);
  void GerarCargoPublico(TGruposeSocial& AGrupos);
  void GerarLeiCargo(TGruposeSocial& AGrupos);

 protected:
  TQuadroTabela Quadro() const override { return {"evtTabCargo", "infoCargo", false}; }
  void GerarIdentificacao(TGruposeSocial& AGrupos) override { GerarIdeCargo(AGrupos); }
  void GerarDados(TGruposeSocial& AGrupos) override { GerarDadosCargo(AGrupos); }
  // Returns a pointer so that an absent new validity can be told apart; NovaValidadeCriada goes
  // through the getter and yields one to fill in.
  const TIdePeriodo* NovaValidadeExistente() const override { return NovaValidadeDe(infoCargo); }
  TIdePeriodo& NovaValidadeCriada() override { return infoCargo.novaValidade(); }
  void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TS1030CollectionItem {
 public:
  explicit TS1030CollectionItem(vero::rtl::TComponent* AOwner) : fEvento(AOwner) {}
  TTipoEvento TipoEvento = TTipoEvento::teS1030;
  TEvtTabCargo& EvtTabCargo() { return fEvento; }
  // The same object as EvtTabCargo returns, seen as the general event; the reference is good only
  // while the item lives.
  TeSocialEvento& Evento() { return fEvento; }

 private:
  TEvtTabCargo fEvento;
};

class TS1030Collection : public TeSocialLista<TS1030CollectionItem> {
 public:
  using TeSocialLista::TeSocialLista;
  TS1030CollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

}  // namespace vero::documents::esocial::s1030
