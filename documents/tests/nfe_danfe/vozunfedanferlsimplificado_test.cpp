#include "documents/nfe/danfe/VozuNFeDANFeRLSimplificado.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <sstream>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "documents/tests/nfe_danfe/DANFeDeTeste.h"
#include "documents/tests/pdf/PdfJudges.h"

namespace vero::documents::nfe::danfe::testing {
namespace {

using namespace vero::documents::nfe::testes;
using pdf::testing::FindWord;
using pdf::testing::TPdfJudge;
using pdf::testing::TWord;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

const std::string& kChave = kChaveNFe;
constexpr double kPx = 25.4 / 96;

class TDANFeSimplificado : public TDANFeRLTeste {
 protected:
  void SetUp() override {
    TDANFeRLTeste::SetUp();
    danfe.SetTipoDANFE(TVozuTipoImpressao::tiSimplificado);
  }
  TNFe& Nota(int AItens) {
    componente.NotasFiscais().Clear();
    return NotaComItensAutorizada(componente, AItens);
  }
  void Parcelas(TNFe& ANota, int AQuantas) {
    for (int i = 1; i <= AQuantas; ++i) {
      auto& d = *ANota.cobr.dup.New();
      d.nDup = "D" + std::to_string(100 + i);
      d.dVenc = rtl::EncodeDateTime(2025, 5, 1 + i % 28, 0, 0, 0, 0);
      d.vDup = Valor(10);
    }
  }
};

TEST_F(TDANFeSimplificado, AuthorisedNoteOnTheNarrowPageInOrder) {
  TNFe& n = Nota(3);
  TPdfJudge judge(Pdf(n));
  ASSERT_TRUE(judge.Check());
  const auto caixas = judge.MediaBoxes();
  ASSERT_EQ(caixas.size(), 1u);
  EXPECT_NEAR(caixas[0].x1 - caixas[0].x0, 340 * 0.75, 1);
  EXPECT_NEAR(caixas[0].y1 - caixas[0].y0, 1890 * 0.75, 1);
  const std::string t = judge.Layout(1);
  const std::vector<std::string> ordem = {"DANFE Simplificado da NF-e",
                                          "CHAVE DE ACESSO",
                                          FormatarChaveAcesso(kChave),
                                          "Protocolo de Autorização",
                                          "135250000012345",
                                          n.emit.xNome,
                                          "RUA DAS FLORES, 100, SALA 2, CENTRO, SAO PAULO/ SP",
                                          "CNPJ: 11.222.333/0001-81 IE: 110042490114",
                                          "EMISSÃO NORMAL",
                                          "0 - ENTRADA / 1 - SAÍDA",
                                          "Número: 000.001.234 - Série: 001",
                                          "Emissão: ",
                                          "DESTINATÁRIO",
                                          n.dest.xNome,
                                          "CPF/CNPJ: 06.157.250/0001-16",
                                          "Descrição do Produto",
                                          "V.Item (R$)",
                                          "001",
                                          "PRODUTO P001",
                                          "003",
                                          "PRODUTO P1003",
                                          "Qtde Total de Itens",
                                          "Valor aprox. dos tributos: 90,00(",
                                          "%)(Fonte: IBPT)",
                                          "Informações Adicionais:",
                                          "PEDIDO 778"};
  std::size_t antes = 0;
  for (const std::string& s : ordem) {
    const std::size_t p = t.find(s, antes);
    ASSERT_NE(p, std::string::npos) << s;
    antes = p;
  }
  EXPECT_NE(judge.Decode(1).find(kChave), std::string::npos);
}

TEST_F(TDANFeSimplificado, EdgeCasesOfTheForm) {
  struct TCaso {
    const char* nome;
    std::function<void(TNFe&, TVozuNFeDANFeRL&)> preparar;
    std::vector<std::string> presentes, ausentes;
  };
  const TCaso casos[] = {
      {"cancelled in homologation",
       [](TNFe& n, TVozuNFeDANFeRL&) {
         n.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
         n.procNFe.cStat = 101;
       },
       {"NF-e CANCELADA", "Protocolo de Homologação de Cancelamento"},
       {"HOMOLOGAÇÂO"}},
      {"not yet authorised in homologation",
       [](TNFe& n, TVozuNFeDANFeRL&) {
         n.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
         n.procNFe.cStat = 0;
       },
       {"HOMOLOGAÇÂO - SEM VALOR FISCAL"},
       {"NF-e CANCELADA", "Autorizado o uso"}},
      {"not yet authorised", [](TNFe& n, TVozuNFeDANFeRL&) { n.procNFe.cStat = 0; }, {},
       {"NF-e CANCELADA", "NF-e DENEGADA", "Autorizado o uso", "HOMOLOGAÇÂO", "Contingencia"}},
      {"denied", [](TNFe& n, TVozuNFeDANFeRL&) { n.procNFe.cStat = 110; },
       {"NF-e DENEGADA", "Protocolo de Denegação de Uso"}, {"NF-e CANCELADA"}},
      {"other status",
       [](TNFe& n, TVozuNFeDANFeRL&) {
         n.procNFe.cStat = 204;
         n.procNFe.xMotivo = "Rejeicao: Duplicidade";
       },
       {"Rejeicao: Duplicidade", "Protocolo de Autorização:"},
       {"NF-e CANCELADA"}},
      {"cancelled by the print", [](TNFe&, TVozuNFeDANFeRL& d) { d.Cancelada = true; }, {"NF-e CANCELADA"}, {}},
      {"contingency on security form", [](TNFe& n, TVozuNFeDANFeRL&) { n.ide.tpEmis = TVozuTipoEmissao::teFSDA; },
       {"CONTINGENCIA FS-DA", "DANFE em Contingencia - impresso em decorrencia de problemas tecnicos"},
       {"EMISSÃO NORMAL"}},
      {"number 0 left out of the address", [](TNFe& n, TVozuNFeDANFeRL&) { n.dest.enderDest.nro = "0"; },
       {"AV PAULISTA, BELA VISTA, SAO PAULO/ SP"}, {"AV PAULISTA, 0"}},
      {"invoice with a number",
       [](TNFe& n, TVozuNFeDANFeRL&) {
         n.cobr.fat.nFat = "FAT-9";
         n.cobr.fat.vOrig = Valor(1234.5);
         n.cobr.fat.vLiq = Valor(1234.5);
       },
       {"FATURA", "Fatura", "FAT-9", "1.234,50"},
       {}},
      {"no invoice number: no invoice row", [](TNFe&, TVozuNFeDANFeRL&) {}, {}, {"FATURA"}},
      {"Simples Nacional", [](TNFe& n, TVozuNFeDANFeRL&) {
         n.emit.CRT = TvknCRT::crtSimplesNacional;
         n.det[0]->imposto.ICMS.CSOSN = TCSOSNIcms::csosn102;
       },
       {"Csosn/Cst", "0102"}, {}},
      {"label",
       [this](TNFe& n, TVozuNFeDANFeRL& d) {
         d.Etiqueta = true;
         n.cobr.fat.nFat = "FAT-9";
         Parcelas(n, 2);
       },
       {"DANFE Simplificado - Etiqueta", "VALOR TOTAL DA NOTA FISCAL:", "Informações Adicionais:"},
       {"DANFE Simplificado da NF-e", "Descrição do Produto", "PRODUTO P001", "Qtde Total de Itens", "FATURA",
        "DUPLICATAS", "Valor aprox."}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFe& n = Nota(1);
    danfe.Cancelada = false;
    danfe.Etiqueta = false;
    c.preparar(n, danfe);
    TPdfJudge judge(Pdf(n));
    danfe.Cancelada = false;
    ASSERT_TRUE(judge.Check());
    const std::string t = judge.Layout(1);
    for (const std::string& s : c.presentes) EXPECT_NE(Pos(t, s), std::string::npos) << s;
    for (const std::string& s : c.ausentes) EXPECT_EQ(Pos(t, s), std::string::npos) << s;
  }
}

TEST_F(TDANFeSimplificado, InstalmentsFillAtMostFifteenRows) {
  struct TCaso {
    int parcelas, impressas;
    double altura;  // the band, in form pixels
  };
  for (const TCaso& c : {TCaso{20, 15, 420}, TCaso{3, 3, 84}, TCaso{1, 1, 41}}) {
    SCOPED_TRACE(c.parcelas);
    TNFe& n = Nota(1);
    Parcelas(n, c.parcelas);
    TPdfJudge judge(Pdf(n));
    ASSERT_TRUE(judge.Check());
    const std::vector<TWord> w = judge.Words(1);
    EXPECT_NE(FindWord(w, "D" + std::to_string(100 + c.impressas)), nullptr);
    EXPECT_EQ(FindWord(w, "D" + std::to_string(101 + c.impressas)), nullptr);
    // The taxes line follows the grid's band: both titles sit 2 pixels
    // into their bands.
    const TWord* titulo = FindWord(w, "DUPLICATAS");
    const TWord* tributos = FindWord(w, "aprox.");
    ASSERT_TRUE(titulo && tributos);
    EXPECT_NEAR(tributos->yMin - titulo->yMin, c.altura * kPx, 0.5);
    const TWord* ultima = FindWord(w, "D" + std::to_string(100 + c.impressas));
    EXPECT_LT(ultima->yMax, tributos->yMin);
  }
}

TEST_F(TDANFeSimplificado, KeyBandOnTheFirstPageOnly) {
  TNFe& n = Nota(150);
  TPdfJudge judge(Pdf(n));
  ASSERT_TRUE(judge.Check());
  const std::size_t paginas = judge.MediaBoxes().size();
  ASSERT_GE(paginas, 2u);
  std::vector<int> itens;
  static const std::regex item(R"(PRODUTO P(\d{4}))");
  for (std::size_t p = 1; p <= paginas; ++p) {
    SCOPED_TRACE(p);
    const std::string t = judge.Layout(static_cast<int>(p));
    EXPECT_EQ(Pos(t, "CHAVE DE ACESSO") != std::string::npos, p == 1);
    EXPECT_NE(Pos(t, "DESTINATÁRIO"), std::string::npos);
    for (auto it = std::sregex_iterator(t.begin(), t.end(), item); it != std::sregex_iterator(); ++it)
      itens.push_back(std::stoi((*it)[1].str()));
  }
  ASSERT_EQ(itens.size(), 149u);
  for (std::size_t i = 0; i < itens.size(); ++i) EXPECT_EQ(itens[i], static_cast<int>(1002 + i));
  EXPECT_NE(judge.Decode(1).find(kChave), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::nfe::danfe::testing
