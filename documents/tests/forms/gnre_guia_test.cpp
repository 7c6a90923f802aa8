// The GNRE guide form judged by the independent tools: pdfinfo and qpdf for
// the file, pdftotext for captions, masks, amounts, the period text and the
// watermark, zbarimg for the interleaved 2 of 5 and the PIX QR code of each
// of the three copies.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "documents/forms/GNREGuiaRLClass.h"
#include "documents/forms/GNREGuiaRLRetrato.h"
#include "documents/tests/gnre/ComponenteGNREDeTeste.h"
#include "documents/tests/gnre/LinhasGNRE.h"
#include "foundation/runtime/StringList.h"
#include "documents/tests/pdf/PdfJudges.h"
#include "testsupport/CupsdPrivado.h"
#include "testsupport/PortaLivre.h"
#include "testsupport/Processo.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::forms::testes {
namespace {

namespace fs = std::filesystem;
using gnre::TGNRERetorno;
using pdf::testing::CountOf;
using pdf::testing::TPdfJudge;
using vero::rtl::Currency;

// These tests fill GNRE guides, print them through TVozuGNREGuiaRL and check the result with
// outside tools. Guides enter through the component's return list, filled by two helpers or read
// from text lines, and the form walks that list or takes one guide given to it. The PDF comes back
// from a file, a recorded job or a private CUPS queue, and TPdfJudge and LerVias read its text,
// size and symbols. Each guide is one page with three copies, so most expected counts are
// multiples of three. The last two tests call the text functions directly, without a PDF.
constexpr const char* kLinhaDigitavel = "858200000012345678901234567890123456789012345670";
// It has 44 digits, an even count, which interleaved 2 of 5 needs because it codes digits in
// pairs.
constexpr const char* kCodigoBarras = "85820000001234567890123456789012345678901234";
// The two literals join into one payload. The tests compare the scanned QR code with the whole of
// it, so any character lost or changed on the way is noticed.
constexpr const char* kPix =
    "00020101021226870014br.gov.bcb.pix2565qrcodepix.exemplo.gov.br/gnre/cobv/00000000000000000000000000"
    "520400005303986540512.345802BR5913GNRE EXEMPLO6009SAO PAULO62070503***6304ABCD";

// Every field of the form set; invalid for payment, with PIX.
void PreencherCompleta(TGNRERetorno& g) {
  g.UFFavorecida = "SP";
  g.CodReceita = 100099;
  // Type 2 gives the CNPJ mask, "11.222.333/0001-81". The recipient's document below is expected
  // as bare digits.
  g.TipoDocEmitente = 2;
  g.DocEmitente = "11222333000181";
  g.RazaoSocialEmitente = "EMPRESA EMITENTE LTDA";
  g.EnderecoEmitente = "RUA DAS FLORES 100";
  g.NomeMunicipioEmitente = "CAMPINAS";
  g.UFEmitente = "PR";
  g.CEPEmitente = "80000000";
  g.TelefoneEmitente = "41999998888";
  g.DocDestinatario = "12345678909";
  g.NomeMunicipioDestinatario = "SAO PAULO";
  g.Produto = "COMBUSTIVEIS";
  g.NumDocOrigem = "NF123";
  g.Convenio = "PROTOCOLO 41/2008";
  g.InfoComplementares = "INFORMACAO ADICIONAL";
  // Dates are day, month and year without separators: "31012025" prints as 31/01/2025.
  g.DataVencimento = "31012025";
  g.DataLimitePagamento = "28022025";
  // Code 1 with month and year "012025" prints as "1a Quinzena-01/2025".
  g.PeriodoReferencia = "1";
  g.MesAnoReferencia = "012025";
  g.Parcela = 7;
  g.ValorPrincipal = Currency::FromDouble(1234.56);
  g.AtualMonetICMS = Currency::FromDouble(1);
  // Interest of the two parts is printed as one sum: 2.50 plus 0.50 gives "R$ 3,00".
  g.JurosICMS = Currency::FromDouble(2.5);
  g.JurosFECP = Currency::FromDouble(0.5);
  // No ICMS fine: the FECP one alone leaves the box empty.
  g.MultaFECP = Currency::FromDouble(5);
  // The total is 1234.56 + 1.00 + 2.50 + 0.50 = 1238.56; the FECP fine is not part of it.
  g.ValorGNRE = Currency::FromDouble(1238.56);
  g.RepresentacaoNumerica = kLinhaDigitavel;
  g.CodigoBarras = kCodigoBarras;
  g.NumeroControle = "0000000000000042";
  // The file name keeps just the digits, so this guide is written as "2025000177-guia.pdf".
  g.IdentificadorGuia = "2025-0001-77";
  g.QRCodePayload = kPix;
  // Header indicator 9 brings out the "Guia Inválida para Pagamento" watermark.
  g.InfoCabec.IndicadorCabecalho = 9;
}

// Valid for payment, no PIX, a CPF emitter by length, no dates.
void PreencherSimples(TGNRERetorno& g) {
  g.UFFavorecida = "RJ";
  g.CodReceita = 100102;
  // No document type is set here, so the form has to tell a CPF from a CNPJ by its 11 digits.
  g.DocEmitente = "12345678909";
  g.RazaoSocialEmitente = "FULANO DE TAL";
  g.PeriodoReferencia = "";
  g.MesAnoReferencia = "032023";
  g.DataVencimento = "";
  // A limit of zeros counts as no date and falls back on the due date, which is empty as well.
  g.DataLimitePagamento = "00000000";
  g.Parcela = 12;
  g.ValorPrincipal = Currency::FromDouble(10);
  // FECP interest without an ICMS part leaves the interest box empty, just as with the fine of the
  // other guide.
  g.JurosFECP = Currency::FromDouble(5);
  g.ValorGNRE = Currency::FromDouble(10);
  // The hyphens must be gone before the bars are drawn: eleven groups of four leave the 44 digits
  // that the scanner is expected to read.
  g.CodigoBarras = "8582-0000-0010-0000-0000-0000-0000-0000-0000-0001-2345";
  g.IdentificadorGuia = "GUIA 99";
}

// pdftotext lays one blank out for the run of blanks inside a text.
std::string Compacto(const std::string& s) {
  // Drops a blank that follows a blank, so "a   b" becomes "a b"; line breaks stay. The test for
  // an empty result comes first because back() may not be called on an empty string.
  std::string r;
  for (char c : s)
    if (c != ' ' || r.empty() || r.back() != ' ') r += c;
  return r;
}

// The symbols zbarimg reads from each copy of a page on its own: zbar
// reports a linear symbol read twice in one image once.
std::vector<std::string> LerVias(const TPdfJudge& AJudge, int APagina = 1) {
  // 300 dpi: the 8 mm top margin, then a copy each 343 form pixels.
  const int topo = 94, via = 343 * 300 / 96;
  std::vector<std::string> lidos;
  for (int v = 0; v < 3; ++v) {
    const std::string p = std::to_string(APagina);
    // Cuts one copy out at full A4 width, 2480 pixels. Each turn overwrites via.png, so it must be
    // scanned before the next crop.
    AJudge.Box().Must("pdftoppm -r 300 -png -singlefile -f " + p + " -l " + p + " -x 0 -y " +
                      std::to_string(topo + v * via) + " -W 2480 -H " + std::to_string(via) + " doc.pdf via");
    // The exit code is not looked at, because a copy without symbols is a result for the caller to
    // judge from the output.
    lidos.push_back(AJudge.Box().Run("zbarimg --nodbus -q via.png").output);
  }
  return lidos;
}

// Records queue, data and copies of each job at the same index. The default printer is "Outra", so
// a job on "Guias" shows that the chosen printer was used and not the default.
struct TSpoolerGuias : devices::ISpooler {
  std::vector<std::string> Jobs, Filas;
  std::vector<int> Copias;
  bool Disponivel() override { return true; }
  std::vector<std::string> Impressoras() override { return {"Guias", "Outra"}; }
  int ImpressoraPadrao() override { return 1; }
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string&) override { return 0; }
  int ImprimirDocumento(const std::string& AFila, const std::string&, const std::string& ADados, const std::string&,
                        const TOpcoes& AOpcoes) override {
    Filas.push_back(AFila);
    Jobs.push_back(ADados);
    Copias.push_back(AOpcoes.Copias);
    return static_cast<int>(Jobs.size());
  }
};

