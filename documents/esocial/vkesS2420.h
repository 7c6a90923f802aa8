/*
 * Holds the end of a benefit in two records that are ordinary members of one event class. The
 * event supplies the root name and overrides the write and read steps, and the item binds it to
 * its event type for the collection.
 */
#pragma once
// The end of a benefit: its date and reason, with the succeeding body and
// the beneficiary's new CPF when they are known.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial::s2420 {

class TIdeBeneficio {
 public:
  std::string cpfBenef;
  std::string nrBeneficio;
};

// Shares its name with a record in s2410 but has two more fields; the namespaces keep them apart.
class TInfoBenTermino {
 public:
  vero::rtl::TDateTime dtTermBeneficio = 0;
  tpMotCessBenef mtvTermino = tpMotCessBenef::tmcbNenhum;
  // Nothing here ties this field or novoCPF to the reason, so a caller fills them to suit
  // mtvTermino.
  std::string cnpjOrgaoSuc;
  std::string novoCPF;
};

class TEvtCdBenTerm : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeBeneficio ideBeneficio;
  TInfoBenTermino infoBenTermino;

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtCdBenTerm"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2420CollectionItem : public TeSocialItemUnidade<TEvtCdBenTerm, TTipoEvento::teS2420> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtCdBenTerm &EvtCdBenTerm() { return EventoTipado(); }
};

class TS2420Collection : public TeSocialColecaoUnidade<TS2420CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2420
