#pragma once
// The contracting of individual contributors in one period: per
// establishment and tax allocation the contribution bases by rate and the
// contribution discounted.

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial::s1270 {

struct TRemunAvNPItem {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  std::string codLotacao;
  double vrBcCp00 = 0;
  double vrBcCp15 = 0;
  double vrBcCp20 = 0;
  double vrBcCp25 = 0;
  double vrBcCp13 = 0;
  double vrBcFgts = 0;
  double vrDescCP = 0;
};
using TRemunAvNPColecao = TListaeSocial<TRemunAvNPItem>;

class TEvtContratAvNP : public TeSocialEventoUnidade<TIdeEvento3> {
 public:
  using TeSocialEventoUnidade::TeSocialEventoUnidade;

  TRemunAvNPColecao remunAvNP;

  void GerarRemunAvNP(TGruposeSocial &AGrupos);

 protected:
  // indApuracao is held and read, never written: the layout is monthly.
  TQuadroUnidade Quadro() const override {
    return {.Raiz = "evtContratAvNP", .PermiteIndGuia = true, .GeraIndApuracao = false, .LeOrgaoPublico = true};
  }
  void GerarDados(TGruposeSocial &AGrupos) override { GerarRemunAvNP(AGrupos); }
  void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) override;
};

class TS1270CollectionItem : public TeSocialItemUnidade<TEvtContratAvNP, TTipoEvento::teS1270> {
 public:
  using TeSocialItemUnidade::TeSocialItemUnidade;
  TEvtContratAvNP &EvtContratAvNP() { return EventoTipado(); }
};

class TS1270Collection : public TeSocialColecaoUnidade<TS1270CollectionItem> {
 public:
  using TeSocialColecaoUnidade::TeSocialColecaoUnidade;
};

}  // namespace vero::documents::esocial::s1270