class TGuiaGNRE : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes running at once apart. The folder is
  // removed and not made again, so the form has to create it. The closing slash matters, as the
  // tests append file names directly.
  void SetUp() override {
    pasta = (fs::temp_directory_path() / ("vero-gnre-guia-" + std::to_string(::getpid()))).string() + "/";
    fs::remove_all(pasta);
    guia.SetPathPDF(pasta);
    guia.MostrarPreview = false;
    guia.SetVozuGNRE(&gnre);
  }
  void TearDown() override { fs::remove_all(pasta); }

  // Adds an empty guide to the component's list and returns it for filling; the list order is the
  // order of printing.
  TGNRERetorno& Nova() { return gnre.GuiasRetorno().Add()->GNRE(); }
  static std::string Ler(const std::string& AArquivo) { return vero::testsupport::ReadWholeFile(AArquivo); }

  std::string pasta;
  // Declared before the form, the component is destroyed after it, so the form's link stays valid
  // for the form's whole life.
  gnre::teste::TGNREDeTeste gnre;
  TVozuGNREGuiaRL guia;
};

TEST_F(TGuiaGNRE, OneGuideIsOneA4PageWithThreeCopiesOfItsDataBarcodeAndPix) {
  PreencherCompleta(Nova());
  guia.ImprimirPDF();
  const std::string arquivo = pasta + "2025000177-guia.pdf";
  ASSERT_TRUE(fs::exists(arquivo)) << arquivo;
  TPdfJudge judge(Ler(arquivo));
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(judge.Info("Pages"), "1");
  const auto caixas = judge.MediaBoxes();
  ASSERT_EQ(caixas.size(), 1u);
  // A4 in points: 210 mm / 25.4 * 72 is about 595.3, and 297 mm gives 841.9.
  EXPECT_NEAR(caixas[0].x1 - caixas[0].x0, 595.3, 1);
  EXPECT_NEAR(caixas[0].y1 - caixas[0].y0, 841.9, 1);

  const std::string t = Compacto(judge.Layout(1));
  // Each text is paired with its exact count on the page. Three means once in each copy, while the
  // copy names occur once. "R$" makes 12 because four amounts show in three copies: principal,
  // update, interest and total.
  const std::vector<std::pair<std::string, int>> esperados = {
      {"Guia Nacional de Recolhimento de Tributos Estaduais - GNRE", 3},
      {"1ª via - Banco", 1},
      {"2ª via - Contribuinte", 1},
      {"3ª via - Contribuinte/Fisco", 1},
      {"85820000001 2 34567890123 4 56789012345 6 78901234567 0", 3},
      {"11.222.333/0001-81", 3},
      {"EMPRESA EMITENTE LTDA", 3},
      {"41999998888", 3},
      {"12345678909", 3},
      {"1a Quinzena-01/2025", 3},
      {"31/01/2025", 3},
      {"28/02/2025", 3},
      {"0000000000000042", 3},
      {"R$ 1.234,56", 3},
      {"R$ 1,00", 3},
      {"R$ 3,00", 3},
      {"R$ 1.238,56", 3},
      {"R$", 12},  // no fine: the ICMS part is zero
      {"Guia Inválida", 3},
      {"para Pagamento", 3},
      {"100099", 3},
      {"PROTOCOLO 41/2008", 3},
      {"INFORMACAO ADICIONAL", 3},
      {"007", 3},
      {"UF não emite QR Code PIX", 0},
  };
  for (const auto& [texto, vezes] : esperados) EXPECT_EQ(CountOf(t, texto), vezes) << texto << "\n" << t;
  // Captions are checked for at least three, since a short one such as "UF:" or "Juros" can also
  // turn up in another text or in more than one box of a copy.
  for (const char* legenda : {"UF Favorecida", "Código da Receita", "Dados do Contribuinte Emitente", "Razão Social",
                              "CNPJ/CPF/Insc. Est.:", "Endereço:", "Município:", "UF:", "CEP:", "Telefone:",
                              "Dados do Destinatário", "CNPJ/CPF/Insc. Est:", "Reservado à Fiscalização",
                              "Convênio/Protocolo:", "Produto:", "Informações Complementares:",
                              "Documento Válido para pagamento até:", "N° de Controle", "Data de Vencimento",
                              "N° Documento de Origem", "Período de Referência", "Parcela", "Valor Principal",
                              "Atualização Monetária", "Juros", "Multa", "Total a Recolher"})
    EXPECT_GE(CountOf(t, legenda), 3) << legenda;

  for (const std::string& lido : LerVias(judge)) {
    // The line break closes the match, so a longer number that merely starts with these digits
    // does not count.
    EXPECT_EQ(CountOf(lido, std::string("I2/5:") + kCodigoBarras + "\n"), 1) << lido;
    EXPECT_EQ(CountOf(lido, std::string("QR-Code:") + kPix + "\n"), 1) << lido;
  }
}

