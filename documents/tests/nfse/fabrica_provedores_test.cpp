// The provider factory: the registry against the factory's lists (which
// class serves which system, version and own-API flag, and how many), and
// the component's default factory. Expected classes are written from the
// lists, not read back from the registry.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"

namespace vero::documents::nfse {
namespace {

using P = TnfseProvedor;
using V = TVersaoNFSe;
using M = TVozuNFSeXProviderManager;

std::string Classe(P p, V v, bool api) {
  const TLinhaProvedor* l = M::ProcurarProvedor(p, v, api);
  return l != nullptr ? std::string(l->Classe) : "(nenhuma)";
}

constexpr V kVersoes[] = {V::ve100, V::ve101, V::ve102, V::ve103, V::ve200,
                          V::ve201, V::ve202, V::ve203, V::ve204, V::ve302};

TEST(FabricaProvedores, CasosDasListas) {
  struct Caso {
    P Provedor;
    V Versao;
    bool API;
    const char* Esperada;
  } casos[] = {
      {P::proNenhum, V::ve100, false, "(nenhuma)"},
      {P::proAbaco, V::ve200, false, "(nenhuma)"},
      {P::proFiorilli, V::ve200, true, "(nenhuma)"},
      {P::proTinus, V::ve101, false, "TVozuNFSeProviderTinus"},
      {P::proTinus, V::ve100, false, "TVozuNFSeProviderTinus"},
      {P::proTinus, V::ve102, true, "TVozuNFSeProviderTinus102"},
      {P::proFiorilli, V::ve100, false, "TVozuNFSeProviderFiorilli200"},
      {P::proFiorilli, V::ve302, false, "TVozuNFSeProviderFiorilli200"},
      {P::proFiorilli, V::ve100, true, "TVozuNFSeProviderFiorilliAPIPropria"},
      {P::proFiorilli, V::ve101, true, "TVozuNFSeProviderFiorilliAPIPropria101"},
      {P::proABase, V::ve100, false, "TVozuNFSeProviderABase201"},
      {P::proABase, V::ve100, true, "TVozuNFSeProviderABaseAPIPropria"},
      {P::proAbaco, V::ve101, true, "TVozuNFSeProviderAbaco101"},
      {P::proAbaco, V::ve204, false, "TVozuNFSeProviderAbaco204"},
      {P::proBetha, V::ve202, false, "TVozuNFSeProviderBetha202"},
      {P::proBetha, V::ve203, false, "(nenhuma)"},
      {P::proBetha, V::ve203, true, "TVozuNFSeProviderBethaAPIPropria"},
      {P::proInfisc, V::ve203, false, "TVozuNFSeProviderInfisc203"},
      {P::proInfisc, V::ve204, false, "(nenhuma)"},
      {P::proSudoeste, V::ve302, false, "TVozuNFSeProviderSudoeste302"},
      {P::proVersaTecnologia, V::ve203, false, "(nenhuma)"},
      {P::proGinfes, V::ve302, true, "TVozuNFSeProviderGinfes"},
      {P::proGestaoISS, V::ve100, false, "TVozuNFSeProviderGestaoISS202"},
      {P::proISSFortaleza, V::ve204, true, "TVozuNFSeProviderISSFortaleza"},
      {P::proSistemas4R, V::ve200, false, "TVozuNFSeProvider4R200"},
      {P::proGovBR, V::ve100, false, "TVozuNFSeProviderGovBr"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Classe(c.Provedor, c.Versao, c.API), c.Esperada)
        << static_cast<int>(c.Provedor) << " " << static_cast<int>(c.Versao) << " " << c.API;
}

TEST(FabricaProvedores, NacionalQualquerVersaoEFlag) {
  for (V v : kVersoes)
    for (bool api : {false, true})
      EXPECT_EQ(Classe(P::proPadraoNacional, v, api), "TVozuNFSeProviderPadraoNacional");
}

TEST(FabricaProvedores, ContagensDasListas) {
  // 206 classes over every system but proNenhum; 101 systems with one fixed
  // class; 41 depending on the version or the flag, 18 of them with own-API
  // classes (19 in all).
  std::set<std::string> classes;
  std::map<P, std::set<std::string>> porSistema;
  std::set<P> comVersao, comFlag;
  for (const TLinhaProvedor& l : LinhasProvedores()) {
    classes.insert(std::string(l.Classe));
    porSistema[l.Provedor].insert(std::string(l.Classe));
    if (l.Versao != kQualquerVersao) comVersao.insert(l.Provedor);
    if (l.APIPropria != kQualquerAPI) comFlag.insert(l.Provedor);
  }
  EXPECT_EQ(classes.size(), 206u);
  EXPECT_EQ(porSistema.size(), static_cast<size_t>(VozuNFSeXConversao::kQuantosProvedores - 1));
  EXPECT_EQ(porSistema.count(P::proNenhum), 0u);
  size_t fixos = 0;
  for (const auto& [p, cs] : porSistema)
    if (comVersao.count(p) == 0 && comFlag.count(p) == 0) {
      ++fixos;
      EXPECT_EQ(cs.size(), 1u) << static_cast<int>(p);
    }
  EXPECT_EQ(fixos, 101u);
  EXPECT_EQ(porSistema.size() - fixos, 41u);
  EXPECT_EQ(comFlag.size(), 18u);
  // Every own-API class is named so, and only those.
  size_t proprias = 0;
  for (const TLinhaProvedor& l : LinhasProvedores()) proprias += l.APIPropria == 1 ? 1 : 0;
  EXPECT_EQ(proprias, 19u);
  for (const TLinhaProvedor& l : LinhasProvedores())
    EXPECT_EQ(l.APIPropria == 1, std::string(l.Classe).find("APIPropria") != std::string::npos) << l.Classe;
}

TEST(FabricaProvedores, UmaClassePorCombinacao) {
  // No combination is served by two rows: the first-match walk decides nothing.
  for (const TLinhaProvedor& a : LinhasProvedores())
    for (V v : kVersoes)
      for (bool api : {false, true}) {
        int servem = 0;
        for (const TLinhaProvedor& b : LinhasProvedores())
          if (b.Provedor == a.Provedor && (b.Versao == kQualquerVersao || b.Versao == LinhaVersao(v)) &&
              (b.APIPropria == kQualquerAPI || b.APIPropria == (api ? 1 : 0)))
            ++servem;
        EXPECT_LE(servem, 1) << a.Classe;
      }
}

TEST(FabricaProvedores, ComponenteUsaAFabricaPorPadraoESemClasseConstruidaNaoHaProvedor) {
  TVozuNFSeX nfse;
  ASSERT_TRUE(nfse.FabricaProvedor);
  // A system whose class is not built yet.
  nfse.Configuracoes().Geral().SetProvedor(P::proConam);
  nfse.CriarProvedor();
  EXPECT_EQ(nfse.Provider(), nullptr);
  EXPECT_EQ(M::GetProvider(nfse, P::proConam, V::ve100, false), nullptr);
  nfse.Configuracoes().Geral().SetProvedor(P::proGinfes);
  nfse.CriarProvedor();
  EXPECT_NE(nfse.Provider(), nullptr);
  EXPECT_EQ(M::GetProvider(nfse, P::proNenhum, V::ve100, false), nullptr);
}

}  // namespace
}  // namespace vero::documents::nfse
