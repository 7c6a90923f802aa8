// The numbered sections of the INI form and the defaults and lazy parts
// of the shared groups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/esocial/eSocialModeloFolha.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"
#include "foundation/runtime/IniFile.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;

// Feeds the text to an in-memory INI and returns the section names that LerSecoesNumeradasIni
// hands to its callback, in the order it visits them. The stop key is fixed to cnpjSindTrab, so
// each test text uses that key whatever list it imitates. When valores is given, it receives the
// stop key's value for each visited section.
std::vector<std::string> Secoes(const std::string& texto, std::string_view base, int digitos,
                                std::vector<std::string>* valores = nullptr) {
  vero::rtl::TMemIniFile ini("");
  vero::rtl::TStringList linhas;
  linhas.SetText(texto);
  ini.SetStrings(linhas);
  std::vector<std::string> lidas;
  const int n = LerSecoesNumeradasIni(ini, base, digitos, "cnpjSindTrab", [&](const std::string& secao, const std::string& v) {
    lidas.push_back(secao);
    if (valores) valores->push_back(v);
  });
  // The reader's return value must equal the number of callback calls, so a section that ends the
  // list is not counted.
  EXPECT_EQ(n, static_cast<int>(lidas.size()));
  return lidas;
}

// Each row pairs an INI text with the sections expected from base "filiacao" and two digits. The
// upper-case row expects "filiacao01", so the reported name is built from the base and the
// counter, not copied from the file's spelling.
TEST(eSocialIni, NumberedSectionsEndAtFimOrEmptyOrAGap) {
  struct {
    const char* texto;
    std::vector<std::string> esperadas;
  } casos[] = {
      {"[filiacao01]\ncnpjSindTrab=111\n[filiacao02]\ncnpjSindTrab=222\n", {"filiacao01", "filiacao02"}},
      // A gap ends the list: 03 is never reached.
      {"[filiacao01]\ncnpjSindTrab=111\n[filiacao03]\ncnpjSindTrab=333\n", {"filiacao01"}},
      {"[filiacao01]\ncnpjSindTrab=111\n[filiacao02]\ncnpjSindTrab=FIM\n[filiacao03]\ncnpjSindTrab=3\n",
       {"filiacao01"}},
      {"[filiacao01]\ncnpjSindTrab=\n[filiacao02]\ncnpjSindTrab=2\n", {}},
      // The section exists, its stop key does not.
      {"[filiacao01]\noutra=1\n", {}},
      // Names match without regard to case.
      {"[FILIACAO01]\nCNPJSINDTRAB=9\n", {"filiacao01"}},
      {"", {}},
  };
  for (const auto& c : casos) EXPECT_EQ(Secoes(c.texto, "filiacao", 2), c.esperadas) << c.texto;
}

// The parent's number is part of the base: "detVerbas01" plus a three-digit counter gives
// detVerbas01001 and detVerbas01002. The item detVerbas02001 belongs to another parent and must
// not leak into this list.
TEST(eSocialIni, StopValueIsTheItemsFirstFieldAndNestedBasesCarryTheParent) {
  std::vector<std::string> valores;
  const auto lidas = Secoes("[detVerbas01001]\ncnpjSindTrab=A\n[detVerbas01002]\ncnpjSindTrab=B\n"
                            "[detVerbas02001]\ncnpjSindTrab=C\n",
                            "detVerbas01", 3, &valores);
  EXPECT_EQ(lidas, (std::vector<std::string>{"detVerbas01001", "detVerbas01002"}));
  EXPECT_EQ(valores, (std::vector<std::string>{"A", "B"}));
}

TEST(eSocialIni, TwoDigitCounterStopsAfterNinetyNine) {
  std::string texto;
  for (int i = 1; i <= 100; ++i) {
    char nome[32];
    // %02d sets a minimum width, so i=1 gives "s01" while i=100 gives "s100". The longest text
    // takes 24 characters and its terminator, which fits the 32 bytes.
    std::snprintf(nome, sizeof nome, "[s%02d]\ncnpjSindTrab=%d\n", i, i);
    texto += nome;
  }
  // "s100" is a section too; a two-digit list never reaches it.
  const auto lidas = Secoes(texto, "s", 2);
  ASSERT_EQ(lidas.size(), 99u);
  EXPECT_EQ(lidas.front(), "s01");
  EXPECT_EQ(lidas.back(), "s99");
  // With one digit the first name tried is "s1", but the text starts at "s01", so the list ends
  // before its first item.
  EXPECT_EQ(Secoes(texto, "s", 1).size(), 0u);  // "s1" does not exist
}

