/*
 * Holds the event's data as nested structs and plugs the event into the common Reinf base classes.
 * The data runs from infoComProd through one establishment to its list of types of sale, each with
 * its own processes. The base gets the frame's names from Quadro and the content from GerarInfo
 * and LerDadosIni.
 */
#pragma once
// R-2050, a rural producer's sale of its production (evtComProd): per
// establishment, the gross revenue by type of sale, the contributions
// worked out on it, their suspended parts and the processes behind each
// suspension.

#include <string>

#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r2050 {

struct TinfoProcCollectionItem {
  TtpProcReinf tpProc = TtpProcReinf::c1;
  std::string nrProc;
  std::string codSusp;
  double vlrCPSusp = 0;
  double vlrRatSusp = 0;
  double vlrSenarSusp = 0;
};
using TinfoProcCollection = TListaReinf<TinfoProcCollectionItem>;

struct TtipoComCollectionItem {
  TindComReinf indCom = TindComReinf::c1;
  double vlrRecBruta = 0;
  TinfoProcCollection infoProc;
};
using TtipoComCollection = TListaReinf<TtipoComCollectionItem>;

// A single member of infoComProd, not a list. The amounts start at 0, and the totals are not kept
// in step with tipoCom.
struct TideEstab {
  TtpInscReinf tpInscEstab = TtpInscReinf::c1;
  std::string nrInscEstab;
  double vlrRecBrutaTotal = 0;
  double vlrCPApur = 0;
  double vlrRatApur = 0;
  double vlrSenarApur = 0;
  double vlrCPSuspTotal = 0;
  double vlrRatSuspTotal = 0;
  double vlrSenarSuspTotal = 0;
  TtipoComCollection tipoCom;
};

struct TinfoComProd {
  TideEstab ideEstab;
};

class TevtComProd : public TReinfEventoUnidade<TIdeEvento2> {
 public:
  using TReinfEventoUnidade::TReinfEventoUnidade;

  TinfoComProd infoComProd;

 protected:
  // Names infoComProd for the base, because GerarIdeEstab opens ideEstab and no group around it.
  TQuadroReinf Quadro() const override { return {"evtComProd", "evtInfoProdRural", "infoComProd"}; }
  void GerarInfo() override { GerarIdeEstab(); }
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;

 private:
  void GerarIdeEstab();
  void GerarTipoCom(const TtipoComCollection& ALista);
  void GerarInfoProc(const TinfoProcCollection& ALista);
};

// Binds the event class to its type code, so a copy made for another event must change both.
class TR2050CollectionItem : public TReinfItemUnidade<TevtComProd, TTipoEventoReinf::teR2050> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtComProd& evtComProd() { return Evento(); }
};

class TR2050Collection : public TReinfColecaoUnidade<TR2050CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r2050
