/*
 * Holds the model of the process table event and the class that writes and reads it. TinfoProcesso
 * keeps the process, with its suspensions and court, beside the new validity. TevtTabProcesso
 * fills in the hooks of TReinfEventoTabela, and the item class ties it to teR1070.
 */
#pragma once
// R-1070, the administrative and judicial processes table (evtTabProcesso):
// the table event that includes, alters or excludes a process suspending a
// tax, with its suspensions and, for a judicial one, the court.

#include <cstdint>
#include <string>

#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r1070 {

struct TinfoSuspCollectionItem {
  // Kept as given; the writer turns it into 14 digits, or drops it when it is not a positive
  // number.
  std::string codSusp;
  TSimNaoReinf indDeposito = TSimNaoReinf::cS;
  TDateTime dtDecisao = 0;
  TindSuspReinf indSusp = TindSuspReinf::c01;
};
using TinfoSuspCollection = TListaReinf<TinfoSuspCollectionItem>;

struct TdadosProcJud {
  std::string ufVara;
  int32_t codMunic = 0;
  // Held without padding, which GerarDadosProcJud adds according to the layout version.
  std::string idVara;
};

struct TideProcesso {
  TtpProcReinf tpProc = TtpProcReinf::c1;
  std::string nrProc;
  std::string iniValid;
  std::string fimValid;
  TindAutoriaReinf indAutoria = TindAutoriaReinf::c1;
  TinfoSuspCollection infoSusp;
  // Written only when tpProc is c2, though the reader fills it for any type.
  TdadosProcJud dadosProcJud;
};

struct TinfoProcesso {
  TideProcesso ideProcesso;
  TParteReinf<TidePeriodo> novaValidade;
};

class TevtTabProcesso : public TReinfEventoTabela {
 public:
  using TReinfEventoTabela::TReinfEventoTabela;

  TinfoProcesso infoProcesso;

  void GerarIdeProcesso(const TideProcesso& AIde);
  void GerarInfoSusp(const TinfoSuspCollection& ALista);
  void GerarDadosProcJud(const TdadosProcJud& ADados);

 protected:
  TQuadroReinf Quadro() const override { return {"evtTabProcesso", "evtTabProcesso", "infoProcesso"}; }
  void GerarDadosTabela() override;
  void LerDadosTabelaIni(const vero::rtl::TCustomIniFile& AIni, bool ADados) override;
  // Returned by reference, so the base class works on the part inside infoProcesso without knowing
  // that struct.
  TParteReinf<TidePeriodo>& NovaValidade() override { return infoProcesso.novaValidade; }
};

class TR1070CollectionItem : public TReinfItemUnidade<TevtTabProcesso, TTipoEventoReinf::teR1070> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtTabProcesso& evtTabProcesso() { return Evento(); }
};

class TR1070Collection : public TReinfColecaoUnidade<TR1070CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r1070
