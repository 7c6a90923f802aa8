/*
 * Holds the data of one evtTreiCap event and declares its writer and INI reader. Everything nests
 * by value, from the event through treiCap and infoComplem to the list of professionals, so
 * copying an event's treiCap copies the whole branch. No part can be absent as an object; a zero
 * date marks the details as not given.
 */
#pragma once
// A training, qualification or simulated exercise of a worker, with the
// professionals who gave it.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial::s2245 {

class TIdeProfRespCollectionItem {
 public:
  std::string cpfProf;
  std::string nmProf;
  tpTpProf tpProf = tpTpProf::tpfEmpregado;
  std::string formProf;
  std::string codCBO;
  tpNacProf nacProf = tpNacProf::npBrasileiro;
};

class TIdeProfRespCollection : public TListaeSocial<TIdeProfRespCollectionItem> {
 public:
  // Another name for Items, so the index follows the same rules as there.
  TIdeProfRespCollectionItem &GetItem(int AIndex) { return Items(AIndex); }
};

class TInfoComplem {
 public:
  // Doubles as the presence mark: the writer puts out infoComplem, professionals included, only
  // when this is above 0.
  vero::rtl::TDateTime dtTreiCap = 0;
  double durTreiCap = 0;
  tpModTreiCap modTreiCap = tpModTreiCap::mtcPresencial;
  tpTpTreiCap tpTreiCap = tpTpTreiCap::ttc1;
  tpSimNao indTreinAnt = tpSimNao::tpSim;
  TIdeProfRespCollection ideProfResp;
};

class TTreiCap {
 public:
  std::string codTreiCap;
  std::string obsTreiCap;
  TInfoComplem infoComplem;
};

class TEvtTreiCap : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TIdeVinculo ideVinculo;
  TTreiCap treiCap;

  // Each of these three writes its own group and then the one nested in it. Called alone, it
  // relies on the caller to have opened the enclosing group.
  void GerarTreiCap(TGruposeSocial &AGrupos);
  void GerarInfoComplem(TGruposeSocial &AGrupos);
  void GerarIdeProfResp(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtTreiCap"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2245CollectionItem : public TeSocialItemUnidade<TEvtTreiCap, TTipoEvento::teS2245> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  // Gives access to the event with its concrete type, so callers need no cast.
  TEvtTreiCap &EvtTreiCap() { return EventoTipado(); }
};

class TS2245Collection : public TeSocialColecaoUnidade<TS2245CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2245
