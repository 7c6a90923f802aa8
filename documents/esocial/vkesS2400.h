#pragma once
// The first registration of a beneficiary of an own social-security
// regime: the person, the address in Brazil or abroad and the dependants.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial::s2400 {

class TBeneficiario {
 public:
  std::string cpfBenef;
  std::string nmBenefic;
  vero::rtl::TDateTime dtNascto = 0;
  vero::rtl::TDateTime dtInicio = 0;
  std::string sexo;
  int racaCor = 0;
  int estCiv = 0;
  tpSimNao incFisMen = tpSimNao::tpSim;
  vero::rtl::TDateTime dtIncFisMen = 0;
  TEndereco endereco;
  TDependenteCollection dependente;
};

class TEvtCdBenefIn : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TBeneficiario beneficiario;

 protected:
  // The INI section of Id and Sequencial is spelt with a lower-case l.
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtCdBenefIn", .SecaoIni = "evtCdBenefln"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2400CollectionItem : public TeSocialItemUnidade<TEvtCdBenefIn, TTipoEvento::teS2400> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtCdBenefIn &EvtCdBenefIn() { return EventoTipado(); }
};

class TS2400Collection : public TeSocialColecaoUnidade<TS2400CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2400