TEST_F(TGuiaGNRE, TwoGuidesAreTwoFilesNamedByTheirIdentifiersDigits) {
  PreencherCompleta(Nova());
  PreencherSimples(Nova());
  guia.ImprimirPDF();
  ASSERT_TRUE(fs::exists(pasta + "2025000177-guia.pdf"));
  const std::string arquivo = pasta + "99-guia.pdf";
  ASSERT_TRUE(fs::exists(arquivo));
  TPdfJudge judge(Ler(arquivo));
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(judge.Info("Pages"), "1");
  const std::string t = Compacto(judge.Layout(1));
  // "R$" makes 6 here: principal and total in three copies. The watermark is expected zero times,
  // as this guide has no header indicator 9.
  const std::vector<std::pair<std::string, int>> esperados = {
      {"Mensal-03/2023", 3},
      {"123.456.789-09", 3},
      {"012", 3},
      {"R$ 10,00", 6},
      {"R$", 6},  // neither monetary update nor interest: their ICMS parts are zero
      {"UF não emite QR Code PIX", 3},
      {"Guia Inválida", 0},
      {"para Pagamento", 0},
      {"85820000001", 0},  // no typeable line
  };
  for (const auto& [texto, vezes] : esperados) EXPECT_EQ(CountOf(t, texto), vezes) << texto << "\n" << t;
  // No due date: the date and the payment limit that falls back on it are
  // both bare slashes.
  EXPECT_EQ(CountOf(t, "//"), 6) << t;
  for (const std::string& lido : LerVias(judge)) {
    EXPECT_EQ(CountOf(lido, "I2/5:85820000001000000000000000000000000000012345\n"), 1) << lido;
    EXPECT_EQ(CountOf(lido, "QR-Code:"), 0) << lido;
  }
}

