// The A5 DACTE: a page of 210 x 148 mm, four rows of documents a page, the
// header on every page and the foot receipt and software line on the last.

#include <gtest/gtest.h>

#include "documents/tests/forms/DACTeDeTeste.h"

namespace vero::documents::forms::testes {
namespace {

using pdf::testing::CountOf;
using pdf::testing::TPdfJudge;

class TDACTeA5 : public TDACTeTeste {
 protected:
  void SetUp() override {
    TDACTeTeste::SetUp();
    dacte.TamanhoPapel = TvknTamanhoPapel::tpA5;
  }
  // Nine notes: five rows, the last with its left half only.
  TCTe& ComNoveNotas() {
    TCTe& c = Ini("rodoviario.ini");
    c.infCTeNorm.infDoc.infNFe.Clear();
    for (int i = 1; i <= 9; ++i) {
      auto* nf = c.infCTeNorm.infDoc.infNF.New();
      nf->serie = "2";
      nf->nDoc = "55" + std::to_string(i) + "0";
    }
    return c;
  }
};

TEST_F(TDACTeA5, NineDocumentsTakeTwoA5PagesAndTheLastHoldsTheFifthRow) {
  TCTe& c = ComNoveNotas();
  dacte.PosCanhoto = TPosRecibo::prRodape;
  dacte.SetSistema("SISTEMA DE TESTE");
  dacte.ImprimirDACTEPDF();
  TPdfJudge judge(Pdf(dacte.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  const auto caixas = judge.MediaBoxes();
  ASSERT_EQ(caixas.size(), 2u);
  for (const auto& b : caixas) {
    EXPECT_NEAR(b.x1 - b.x0, 595.3, 1);  // 210 mm
    EXPECT_NEAR(b.y1 - b.y0, 419.5, 1);  // 148 mm
  }
  EXPECT_EQ(judge.Info("Page size"), "595.276 x 419.528 pts");
  const std::string p1 = judge.Layout(1), p2 = judge.Layout(2);
  for (int i = 1; i <= 9; ++i) {
    const std::string doc = "2-55" + std::to_string(i) + "0";
    EXPECT_EQ(CountOf(p1, doc), i <= 8 ? 1 : 0) << doc;
    EXPECT_EQ(CountOf(p2, doc), i <= 8 ? 0 : 1) << doc;
  }
  EXPECT_TRUE(NaOrdem(p1, {"DACTE", "01/02", FormatarChaveAcesso(Chave(c)), "REMETENTE", c.rem.xNome,
                           "PRODUTO PREDOMINANTE", "VALOR TOTAL DO SERVIÇO", "Observações", "TP DOC.", "2-5510"}));
  // The second page: header, column titles, the fifth row; then the
  // receipt and the software line, which belong to the last page.
  EXPECT_TRUE(NaOrdem(p2, {"DACTE", "02/02", FormatarChaveAcesso(Chave(c)), "TP DOC.", "2-5590", "DECLARO QUE RECEBI",
                           "N°", "000.000.123", "SISTEMA DE TESTE"}));
  EXPECT_EQ(p1.find("DECLARO QUE RECEBI"), std::string::npos) << p1;
  EXPECT_EQ(p2.find(c.rem.xNome), std::string::npos);
  EXPECT_NE(judge.Decode(2).find("CODE-128:" + Chave(c)), std::string::npos);
}

TEST_F(TDACTeA5, EveryFixtureFitsOneA5PageWithTheKeyBarcode) {
  for (const char* f : {"rodoviario.ini", "aereo.ini", "aquaviario.ini", "dutoviario.ini", "complemento.ini"}) {
    cte.Lista.clear();
    cte.NomesPDF.clear();
    TCTe& c = Ini(f);
    dacte.ImprimirDACTEPDF(&c);
    TPdfJudge judge(Pdf(dacte.ArquivoPDF()));
    ASSERT_TRUE(judge.Check()) << f;
    EXPECT_EQ(judge.MediaBoxes().size(), 1u) << f;
    EXPECT_NE(judge.Decode(1).find("CODE-128:" + Chave(c)), std::string::npos) << f;
  }
}

TEST_F(TDACTeA5, WaterwayBlockPrintsWithItsContent) {
  TCTe& c = Ini("aquaviario.ini");
  dacte.ImprimirDACTEPDF(&c);
  const std::string t = TPdfJudge(Pdf(dacte.ArquivoPDF())).Layout(1);
  EXPECT_TRUE(NaOrdem(t, {"DADOS ESPECÍFICOS DO MODAL AQUAVIÁRIO", "PORTO DE EMBARQUE", c.infCTeNorm.aquav.prtEmb}));
}

}  // namespace
}  // namespace vero::documents::forms::testes
