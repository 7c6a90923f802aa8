#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"
#include "monitor/bpe/BPeDoMonitor.h"
#include "monitor/config/ConfigDFe.h"

namespace vero::monitor::bpe {
namespace {

using vero::documents::VozuDFeConversao::TVozuTipoImpressao;

TDFeConfig Paginas() {
  TDFeConfig d;
  d.Geral.DANFE = 2;  // third item of the report type
  d.Geral.Logomarca = "/opt/logos/empresa.png";
  d.Geral.Impressora = "Termica01";
  d.DANFE.Site = "www.exemplo.com.br";
  d.DANFE.Email = "contato@exemplo.com.br";
  d.DANFE.Copias = 3;
  d.DANFE.Margem = 1.5;
  d.DANFE.MargemSup = 2.5;
  d.DANFE.MargemDir = 3.5;
  d.DANFE.MargemEsq = 4.5;
  d.DANFE.PathPDF = "/tmp/pdfs-bpe";
  d.DANFE.MostrarPreview = true;
  d.DANFE.MostrarStatus = true;
  d.DANFE.ExpandirLogo = true;
  d.Arquivos.UsarSeparadorPathPDF = false;
  return d;
}

TEST(ConfiguraDABPE, TheReceiptTakesEveryReportSetting) {
  TBPeDoMonitor bpe;
  ConfiguraDABPE(bpe, Paginas(), "SOFTWARE HOUSE LTDA");
  auto& r = bpe.DABPEESCPOS();
  // Item 2 is the text "3": the simplified report.
  EXPECT_EQ(r.TipoDABPE, TVozuTipoImpressao::tiSimplificado);
  EXPECT_EQ(r.Logo(), "/opt/logos/empresa.png");
  EXPECT_EQ(r.Sistema(), "SOFTWARE HOUSE LTDA");
  EXPECT_EQ(r.Site(), "www.exemplo.com.br");
  EXPECT_EQ(r.Email(), "contato@exemplo.com.br");
  EXPECT_EQ(r.Impressora(), "Termica01");
  EXPECT_EQ(r.NumCopias(), 3);
  EXPECT_DOUBLE_EQ(r.MargemInferior(), 1.5);
  EXPECT_DOUBLE_EQ(r.MargemSuperior(), 2.5);
  EXPECT_DOUBLE_EQ(r.MargemDireita(), 3.5);
  EXPECT_DOUBLE_EQ(r.MargemEsquerda(), 4.5);
  EXPECT_EQ(r.PathPDF(), "/tmp/pdfs-bpe/");
  EXPECT_TRUE(r.MostraPreview());
  EXPECT_TRUE(r.MostraStatus());
  EXPECT_TRUE(r.ExpandeLogoMarca());
  EXPECT_FALSE(r.UsaSeparadorPathPDF());
  // The receipt still prints through the component's own printer.
  EXPECT_EQ(r.PosPrinter(), &bpe.PosPrinter());
}

// The device ends as it was before the load, whatever the pages say.
TEST(ConfiguraDABPE, TheReceiptPrinterEndsAsItWasBefore) {
  const std::string porta =
      (std::filesystem::temp_directory_path() / ("vero-dabpe-" + std::to_string(::getpid()) + ".prn")).string();
  for (const bool antes : {true, false}) {
    SCOPED_TRACE(antes);
    TBPeDoMonitor bpe;
    auto& dispositivo = bpe.PosPrinter().Device();
    dispositivo.SetPorta(porta);
    if (antes) dispositivo.Ativar();
    ASSERT_EQ(dispositivo.Ativo(), antes);
    ConfiguraDABPE(bpe, Paginas(), "");
    EXPECT_EQ(dispositivo.Ativo(), antes);
    EXPECT_EQ(dispositivo.Porta(), porta);
    dispositivo.Desativar();
  }
  std::filesystem::remove(porta);
}

}  // namespace
}  // namespace vero::monitor::bpe