TEST_F(TGuiaGNRE, ACustomFileNameHoldsTheWholeListOnePageAGuide) {
  PreencherCompleta(Nova());
  PreencherSimples(Nova());
  // The name is given without folder or extension; the form puts it in the PDF folder and adds
  // ".pdf".
  guia.ArquivoPDF = "guias";
  guia.ImprimirPDF();
  ASSERT_TRUE(fs::exists(pasta + "guias.pdf"));
  // The custom name replaces the files by identifier; it does not come on top of them.
  EXPECT_FALSE(fs::exists(pasta + "2025000177-guia.pdf"));
  EXPECT_FALSE(fs::exists(pasta + "99-guia.pdf"));
  TPdfJudge judge(Ler(pasta + "guias.pdf"));
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(judge.Info("Pages"), "2");
  // The pages are scanned one by one, which also shows that they follow the list order.
  for (const std::string& lido : LerVias(judge, 1))
    EXPECT_EQ(CountOf(lido, std::string("I2/5:") + kCodigoBarras), 1) << lido;
  for (const std::string& lido : LerVias(judge, 2))
    EXPECT_EQ(CountOf(lido, "I2/5:85820000001000000000000000000000000000012345"), 1) << lido;

  // A guide given alone takes the custom name too.
  guia.ArquivoPDF = pasta + "uma.pdf";
  guia.ImprimirPDF(&gnre.GuiasRetorno().Items(1)->GNRE());
  EXPECT_EQ(TPdfJudge(Ler(pasta + "uma.pdf")).Info("Pages"), "1");
}

