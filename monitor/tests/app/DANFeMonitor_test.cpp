// The report the window links before a print or PDF and the settings it
// gives it: which report serves which note and printing mode, the preview
// choice, and settings that never outlive the command that changed them.

#include "monitor/app/DANFeMonitor.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor {
namespace {

using vero::documents::nfe::TVozuTipoImpressao;

const std::string kAmostras = std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/tests/fixtures/xml/";
const std::string kNFe = kAmostras + "2017signed.xml";
const std::string kNFCe = kAmostras + "nfce_com_qrcode.xml";

class DANFeMonitor : public ::testing::Test {
 protected:
  void SetUp() override {
    config.DefinirValoresPadrao();
    config.DFe.DANFE.PathPDF = pasta.Path("pdf");
    config.PosPrinter.Porta = pasta.Path("cupom.prn");
  }
  void Carregar(const std::string& arquivo) {
    nfe.NotasFiscais().Clear();
    ASSERT_TRUE(nfe.NotasFiscais().LoadFromFile(arquivo, false)) << arquivo;
  }

  vero::testsupport::TToolSandbox pasta{"vero-danfe-monitor"};
  TMonitorConfig config{pasta.Path("VeroRevaruz.ini")};
  TNFeDoMonitor nfe;
};

TEST_F(DANFeMonitor, TheReportFitsTheNoteAndThePrintingMode) {
  struct TCaso {
    const std::string* nota;
    int modo;
    // [NFCe] ModoImpressaoEvento: 0 A4, 1 roll.
    int pagina;
    bool pdf;
    const char* classe;
  };
  const TCaso casos[] = {
      {&kNFe, 0, 1, false, "TVozuNFeDANFeRL"},        {&kNFe, 1, 1, false, "TVozuNFeDANFeRL"},
      {&kNFe, 1, 1, true, "TVozuNFeDANFeRL"},         {&kNFe, 0, 0, true, "TVozuNFeDANFeRL"},
      {&kNFCe, 0, 1, false, "TVozuNFeDANFCeFortes"},  {&kNFCe, 0, 1, true, "TVozuNFeDANFCeFortes"},
      {&kNFCe, 0, 0, false, "TVozuNFeDANFCeFortesA4"}, {&kNFCe, 0, 0, true, "TVozuNFeDANFCeFortesA4"},
      {&kNFCe, 1, 0, true, "TVozuNFeDANFCeFortesA4"},  {&kNFCe, 1, 0, false, "TVozuNFeDANFeESCPOS"},
      {&kNFCe, 1, 1, false, "TVozuNFeDANFeESCPOS"},    {&kNFCe, 1, 1, true, "TVozuNFeDANFCeFortes"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(*c.nota + " modo " + std::to_string(c.modo) + " pagina " + std::to_string(c.pagina) +
                 (c.pdf ? " pdf" : ""));
    config.DFe.NFCe.Modelo = c.modo;
    config.DFe.NFCe.ModoImpressaoEvento = c.pagina;
    Carregar(*c.nota);
    ConfiguraDANFe(nfe, config, c.pdf, "");
    ASSERT_NE(nfe.DANFE(), nullptr);
    EXPECT_EQ(nfe.DANFE()->ClassName(), c.classe);
  }
  // The receipt printer was opened for its print, on the configured port.
  EXPECT_TRUE(nfe.VozuPosPrinter1.Ativo());
  EXPECT_EQ(nfe.VozuPosPrinter1.Porta(), config.PosPrinter.Porta);
  // With no note loaded the linked report stays.
  nfe.NotasFiscais().Clear();
  ConfiguraDANFe(nfe, config, false, "");
  EXPECT_EQ(nfe.DANFE(), &nfe.VozuNFeDANFCeFortes1);
}

TEST_F(DANFeMonitor, PreviewFollowsTheCommandThenTheConfiguration) {
  struct TCaso {
    bool pdf;
    const char* preview;
    bool configurado;
    bool esperado;
  };
  const TCaso casos[] = {
      {false, "", true, true},   {false, "", false, false}, {false, "1", false, true}, {false, "True", false, true},
      {false, "x", true, false}, {true, "1", true, false},  {true, "", true, false},
  };
  Carregar(kNFe);
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::string(c.preview) + (c.pdf ? " pdf" : "") + (c.configurado ? " configurado" : ""));
    config.DFe.DANFE.MostrarPreview = c.configurado;
    ConfiguraDANFe(nfe, config, c.pdf, c.preview);
    EXPECT_EQ(nfe.DANFE()->MostraPreview(), c.esperado);
  }
}

