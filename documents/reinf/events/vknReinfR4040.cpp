#include "documents/reinf/events/vknReinfR4040.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r4040 {

namespace {

using namespace campos;
using serie4000::LerCamposIniNaVersao;
using serie4000::LerItensIni;

inline constexpr TDescricaoCampo<TideEstab> kIdeEstab[] = {
    Linha<TideEstab>("tpInscEstab", F::fcTexto, 1, 1, M,
                     Codigo<&TideEstab::tpInscEstab, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo, "1"),
    Linha<TideEstab>("nrInscEstab", F::fcTexto, 1, 14, M, Membro<&TideEstab::nrInscEstab>()),
    Desde(TVersaoReinf::v2_01_02, Linha<TideEstab>("ideEvtAdic", F::fcTexto, 1, 8, O, Membro<&TideEstab::ideEvtAdic>())),
};

inline constexpr TDescricaoCampo<TideNatCollectionItem> kIdeNat[] = {
    Linha<TideNatCollectionItem>("natRend", F::fcTexto, 5, 5, M, Membro<&TideNatCollectionItem::natRend>()),
};

using TInfo = TinfoPgtoCollectionItem;
inline constexpr TDescricaoCampo<TInfo> kInfoPgto[] = {
    Linha<TInfo>("dtFG", F::fcData, 10, 10, M, Data<&TInfo::dtFG>(), I::Data, "0"),
    Linha<TInfo>("vlrLiq", F::fcDecimal2, 1, 14, O, Membro<&TInfo::vlrLiq>(), I::Numero),
    Linha<TInfo>("vlrBaseIR", F::fcDecimal2, 1, 14, M, Membro<&TInfo::vlrBaseIR>(), I::Numero),
    Linha<TInfo>("vlrIR", F::fcDecimal2, 1, 14, O, Membro<&TInfo::vlrIR>(), I::Numero),
    Desde(TVersaoReinf::v2_01_02,
          Linha<TInfo>("dtEscrCont", F::fcData, 1, 10, O, Data<&TInfo::dtEscrCont>(), I::Data, "0")),
    Linha<TInfo>("descr", F::fcTexto, 1, 200, M, Membro<&TInfo::descr>()),
};

constexpr std::string_view cDescricaoPgto = "Informações de pagamentos a beneficiários não indentificados";
constexpr int cLimiteInfoPgto = 31;

// The natures one event may hold, as each layout's schema allows.
int LimiteIdeNat(TVersaoReinf AVersao) { return AVersao >= TVersaoReinf::v2_01_02 ? 3 : 2; }

}  // namespace

void TevtBenefNId::GerarideEstab() {
  TGerador& g = Gerador();
  g.GerarGrupo("ideEstab");
  GerarCampos(g, ideEstab, kIdeEstab, Contexto());
  GerarideNat(ideEstab.ideNat);
  g.GerarGrupo("/ideEstab");
}

void TevtBenefNId::GerarideNat(const TideNatCollection& ALista) {
  GerarListaReinf(*this, "ideNat", ALista.Count(), LimiteIdeNat(VersaoDF), cDescricaoPgto, [&](int i) {
    GerarCampos(Gerador(), *ALista.GetItem(i), kIdeNat);
    GerarinfoPgto(ALista.GetItem(i)->infoPgto);
  });
}

void TevtBenefNId::GerarinfoPgto(const TinfoPgtoCollection& ALista) {
  GerarListaReinf(*this, "infoPgto", ALista.Count(), cLimiteInfoPgto, cDescricaoPgto, [&](int i) {
    GerarCampos(Gerador(), *ALista.GetItem(i), kInfoPgto, Contexto());
    serie4000::GerarInfoProcRet(*this, ALista.GetItem(i)->infoProcRet);
  });
}

void TevtBenefNId::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  const double versao = VersaoLeitura();
  LerCamposIniNaVersao(AIni, "ideEstab", ideEstab, kIdeEstab, versao);
  LerItensIni(AIni, "ideNat", "", "natRend", [&](const std::string& secao, const std::string& i) {
    TideNatCollectionItem& nat = *ideEstab.ideNat.New();
    LerCamposIni(AIni, secao, nat, kIdeNat);
    LerItensIni(AIni, "infoPgto", i, "dtFG", [&](const std::string& s, const std::string& j) {
      TInfo& info = *nat.infoPgto.New();
      LerCamposIniNaVersao(AIni, s, info, kInfoPgto, versao);
      serie4000::LerInfoProcRetIni(AIni, j, info.infoProcRet);
    });
  });
}

}  // namespace vero::documents::reinf::r4040
