#pragma once
// R-2055, the acquisition of rural production (evtAqProd): per acquiring
// establishment and its one producer, the gross value of each acquisition
// type, the contributions discounted and the processes behind amounts not
// withheld.

#include <string>

#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r2055 {

struct TinfoProcCollectionItem {
  // Read from the INI form only; the XML has no such element.
  TtpProcReinf tpProc = TtpProcReinf::c1;
  std::string nrProcJud;
  std::string codSusp;
  double vlrCPNRet = 0;
  double vlrRatNRet = 0;
  double vlrSenarNRet = 0;
};
using TinfoProcCollection = TListaReinf<TinfoProcCollectionItem>;

struct TtipoComCollectionItem {
  TindAquisReinf indAquis = TindAquisReinf::c1;
  double vlrBruto = 0;
  double vlrCPDescPR = 0;
  double vlrRatDescPR = 0;
  double vlrSenarDesc = 0;
  TinfoProcCollection infoProcJud;
};
using TtipoComCollection = TListaReinf<TtipoComCollectionItem>;

// The acquiring establishment together with its single producer.
struct TideEstab {
  TtpInscReinf tpInscAdq = TtpInscReinf::c1;
  std::string nrInscAdq;
  TtpInscReinf tpInscProd = TtpInscReinf::c1;
  std::string nrInscProd;
  std::string indOpcCP;
  TtipoComCollection detAquis;
};

struct TinfoAquisProd {
  TideEstab ideEstab;
};

class TevtAqProd : public TReinfEventoUnidade<TIdeEvento2> {
 public:
  using TReinfEventoUnidade::TReinfEventoUnidade;

  TinfoAquisProd infoAquisProd;
  // Key retifS1250 of section ideEvento: kept, never written.
  std::string RetifS1250;

 protected:
  TQuadroReinf Quadro() const override { return {"evtAqProd", "evt2055AquisicaoProdRural", "infoAquisProd"}; }
  void GerarInfo() override;
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;

 private:
  void GerarIdeEstabAdquir(const TideEstab& AEstab);
  void GerarIdeProdutor(const TideEstab& AEstab);
  void GerarDetAquis(const TtipoComCollection& ALista);
  void GerarInfoProcJud(const TinfoProcCollection& ALista);
};

class TR2055CollectionItem : public TReinfItemUnidade<TevtAqProd, TTipoEventoReinf::teR2055> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtAqProd& evtAqProd() { return Evento(); }
};

class TR2055Collection : public TReinfColecaoUnidade<TR2055CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r2055
