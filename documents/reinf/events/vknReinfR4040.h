#pragma once
// R-4040, payments to unidentified beneficiaries (evtBenefNId): per
// establishment and nature of income the payments with their net amount,
// tax base and retained tax, and per payment the processes of
// non-retention or court deposit.

#include <string>

#include "documents/reinf/events/vknReinfSerie4000.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r4040 {

using serie4000::TinfoProcRetCollection;
using serie4000::TinfoProcRetCollectionItem;

struct TinfoPgtoCollectionItem {
  TDateTime dtFG = 0;
  double vlrLiq = 0;
  double vlrBaseIR = 0;
  double vlrIR = 0;
  TDateTime dtEscrCont = 0;
  std::string descr;
  TinfoProcRetCollection infoProcRet;
};
using TinfoPgtoCollection = TListaReinf<TinfoPgtoCollectionItem>;

struct TideNatCollectionItem {
  std::string natRend;
  TinfoPgtoCollection infoPgto;
};
using TideNatCollection = TListaReinf<TideNatCollectionItem>;

struct TideEstab {
  TtpInscReinf tpInscEstab = TtpInscReinf::c1;
  std::string nrInscEstab;
  std::string ideEvtAdic;
  TideNatCollection ideNat;
};

class TevtBenefNId : public serie4000::TReinfEventoRetencao {
 public:
  using TReinfEventoRetencao::TReinfEventoRetencao;

  TideEstab ideEstab;

  void GerarideEstab();
  void GerarideNat(const TideNatCollection& ALista);
  void GerarinfoPgto(const TinfoPgtoCollection& ALista);

 protected:
  TQuadroReinf Quadro() const override { return {"evtBenefNId", "evt4040PagtoBenefNaoIdentificado", {}}; }
  void GerarInfo() override { GerarideEstab(); }
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TR4040CollectionItem : public TReinfItemUnidade<TevtBenefNId, TTipoEventoReinf::teR4040> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtBenefNId& evtBenefNId() { return Evento(); }
};

class TR4040Collection : public TReinfColecaoUnidade<TR4040CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r4040
