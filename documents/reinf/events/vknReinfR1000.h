/*
 * Holds the contributor's registration as plain structs and fits it into the generic table event.
 * TevtInfoContri gives its base the event's names, the writing and reading of its data, and access
 * to the new validity period; the base drives the rest. The item and collection classes wrap the
 * event for the component's lists.
 */
#pragma once
// R-1000, the contributor's information (evtInfoContri): the table event
// that opens, changes or closes the contributor's registration for a
// validity period.

#include <string>

#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r1000 {

struct TContato {
  std::string nmCtt;
  std::string cpfCtt;
  std::string foneFixo;
  std::string foneCel;
  std::string email;
};

struct TSoftwareHouseCollectionItem {
  std::string cnpjSoftHouse;
  std::string nmRazao;
  std::string nmCont;
  std::string telefone;
  std::string email;
};
using TSoftwareHouseCollection = TListaReinf<TSoftwareHouseCollectionItem>;

struct TInfoEFR {
  TSimNaoReinf ideEFR = TSimNaoReinf::cS;
  std::string cnpjEFR;
  // The INI text gave the group.
  bool Informado = false;
};

struct TInfoCadastro {
  TclassTribReinf classTrib = TclassTribReinf::c00;
  TindEscrituracaoReinf indEscrituracao = TindEscrituracaoReinf::c0;
  TindDesoneracaoReinf indDesoneracao = TindDesoneracaoReinf::c0;
  TindAcordoIsenMultaReinf indAcordoIsenMulta = TindAcordoIsenMultaReinf::c0;
  TindSitPJReinf indSitPJ = TindSitPJReinf::c0;
  std::string indUniao;
  // Both dates start at 0, the same value their INI rows give when the key is absent.
  TDateTime dtTransfFinsLucr = 0;
  TDateTime dtObito = 0;
  std::string indPertIRRF;
  TContato contato;
  TSoftwareHouseCollection softHouse;
  TInfoEFR infoEFR;
};

struct TinfoContribuinte {
  TidePeriodo idePeriodo;
  TParteReinf<TInfoCadastro> infoCadastro;
  // Reached by the base through NovaValidade; the event's own writer and reader do not touch it.
  TParteReinf<TidePeriodo> novaValidade;
};

class TevtInfoContri : public TReinfEventoTabela {
 public:
  using TReinfEventoTabela::TReinfEventoTabela;

  TinfoContribuinte infoContri;

  void GerarInfoCadastro();
  void GerarContato(const TContato& AContato);
  void GerarSoftwareHouse(const TSoftwareHouseCollection& ALista);
  void GerarInfoEFR(const TInfoEFR& AInfo);

 protected:
  // The texts are not interchangeable: the second is evtInfoContribuinte, while the event element
  // is evtInfoContri.
  TQuadroReinf Quadro() const override { return {"evtInfoContri", "evtInfoContribuinte", "infoContri"}; }
  void GerarDadosTabela() override;
  void LerDadosTabelaIni(const vero::rtl::TCustomIniFile& AIni, bool ADados) override;
  // Returned by reference, so the base works on the event's own model and not on a copy.
  TParteReinf<TidePeriodo>& NovaValidade() override { return infoContri.novaValidade; }
};

// Ties the event class to its type code at compile time.
class TR1000CollectionItem : public TReinfItemUnidade<TevtInfoContri, TTipoEventoReinf::teR1000> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtInfoContri& evtInfoContri() { return Evento(); }
};

class TR1000Collection : public TReinfColecaoUnidade<TR1000CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r1000