TEST_F(TGuiaGNRE, PrintingSendsOneJobAGuideToTheChosenPrinterWithItsCopies) {
  auto spooler = std::make_shared<TSpoolerGuias>();
  guia.Spooler = spooler;
  guia.Impressora = "Guias";
  guia.NumCopias = 2;
  // This call comes before any guide is added and must send no job at all, not a blank page.
  guia.Imprimir();
  EXPECT_TRUE(spooler->Jobs.empty());  // an empty list prints nothing
  PreencherCompleta(Nova());
  PreencherSimples(Nova());
  guia.Imprimir();
  ASSERT_EQ(spooler->Jobs.size(), 2u);
  EXPECT_EQ(spooler->Filas, (std::vector<std::string>{"Guias", "Guias"}));
  // Each job carries the number of copies as an option, so two guides in two copies are two jobs
  // and not four.
  EXPECT_EQ(spooler->Copias, (std::vector<int>{2, 2}));
  for (const std::string& job : spooler->Jobs) {
    TPdfJudge judge(job);
    ASSERT_TRUE(judge.Check());
    EXPECT_EQ(judge.Info("Pages"), "1");
  }
  EXPECT_NE(TPdfJudge(spooler->Jobs[1]).Layout(1).find("FULANO DE TAL"), std::string::npos);

  // The overload with a guide prints that one alone, which adds a single job to the two already
  // recorded.
  guia.Imprimir(&gnre.GuiasRetorno().Items(0)->GNRE());
  ASSERT_EQ(spooler->Jobs.size(), 3u);
  EXPECT_NE(TPdfJudge(spooler->Jobs[2]).Layout(1).find("EMPRESA EMITENTE LTDA"), std::string::npos);

  // Unlinked, there is no list to print.
  guia.SetVozuGNRE(nullptr);
  guia.Imprimir();
  guia.ImprimirPDF();
  EXPECT_EQ(spooler->Jobs.size(), 3u);
  EXPECT_FALSE(fs::exists(pasta + "99-guia.pdf"));
}

TEST_F(TGuiaGNRE, TheGuidesReachAPrivateCupsQueue) {
  // The test is skipped, not failed, where the private server cannot be started.
  if (!vero::testsupport::PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  vero::testsupport::TToolSandbox box("vero-gnre-cups");
  vero::testsupport::TCupsdPrivado cupsd(box);
  const int porta = vero::testsupport::PortaLivre();
  // Plays the printer: it listens on a free local port and appends what it receives to a file.
  // Forking keeps it listening after the probe below has connected and left.
  vero::testsupport::TProcesso sink({"socat", "-u",
                                     "TCP-LISTEN:" + std::to_string(porta) + ",bind=127.0.0.1,reuseaddr,fork",
                                     "OPEN:" + box.Path("guias.out") + ",creat,append"});
  // Printing waits until the port answers; otherwise the queue could try to deliver before the
  // listener is up.
  ASSERT_TRUE(vero::testsupport::Esperar(
      [&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(porta)).exitCode == 0; }));
  cupsd.Fila("Guias", porta, true);
  guia.Spooler = devices::CriarSpoolerCUPS(cupsd.Socket);
  guia.Impressora = "Guias";
  PreencherCompleta(Nova());
  guia.Imprimir();
  std::string impresso;
  ASSERT_TRUE(vero::testsupport::Esperar([&] {
    if (!fs::exists(box.Path("guias.out"))) return false;
    impresso = vero::testsupport::ReadWholeFile(box.Path("guias.out"));
    // The data arrives piece by piece, so the file is read again until the PDF end marker is in
    // it. If that never happens, the failure message shows the state of the queue.
    return impresso.find("%%EOF") != std::string::npos;
  })) << box.Run(cupsd.Cliente("lpstat -W all -o")).output;
  TPdfJudge judge(impresso);
  ASSERT_TRUE(judge.Check());
  EXPECT_EQ(judge.Info("Pages"), "1");
  for (const std::string& lido : LerVias(judge))
    EXPECT_EQ(CountOf(lido, std::string("I2/5:") + kCodigoBarras), 1) << lido;
}

TEST_F(TGuiaGNRE, AGuideReadFromALayoutOneResultPrintsAsTheLinesSay) {
  vero::rtl::TStringList linhas;
  linhas.Add(gnre::teste::Cabecalho());  // header indicator 9: not valid for payment
  linhas.Add(gnre::teste::Guia("0001"));
  // The guide comes from text lines and not from a helper, which checks that the values read reach
  // the form in the shape it expects.
  ASSERT_TRUE(gnre.GuiasRetorno().LerTXT(linhas));
  guia.ImprimirPDF();
  // The leading zeros of the identifier stay in the file name.
  const std::string arquivo = pasta + "0000000777-guia.pdf";
  ASSERT_TRUE(fs::exists(arquivo)) << arquivo;
  TPdfJudge judge(Ler(arquivo));
  ASSERT_TRUE(judge.Check());
  const std::string t = Compacto(judge.Layout(1));
  for (const char* texto : {"85820000001 2 34567890123 4 56789012345 6 78901234567 0", "Mensal-01/2025",
                            "11.222.333/0001-81", "R$ 123,45", "31/01/2025", "28/02/2025", "Guia Inválida",
                            "para Pagamento", "UF não emite QR Code PIX", "CAMPINAS", "SAO PAULO"})
    EXPECT_EQ(CountOf(t, texto), 3) << texto << "\n" << t;
  for (const std::string& lido : LerVias(judge))
    EXPECT_EQ(CountOf(lido, "I2/5:85820000001234567890123456789012345678901234\n"), 1) << lido;
}

