/*
 * Defines the reactivation event with two records that are ordinary members, so they exist in each
 * event and need no existence test. The event supplies the root name and overrides the write and
 * read steps; the item ties it to its event type for the collection.
 */
#pragma once
// A benefit that had ended is active again: when the reactivation is made
// effective and from when it takes effect.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial::s2418 {

class TIdeBeneficio {
 public:
  std::string cpfBenef;
  std::string nrBeneficio;
};

class TInfoReativ {
 public:
  // Starts at 0, as dtEfeito does; GerarDados hands both to the writer without a filter.
  vero::rtl::TDateTime dtEfetReativ = 0;
  vero::rtl::TDateTime dtEfeito = 0;
};

class TEvtReativBen : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeBeneficio ideBeneficio;
  TInfoReativ infoReativ;

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtReativBen"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2418CollectionItem : public TeSocialItemUnidade<TEvtReativBen, TTipoEvento::teS2418> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtReativBen &EvtReativBen() { return EventoTipado(); }
};

class TS2418Collection : public TeSocialColecaoUnidade<TS2418CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2418
