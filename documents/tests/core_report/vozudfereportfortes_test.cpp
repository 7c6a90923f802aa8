/*
 * Checks the static helpers of TDFeReportFortes one at a time, each on a plain printer, report,
 * filter, image, memo or font object, so no report is rendered. The tests fill a configuration,
 * pass it with the target object to a helper, then read the object's fields back. Those that touch
 * the disk share a fixture with a temporary folder; the others build their objects locally.
 * Several run a table of cases, building a fresh target for each where an earlier result could
 * leak into the next.
 */
#include "documents/core/report/VozuDFeReportFortes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "documents/report/RLCanvas.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::testing {
namespace {

namespace fs = std::filesystem;
using namespace vero::documents::report;

// Neither the root nor its pdf folder exists when a test starts: SetUp only removes and names
// them, so a test that writes files first creates the folder itself. The process id keeps programs
// running at the same time apart.
class TPasta : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz = fs::temp_directory_path() / ("vero-fortes-" + std::to_string(::getpid()));
    fs::remove_all(raiz);
    cfg.SetPathPDF(raiz.string() + "/pdf/");
  }
  void TearDown() override { fs::remove_all(raiz); }
  fs::path raiz;
  TVozuDFeReport cfg;
};

TEST(DFeReportFortes, AjustarReportLeavesThePrinterAloneWithoutCopies) {
  struct TCaso {
    int copias;
    std::string impressora, esperada;
    int copiasEsperadas;
  };
  // Zero copies leaves both fields as they were, even with a printer named. Otherwise the count is
  // copied, but an empty name keeps the old printer: {1, ""} gives "Anterior" with 1 copy instead
  // of 3.
  const TCaso casos[] = {{0, "HP", "Anterior", 3}, {2, "HP", "HP", 2}, {1, "", "Anterior", 1}};
  for (const TCaso& c : casos) {
    TVozuDFeReport cfg;
    cfg.SetNumCopias(c.copias);
    cfg.SetImpressora(c.impressora);
    TRLPrinter p;
    p.Impressora = "Anterior";
    p.NumCopias = 3;
    TDFeReportFortes::AjustarReport(p, cfg);
    EXPECT_EQ(p.Impressora, c.esperada) << c.copias;
    EXPECT_EQ(p.NumCopias, c.copiasEsperadas) << c.copias;
  }
}

TEST(DFeReportFortes, AjustarMargemCopiesTheFourMargins) {
  TVozuDFeReport cfg;
  // Four different values, so that two swapped margins would show.
  cfg.SetMargemSuperior(1);
  cfg.SetMargemInferior(2);
  cfg.SetMargemEsquerda(3);
  cfg.SetMargemDireita(4);
  TRLReport r;
  TDFeReportFortes::AjustarMargem(r, cfg);
  EXPECT_EQ(r.Margins.Top, 1);
  EXPECT_EQ(r.Margins.Bottom, 2);
  EXPECT_EQ(r.Margins.Left, 3);
  EXPECT_EQ(r.Margins.Right, 4);
}

