/*
 * Models one pay item and the event that carries it. TInfoRubrica joins the identification, the
 * data and an optional new validity, and TEvtTabRubrica exposes them to the table-event base
 * through its protected overrides. The public Gerar methods write the separate groups, with
 * GerarDadosRubrica calling the process writers, while LerXML fills the same model from an
 * existing event. Several defaults decide whether a field is written at all, so changing one
 * changes the XML of items that never set it.
 */
#pragma once
// The employer's pay items: for each item, by code, table and validity,
// its nature, type and how it enters the contribution, income-tax, FGTS,
// own-regime and PIS/PASEP bases, with the processes suspending them. The
// only table event read back from its XML.

#include <string>

#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloFolha.h"

namespace vero::documents::esocial::s1010 {

struct TIdeRubrica {
  std::string codRubr;
  std::string ideTabRubr;
  std::string iniValid;
  std::string fimValid;
};

// Extends the common process with its type and the reach of the decision, so it needs its own
// field table instead of the shared process writer.
struct TIdeProcessoCPCollectionItem : TProcesso {
  tpTpProc tpProc = tpTpProc::tpAdministrativo;
  tpExtDecisao extDecisao = tpExtDecisao::edContribPatronais;
};
using TIdeProcessoCPCollection = TListaeSocial<TIdeProcessoCPCollectionItem>;

using TProcessoCollection = TListaeSocial<TProcesso>;
// Adds nothing to the list, but gives income tax a type of its own. Both this and the FGTS list
// still convert to TProcessoCollection, which is what GerarListaProcessos accepts.
class TIdeProcessoIRRFCollection : public TProcessoCollection {};
class TIdeProcessoFGTSCollection : public TProcessoCollection {};

// Not derived from TProcesso, though the two fields have the same names; a list of these cannot be
// passed to GerarListaProcessos and has its own writer.
struct TIdeProcessoPisPasepCollectionItem {
  std::string nrProc;
  std::string codSusp;
};
using TIdeProcessoPisPasepCollection = TListaeSocial<TIdeProcessoPisPasepCollectionItem>;

class TDadosRubrica {
 public:
  std::string dscRubr;
  int natRubr = 0;
  tpTpRubr tpRubr = tpTpRubr::trVencimento;
  tpCodIncCP codIncCP = tpCodIncCP::cicNaoeBasedeCalculo;
  tpCodIncIRRF codIncIRRF = tpCodIncIRRF::ciiNaoeBasedeCalculo;
  tpCodIncFGTS codIncFGTS = tpCodIncFGTS::cdfNaoeBasedeCalculo;
  // Unset by default, and GerarDadosRubrica then omits the tag. tetoRemun follows the same rule
  // with snfNada.
  tpCodIncCPRP codIncCPRP = tpCodIncCPRP::cicpNenhum;
  // Unlike codIncCPRP, this default is a real code and not the unset value, so an untouched item
  // still passes the value test and the tag goes out from veS01_03_00 on.
  tpCodIncPISPASEP codIncPisPasep = tpCodIncPISPASEP::ciPISPASEPNaoeBasedeCalculodo;
  tpSimNaoFacultativo tetoRemun = tpSimNaoFacultativo::snfNada;
  std::string observacao;
  VERO_ESOCIAL_PARTE(TIdeProcessoCPCollection, ideProcessoCP)
  VERO_ESOCIAL_PARTE(TIdeProcessoIRRFCollection, ideProcessoIRRF)
  VERO_ESOCIAL_PARTE(TIdeProcessoFGTSCollection, ideProcessoFGTS)
  VERO_ESOCIAL_PARTE(TIdeProcessoPisPasepCollection, ideProcessoPisPasep)
};

class TInfoRubrica {
 public:
  TIdeRubrica ideRubrica;
  VERO_ESOCIAL_PARTE(TDadosRubrica, dadosRubrica)
  VERO_ESOCIAL_PARTE(TIdePeriodo, novaValidade)
};

class TEvtTabRubrica : public TeSocialEventoTabela {
 public:
  using TeSocialEventoTabela::TeSocialEventoTabela;

  TInfoRubrica infoRubrica;

  // The model from the event's XML: identification, the item and its data;
  // the process lists are not read.
  bool LerXML() override;

  void GerarIdeRubrica(TGruposeSocial& AGrupos);
  void GerarDadosRubrica(TGruposeSocial& AGrupos);
  void GerarIdeProcessoCP(TGruposeSocial& AGrupos);
  void GerarListaProcessos(TGruposeSocial& AGrupos, std::string_view AGrupo, const TProcessoCollection& ALista);
  void GerarIdeProcessoPisPasep(TGruposeSocial& AGrupos);

 protected:
  // LerXML opens the same two names as literals at levels 1 and 2; renaming either here requires
  // the same change there, or written events are no longer read back.
  TQuadroTabela Quadro() const override { return {"evtTabRubrica", "infoRubrica", true}; }
  void GerarIdentificacao(TGruposeSocial& AGrupos) override { GerarIdeRubrica(AGrupos); }
  void GerarDados(TGruposeSocial& AGrupos) override { GerarDadosRubrica(AGrupos); }
  const TIdePeriodo* NovaValidadeExistente() const override { return NovaValidadeDe(infoRubrica); }
  TIdePeriodo& NovaValidadeCriada() override { return infoRubrica.novaValidade(); }
  void LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TS1010CollectionItem {
 public:
  explicit TS1010CollectionItem(vero::rtl::TComponent* AOwner) : fEvento(AOwner) {}
  TTipoEvento TipoEvento = TTipoEvento::teS1010;
  TEvtTabRubrica& EvtTabRubrica() { return fEvento; }
  TeSocialEvento& Evento() { return fEvento; }

 private:
  TEvtTabRubrica fEvento;
};

class TS1010Collection : public TeSocialLista<TS1010CollectionItem> {
 public:
  using TeSocialLista::TeSocialLista;
  TS1010CollectionItem& GetItem(int AIndex) { return Items(AIndex); }
};

}  // namespace vero::documents::esocial::s1010
