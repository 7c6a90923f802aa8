#include "documents/nfe/danfe/VozuNFeDANFeRLPaisagem.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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

namespace fs = std::filesystem;
using namespace vero::documents::nfe::testes;
using pdf::testing::TPdfJudge;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

const std::string& kChave = kChaveNFe;

class TDANFePaisagem : public TDANFeRLTeste {
 protected:
  void SetUp() override {
    TDANFeRLTeste::SetUp();
    danfe.SetTipoDANFE(TVozuTipoImpressao::tiPaisagem);
  }
  // The form takes the printer's margins.
  const double kMargem = danfe.MargemEsquerda();
};

using pdf::testing::FindWord;
using pdf::testing::TWord;

// The strips are 57 and 16 form pixels wide, the bands 998.
constexpr double kPx = 25.4 / 96;
constexpr double kCanhotoMm = 57 * kPx, kDivisaoMm = 16 * kPx, kBandasMm = 998 * kPx;

TEST_F(TDANFePaisagem, AuthorisedNoteOnOneLandscapePageWithTheStubBesideTheBands) {
  TNFe& n = Nota(3);
  const std::string pasta = (fs::temp_directory_path() / ("vero-danfepai-" + std::to_string(::getpid()))).string();
  danfe.SetPathPDF(pasta + "/");
  danfe.ImprimirDANFEPDF();
  const std::string arquivo = pasta + "/" + kChave + "-nfe.pdf";
  ASSERT_EQ(danfe.ArquivoPDF(), arquivo);
  std::ifstream in(arquivo, std::ios::binary);
  TPdfJudge judge({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  fs::remove_all(pasta);
  ASSERT_TRUE(judge.Check());
  const auto caixas = judge.MediaBoxes();
  ASSERT_EQ(caixas.size(), 1u);
  EXPECT_NEAR(caixas[0].x1 - caixas[0].x0, 841.9, 1);
  EXPECT_NEAR(caixas[0].y1 - caixas[0].y0, 595.3, 1);
  const std::string t = judge.Layout(1);
  for (const std::string& s :
       {std::string("DANFE"), std::string("Nº 000.001.234"), std::string("SÉRIE 1"), std::string("FL. 1/1"),
        FormatarChaveAcesso(kChave), std::string("www.nfe.fazenda.gov.br/portal ou no site da Sefaz autorizadora"),
        std::string("PROTOCOLO DE AUTORIZAÇÃO DE USO"), std::string("135250000012345"),
        std::string("BASE CÁLC. ICMS SUBSTITUIÇÃO"), std::string("OUTRAS DESPESAS ACESSÓRIAS"),
        std::string("VALOR APROXIMADO DOS TRIBUTOS"), std::string("RECEBEMOS DE " + n.emit.xNome),
        std::string("DEST. / REM.: " + n.dest.xNome), std::string("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"),
        std::string("PRODUTO P1003"), std::string("PEDIDO 778")})
    EXPECT_NE(Pos(t, s), std::string::npos) << s;
  for (const std::string s : {"SÉRIE 001", "ou no site da Sefaz Autorizadora", "NF-e CANCELADA"})
    EXPECT_EQ(Pos(t, s), std::string::npos) << s;
  // Items in order under the blocks.
  EXPECT_LT(Pos(t, "DADOS DO PRODUTO / SERVIÇOS"), Pos(t, "PRODUTO P001"));
  EXPECT_LT(Pos(t, "PRODUTO P001"), Pos(t, "PRODUTO P1003"));
  EXPECT_NE(judge.Decode(1).find(kChave), std::string::npos);

  // The stub strip at the left margin, the bands right of it and of the
  // cutting line.
  const std::vector<TWord> w = judge.Words(1);
  const TWord* recebemos = FindWord(w, "RECEBEMOS");
  ASSERT_NE(recebemos, nullptr);
  EXPECT_GE(recebemos->xMin, kMargem - 0.5);
  EXPECT_LE(recebemos->xMax, kMargem + kCanhotoMm + 0.5);
  const TWord* emitente = FindWord(w, "IDENTIFICAÇAO");
  ASSERT_NE(emitente, nullptr);
  EXPECT_NEAR(emitente->xMin, kMargem + kCanhotoMm + kDivisaoMm + 3 * kPx, 0.5);
}

TEST_F(TDANFePaisagem, LabelSettingKeepsTheLandscapeForm) {
  TNFe& n = Nota(1);
  danfe.Etiqueta = true;
  TPdfJudge judge(Pdf(n));
  ASSERT_TRUE(judge.Check());
  const auto caixas = judge.MediaBoxes();
  ASSERT_EQ(caixas.size(), 1u);
  EXPECT_NEAR(caixas[0].x1 - caixas[0].x0, 841.9, 1);
  EXPECT_NE(Pos(judge.Layout(1), "SÉRIE 1"), std::string::npos);
}

TEST_F(TDANFePaisagem, HundredItemsSpanPagesAndLaterPagesTakeTheStubsWidth) {
  TNFe& n = Nota(100);
  TPdfJudge judge(Pdf(n));
  ASSERT_TRUE(judge.Check());
  const std::size_t paginas = judge.MediaBoxes().size();
  ASSERT_GE(paginas, 3u);
  std::vector<int> unicos;
  for (std::size_t p = 1; p <= paginas; ++p) {
    SCOPED_TRACE("page " + std::to_string(p));
    const std::string t = judge.Layout(static_cast<int>(p));
    for (int c : Codigos(t))
      if (unicos.empty() || unicos.back() != c) unicos.push_back(c);
    EXPECT_NE(Pos(t, "FL. " + std::to_string(p) + "/" + std::to_string(paginas)), std::string::npos);
    EXPECT_NE(Pos(t, FormatarChaveAcesso(kChave)), std::string::npos);
    const std::vector<TWord> w = judge.Words(static_cast<int>(p));
    const TWord* emitente = FindWord(w, "IDENTIFICAÇAO");
    ASSERT_NE(emitente, nullptr);
    if (p == 1) {
      for (const std::string s : {"RECEBEMOS DE", "DESTINATÁRIO", "CÁLCULO", "INFORMAÇÕES COMPLEMENTARES"})
        EXPECT_NE(Pos(t, s), std::string::npos) << s;
      EXPECT_GT(emitente->xMin, kMargem + kCanhotoMm);
    } else {
      EXPECT_NE(Pos(t, "CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS"), std::string::npos);
      for (const std::string s : {"RECEBEMOS DE", "DESTINATÁRIO", "INFORMAÇÕES COMPLEMENTARES", "ISSQN"})
        EXPECT_EQ(Pos(t, s), std::string::npos) << s;
      // The header starts at the margin and spans the freed width: the
      // IPI rate caption ends where the stub's right edge stood.
      EXPECT_NEAR(emitente->xMin, kMargem + 3 * kPx, 0.5);
      const TWord* ipi = nullptr;
      for (const TWord& x : w)
        if (x.text == "IPI" && (ipi == nullptr || x.xMax > ipi->xMax)) ipi = &x;
      ASSERT_NE(ipi, nullptr);
      EXPECT_GT(ipi->xMax, kMargem + kBandasMm + kDivisaoMm);
      EXPECT_LE(ipi->xMax, kMargem + kBandasMm + kDivisaoMm + kCanhotoMm);
    }
  }
  // P1002 to P1100 each once, in order, none lost between pages.
  ASSERT_EQ(unicos.size(), 99u);
  for (std::size_t i = 0; i < unicos.size(); ++i) EXPECT_EQ(unicos[i], static_cast<int>(1002 + i));
  EXPECT_NE(judge.Decode(2).find(kChave), std::string::npos);
}

TEST_F(TDANFePaisagem, StubAtTheFootGoesToTheRightEdgeOfPageOne) {
  TNFe& n = Nota(100);
  danfe.PosCanhoto = TPosRecibo::prRodape;
  TPdfJudge judge(Pdf(n));
  ASSERT_TRUE(judge.Check());
  ASSERT_GE(judge.MediaBoxes().size(), 2u);
  const std::vector<TWord> w1 = judge.Words(1);
  for (const std::string s : {"RECEBEMOS", "RECEBEDOR"}) {
    const TWord* x = FindWord(w1, s);
    ASSERT_NE(x, nullptr) << s;
    EXPECT_GE(x->xMin, kMargem + kBandasMm + kDivisaoMm - 0.5) << s;
    EXPECT_LE(x->xMax, kMargem + kBandasMm + kDivisaoMm + kCanhotoMm + 0.5) << s;
  }
  // The bands start at the margin; nothing of them reaches the strips.
  const TWord* emitente = FindWord(w1, "IDENTIFICAÇAO");
  ASSERT_NE(emitente, nullptr);
  EXPECT_NEAR(emitente->xMin, kMargem + 3 * kPx, 0.5);
  for (const TWord& x : w1)
    if (x.xMin < kMargem + kBandasMm) {
      EXPECT_LE(x.xMax, kMargem + kBandasMm + 0.5) << x.text;
    }
  EXPECT_EQ(FindWord(judge.Words(2), "RECEBEMOS"), nullptr);
}

TEST_F(TDANFePaisagem, StatusCaptionsFollowTheProtocol) {
  const TCasoStatus casos[] = {
      {"authorised", false, 100, TVozuTipoEmissao::teNormal, TVozuTipoAmbiente::taProducao,
       {"PROTOCOLO DE AUTORIZAÇÃO DE USO", "Consulta de autenticidade"},
       {"NF-e CANCELADA", "NF-e DENEGADA", "HOMOLOGAÇÃO"}},
      {"cancelled by the print", true, 100, TVozuTipoEmissao::teNormal, TVozuTipoAmbiente::taProducao,
       {"NF-e CANCELADA", "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO"}, {"PROTOCOLO DE AUTORIZAÇÃO DE USO"}},
      {"cancelled in homologation", false, 135, TVozuTipoEmissao::teNormal, TVozuTipoAmbiente::taHomologacao,
       {"NF-e CANCELADA", "AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL"}, {}},
      {"denied", false, 110, TVozuTipoEmissao::teNormal, TVozuTipoAmbiente::taProducao,
       {"NF-e DENEGADA", "PROTOCOLO DE DENEGAÇÃO DE USO"}, {"NF-e CANCELADA"}},
      {"not sent", false, 0, TVozuTipoEmissao::teNormal, TVozuTipoAmbiente::taProducao,
       {"NF-E NÃO ENVIADA PARA SEFAZ", "NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL"},
       {"PROTOCOLO DE AUTORIZAÇÃO DE USO", "Consulta de autenticidade"}},
      {"other status", false, 999, TVozuTipoEmissao::teNormal, TVozuTipoAmbiente::taProducao,
       {"Rejeicao de teste"}, {"PROTOCOLO DE AUTORIZAÇÃO DE USO"}},
      {"contingency", false, 100, TVozuTipoEmissao::teSVCAN, TVozuTipoAmbiente::taProducao,
       {"DANFE em Contingência - Impresso em decorrência de problemas técnicos"}, {}},
  };
  ConferirStatus(casos);
}

TEST_F(TDANFePaisagem, ItemColumnsFollowTheSettings) {
  struct TCaso {
    const char* nome;
    bool ean, totalLiquido, percentual;
    std::vector<std::string> presentes, ausentes;
  };
  // Item 1: 2 x 50,00 = 100,00 with a discount of 10,00.
  const TCaso casos[] = {
      {"plain", false, false, false, {"VALOR TOTAL", "100,00 10,00"}, {"EAN", "LÍQUIDO", "7891234567895"}},
      {"EAN column", true, false, false, {"EAN", "7891234567895"}, {"LÍQUIDO"}},
      {"net total", false, true, false, {"LÍQUIDO", "DESCONTO", "10,00 90,00"}, {"PERC.(%)"}},
      {"percentage turns the net total off", false, true, true, {"PERC.(%)", "100,00 10,00"}, {"LÍQUIDO"}},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    componente.NotasFiscais().Clear();
    TNFe& n = Nota(1);
    n.det[0]->prod.cEAN = "7891234567895";
    n.det[0]->prod.vDesc = Valor(10);
    n.total.ICMSTot.vDesc = Valor(10);
    danfe.SetExibeEAN(c.ean);
    danfe.ImprimeTotalLiquido = c.totalLiquido;
    danfe.ImprimeDescPorPercentual = c.percentual;
    TPdfJudge judge(Pdf(n));
    ASSERT_TRUE(judge.Check());
    std::string t = judge.Layout(1);
    // One blank between values, whatever the column gaps; the volumes'
    // "PESO LÍQUIDO" is no item caption.
    t = std::regex_replace(t, std::regex(" +"), " ");
    t = std::regex_replace(t, std::regex("PESO LÍQUIDO"), "PESO");
    for (const std::string& s : c.presentes) EXPECT_NE(Pos(t, s), std::string::npos) << s;
    for (const std::string& s : c.ausentes) EXPECT_EQ(Pos(t, s), std::string::npos) << s;
    // The form turns the net total off for its own print only.
    EXPECT_EQ(danfe.ImprimeTotalLiquido, c.totalLiquido);
    // With the EAN column the description starts after it.
    const std::vector<TWord> w = judge.Words(1);
    const TWord* codigo = FindWord(w, "P001");
    ASSERT_NE(codigo, nullptr);
    const TWord* descricao = nullptr;
    for (const TWord& x : w)
      if (x.text == "PRODUTO" && x.yMin > codigo->yMin - 1 && x.yMin < codigo->yMax) descricao = &x;
    ASSERT_NE(descricao, nullptr);
    if (const TWord* ean = FindWord(w, "7891234567895")) {
      EXPECT_GT(ean->xMin, codigo->xMax);
      EXPECT_GT(descricao->xMin, ean->xMax);
    } else {
      EXPECT_LT(descricao->xMin - codigo->xMin, (54 + 8) * kPx);
    }
  }
}

TEST_F(TDANFePaisagem, InstalmentGridRowsAndTitle) {
  struct TCaso {
    int parcelas;
    const char* titulo;
    int ultimaImpressa;
  };
  for (const TCaso& c : {TCaso{3, "DUPL", 3}, TCaso{7, "DUPLICATA", 7}, TCaso{17, "DUPLICATA", 15}}) {
    SCOPED_TRACE(c.parcelas);
    componente.NotasFiscais().Clear();
    TNFe& n = Nota(1);
    for (int i = 1; i <= c.parcelas; ++i) {
      auto& d = *n.cobr.dup.New();
      d.nDup = "D" + std::to_string(100 + i);
      d.dVenc = rtl::EncodeDateTime(2025, 5, i, 0, 0, 0, 0);
      d.vDup = Valor(10);
    }
    TPdfJudge judge(Pdf(n));
    ASSERT_TRUE(judge.Check());
    const std::vector<TWord> w = judge.Words(1);
    EXPECT_NE(FindWord(w, c.titulo), nullptr);
    EXPECT_NE(FindWord(w, "D" + std::to_string(100 + c.ultimaImpressa)), nullptr);
    EXPECT_EQ(FindWord(w, "D" + std::to_string(101 + c.ultimaImpressa)), nullptr);
  }
}

// The form with its note and printer, laid out without a PDF.
class TPaisagemDeTeste : public TfrlDANFeRLPaisagem {
 public:
  TPaisagemDeTeste(const TNFe& ANFe, TVozuNFeDANFeRL& ADANFe) {
    fpNFe = &ANFe;
    fpDANFe = &ADANFe;
  }
};

TEST_F(TDANFePaisagem, AlternateItemsAreShadedInBothHalves) {
  TNFe& n = Nota(6);
  for (const bool alterna : {true, false}) {
    SCOPED_TRACE(alterna);
    danfe.AlternaCoresProdutos = alterna;
    TPaisagemDeTeste form(n, danfe);
    const report::TRLDisplayList l = form.Prepare();
    ASSERT_EQ(l.Pages.size(), 1u);
    std::vector<const report::TRLRectItem*> faixas;
    std::map<std::string, double> linhas;  // item code -> baseline
    for (const report::TRLItem& i : l.Pages[0].Items) {
      if (const auto* r = std::get_if<report::TRLRectItem>(&i); r && r->Filled && r->Fill == 0xE5E5E5)
        faixas.push_back(r);
      if (const auto* t = std::get_if<report::TRLTextRun>(&i); t && std::regex_match(t->Text, std::regex("P\\d+")))
        linhas[t->Text] = t->Y;
    }
    if (!alterna) {
      EXPECT_TRUE(faixas.empty());
      continue;
    }
    // Items 2, 4 and 6, each across both halves of the table.
    ASSERT_EQ(faixas.size(), 6u);
    for (const char* codigo : {"P1002", "P1004", "P1006"}) {
      int cobrem = 0;
      for (const auto* r : faixas)
        if (linhas[codigo] > r->Y && linhas[codigo] < r->Y + r->H) ++cobrem;
      EXPECT_EQ(cobrem, 2) << codigo;
    }
    for (const char* codigo : {"P001", "P1003", "P1005"})
      for (const auto* r : faixas) EXPECT_FALSE(linhas[codigo] > r->Y && linhas[codigo] < r->Y + r->H) << codigo;
  }
}

// Takes the jobs instead of a printer.
class TSpoolerDeTeste : public devices::ISpooler {
 public:
  struct TJob {
    std::string impressora, titulo, dados;
    TOpcoes opcoes;
  };
  std::vector<TJob> jobs;
  bool Disponivel() override { return true; }
  std::vector<std::string> Impressoras() override { return {"fila"}; }
  int ImpressoraPadrao() override { return 0; }
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string&) override { return 0; }
  int ImprimirDocumento(const std::string& AImpressora, const std::string& ATitulo, const std::string& ADados,
                        const std::string&, const TOpcoes& AOpcoes) override {
    jobs.push_back({AImpressora, ATitulo, ADados, AOpcoes});
    return static_cast<int>(jobs.size());
  }
};

TEST_F(TDANFePaisagem, LoadedNotesPrintAsOneLandscapeJobNumberedPerNote) {
  auto spooler = std::make_shared<TSpoolerDeTeste>();
  danfe.Spooler = spooler;
  Nota(1);
  TNFe& segunda = Nota(100);
  segunda.ide.nNF = 4321;
  danfe.ImprimirDANFE();
  ASSERT_EQ(spooler->jobs.size(), 1u);
  const auto& job = spooler->jobs[0];
  EXPECT_EQ(job.titulo, kChave);
  EXPECT_EQ(job.opcoes.Midia, "A4");
  TPdfJudge judge(job.dados);
  ASSERT_TRUE(judge.Check());
  const auto caixas = judge.MediaBoxes();
  ASSERT_GE(caixas.size(), 4u);
  for (const auto& c : caixas) EXPECT_NEAR(c.x1 - c.x0, 841.9, 1);
  const std::size_t segundas = caixas.size() - 1;
  EXPECT_NE(Pos(judge.Layout(1), "FL. 1/1"), std::string::npos);
  EXPECT_NE(Pos(judge.Layout(2), "FL. 1/" + std::to_string(segundas)), std::string::npos);
  EXPECT_NE(Pos(judge.Layout(2), "Nº 000.004.321"), std::string::npos);
  // Each note's first page carries its stub.
  EXPECT_NE(Pos(judge.Layout(2), "RECEBEMOS DE"), std::string::npos);
  EXPECT_EQ(Pos(judge.Layout(3), "RECEBEMOS DE"), std::string::npos);
}

TEST_F(TDANFePaisagem, PublishedSamplesPrintInLandscape) {
  ASSERT_TRUE(std::ifstream(IndiceAmostras()).good());
  int impressas = 0;
  for (const std::string& amostra : AmostrasNFe()) {
    SCOPED_TRACE(amostra);
    if (!CarregarAmostra(componente, amostra)) continue;
    const TNFe& n = componente.NotasFiscais().Items(0).NFe();
    TPdfJudge judge(Pdf(n));
    ASSERT_TRUE(judge.Check());
    const auto caixas = judge.MediaBoxes();
    ASSERT_FALSE(caixas.empty());
    EXPECT_NEAR(caixas[0].x1 - caixas[0].x0, 841.9, 1);
    const std::string t = judge.Layout(1);
    EXPECT_NE(Pos(t, FormatarChaveAcesso(ExtrairChaveAcesso(n.infNFe.Id))), std::string::npos);
    EXPECT_NE(Pos(t, "DADOS DO PRODUTO / SERVIÇOS"), std::string::npos);
    if (impressas < 2) {
      EXPECT_NE(judge.Decode(1).find(ExtrairChaveAcesso(n.infNFe.Id)), std::string::npos);
    }
    ++impressas;
  }
  EXPECT_GT(impressas, 0);
}

}  // namespace
}  // namespace vero::documents::nfe::danfe::testing
