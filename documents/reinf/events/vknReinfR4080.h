#pragma once
// R-4080, retention on receipts (evtRetRec): per establishment and paying
// source the income received per nature, and per receipt the gross
// amount, tax base, retained tax and the processes of non-retention or
// court deposit.

#include <string>

#include "documents/reinf/events/vknReinfSerie4000.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r4080 {

using serie4000::TinfoProcRetCollection;
using serie4000::TinfoProcRetCollectionItem;

struct TinfoRecCollectionItem {
  TDateTime dtFG = 0;
  double vlrBruto = 0;
  double vlrBaseIR = 0;
  double vlrIR = 0;
  std::string observ;
  TinfoProcRetCollection infoProcRet;
};
using TinfoRecCollection = TListaReinf<TinfoRecCollectionItem>;

struct TideRendCollectionItem {
  std::string natRend;
  std::string observ;
  TinfoRecCollection infoRec;
};
using TideRendCollection = TListaReinf<TideRendCollectionItem>;

struct TideFont {
  std::string cnpjFont;
  TideRendCollection ideRend;
};

struct TideEstab {
  TtpInscReinf tpInscEstab = TtpInscReinf::c1;
  std::string nrInscEstab;
  TideFont ideFont;
};

class TevtRetRec : public serie4000::TReinfEventoRetencao {
 public:
  using TReinfEventoRetencao::TReinfEventoRetencao;

  TideEstab ideEstab;

  void GerarideEstab();
  void GerarideFont();
  void GerarideRend(const TideRendCollection& ALista);
  void GerarinfoRec(const TinfoRecCollection& ALista);

 protected:
  TQuadroReinf Quadro() const override { return {"evtRetRec", "evt4080RetencaoRecebimento", {}}; }
  void GerarInfo() override { GerarideEstab(); }
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TR4080CollectionItem : public TReinfItemUnidade<TevtRetRec, TTipoEventoReinf::teR4080> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtRetRec& evtRetRec() { return Evento(); }
};

class TR4080Collection : public TReinfColecaoUnidade<TR4080CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r4080
