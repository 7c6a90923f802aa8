// Whole-layout goldens of every form for one fixed note each: the display
// list as JSON (numbers already rounded to 0.01 mm by ToJSON) and, for the
// three forms most often printed, a 100 dpi gray rendering by poppler.
// VERO_UPDATE_GOLDEN=1 rewrites the files in golden/ instead of comparing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfe/InutNFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/danfe/VozuNFeDAInutRLRetrato.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortes.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortesA4.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortesFr.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortesFrA4.h"
#include "documents/nfe/danfe/VozuNFeDANFeEventoRLRetrato.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLEtiqueta.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLPaisagem.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLRetrato.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLSimplificado.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe::danfe::testing {
namespace {

using report::TRLDisplayList;
using report::TRLTextRun;
using testsupport::TToolResult;
using testsupport::TToolSandbox;

const std::string kChave55 = "35250312345678000195550010000012341123456780";
const std::string kChave65 = "35250311222333000181650010000012341123456780";

bool Atualizar() { return std::getenv("VERO_UPDATE_GOLDEN") != nullptr; }
std::string Golden(const std::string& ANome) { return std::string(VERO_TEST_SOURCE_DIR) + "/golden/" + ANome; }

std::string Ler(const std::string& AArquivo) {
  std::ifstream in(AArquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The forms print the wall-clock time of printing; everything else comes
// from the note. That one time is pinned so the goldens stay put.
void FixarHoraDaImpressao(TRLDisplayList& AList) {
  static const std::regex hora(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)");
  for (auto& pagina : AList.Pages)
    for (auto& item : pagina.Items)
      if (auto* t = std::get_if<TRLTextRun>(&item); t && t->Text.find("IMPRESSÃO") != std::string::npos)
        t->Text = std::regex_replace(t->Text, hora, "01/04/2025 09:15:00");
}

// Equal, or the first line that differs on both sides.
::testing::AssertionResult IgualAoGolden(const std::string& AObtido, const std::string& ANome) {
  const std::string arquivo = Golden(ANome);
  if (Atualizar()) std::ofstream(arquivo, std::ios::binary) << AObtido;
  const std::string esperado = Ler(arquivo);
  if (esperado.empty()) return ::testing::AssertionFailure() << "no golden " << arquivo;
  if (AObtido == esperado) return ::testing::AssertionSuccess();
  std::istringstream a(AObtido), e(esperado);
  std::string la, le;
  for (int linha = 1;; ++linha) {
    const bool temA = static_cast<bool>(std::getline(a, la)), temE = static_cast<bool>(std::getline(e, le));
    if (!temA && !temE) break;
    if (!temA || !temE || la != le)
      return ::testing::AssertionFailure() << ANome << " differs at line " << linha << "\n  golden: "
                                           << (temE ? le : "<end>") << "\n  now:    " << (temA ? la : "<end>");
  }
  return ::testing::AssertionFailure() << ANome << " differs in line endings";
}

// The RL forms as their PDF export drives them, one class for any layout.
template <typename TForm>
class TFormDANFe : public TForm {
 public:
  TRLDisplayList Paginas(TVozuNFeDANFeRL& ADANFe, const TNFe& ANFe) {
    this->fpNFe = &ANFe;
    this->fpDANFe = &ADANFe;
    this->DefinirInfoPDF();
    this->fpAjustePDF = 10;
    return this->Prepare();
  }
};

class TFormEvento : public TfrlDANFeEventoRLRetrato {
 public:
  TRLDisplayList Paginas(TVozuNFeDANFeRL& ADANFe, const TInfEventoCollectionItem& AEvento, const TNFe& ANFe) {
    fpDANFe = &ADANFe;
    fpEventoNFe = &AEvento;
    fpNFe = &ANFe;
    return Prepare();
  }
};

class TFormInut : public TfrmNFeDAInutRLRetrato {
 public:
  TRLDisplayList Paginas(TVozuNFeDANFeRL& ADANFe, const TinutNFe& AInut) {
    fpDANFe = &ADANFe;
    fpInutNFe = &AInut;
    return Prepare();
  }
};

// A writer whose creation date is fixed; a rendering never shows it, but
// the file then is the same on every run.
class TFiltroFixo : public report::TRLPDFFilter {
 protected:
  rtl::TDateTime Now() const override { return rtl::EncodeDateTime(2025, 4, 1, 9, 15, 0, 0); }
};

std::string PDF(const TRLDisplayList& AList) { return TFiltroFixo().Render(AList); }

struct TPGM {
  int w = 0, h = 0;
  std::string px;  // one byte a pixel, rows from the top
};

TPGM LerPGM(const std::string& ABytes) {
  std::istringstream in(ABytes);
  std::string magic;
  int max = 0;
  TPGM p;
  in >> magic >> p.w >> p.h >> max;
  in.get();
  if (magic != "P5" || max != 255 || p.w <= 0 || p.h <= 0) return {};
  p.px.resize(static_cast<std::size_t>(p.w) * p.h);
  in.read(p.px.data(), static_cast<std::streamsize>(p.px.size()));
  if (in.gcount() != static_cast<std::streamsize>(p.px.size())) return {};
  return p;
}

// Poppler draws the core fonts with whatever fontconfig offers for them;
// the goldens were made with the URW clones (fonts-urw-base35), and any
// other face moves every glyph.
::testing::AssertionResult FontesDaRenderizacao(const TToolSandbox& ABox) {
  for (const char* f : {"Helvetica", "Helvetica:bold", "Times", "Courier"}) {
    const std::string face = ABox.Run(std::string("fc-match -f '%{family}' '") + f + "'").output;
    if (face.find("Nimbus") == std::string::npos)
      return ::testing::AssertionFailure() << f << " is drawn with " << face << ", not a URW font";
  }
  return ::testing::AssertionSuccess();
}

// Tolerance: a pixel counts as changed when its gray level moves by more
// than 64 of 255 (edge anti-aliasing from another FreeType moves less), and
// a rendering fails when more than 0.5% of its pixels changed. The page
// moved by one pixel changes 3.5-10% of them, so a shifted block, a lost
// frame or another font fails; a single changed word may not, and that is
// the JSON golden's to catch.
constexpr int kLimiarPixel = 64;
constexpr double kFracaoMaxima = 0.005;

// AGravar: this rendering is the one the update writes.
::testing::AssertionResult RasterIgualAoGolden(const std::string& APdf, const std::string& ANome, bool AGravar = true) {
  TToolSandbox box("vero-raster");
  if (auto f = FontesDaRenderizacao(box); !f) return f;
  box.Write("doc.pdf", APdf);
  box.Must("pdftoppm -r 100 -gray -f 1 -l 1 -singlefile doc.pdf page");
  const std::string pgm = box.Read("page.pgm");
  const std::string arquivo = Golden(ANome);
  if (Atualizar() && AGravar) {
    box.Must("gzip -9n -c page.pgm > page.pgm.gz");
    std::ofstream(arquivo, std::ios::binary) << box.Read("page.pgm.gz");
  }
  box.Write("golden.pgm.gz", Ler(arquivo));
  const TToolResult r = box.Run("gzip -dc golden.pgm.gz");
  if (r.exitCode != 0) return ::testing::AssertionFailure() << "no golden " << arquivo;
  const TPGM agora = LerPGM(pgm), golden = LerPGM(r.output);
  if (agora.px.empty() || golden.px.empty()) return ::testing::AssertionFailure() << "unreadable PGM";
  if (agora.w != golden.w || agora.h != golden.h)
    return ::testing::AssertionFailure() << ANome << ": " << agora.w << "x" << agora.h << " against golden "
                                         << golden.w << "x" << golden.h;
  std::size_t diferentes = 0;
  for (std::size_t i = 0; i < agora.px.size(); ++i)
    if (std::abs(static_cast<unsigned char>(agora.px[i]) - static_cast<unsigned char>(golden.px[i])) > kLimiarPixel)
      ++diferentes;
  const double fracao = static_cast<double>(diferentes) / static_cast<double>(agora.px.size());
  if (fracao <= kFracaoMaxima) return ::testing::AssertionSuccess();
  // Kept for a look beside the golden.
  const std::string visto = (std::filesystem::temp_directory_path() / (ANome + ".now.pgm")).string();
  std::ofstream(visto, std::ios::binary) << pgm;
  return ::testing::AssertionFailure() << ANome << ": " << diferentes << " of " << agora.px.size()
                                       << " pixels differ (" << fracao * 100 << "%), rendering in " << visto;
}

void NotaNFe(TNFe& n) {
  testes::PreencherNotaComItens(n, 3);
  n.infNFe.Id = "NFe" + kChave55;
  n.procNFe.cStat = 100;
  n.procNFe.nProt = "135250000012345";
  n.procNFe.xMotivo = "Autorizado o uso da NF-e";
  n.procNFe.dhRecbto = rtl::EncodeDateTime(2025, 3, 10, 14, 30, 5, 0);
}

void NotaNFCe(TNFe& n) {
  testes::PreencherNota(n, 65);
  n.infNFe.Id = "NFe" + kChave65;
  n.infNFeSupl.qrCode = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=" + kChave65 + "|2|2|1|ABCDEF0123";
  n.infNFeSupl.urlChave = "www.nfce.fazenda.sp.gov.br/consulta";
  n.procNFe.nProt = "135250000000001";
  n.procNFe.cStat = 100;
  n.procNFe.dhRecbto = rtl::EncodeDateTime(2025, 3, 10, 14, 30, 5, 0);
}

class TGoldenDANFe : public ::testing::Test {
 protected:
  void SetUp() override {
    danfe.SetMostraPreview(false);
    danfe.SetSistema("");
    danfe.SetUsuario("");
    danfe.SetVozuNFe(&componente);
    NotaNFe(nota);
  }
  void TearDown() override { danfe.SetVozuNFe(static_cast<TVozuNFe*>(nullptr)); }
  template <typename TForm>
  TRLDisplayList Paginas() {
    TFormDANFe<TForm> form;
    TRLDisplayList l = form.Paginas(danfe, nota);
    FixarHoraDaImpressao(l);
    return l;
  }
  TVozuNFe componente;
  TVozuNFeDANFeRL danfe;
  TNFe nota;
};

TEST_F(TGoldenDANFe, PortraitLayoutAndRenderingMatchTheirGoldens) {
  const TRLDisplayList l = Paginas<TfrlDANFeRLRetrato>();
  EXPECT_TRUE(IgualAoGolden(l.ToJSON(), "danfe-retrato.json"));
  EXPECT_TRUE(RasterIgualAoGolden(PDF(l), "danfe-retrato-p1.pgm.gz"));
  // The export draws the same page.
  std::stringstream exportado;
  danfe.ImprimirDANFEPDF(exportado, &nota);
  EXPECT_TRUE(RasterIgualAoGolden(exportado.str(), "danfe-retrato-p1.pgm.gz", false));
}

TEST_F(TGoldenDANFe, LandscapeSimplifiedAndLabelLayoutsMatchTheirGoldens) {
  EXPECT_TRUE(IgualAoGolden(Paginas<TfrlDANFeRLPaisagem>().ToJSON(), "danfe-paisagem.json"));
  EXPECT_TRUE(IgualAoGolden(Paginas<TfrlDANFeRLSimplificado>().ToJSON(), "danfe-simplificado.json"));
  danfe.Etiqueta = true;
  EXPECT_TRUE(IgualAoGolden(Paginas<TfrlDANFeRLEtiqueta>().ToJSON(), "danfe-etiqueta.json"));
}

TEST_F(TGoldenDANFe, CancellationEventLayoutMatchesItsGolden) {
  TInfEventoCollectionItem& e = *componente.EventoNFe().Evento.New();
  e.InfEvento.Id = "ID110111" + kChave55 + "01";
  e.InfEvento.chNFe = kChave55;
  e.InfEvento.tpEvento = TVozuTipoEvento::teCancelamento;
  e.InfEvento.nSeqEvento = 1;
  e.InfEvento.versaoEvento = "1.00";
  e.InfEvento.dhEvento = rtl::EncodeDateTime(2025, 3, 11, 9, 0, 0, 0);
  e.InfEvento.detEvento.xJust = "Venda desfeita a pedido do cliente";
  e.RetInfEvento.cStat = 135;
  e.RetInfEvento.xMotivo = "Evento registrado";
  e.RetInfEvento.nProt = "135250000000077";
  e.RetInfEvento.dhRegEvento = rtl::EncodeDateTime(2025, 3, 11, 9, 0, 3, 0);
  TFormEvento form;
  TRLDisplayList l = form.Paginas(danfe, e, nota);
  FixarHoraDaImpressao(l);
  EXPECT_TRUE(IgualAoGolden(l.ToJSON(), "evento-cancelamento.json"));
}

TEST_F(TGoldenDANFe, NumberVoidingLayoutMatchesItsGolden) {
  TinutNFe& inut = componente.InutNFe();
  inut.ID = "ID35251234567800019555001000000010000000020";
  inut.RetInutNFe.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  inut.RetInutNFe.cUF = 35;
  inut.RetInutNFe.ano = 25;
  inut.RetInutNFe.mod = 55;
  inut.RetInutNFe.serie = 1;
  inut.RetInutNFe.nNFIni = 10;
  inut.RetInutNFe.nNFFin = 20;
  inut.RetInutNFe.cStat = 102;
  inut.RetInutNFe.xMotivo = "Inutilizacao de numero homologado";
  inut.RetInutNFe.xJust = "Falha no sistema|numeros pulados";
  inut.RetInutNFe.dhRecbto = rtl::EncodeDateTime(2025, 3, 12, 8, 0, 0, 0);
  TFormInut form;
  TRLDisplayList l = form.Paginas(danfe, inut);
  FixarHoraDaImpressao(l);
  EXPECT_TRUE(IgualAoGolden(l.ToJSON(), "inutilizacao.json"));
}

TEST(GoldenDANFCe, RollLayoutAndRenderingMatchTheirGoldens) {
  TVozuNFe componente;
  TVozuNFeDANFCeFortes danfce;
  danfce.SetMostraPreview(false);
  danfce.FormularioContinuo = true;
  danfce.SetVozuNFe(&componente);
  TNFe n;
  NotaNFCe(n);
  // The export picks the note; the form then reads it from its printer.
  std::stringstream exportado;
  danfce.ImprimirDANFEPDF(exportado, &n);
  ASSERT_FALSE(exportado.str().empty());
  TVozuNFeDANFCeFortesFr form(danfce);
  form.fpGerarPDF = true;
  form.fpResumido = !danfce.ImprimeItens;
  form.rlVenda.Margins.Left = danfce.MargemEsquerda();
  form.rlVenda.Margins.Right = danfce.MargemDireita();
  form.rlVenda.Margins.Top = danfce.MargemSuperior();
  form.rlVenda.Margins.Bottom = danfce.MargemInferior();
  form.rlVenda.PageSetup.RollWidth = TVozuNFeDANFCeFortes::LarguraPapelMm(danfce.LarguraBobina);
  form.rlVenda.PageSetup.PaperSize = report::TRLPaperSize::fpRoll;
  form.Montar();
  TRLDisplayList l = form.rlVenda.Prepare();
  FixarHoraDaImpressao(l);
  EXPECT_TRUE(IgualAoGolden(l.ToJSON(), "danfce-bobina.json"));
  EXPECT_TRUE(RasterIgualAoGolden(PDF(l), "danfce-bobina.pgm.gz"));
  // The form set up here is the one the export sets up.
  EXPECT_TRUE(RasterIgualAoGolden(exportado.str(), "danfce-bobina.pgm.gz", false));
  danfce.SetVozuNFe(static_cast<TVozuNFe*>(nullptr));
}

TEST(GoldenDANFCe, A4LayoutAndRenderingMatchTheirGoldens) {
  TVozuNFe componente;
  componente.Configuracoes().Geral().SetSSLLib(TSSLLib::libOpenSSL);
  componente.Configuracoes().Geral().SetCSC("0123456789ABCDEF0123456789ABCDEF0123");
  componente.Configuracoes().Geral().SetIdCSC("1");
  TVozuNFeDANFCeFortesA4 danfce;
  danfce.SetMostraPreview(false);
  danfce.SetSistema("");
  danfce.SetVozuNFe(&componente);
  TNFe n;
  NotaNFCe(n);
  std::stringstream exportado;
  danfce.ImprimirDANFEPDF(exportado, &n);
  ASSERT_FALSE(exportado.str().empty());
  TfrmVozuDANFCeFortesFrA4 form(danfce);
  form.fpGerarPDF = true;
  TRLDisplayList l = form.Prepare();
  FixarHoraDaImpressao(l);
  EXPECT_TRUE(IgualAoGolden(l.ToJSON(), "danfce-a4.json"));
  EXPECT_TRUE(RasterIgualAoGolden(PDF(l), "danfce-a4-p1.pgm.gz"));
  EXPECT_TRUE(RasterIgualAoGolden(exportado.str(), "danfce-a4-p1.pgm.gz", false));
  danfce.SetVozuNFe(static_cast<TVozuNFe*>(nullptr));
}

}  // namespace
}  // namespace vero::documents::nfe::danfe::testing
