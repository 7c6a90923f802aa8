#include "documents/nfe/danfe/VozuNFeDANFeRLEtiqueta.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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
using pdf::testing::kMmPerPt;
using pdf::testing::TPdfJudge;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

const std::string& kChave = kChaveNFe;

// The issuer's column (the logo's and the memo's, left of the general
// data), with every run of blanks and line breaks as one blank: the memo
// wraps within it.
std::string ColunaEmitente(const TPdfJudge& AJudge) {
  const std::string texto = AJudge.Box().Must("pdftotext -layout -x 0 -y 0 -W 145 -H 160 doc.pdf -");
  std::string s;
  for (char c : texto) {
    const bool branco = c == ' ' || c == '\n' || c == '\r';
    if (branco && (s.empty() || s.back() == ' ')) continue;
    s += branco ? ' ' : c;
  }
  return s;
}

class TDANFeEtiqueta : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta = (fs::temp_directory_path() / ("vero-danfeetq-" + std::to_string(::getpid()))).string() + "/";
    fs::remove_all(pasta);
    danfe.SetPathPDF(pasta);
    danfe.SetMostraPreview(false);
    danfe.Etiqueta = true;
    danfe.SetVozuNFe(&componente);
  }
  void TearDown() override {
    danfe.SetVozuNFe(static_cast<TVozuNFe*>(nullptr));
    fs::remove_all(pasta);
  }
  TNFe& Nota() {
    TNFe& n = componente.NotasFiscais().Add().NFe();
    PreencherNota(n, 55);
    AutorizarNFe(n);
    n.procNFe.dhRecbto = rtl::EncodeDateTime(2025, 3, 10, 14, 30, 5, 0);
    return n;
  }
  std::string Pdf(const TNFe& ANota) { return PdfDe(danfe, ANota); }
  std::string pasta;
  TVozuNFe componente;
  TVozuNFeDANFeRL danfe;
};

