#include "documents/reinf/events/vknReinfR4080.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r4080 {

namespace {

using namespace campos;
using serie4000::LerCamposIniNaVersao;
using serie4000::LerItensIni;

inline constexpr TDescricaoCampo<TideEstab> kIdeEstab[] = {
    Linha<TideEstab>("tpInscEstab", F::fcTexto, 1, 1, M,
                     Codigo<&TideEstab::tpInscEstab, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo, "1"),
    Linha<TideEstab>("nrInscEstab", F::fcTexto, 1, 14, M, Membro<&TideEstab::nrInscEstab>()),
};

inline constexpr TDescricaoCampo<TideFont> kIdeFont[] = {
    Linha<TideFont>("cnpjFont", F::fcTexto, 14, 14, M, Membro<&TideFont::cnpjFont>()),
};

using TRend = TideRendCollectionItem;
inline constexpr TDescricaoCampo<TRend> kIdeRend[] = {
    Linha<TRend>("natRend", F::fcTexto, 5, 5, M, Membro<&TRend::natRend>()),
    Linha<TRend>("observ", F::fcTexto, 1, 200, O, Membro<&TRend::observ>()),
};

using TRec = TinfoRecCollectionItem;
inline constexpr TDescricaoCampo<TRec> kInfoRec[] = {
    Linha<TRec>("dtFG", F::fcData, 10, 10, M, Data<&TRec::dtFG>(), I::Data, "0"),
    Linha<TRec>("vlrBruto", F::fcDecimal2, 1, 14, M, Membro<&TRec::vlrBruto>(), I::Numero),
    Linha<TRec>("vlrBaseIR", F::fcDecimal2, 1, 14, M, Membro<&TRec::vlrBaseIR>(), I::Numero),
    Linha<TRec>("vlrIR", F::fcDecimal2, 1, 14, M, Membro<&TRec::vlrIR>(), I::Numero),
    Desde(TVersaoReinf::v2_01_02, Linha<TRec>("observ", F::fcTexto, 1, 200, O, Membro<&TRec::observ>())),
};

constexpr int cLimiteIdeRend = 100;
constexpr int cLimiteInfoRec = 999;

}  // namespace

void TevtRetRec::GerarideEstab() {
  TGerador& g = Gerador();
  g.GerarGrupo("ideEstab");
  GerarCampos(g, ideEstab, kIdeEstab);
  GerarideFont();
  g.GerarGrupo("/ideEstab");
}

void TevtRetRec::GerarideFont() {
  TGerador& g = Gerador();
  g.GerarGrupo("ideFont");
  GerarCampos(g, ideEstab.ideFont, kIdeFont);
  GerarideRend(ideEstab.ideFont.ideRend);
  g.GerarGrupo("/ideFont");
}

void TevtRetRec::GerarideRend(const TideRendCollection& ALista) {
  GerarListaReinf(*this, "ideRend", ALista.Count(), cLimiteIdeRend, "Identificação do rendimento", [&](int i) {
    GerarCampos(Gerador(), *ALista.GetItem(i), kIdeRend);
    GerarinfoRec(ALista.GetItem(i)->infoRec);
  });
}

void TevtRetRec::GerarinfoRec(const TinfoRecCollection& ALista) {
  GerarListaReinf(*this, "infoRec", ALista.Count(), cLimiteInfoRec,
                  "Informações relativas ao recebimento do rendimento", [&](int i) {
                    GerarCampos(Gerador(), *ALista.GetItem(i), kInfoRec, Contexto());
                    serie4000::GerarInfoProcRet(*this, ALista.GetItem(i)->infoProcRet);
                  });
}

void TevtRetRec::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  const double versao = VersaoLeitura();
  LerCamposIni(AIni, "ideEstab", ideEstab, kIdeEstab);
  LerCamposIni(AIni, "ideFont", ideEstab.ideFont, kIdeFont);
  LerItensIni(AIni, "ideRend", "", "natRend", [&](const std::string& secao, const std::string& i) {
    TRend& rend = *ideEstab.ideFont.ideRend.New();
    LerCamposIni(AIni, secao, rend, kIdeRend);
    LerItensIni(AIni, "infoRec", i, "dtFG", [&](const std::string& s, const std::string& j) {
      TRec& rec = *rend.infoRec.New();
      LerCamposIniNaVersao(AIni, s, rec, kInfoRec, versao);
      serie4000::LerInfoProcRetIni(AIni, j, rec.infoProcRet);
    });
  });
}

}  // namespace vero::documents::reinf::r4080
