/*
 * Holds the data of one evtAvPrevio event and declares its writer and INI reader. Notice and
 * withdrawal are both members by value, so neither can be missing as an object; its own date, 0 at
 * the start, tells whether it was given.
 */
#pragma once
// The prior notice of the end of a contract, or its withdrawal.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial::s2250 {

class TDetAvPrevio {
 public:
  vero::rtl::TDateTime dtAvPrv = 0;
  vero::rtl::TDateTime dtPrevDeslig = 0;
  std::string observacao;
};

class TCancAvPrevio {
 public:
  vero::rtl::TDateTime dtCancAvPrv = 0;
  std::string observacao;
};

// Nothing makes the two exclude each other: filling one leaves the other as it is, and both are
// written if both have a date.
class TInfoAvPrevio {
 public:
  TDetAvPrevio detAvPrevio;
  TCancAvPrevio cancAvPrevio;
};

class TEvtAvPrevio : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeVinculo ideVinculo;
  TInfoAvPrevio infoAvPrevio;

  // Writes the parent group and calls the two methods below as their dates require; calling those
  // directly bypasses that check.
  void GerarInfoAvPrevio(TGruposeSocial &AGrupos);
  void GerarDetAvPrevio(TGruposeSocial &AGrupos);
  void GerarCancAvPrevio(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtAvPrevio"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2250CollectionItem : public TeSocialItemUnidade<TEvtAvPrevio, TTipoEvento::teS2250> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  // A reference to the event held by this item, already in its concrete type.
  TEvtAvPrevio &EvtAvPrevio() { return EventoTipado(); }
};

class TS2250Collection : public TeSocialColecaoUnidade<TS2250CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2250