// A section counts as present when its test key holds a value. procAdmJudFap has tpProc=1 but an
// empty nrProc, so it is treated like the section that is missing altogether.
TEST(eSocialIni, OptionalSectionNeedsAValueInItsTestKey) {
  vero::rtl::TMemIniFile ini("");
  vero::rtl::TStringList linhas;
  linhas.SetText("[procAdmJudRat]\nnrProc=123\n[procAdmJudFap]\nnrProc=\ntpProc=1\n");
  ini.SetStrings(linhas);
  EXPECT_TRUE(SecaoIniPresente(ini, "procAdmJudRat", "nrProc"));
  EXPECT_FALSE(SecaoIniPresente(ini, "procAdmJudFap", "nrProc"));
  EXPECT_FALSE(SecaoIniPresente(ini, "ausente", "nrProc"));
}

TEST(eSocialModelo, FreshGroupsHoldTheirDefaults) {
  TInfoDeficiencia d;
  for (tpSimNao v : {d.defVisual, d.defMental, d.defIntelectual, d.defAuditiva, d.defFisica, d.reabReadap})
    EXPECT_EQ(SimNaoToStr(v), "N");
  // The optional yes/no type has a third state that prints as empty text, so "not informed" stays
  // distinct from "N".
  EXPECT_EQ(SimNaoFacultativoToStr(d.infoCota), "");
  EXPECT_EQ(TpContrToStr(TDuracao{}.tpContr), "4");
  EXPECT_EQ(TInfoEstatutario{}.tpPlanRP, tpTpPlanRP::prpNenhum);
  EXPECT_EQ(TpDescToStr(TdescFolha{}.tpDesc), "");
  EXPECT_EQ(TIdeEvento{}.procEmi, tpProcEmi::peAplicEmpregador);
}

// The Inst methods report whether a part exists without creating it. The non-const accessor
// creates the part on first use, so merely calling it changes what a later Inst check returns.
TEST(eSocialModelo, LazyPartsExistOnlyOnceAskedFor) {
  TideEstabLotItem item;
  const TideEstabLotItem& leitura = item;
  EXPECT_FALSE(item.infoAgNocivoInst());
  EXPECT_FALSE(item.infoSimplesInst());
  EXPECT_FALSE(item.infoSaudeColetInst());
  // Reading a missing part through a const view creates nothing.
  EXPECT_EQ(leitura.infoSimples().indSimples, tpIndSimples::idsNenhum);
  EXPECT_FALSE(item.infoSimplesInst());
  item.infoAgNocivo().grauExp = tpGrauExp::geAposentadoria25;
  EXPECT_TRUE(item.infoAgNocivoInst());
  // The const view now shows the value set through the item, so both accessors reach the same part
  // once it exists.
  EXPECT_EQ(leitura.infoAgNocivo().grauExp, tpGrauExp::geAposentadoria25);
  EXPECT_FALSE(item.infoSaudeColetInst());

  TAliqGilRat aliq;
  EXPECT_FALSE(aliq.procAdmJudRatInst());
  EXPECT_FALSE(aliq.procAdmJudFapInst());
}

TEST(eSocialModelo, ListsKeepTheirItemsInOrder) {
  TRubricaCollection lista;
  // The reference is held while fifty more items are added. Code that fills items through New
  // relies on it staying valid, so the storage must not move existing items.
  TRubricaCollectionItem& a = lista.New();
  a.codRubr = "A";
  for (int i = 0; i < 50; ++i) lista.New().codRubr = "B";
  // The first item's reference survives the list growing.
  EXPECT_EQ(a.codRubr, "A");
  EXPECT_EQ(&lista.Items(0), &a);
  EXPECT_EQ(lista.Count(), 51);
  TFiliacaoSindical f;
  f.Add().cnpjSindTrab = "1";
  EXPECT_EQ(f.Count(), 1);
}

}  // namespace
