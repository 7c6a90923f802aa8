// The provider factory: the registry against the factory's lists (which
// class serves which system, version and own-API flag, and how many), and
// the component's default factory. Expected classes are written from the
// lists, not read back from the registry.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"

namespace vero::documents::nfse {
namespace {

using P = TnfseProvedor;
using V = TVersaoNFSe;
using M = TVozuNFSeXProviderManager;

// Turns a missing row into "(nenhuma)", so absence can be listed as an expected value and a
// mismatch prints both names.
std::string Classe(P p, V v, bool api) {
  const TLinhaProvedor* l = M::ProcurarProvedor(p, v, api);
  return l != nullptr ? std::string(l->Classe) : "(nenhuma)";
}

// The grid for the tests that try combinations of version and flag. A version added to the enum is
// not covered by them until it is listed here.
constexpr V kVersoes[] = {V::ve100, V::ve101, V::ve102, V::ve103, V::ve200,
                          V::ve201, V::ve202, V::ve203, V::ve204, V::ve302};

// The cases sit close to the edges of the lists. Betha 2.03 has no class with the flag off but has
// one with it on, and Infisc is served in 2.03 but not in 2.04. The number in a class name is not
// always the version asked for: Fiorilli 1.00 without the flag gets Fiorilli200.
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

// The totals are exact, so adding or removing a class or system means updating them here. They
// also tie together: 101 fixed systems plus 41 varying ones make the 142 that kQuantosProvedores -
// 1 must equal.
TEST(FabricaProvedores, ContagensDasListas) {
  // 206 classes over every system but proNenhum; 101 systems with one fixed
  // class; 41 depending on the version or the flag, 18 of them with own-API
  // classes (19 in all).
  std::set<std::string> classes;
  // Sets, so a class that serves several rows of its system counts once.
  std::map<P, std::set<std::string>> porSistema;
  std::set<P> comVersao, comFlag;
  for (const TLinhaProvedor& l : LinhasProvedores()) {
    classes.insert(std::string(l.Classe));
    porSistema[l.Provedor].insert(std::string(l.Classe));
    // One row naming a version is enough to put the system here, and the next line does the same
    // for the flag. A system can be in both sets.
    if (l.Versao != kQualquerVersao) comVersao.insert(l.Provedor);
    if (l.APIPropria != kQualquerAPI) comFlag.insert(l.Provedor);
  }
  EXPECT_EQ(classes.size(), 206u);
  EXPECT_EQ(porSistema.size(), static_cast<size_t>(VozuNFSeXConversao::kQuantosProvedores - 1));
  EXPECT_EQ(porSistema.count(P::proNenhum), 0u);
  size_t fixos = 0;
  // A system in neither set has only rows open to any version and flag, so a second class there
  // could not be told apart from the first.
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
  // APIPropria has three states, with kQualquerAPI meaning either, so it is compared with 1 and
  // not tested as a bool. Fiorilli has two such rows, for 1.00 and 1.01, which is why there are
  // more rows than systems.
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
        // Counts the rows that would answer this combination. Zero is allowed, since systems lack
        // some versions. Two would make the result depend on row order, as when a row for any
        // version stands beside one for 2.03 with the same flag.
        int servem = 0;
        for (const TLinhaProvedor& b : LinhasProvedores())
          if (b.Provedor == a.Provedor && (b.Versao == kQualquerVersao || b.Versao == LinhaVersao(v)) &&
              (b.APIPropria == kQualquerAPI || b.APIPropria == (api ? 1 : 0)))
            ++servem;
        EXPECT_LE(servem, 1) << a.Classe;
      }
}

TEST(FabricaProvedores, ComponenteUsaAFabricaPorPadraoESemLinhaNaoHaProvedor) {
  TVozuNFSeX nfse;
  ASSERT_TRUE(nfse.FabricaProvedor);
  // A version the system has no row for (Infisc has no 2.02).
  nfse.Configuracoes().Geral().SetProvedor(P::proInfisc);
  nfse.Configuracoes().Geral().SetVersao(V::ve202);
  // With no matching row this leaves the provider null and does not throw, so callers have to
  // check Provider().
  nfse.CriarProvedor();
  EXPECT_EQ(nfse.Provider(), nullptr);
  EXPECT_EQ(M::GetProvider(nfse, P::proInfisc, V::ve202, false), nullptr);
  nfse.Configuracoes().Geral().SetVersao(V::ve100);
  nfse.Configuracoes().Geral().SetProvedor(P::proGinfes);
  // The same component is used again to show that a failed creation does not block a later one.
  nfse.CriarProvedor();
  EXPECT_NE(nfse.Provider(), nullptr);
  EXPECT_EQ(M::GetProvider(nfse, P::proNenhum, V::ve100, false), nullptr);
}

// These three names end a chain. Cadeia stops on reaching one and does not look it up, so they
// need no row of their own.
const std::string kABRASFv1 = "TVozuNFSeProviderABRASFv1";
const std::string kABRASFv2 = "TVozuNFSeProviderABRASFv2";
const std::string kProprio = "TVozuNFSeProviderProprio";

// Each class's base as the registry gives it.
std::map<std::string, std::string> Bases() {
  std::map<std::string, std::string> bases;
  for (const TLinhaProvedor& l : LinhasProvedores()) {
    // emplace keeps the first base seen. When the class is already there, nova is false and the
    // later row must name the same base.
    auto [it, nova] = bases.emplace(std::string(l.Classe), std::string(l.Base));
    EXPECT_TRUE(nova || it->second == l.Base) << l.Classe << ": " << it->second << " and " << l.Base;
  }
  return bases;
}

// The chain from a class to its family base, "A > B > family"; "(ciclo)" or
// "(sem base: X)" when the registry breaks it.
std::string Cadeia(const std::map<std::string, std::string>& bases, const std::string& classe) {
  // The result leaves out the starting class and includes the family: Intertec gives
  // "TVozuNFSeProviderGiap > TVozuNFSeProviderProprio".
  std::string c = classe, texto;
  // A chain without repeats cannot visit more classes than the map holds, so running past that
  // number proves a cycle.
  for (size_t passos = 0; passos <= bases.size(); ++passos) {
    const auto it = bases.find(c);
    if (it == bases.end()) return "(sem base: " + c + ")";
    texto += (texto.empty() ? "" : " > ") + it->second;
    if (it->second == kABRASFv1 || it->second == kABRASFv2 || it->second == kProprio) return texto;
    c = it->second;
  }
  return "(ciclo)";
}

// Takes the text after the last space. With a single name rfind returns npos, and npos + 1 wraps
// to 0, so the whole string is kept. Error texts from Cadeia yield something that is no family
// name.
std::string Familia(const std::string& cadeia) { return cadeia.substr(cadeia.rfind(' ') + 1); }

TEST(FabricaProvedores, CadeiasAteABaseDaFamilia) {
  const auto bases = Bases();
  // 38 ABRASF 1.00 classes, 99 ABRASF 2.0x and 69 own-layout ones, the
  // national provider and its own-API descendants among the last.
  std::map<std::string, int> porFamilia;
  for (const auto& [classe, base] : bases) ++porFamilia[Familia(Cadeia(bases, classe))];
  // Comparing the whole map also catches a broken chain, which would add a key of its own. 38 + 99
  // + 69 gives the 206 classes counted in ContagensDasListas.
  EXPECT_EQ(porFamilia, (std::map<std::string, int>{{kABRASFv1, 38}, {kABRASFv2, 99}, {kProprio, 69}}));

  // Classes of one system can belong to different families: Tinus102 descends from ABRASFv1
  // through Tinus, while Tinus203 derives straight from ABRASFv2. A chain can also pass through
  // another system's classes, as Facundo101 does.
  const struct {
    const char* Classe;
    const char* Cadeia;
  } casos[] = {
      {"TVozuNFSeProviderGinfes", "TVozuNFSeProviderABRASFv1"},
      {"TVozuNFSeProviderContass", "TVozuNFSeProviderDBSeller > TVozuNFSeProviderABRASFv1"},
      {"TVozuNFSeProviderTinus102", "TVozuNFSeProviderTinus > TVozuNFSeProviderABRASFv1"},
      {"TVozuNFSeProviderTinus203", "TVozuNFSeProviderABRASFv2"},
      {"TVozuNFSeProviderGiap101", "TVozuNFSeProviderABRASFv1"},
      {"TVozuNFSeProviderIntertec", "TVozuNFSeProviderGiap > TVozuNFSeProviderProprio"},
      {"TVozuNFSeProviderVersaTecnologia204",
       "TVozuNFSeProviderVersaTecnologia200 > TVozuNFSeProviderABRASFv2"},
      {"TVozuNFSeProviderGestaoISS202", "TVozuNFSeProviderABRASFv2"},
      {"TVozuNFSeProviderPadraoNacional", "TVozuNFSeProviderProprio"},
      {"TVozuNFSeProviderFiorilliAPIPropria101",
       "TVozuNFSeProviderFiorilliAPIPropria > TVozuNFSeProviderPadraoNacional > TVozuNFSeProviderProprio"},
      {"TVozuNFSeProviderFacundo101",
       "TVozuNFSeProviderWebFisco101 > TVozuNFSeProviderWebFisco > TVozuNFSeProviderProprio"},
      {"TVozuNFSeProviderSiat", "TVozuNFSeProviderISSDSF > TVozuNFSeProviderProprio"},
  };
  for (const auto& c : casos) EXPECT_EQ(Cadeia(bases, c.Classe), c.Cadeia) << c.Classe;
}

// Ties the base names in the registry, which are plain text, to the real C++ inheritance by
// building each listed class and casting it.
TEST(FabricaProvedores, ClassesConstruidasSaoDaFamiliaDaLista) {
  const auto bases = Bases();
  // Passed to each constructor and declared outside the loop, so it outlives the providers built
  // from it.
  TVozuNFSeX nfse;
  for (const TClasseProvedor& c : ClassesProvedores()) {
    SCOPED_TRACE(std::string(c.Classe));
    const std::unique_ptr<IVozuNFSeXProvider> p = c.Criar(nfse);
    ASSERT_NE(p, nullptr);
    const std::string familia = Familia(Cadeia(bases, std::string(c.Classe)));
    // The three checks are equalities, so a class must derive from its listed family and from
    // neither of the other two.
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderABRASFv1*>(p.get()) != nullptr, familia == kABRASFv1);
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderABRASFv2*>(p.get()) != nullptr, familia == kABRASFv2);
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderProprio*>(p.get()) != nullptr, familia == kProprio);
  }
}

}  // namespace
}  // namespace vero::documents::nfse