TEST_F(TPasta, AjustarFiltroPDFNamesCreatesAndRefuses) {
  TRLPDFFilter f;
  const std::string pdf = raiz.string() + "/pdf/";
  // A bare name lands in the PDF folder; a deeper one gets its folders.
  TDFeReportFortes::AjustarFiltroPDF(f, cfg, "  nota.pdf ");
  // The blanks around the given name are gone from the result.
  EXPECT_EQ(f.FileName, pdf + "nota.pdf");
  TDFeReportFortes::AjustarFiltroPDF(f, cfg, pdf + "a/b/c.pdf");
  EXPECT_EQ(f.FileName, pdf + "a/b/c.pdf");
  EXPECT_TRUE(fs::is_directory(pdf + "a/b"));

  struct TCaso {
    std::string nome, mensagem;
  };
  // The last case begins with the PDF folder's text yet climbs out of it, so comparing prefixes
  // alone would let it through. The messages quote the path as given, with its ".." unresolved.
  const TCaso casos[] = {
      {" \t", "Erro ao gerar PDF. Arquivo não informado"},
      {raiz.string() + "/fora/x.pdf", "Erro ao gerar PDF. Arquivo: " + raiz.string() +
                                          "/fora/x.pdf fora da pasta de PDF: " + pdf},
      {pdf + "../x.pdf", "Erro ao gerar PDF. Arquivo: " + pdf + "../x.pdf fora da pasta de PDF: " + pdf},
  };
  for (const TCaso& c : casos) {
    try {
      TDFeReportFortes::AjustarFiltroPDF(f, cfg, c.nome);
      ADD_FAILURE() << c.nome;
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
  // The refusal comes before any folder is made.
  EXPECT_FALSE(fs::exists(raiz / "fora"));
  // A file standing where a folder must go.
  fs::create_directories(pdf);
  { std::ofstream(pdf + "arq") << "x"; }
  try {
    TDFeReportFortes::AjustarFiltroPDF(f, cfg, pdf + "arq/x.pdf");
    ADD_FAILURE();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Erro ao gerar PDF. Diretório: " + pdf + "arq/ não pode ser criado");
  }
}

// A 1x1 PNG.
const unsigned char kPngBytes[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x64, 0x60, 0xf8, 0x5f, 0x0f, 0x00, 0x02, 0x87, 0x01, 0x80, 0xeb, 0x47, 0xba, 0x92, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
// The length is passed because the data holds zero bytes; built from the pointer alone, the string
// would end after 8 bytes.
const std::string kPng(reinterpret_cast<const char*>(kPngBytes), sizeof kPngBytes);

TEST_F(TPasta, CarregarLogoFromFileBytesOrNothing) {
  fs::create_directories(raiz);
  const std::string arquivo = (raiz / "logo.png").string();
  { std::ofstream(arquivo, std::ios::binary) << kPng; }
  struct TCaso {
    std::string logo;
    bool carregou;
  };
  // The same parameter takes a file path or the image's own bytes; blanks and text that is neither
  // load nothing.
  const TCaso casos[] = {{arquivo, true}, {kPng, true}, {"   ", false}, {"não é imagem", false}};
  for (const TCaso& c : casos) {
    TRLImage img("rliLogo");
    img.LoadFromBytes(kPng);  // an earlier picture never stays behind
    // The size labels a failure, since the text itself may be binary.
    EXPECT_EQ(TDFeReportFortes::CarregarLogo(img, c.logo), c.carregou) << c.logo.size();
    EXPECT_EQ(img.Empty(), !c.carregou);
  }
}

TEST(DFeReportFortes, ReduzirFonteAteCaberShrinksToTheMinimumAtMost) {
  struct TCaso {
    double largura, minimo, tamanhoInicial;
    bool menor;
    double esperado;  // <0: only "smaller than the start"
  };
  // Width 2000 fits at 12 and stays; width 40 never fits and stops at the minimum, 4. A minimum of
  // 0 still stops at 1. At 150 the final size depends on font metrics, so -1 asks only for less
  // than 12.
  const TCaso casos[] = {{2000, 4, 12, false, 12}, {40, 4, 12, true, 4}, {40, 0, 3, true, 1}, {150, 4, 12, true, -1}};
  for (const TCaso& c : casos) {
    TRLMemo m("rlmTexto");
    m.Width = c.largura;
    m.Font.Size = c.tamanhoInicial;
    m.Lines = {"Texto de uma linha que ocupa bastante"};
    TDFeReportFortes::ReduzirFonteAteCaber(m, c.minimo);
    if (c.esperado >= 0) {
      EXPECT_EQ(m.Font.Size, c.esperado) << c.largura;
    }
    if (c.menor) {
      EXPECT_LT(m.Font.Size, c.tamanhoInicial);
    }
  }
}

TEST(DFeReportFortes, DistribuirTextoFillsJustUnderTheWidth) {
  TRLFont f;
  const TRLCanvas canvas;
  const std::string s = TDFeReportFortes::DistribuirTexto("Arroz|1,00", 300, f);
  EXPECT_EQ(s.rfind("Arroz", 0), 0u);
  EXPECT_EQ(s.substr(s.size() - 4), "1,00");
  // Together these two checks pin the filling: the text stays under the width, and one more space
  // would reach it. The 300 is in pixels, hence the conversion before comparing with the measured
  // width.
  EXPECT_LT(canvas.TextWidth(f, s), PxToMm(300));
  EXPECT_GE(canvas.TextWidth(f, s + " "), PxToMm(300));
}

TEST(DFeReportFortes, AjustarLogoSetsAllFourOnlyWhenOneIsPositive) {
  TRLImage img("rliLogo");
  img.SetBounds(1, 2, 3, 4);
  TExpandeLogoMarcaConfig cfg;
  cfg.Dimensionar = true;
  cfg.Esticar = false;
  TDFeReportFortes::AjustarLogo(img, cfg);
  EXPECT_TRUE(img.Scaled);
  EXPECT_FALSE(img.Stretch);
  // With no positive position or size, the flags are applied but the bounds set above survive.
  EXPECT_EQ(img.Left, 1);
  EXPECT_EQ(img.Height, 4);
  cfg.Largura = 50;
  TDFeReportFortes::AjustarLogo(img, cfg);
  // One positive value, the width, is enough to overwrite all four: the old 1, 2 and 4 become 0.
  EXPECT_EQ(img.Left, 0);
  EXPECT_EQ(img.Top, 0);
  EXPECT_EQ(img.Height, 0);
  EXPECT_EQ(img.Width, 50);
}

}  // namespace
}  // namespace vero::documents::testing