TEST_F(TGuiaGNRE, TheComponentsMarginsPlaceThePage) {
  PreencherCompleta(Nova());
  // Both margins are in millimetres and differ from each other, so swapping them would fail the
  // positions below.
  guia.MargemEsquerda = 20;
  guia.MargemSuperior = 30;
  guia.ImprimirPDF();
  TPdfJudge judge(Ler(pasta + "2025000177-guia.pdf"));
  const auto palavras = judge.Words(1);
  const pdf::testing::TWord* titulo = pdf::testing::FindWord(palavras, "Nacional");
  ASSERT_NE(titulo, nullptr);
  // The title's first word starts a few millimetres inside the margins.
  const pdf::testing::TWord* guiaW = nullptr;
  // "Guia" also occurs in the watermark and in the other copies' titles. The word wanted is the
  // one at the same height as "Nacional", within half a millimetre.
  for (const auto& w : palavras)
    if (w.text == "Guia" && std::abs(w.yMin - titulo->yMin) < 0.5) {
      guiaW = &w;
      break;
    }
  ASSERT_NE(guiaW, nullptr);
  // The title starts about 1 mm right of the 20 mm margin and 2 mm below the 30 mm one.
  EXPECT_NEAR(guiaW->xMin, 21, 1);
  EXPECT_NEAR(guiaW->yMin, 32, 1.5);
}

struct TCasoPeriodo {
  const char *Periodo, *MesAno, *Esperado;
};

// An empty or non-numeric code counts as 0, monthly. A number outside 0 to 5 gives no period name
// but keeps the hyphen, as in "-03/2023". Without month and year the hyphen goes too. The last
// four characters are the year, so "2023" leaves the month blank: "-/2023".
TEST(GuiaGNRETextos, PeriodTextByCodeThenMonthAndYear) {
  const TCasoPeriodo casos[] = {
      {"0", "052024", "Mensal-05/2024"},   {"", "032023", "Mensal-03/2023"},
      {"X", "032023", "Mensal-03/2023"},   {"1", "", "1a Quinzena"},
      {"2", "122024", "2a Quinzena-12/2024"}, {"3", "012025", "1o Decêndio-01/2025"},
      {"4", "012025", "2o Decêndio-01/2025"}, {"5", "012025", "3o Decêndio-01/2025"},
      {"9", "032023", "-03/2023"},         {"-1", "2023", "-/2023"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(PeriodoReferenciaGuia(c.Periodo, c.MesAno), c.Esperado) << c.Periodo << " " << c.MesAno;
}

// A date that already has slashes comes back unchanged, and an empty one gives the two bare
// slashes.
TEST(GuiaGNRETextos, DatesAndTheEmitterDocumentByKind) {
  EXPECT_EQ(DataGuia("31122024"), "31/12/2024");
  EXPECT_EQ(DataGuia("31/12/2024"), "31/12/2024");
  EXPECT_EQ(DataGuia(""), "//");
  // Type 0 goes by length: 11 digits take the CPF mask, 14 the CNPJ mask, and another length is
  // left as a number. Types 1 and 2 name the mask. Type 3 takes none and loses blanks and leading
  // zeros, so "  0012 " becomes "12".
  struct {
    int Tipo;
    const char *Doc, *Esperado;
  } casos[] = {
      {0, "12345678909", "123.456.789-09"},     {0, "11222333000181", "11.222.333/0001-81"},
      {0, " 00123456 ", "123456"},              {1, "12345678909", "123.456.789-09"},
      {2, "11222333000181", "11.222.333/0001-81"}, {3, "00110042490114", "110042490114"},
      {3, "  0012 ", "12"},
  };
  for (const auto& c : casos) EXPECT_EQ(DocumentoEmitenteGuia(c.Tipo, c.Doc), c.Esperado) << c.Tipo << c.Doc;
}

}  // namespace
}  // namespace vero::documents::forms::testes
