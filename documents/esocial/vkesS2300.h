/*
 * Holds the model as value classes nested under TinfoTSVInicio, next to the event class that
 * writes and reads it. The groups carry no presence flags: zero dates, zero categories and empty
 * texts are what the Gerar methods test to leave a group out. Changing an initial value here can
 * therefore change what a fresh event writes. The item class binds the event to teS2300, and the
 * collection holds such items.
 */
#pragma once
// The start of a worker without an employment bond: the worker's personal
// data, written by the shared worker writers, and the start of the activity
// with its complementary data (position, pay, the origin of a union
// officer, a ceded worker or an elected officer, the internship).

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial::s2300 {

class TinfoDirSind {
 public:
  // Any value above 0 causes the group to be written.
  int categOrig = 0;
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  TDateTime dtAdmOrig = 0;
  std::string matricOrig;
  tpTpRegTrab tpRegTrab{};
  tpTpRegPrev tpRegPrev{};
};

class TinfoTrabCedido {
 public:
  int categOrig = 0;
  std::string cnpjCednt, matricCed;
  // This date, not categOrig, opens the group in the XML.
  TDateTime dtAdmCed = 0;
  tpTpRegTrab tpRegTrab{};
  tpTpRegPrev tpRegPrev{};
  // Kept, never written.
  tpInfOnus infOnus{};
};

// No field here opens the group; the worker's codCateg does, when it is 304.
class TinfoMandElet {
 public:
  tpSimNaoFacultativo indRemunCargo = tpSimNaoFacultativo::snfNada;
  tpTpRegTrab tpRegTrab{};
  tpTpRegPrev tpRegPrev{};
  std::string cnpjOrig;
  int categOrig = 0;
  std::string matricOrig;
  TDateTime dtExercOrig = 0;
};

// The order of these members is not that of the XML, where infoMandElet comes before
// infoEstagiario; the calls in GerarInfoComplementares set it.
class TinfoComplementares {
 public:
  TcargoFuncao cargoFuncao;
  TRemuneracao remuneracao;
  TFGTS FGTS;
  TinfoDirSind infoDirigenteSindical;
  TinfoTrabCedido infoTrabCedido;
  TinfoEstagiario infoEstagiario;
  TinfoMandElet infoMandElet;
  TLocalTrabGeral localTrabGeral;
};

class TTermino {
 public:
  TDateTime dtTerm = 0;
};

class TinfoTSVInicio {
 public:
  // While this is tpSim, mudancaCPF is not written.
  tpSimNao cadIni = tpSimNao::tpSim;
  int codCateg = 0;
  TDateTime dtInicio = 0;
  // Code "0" stands for "not informed" and leaves the element out.
  tpNatAtividade natAtividade = tpNatAtividade::navNaoInformada;
  TinfoComplementares infoComplementares;
  TAfastamento afastamento;
  TTermino termino;
  TMudancaCPF2 mudancaCPF;
  std::string matricula;
  std::string nrProcTrab;
};

class TEvtTSVInicio : public TeSocialEventoUnidade<TIdeEvento2> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TTrabalhador trabalhador;
  TinfoTSVInicio infoTSVInicio;

  // Each of these writes at the current position of the generator in AGrupos, so a nested group
  // called by itself gives a fragment without its parent element.
  void GerarInfoTSVInicio(TGruposeSocial &AGrupos);
  void GerarInfoComplementares(TGruposeSocial &AGrupos);
  void GerarCargoFuncao(TGruposeSocial &AGrupos);
  void GerarRemuneracao(TGruposeSocial &AGrupos);
  void GerarFGTS(TGruposeSocial &AGrupos);
  void GerarInfoDirigenteSindical(TGruposeSocial &AGrupos);
  void GerarInfoTrabCedido(TGruposeSocial &AGrupos);
  void GerarInfoMandElet(TGruposeSocial &AGrupos);
  void GerarInfoEstagiario(TGruposeSocial &AGrupos);
  void GerarInstEnsino(TGruposeSocial &AGrupos);
  void GerarAgeIntegracao(TGruposeSocial &AGrupos);
  void GerarSupervisorEstagio(TGruposeSocial &AGrupos);
  void GerarTermino(TGruposeSocial &AGrupos);

 protected:
  // Names the root element of the event.
  TQuadroUnidade Quadro() const override { return {.Raiz = "evtTSVInicio"}; }
  void GerarDados(TGruposeSocial &AGrupos) override;
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;

 private:
  void LerTrabalhadorIni(const vero::rtl::TCustomIniFile &AIni);
  void LerInfoTSVInicioIni(const vero::rtl::TCustomIniFile &AIni);
};

class TS2300CollectionItem : public TeSocialItemUnidade<TEvtTSVInicio, TTipoEvento::teS2300> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtTSVInicio &EvtTSVInicio() { return EventoTipado(); }
};

class TS2300Collection : public TeSocialColecaoUnidade<TS2300CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s2300