TEST_F(TDANFeEtiqueta, LabelPageWithBlocksInOrderAndTheKeyInCode128) {
  Nota();
  danfe.ImprimirDANFEPDF();
  ASSERT_EQ(danfe.ArquivoPDF(), pasta + kChave + "-nfe.pdf");
  TPdfJudge judge(Ler(danfe.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  const auto caixas = judge.MediaBoxes();
  ASSERT_EQ(caixas.size(), 1u);
  // 416 x 605 form pixels.
  EXPECT_NEAR((caixas[0].x1 - caixas[0].x0) * kMmPerPt, 416 * 25.4 / 96, 0.2);
  EXPECT_NEAR((caixas[0].y1 - caixas[0].y0) * kMmPerPt, 605 * 25.4 / 96, 0.2);
  const std::string t = judge.Layout(1);
  std::size_t antes = 0;
  for (const std::string s :
       {"DANFE Etiqueta", "EMISSÃO NORMAL", "0 - ENTRADA / 1 - SAÍDA", "Número: 000.001.234 - Série: 001",
        "Emissão: 10/03/2025 14:30:00", "Chave de Acesso para Consulta", "3525 0312 3456 7800 0195",
        "Protocolo de Autorização", "135250000012345 10/03/2025 14:30:05", "Destinatário",
        "CLIENTE DE TESTE LTDA", "AV PAULISTA, 1000, BELA VISTA, SAO PAULO/ SP",
        "CPF/CNPJ: 06.157.250/0001-16 IE: 111222333444", "Dados Adicionais", "Informações Adicionais:",
        "PEDIDO 778"}) {
    const std::size_t p = t.find(s, antes);
    ASSERT_NE(p, std::string::npos) << s << "\n" << t;
    antes = p;
  }
  for (const std::string s : {"EMPRESA DE TESTE LTDA", "RUA DAS FLORES, 100, SALA 2, CENTRO, SAO PAULO/ SP",
                              "CNPJ: 11.222.333/0001-81 IE: 110042490114"})
    EXPECT_NE(ColunaEmitente(judge).find(s), std::string::npos) << s;
  // No items, totals or the other forms' titles.
  for (const std::string s : {"PRODUTO P001", "DANFE Simplificada", "Valor Total", "DADOS DO PRODUTO",
                              "NF-e CANCELADA", "HOMOLOGAÇÂO"})
    EXPECT_EQ(t.find(s), std::string::npos) << s;
  EXPECT_EQ(judge.Decode(1), "CODE-128:" + kChave + "\n");
}

TEST_F(TDANFeEtiqueta, StatusMessageAndProtocolCaptions) {
  struct TCaso {
    const char* nome;
    int cStat;
    bool cancelada;
    TVozuTipoAmbiente tpAmb;
    TVozuTipoEmissao tpEmis;
    std::string mensagem;   // empty: none of the messages shows
    std::string descricao;  // the protocol's caption
  };
  const std::string design = "Protocolo de Autorização:";
  const TCaso casos[] = {
      {"authorised", 100, false, TVozuTipoAmbiente::taProducao, TVozuTipoEmissao::teNormal, "",
       "Protocolo de Autorização"},
      {"authorised printed as cancelled", 100, true, TVozuTipoAmbiente::taProducao, TVozuTipoEmissao::teNormal,
       "NF-e CANCELADA", "Protocolo de Autorização"},
      {"not authorised printed as cancelled", 0, true, TVozuTipoAmbiente::taProducao, TVozuTipoEmissao::teNormal,
       "", design},
      {"cancelled", 101, false, TVozuTipoAmbiente::taProducao, TVozuTipoEmissao::teNormal, "NF-e CANCELADA",
       "Protocolo de Homologação de Cancelamento"},
      {"cancelled out of time", 155, false, TVozuTipoAmbiente::taProducao, TVozuTipoEmissao::teSCAN,
       "NF-e CANCELADA", "Protocolo de Homologação de Cancelamento"},
      {"denied", 110, false, TVozuTipoAmbiente::taProducao, TVozuTipoEmissao::teNormal, "NF-e DENEGADA",
       "Protocolo de Denegação de Uso"},
      {"other status", 999, false, TVozuTipoAmbiente::taProducao, TVozuTipoEmissao::teNormal, "Rejeicao de teste",
       design},
      {"homologation", 100, false, TVozuTipoAmbiente::taHomologacao, TVozuTipoEmissao::teNormal,
       "HOMOLOGAÇÂO - SEM VALOR FISCAL", "Protocolo de Autorização"},
      {"homologation and cancelled", 101, false, TVozuTipoAmbiente::taHomologacao, TVozuTipoEmissao::teNormal,
       "NF-e CANCELADA", "Protocolo de Homologação de Cancelamento"},
      {"security form", 100, false, TVozuTipoAmbiente::taProducao, TVozuTipoEmissao::teFSDA,
       "DANFE em Contingencia - impresso em decorrencia de problemas tecnicos", design},
  };
  const std::string todas[] = {"NF-e CANCELADA", "NF-e DENEGADA", "Rejeicao de teste", "HOMOLOGAÇÂO",
                               "DANFE em Contingencia"};
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    componente.NotasFiscais().Clear();
    TNFe& n = Nota();
    n.procNFe.cStat = c.cStat;
    n.procNFe.xMotivo = "Rejeicao de teste";
    n.ide.tpAmb = c.tpAmb;
    n.ide.tpEmis = c.tpEmis;
    danfe.Cancelada = c.cancelada;
    TPdfJudge judge(Pdf(n));
    danfe.Cancelada = false;
    ASSERT_TRUE(judge.Check());
    const std::string t = judge.Layout(1);
    for (const std::string& s : todas) {
      if (c.mensagem.empty() || c.mensagem.find(s) == std::string::npos) {
        EXPECT_EQ(t.find(s), std::string::npos) << s;
      }
    }
    if (!c.mensagem.empty()) {
      EXPECT_NE(t.find(c.mensagem), std::string::npos) << t;
    }
    EXPECT_NE(t.find(c.descricao + (c.descricao == design ? "" : " ")), std::string::npos) << t;
    EXPECT_EQ(t.find("CONTINGENCIA FS-DA") != std::string::npos, c.tpEmis == TVozuTipoEmissao::teFSDA);
  }
}

TEST_F(TDANFeEtiqueta, AddressNumberZeroProtocolOverrideAndEmptyAdditionalData) {
  TNFe& n = Nota();
  n.emit.enderEmit.nro = "0";
  n.dest.enderDest.xCpl = "BLOCO B";
  n.infAdic.infCpl.clear();
  danfe.Protocolo = "999888777";
  const TPdfJudge judge(Pdf(n));
  const std::string t = judge.Layout(1);
  EXPECT_NE(ColunaEmitente(judge).find("RUA DAS FLORES, SALA 2, CENTRO, SAO PAULO/ SP"), std::string::npos) << t;
  EXPECT_EQ(t.find("FLORES, 0"), std::string::npos);
  EXPECT_NE(t.find("AV PAULISTA, 1000, BLOCO B, BELA VISTA, SAO PAULO/ SP"), std::string::npos);
  EXPECT_NE(t.find("999888777"), std::string::npos);
  EXPECT_EQ(t.find("135250000012345"), std::string::npos);
  EXPECT_NE(t.find("Informações Adicionais:"), std::string::npos);
}

TEST_F(TDANFeEtiqueta, LogoShowsOnlyWithASize) {
  TNFe& n = Nota();
  danfe.SetLogo(std::string(VERO_TESTDATA_DIR) + "/escpos/mike42+escpos-php/test/unit/resources/black_white.png");
  const std::pair<int, int> tamanhos[] = {{0, 0}, {88, 65}};
  for (const auto& [w, h] : tamanhos) {
    danfe.TamanhoLogoWidth = w;
    danfe.TamanhoLogoHeight = h;
    TPdfJudge judge(Pdf(n));
    ASSERT_TRUE(judge.Check());
    const std::string lista = judge.Box().Must("pdfimages -list doc.pdf");
    // Two heading lines, then one line per image.
    int linhas = 0;
    for (char c : lista) linhas += c == '\n';
    EXPECT_EQ(linhas - 2, w > 0 ? 1 : 0) << lista;
    EXPECT_NE(judge.Layout(1).find("EMPRESA DE TESTE LTDA"), std::string::npos);
  }
}

TEST_F(TDANFeEtiqueta, TheLabelReplacesOnlyThePortraitForm) {
  Nota();
  // Landscape keeps its own form with the label setting on.
  danfe.SetTipoDANFE(TVozuTipoImpressao::tiPaisagem);
  danfe.ImprimirDANFEPDF();
  {
    TPdfJudge paisagem(Ler(danfe.ArquivoPDF()));
    ASSERT_FALSE(paisagem.MediaBoxes().empty());
    const auto caixa = paisagem.MediaBoxes()[0];
    EXPECT_GT(caixa.x1 - caixa.x0, caixa.y1 - caixa.y0);
    EXPECT_EQ(paisagem.Layout(1).find("DANFE Etiqueta"), std::string::npos);
  }
  danfe.SetTipoDANFE(TVozuTipoImpressao::tiRetrato);
  danfe.Etiqueta = false;
  danfe.ImprimirDANFEPDF();
  const std::string t = TPdfJudge(Ler(danfe.ArquivoPDF())).Layout(1);
  EXPECT_EQ(t.find("DANFE Etiqueta"), std::string::npos);
  EXPECT_NE(t.find("DADOS DO PRODUTO / SERVIÇOS"), std::string::npos);
}

TEST_F(TDANFeEtiqueta, PublishedSamplesPrintAsLabels) {
  int impressas = 0;
  for (const std::string& amostra : AmostrasNFe()) {
    SCOPED_TRACE(amostra);
    if (!CarregarAmostra(componente, amostra)) continue;
    const TNFe& n = componente.NotasFiscais().Items(0).NFe();
    TPdfJudge judge(Pdf(n));
    ASSERT_TRUE(judge.Check());
    const std::string t = judge.Layout(1);
    const std::string chave = ExtrairChaveAcesso(n.infNFe.Id);
    EXPECT_NE(t.find(FormatarChaveAcesso(chave)), std::string::npos);
    EXPECT_NE(t.find("DANFE Etiqueta"), std::string::npos);
    if (impressas < 3) {
      EXPECT_EQ(judge.Decode(1), "CODE-128:" + chave + "\n");
    }
    ++impressas;
  }
  EXPECT_GT(impressas, 0);
}

}  // namespace
}  // namespace vero::documents::nfe::danfe::testing
