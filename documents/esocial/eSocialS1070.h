/*
 * Models one process and adapts it to the shared table-event base class. TDadosProc sits between
 * the entry and its nested parts: the court data and the suspension list hang from it, so they are
 * reached through dadosProc. The base calls the protected overrides, and GerarDados leads to
 * GerarDadosProc, which in turn calls the writers of the nested groups.
 */
#pragma once
// The employer's administrative and judicial processes: for each, by type,
// number and validity, who filed it, its subject, the court of a judicial
// one and the suspensions it grants.

#include <string>

#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1070 {

// Holds its own start and end of validity instead of inheriting TIdePeriodo, so the field table
// must name them itself.
struct TIdeProcesso {
  tpTpProc tpProc = tpTpProc::tpAdministrativo;
  std::string nrProc;
  std::string iniValid;
  std::string fimValid;
};

struct TDadosProcJud {
  std::string ufVara;
  // Zero stands until a city is set; it is written as "0", shorter than the seven characters of a
  // real code.
  int codMunic = 0;
  std::string idVara;
};

struct TInfoSuspCollectionItem {
  std::string codSusp;
  tpIndSusp indSusp = tpIndSusp::isu01;
  TDateTime dtDecisao = 0;
  tpSimNao indDeposito = tpSimNao::tpSim;
};
using TInfoSuspCollection = TListaeSocial<TInfoSuspCollectionItem>;

// Both parts may be absent, and the writers test for that with the Inst methods before they use
// the getters.
class TDadosProc {
 public:
  tpIndAutoria indAutoria = tpIndAutoria::iauPropria;
  tpIndMatProc indMatProc = tpIndMatProc::imp1;
  std::string observacao;
  VERO_ESOCIAL_PARTE(TDadosProcJud, dadosProcJud)
  VERO_ESOCIAL_PARTE(TInfoSuspCollection, infoSusp)
};

class TInfoProcesso {
 public:
  TIdeProcesso ideProcesso;
  VERO_ESOCIAL_PARTE(TDadosProc, dadosProc)
  VERO_ESOCIAL_PARTE(TIdePeriodo, novaValidade)
};

class TEvtTabProcesso : public TeSocialEventoTabela {
 public:
  using TeSocialEventoTabela::TeSocialEventoTabela;

  TInfoProcesso infoProcesso;

  void GerarIdeProcesso(TGruposeSocial& AGrupos);
  void GerarDadosProc(TGruposeSocial& AGrupos);
  // Both this and GerarInfoSusp write groups that belong inside dadosProc, so they are meant to
  // run from GerarDadosProc.
  void GerarDadosProcJud(TGruposeSocial& AGrupos);
  void GerarInfoSusp(TGruposeSocial& AGrupos);

 protected:
  // The third value is true here, while S1060 and S1080 pass false to send the new validity
  // whenever it exists, even without a start.
  TQuadroTabela Quadro() const override { return {"evtTabProcesso", "infoProcesso", true}; }
  void GerarIdentificacao(TGruposeSocial& AGrupos) override { GerarIdeProcesso(AGrupos); }
  void GerarDados(TGruposeSocial& AGrupos) override { GerarDadosProc(AGrupos); }
  const TIdePeriodo* NovaValidadeExistente() const override { return NovaValidadeDe(infoProcesso); }
  TIdePeriodo& NovaValidadeCriada() override { return infoProcesso.novaValidade(); }
  void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TS1070CollectionItem {
 public:
  explicit TS1070CollectionItem(vero::rtl::TComponent* AOwner) : fEvento(AOwner) {}
  TTipoEvento TipoEvento = TTipoEvento::teS1070;
  TEvtTabProcesso& EvtTabProcesso() { return fEvento; }
  TeSocialEvento& Evento() { return fEvento; }

 private:
  TEvtTabProcesso fEvento;
};

class TS1070Collection : public TeSocialLista<TS1070CollectionItem> {
 public:
  using TeSocialLista::TeSocialLista;
  TS1070CollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

}  // namespace vero::documents::esocial::s1070
