/*
 * Gives the change event its data model and joins it to the shared event, item and collection
 * templates. The event holds the beneficiary's identification and one dated block of data,
 * supplies the root element's name and overrides the steps that write the groups and read the INI
 * sections.
 */
#pragma once
// A change of the registration of a beneficiary of an own social-security
// regime: the beneficiary's data as they stand from the date of the change.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial::s2405 {

class TIdeBenef {
 public:
  std::string cpfBenef;
};

class TDadosBenef {
 public:
  std::string nmBenefic;
  std::string sexo;
  int racaCor = 0;
  int estCiv = 0;
  // Starts as tpSim, while the fields above start empty or at 0: a caller that leaves it untouched
  // has stated a yes.
  tpSimNao incFisMen = tpSimNao::tpSim;
  TEndereco endereco;
  TDependenteCollection dependente;
};

class TAlteracao {
 public:
  vero::rtl::TDateTime dtAlteracao = 0;
  TDadosBenef dadosBenef;
};

class TEvtCdBenefAlt : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeBenef ideBenef;
  TAlteracao alteracao;

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtCdBenefAlt"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2405CollectionItem : public TeSocialItemUnidade<TEvtCdBenefAlt, TTipoEvento::teS2405> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  // Hands out the item's event under its own type, so callers reach ideBenef and alteracao without
  // a cast.
  TEvtCdBenefAlt &EvtCdBenefAlt() { return EventoTipado(); }
};

class TS2405Collection : public TeSocialColecaoUnidade<TS2405CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2405
