/*
 * Holds the data of one evtConvInterm event and declares its writer and INI reader. The call
 * contains the working hours and the place of work by value, and the place contains the address,
 * so the writer can go down the tree without checking for missing parts.
 */
#pragma once
// The call of an intermittent worker for a period of work.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial::s2260 {

class Tjornada {
 public:
  std::string codHorContrat;
  std::string dscJornada;
};

class TlocalTrab {
 public:
  // Kept as text, not as an enumeration, so the type itself does not limit what can be stored.
  std::string indLocal;
  // The shared intermittent-place writer takes the address in this form.
  TLocalTrabDom localTrabInterm;
};

class TInfoConvInterm {
 public:
  std::string codConv;
  // All three start at 0, and 0 does not suppress the call: the writer puts out infoConvInterm in
  // every case.
  vero::rtl::TDateTime dtInicio = 0;
  vero::rtl::TDateTime dtFim = 0;
  vero::rtl::TDateTime dtPrevPgto = 0;
  Tjornada jornada;
  TlocalTrab localTrab;
};

class TEvtConvInterm : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeVinculo ideVinculo;
  TInfoConvInterm infoConvInterm;

  // Calls the two methods below between opening and closing its group; each of them writes a group
  // meant to sit inside that one.
  void GerarInfoConvInterm(TGruposeSocial &AGrupos);
  void GerarJornada(TGruposeSocial &AGrupos);
  void GerarLocalTrab(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtConvInterm"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2260CollectionItem : public TeSocialItemUnidade<TEvtConvInterm, TTipoEvento::teS2260> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  // Typed access to the item's event; edits through the reference change the item itself.
  TEvtConvInterm &EvtConvInterm() { return EventoTipado(); }
};

class TS2260Collection : public TeSocialColecaoUnidade<TS2260CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2260
