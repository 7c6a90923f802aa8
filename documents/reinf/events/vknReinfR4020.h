#pragma once
// R-4020, payments or credits to legal entities (evtRetPJ): per
// establishment and beneficiary the payments with the amounts retained
// (IR, Agreg, CSLL, Cofins, PP), the processes of non-retention, judicial
// information and payment abroad.

#include <string>

#include "documents/reinf/events/vknReinfSerie4000.h"
#include "documents/reinf/vknCommonReinf.h"

namespace vero::documents::reinf::r4020 {

using serie4000::TdespProcJud;
using serie4000::TendExt;
using serie4000::TideAdvCollection;
using serie4000::TideAdvCollectionItem;
using serie4000::TinfoProcJud;

struct Tretencoes {
  double vlrBaseIR = 0;
  double vlrIR = 0;
  double vlrBaseAgreg = 0;
  double vlrAgreg = 0;
  double vlrBaseCSLL = 0;
  double vlrCSLL = 0;
  double vlrBaseCofins = 0;
  double vlrCofins = 0;
  double vlrBasePP = 0;
  double vlrPP = 0;
};

struct TinfoProcRetCollectionItem {
  TtpProcReinf tpProcRet = TtpProcReinf::c1;
  std::string nrProcRet;
  std::string codSusp;
  double vlrBaseSuspIR = 0;
  double vlrNIR = 0;
  double vlrDepIR = 0;
  double vlrBaseSuspCSLL = 0;
  double vlrNCSLL = 0;
  double vlrDepCSLL = 0;
  double vlrBaseSuspCofins = 0;
  double vlrNCofins = 0;
  double vlrDepCofins = 0;
  double vlrBaseSuspPP = 0;
  double vlrNPP = 0;
  double vlrDepPP = 0;
};
using TinfoProcRetCollection = TListaReinf<TinfoProcRetCollectionItem>;

struct TinfoPgtoExt {
  TindNIFReinf indNIF = TindNIFReinf::c1;
  std::string nifBenef;
  std::string relFontPg;
  std::string frmTribut;
  TendExt endExt;
};

struct TinfoPgtoCollectionItem {
  TDateTime dtFG = 0;
  double vlrBruto = 0;
  std::string indFciScp;
  std::string nrInscFciScp;
  double percSCP = 0;
  std::string indJud;
  std::string paisResidExt;
  TDateTime dtEscrCont = 0;
  std::string observ;
  Tretencoes retencoes;
  TinfoProcRetCollection infoProcRet;
  TinfoProcJud infoProcJud;
  TinfoPgtoExt infoPgtoExt;
};
using TinfoPgtoCollection = TListaReinf<TinfoPgtoCollectionItem>;

struct TidePgtoCollectionItem {
  std::string natRend;
  std::string observ;
  TinfoPgtoCollection infoPgto;
};
using TidePgtoCollection = TListaReinf<TidePgtoCollectionItem>;

struct TideBenef {
  std::string cnpjBenef;
  std::string nmBenef;
  TisenImunReinf isenImun = TisenImunReinf::cVazio;
  std::string ideEvtAdic;
  TidePgtoCollection idePgto;
};

struct TideEstab {
  TtpInscReinf tpInscEstab = TtpInscReinf::c1;
  std::string nrInscEstab;
  TideBenef ideBenef;
};

class TevtRetPJ : public serie4000::TReinfEventoRetencao {
 public:
  using TReinfEventoRetencao::TReinfEventoRetencao;

  TideEstab ideEstab;

  void GerarideEstab();
  void GerarideBenef();
  void GeraridePgto(const TidePgtoCollection& ALista);
  void GerarinfoPgto(const TinfoPgtoCollection& ALista);
  void Gerarretencoes(const Tretencoes& ARetencoes);
  void GerarinfoProcRet(const TinfoProcRetCollection& ALista);
  void GerarinfoPgtoExt(const TinfoPgtoExt& AInfo);

 protected:
  TQuadroReinf Quadro() const override { return {"evtRetPJ", "evt4020PagtoBeneficiarioPJ", {}}; }
  void GerarInfo() override { GerarideEstab(); }
  void LerDadosIni(const vero::rtl::TCustomIniFile& AIni) override;
};

class TR4020CollectionItem : public TReinfItemUnidade<TevtRetPJ, TTipoEventoReinf::teR4020> {
 public:
  using TReinfItemUnidade::TReinfItemUnidade;
  TevtRetPJ& evtRetPJ() { return Evento(); }
};

class TR4020Collection : public TReinfColecaoUnidade<TR4020CollectionItem> {
 public:
  using TReinfColecaoUnidade::TReinfColecaoUnidade;
};

}  // namespace vero::documents::reinf::r4020
