#pragma once
// A change in the contract of a worker without an employment bond: the
// date, the nature of the activity and the complementary groups that
// changed (position, pay, internship, elected mandate, union office,
// cession, place of work).

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial::s2306 {

class TinfoMandElet {
 public:
  tpSimNaoFacultativo indRemunCargo = tpSimNaoFacultativo::snfNada;
  tpTpRegPrev tpRegPrev{};
};

// The first regime ("0") means the group is absent.
class TinfoDirSind {
 public:
  tpTpRegPrevTSV tpRegPrev{};
};

class TinfoTrabCedido {
 public:
  tpTpRegPrevTSV tpRegPrev{};
};

class TinfoComplementares {
 public:
  TcargoFuncao cargoFuncao;
  TRemuneracao remuneracao;
  TinfoEstagiario infoEstagiario;
  TinfoMandElet infoMandElet;
  TinfoDirSind infoDirSind;
  TinfoTrabCedido infoTrabCedido;
  TLocalTrabGeral localTrabGeral;
};

class TinfoTSVAlteracao {
 public:
  TDateTime dtAlteracao = 0;
  // Code "0" stands for "not informed" and leaves the element out.
  tpNatAtividade natAtividade = tpNatAtividade::navNaoInformada;
  TinfoComplementares infoComplementares;
};

class TEvtTSVAltContr : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TideTrabSemVinc ideTrabSemVinculo;
  TinfoTSVAlteracao infoTSVAlteracao;

  void GerarIdeTrabSemVinculo(TGruposeSocial &AGrupos);
  void GerarInfoTSVAlteracao(TGruposeSocial &AGrupos);
  void GerarInfoComplementares(TGruposeSocial &AGrupos);
  void GerarInfoEstagiario(TGruposeSocial &AGrupos);

 protected:
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtTSVAltContr"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS2306CollectionItem : public TeSocialItemUnidade<TEvtTSVAltContr, TTipoEvento::teS2306> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtTSVAltContr &EvtTSVAltContr() { return EventoTipado(); }
};

class TS2306Collection : public TeSocialColecaoUnidade<TS2306CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2306