TEST_F(DANFeMonitor, SettingsReachTheReportAndCommandChangesDoNotLast) {
  // The stored print type is the code less 1: landscape.
  config.DFe.Geral.DANFE = 1;
  config.DFe.Geral.Impressora = "";
  config.DFe.DANFE.Copias = 3;
  config.DFe.DANFE.Margem = 4.5;
  config.DFe.DANFE.MargemEsq = 2;
  config.DFe.DANFE.FonteRazao = 12;
  config.DFe.DANFE.Fonte = 2;
  config.DFe.DANFE.LarguraCodigoProduto = 61;
  config.DFe.DANFE.ExibirCampoFatura = false;
  config.DFe.DANFE.ImprimeDescAcrescItemNFe = 9;  // no such choice: the first
  Carregar(kNFe);
  nfe.NotasFiscais().Items(0).NFe().procNFe.cStat = 101;
  ConfiguraDANFe(nfe, config, true, "");
  auto& rl = nfe.VozuNFeDANFeRL1;
  EXPECT_EQ(rl.TipoDANFE(), TVozuTipoImpressao::tiPaisagem);
  EXPECT_EQ(rl.NumCopias(), 3);
  EXPECT_DOUBLE_EQ(rl.MargemInferior(), 4.5);
  EXPECT_DOUBLE_EQ(rl.MargemEsquerda(), 2);
  EXPECT_EQ(rl.Fonte().TamanhoFonteRazaoSocial, 12);
  EXPECT_EQ(rl.Fonte().Nome, vero::documents::nfe::danfe::TNomeFonte::nfArial);
  EXPECT_EQ(rl.LarguraCodProd, 61);
  EXPECT_FALSE(rl.ExibeCampoFatura);
  EXPECT_EQ(rl.ImprimeDescAcrescItem, vero::documents::nfe::danfe::TvknImprimeDescAcrescItem::idaiSempre);
  EXPECT_TRUE(rl.Cancelada);
  EXPECT_TRUE(std::filesystem::is_directory(pasta.Path("pdf")));

  // What one command set is gone at the next configuration.
  rl.SetImpressora("Escritorio");
  rl.SetNumCopias(7);
  rl.MarcadAgua = "COPIA";
  rl.Protocolo = "123";
  rl.SetTipoDANFE(TVozuTipoImpressao::tiSimplificado);
  nfe.NotasFiscais().Items(0).NFe().procNFe.cStat = 100;
  ConfiguraDANFe(nfe, config, false, "");
  EXPECT_EQ(rl.Impressora(), "");
  EXPECT_EQ(rl.NumCopias(), 3);
  EXPECT_EQ(rl.MarcadAgua, "");
  EXPECT_EQ(rl.Protocolo, "");
  EXPECT_EQ(rl.TipoDANFE(), TVozuTipoImpressao::tiPaisagem);
  EXPECT_FALSE(rl.Cancelada);
}

TEST_F(DANFeMonitor, TheReceiptTakesTheNFCeSettingsAndItsOwnLogo) {
  config.DFe.NFCe.ImpressoraPadrao = "Balcao";
  config.DFe.DANFE.CopiasNFCe = 2;
  config.DFe.DANFCe.LarguraBobina = 280;
  config.DFe.DANFCe.MargemEsq = 0.25;
  config.DFe.DANFCeTipoPagto = {false, true, true};
  config.DFe.Geral.Logomarca = pasta.Write("logo-nfe.png", "x");
  config.DFe.Geral.LogoMarcaNFCeSAT = pasta.Path("nao-ha.png");
  config.DFe.NFCe.ModoImpressaoEvento = 1;
  Carregar(kNFCe);
  ConfiguraDANFe(nfe, config, false, "");
  auto& rolo = nfe.VozuNFeDANFCeFortes1;
  EXPECT_EQ(rolo.Impressora(), "Balcao");
  EXPECT_EQ(rolo.NumCopias(), 2);
  EXPECT_EQ(rolo.LarguraBobina, 280);
  EXPECT_DOUBLE_EQ(rolo.MargemEsquerda(), 0.25);
  using vero::documents::nfe::danfe::TDescricaoPagamento;
  EXPECT_EQ(rolo.DescricaoPagamentos,
            (vero::documents::nfe::danfe::TDescricaoPagamentos{TDescricaoPagamento::icaBandeira,
                                                               TDescricaoPagamento::icaAutorizacao}));
  // A missing NFC-e logo gives none, not the NF-e's.
  EXPECT_EQ(rolo.Logo(), "");
  config.DFe.Geral.LogoMarcaNFCeSAT = pasta.Write("logo-nfce.png", "x");
  ConfiguraDANFe(nfe, config, false, "");
  EXPECT_EQ(rolo.Logo(), config.DFe.Geral.LogoMarcaNFCeSAT);
}

TEST_F(DANFeMonitor, TheA4PageTakesTheDANFeMarginsAndTheNFCeOptions) {
  config.DFe.NFCe.ModoImpressaoEvento = 0;
  config.DFe.NFCe.ImpressoraPadrao = "Balcao";
  config.DFe.NFCe.ImprimeItens = false;
  config.DFe.NFCe.UsaCodigoEanImpressao = true;
  config.DFe.DANFE.CopiasNFCe = 2;
  config.DFe.DANFE.Copias = 5;
  config.DFe.DANFE.MargemEsq = 3.5;
  config.DFe.DANFCe.MargemEsq = 0.25;
  config.DFe.DANFCe.ImprimeNNFFormatadoNFCe = false;
  config.DFe.DANFE.PreImpresso = true;
  config.DFe.Geral.Logomarca = pasta.Write("logo-nfe.png", "x");
  config.DFe.Geral.LogoMarcaNFCeSAT = pasta.Path("nao-ha.png");
  Carregar(kNFCe);
  nfe.NotasFiscais().Items(0).NFe().procNFe.cStat = 151;
  ConfiguraDANFe(nfe, config, true, "");
  auto& a4 = nfe.VozuNFeDANFCeFortesA4_1;
  ASSERT_EQ(nfe.DANFE(), &a4);
  EXPECT_EQ(a4.Impressora(), "Balcao");
  EXPECT_EQ(a4.NumCopias(), 2);
  // The page's margins are the DANFE's, not the roll's.
  EXPECT_DOUBLE_EQ(a4.MargemEsquerda(), 3.5);
  EXPECT_FALSE(a4.ImprimeItens);
  EXPECT_TRUE(a4.ImprimeCodigoEan);
  EXPECT_FALSE(a4.FormatarNumeroDocumento);
  EXPECT_TRUE(a4.FormularioContinuo);
  EXPECT_EQ(a4.Logo(), "");
  EXPECT_TRUE(a4.Cancelada);
  EXPECT_FALSE(a4.MostraPreview());
}

}  // namespace
}  // namespace vero::monitor
