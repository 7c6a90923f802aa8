// Printing: the PDF the filter made goes to the spooler unchanged, with the
// job's options; a private scheduler with a file-backed queue is the judge.
// The preview opens the viewer without waiting for it.

#include <cups/cups.h>
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLPrinter.h"
#include "documents/tests/pdf/PdfJudges.h"
#include "documents/tests/report/ReportTestForm.h"
#include "testsupport/CupsdPrivado.h"
#include "testsupport/PortaLivre.h"
#include "testsupport/Processo.h"

namespace vero::documents::report::testing {
namespace {

using vero::testsupport::Esperar;
using vero::testsupport::ReadWholeFile;
using vero::testsupport::TCupsdPrivado;
using vero::testsupport::TToolSandbox;

class TSpoolerFalso : public devices::ISpooler {
 public:
  std::vector<std::string> Nomes;
  int Padrao = -1;
  struct TJob {
    std::string Impressora, Titulo, Dados, Formato;
    TOpcoes Opcoes;
  };
  std::vector<TJob> Jobs;
  bool Disponivel() override { return true; }
  std::vector<std::string> Impressoras() override { return Nomes; }
  int ImpressoraPadrao() override { return Padrao; }
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string&) override { return 0; }
  int ImprimirDocumento(const std::string& AImpressora, const std::string& ATitulo, const std::string& ADados,
                        const std::string& AFormato, const TOpcoes& AOpcoes) override {
    Jobs.push_back({AImpressora, ATitulo, ADados, AFormato, AOpcoes});
    return static_cast<int>(Jobs.size());
  }
};

TRLDisplayList Lista(TRLPaperSize APaper, TRLOrientation AOrientation, const std::string& ATitle) {
  TfrlTeste form;
  form.Title = ATitle;
  form.PageSetup.PaperSize = APaper;
  form.PageSetup.Orientation = AOrientation;
  form.PageSetup.RollWidth = 80;
  form.dsItens.Append({"1", "item", "1,00"});
  return form.Prepare();
}

TEST(RLPrinter, JobOptionsFollowTheReport) {
  struct TCase {
    TRLPaperSize paper;
    TRLOrientation orientation;
    std::string impressora;
    int copias;
    std::string destino, midia;
    int copiasDoJob;
  };
  const TCase cases[] = {
      {TRLPaperSize::fpA4, TRLOrientation::poPortrait, "", 1, "Balcao", "A4", 1},
      {TRLPaperSize::fpA4, TRLOrientation::poLandscape, "Escritorio", 3, "Escritorio", "A4", 3},
      {TRLPaperSize::fpA5, TRLOrientation::poLandscape, "Escritorio", 0, "Escritorio", "A5", 1},
      {TRLPaperSize::fpRoll, TRLOrientation::poPortrait, "", 2, "Balcao", "Custom.80x63mm", 2},
  };
  for (const TCase& c : cases) {
    auto spooler = std::make_shared<TSpoolerFalso>();
    spooler->Nomes = {"Escritorio", "Balcao"};
    spooler->Padrao = 1;
    TRLPrinter printer(spooler);
    printer.Impressora = c.impressora;
    printer.NumCopias = c.copias;
    const TRLDisplayList list = Lista(c.paper, c.orientation, "Relatório 1");
    const std::string pdf = TRLPDFFilter().Render(list);
    EXPECT_EQ(printer.Print(list, pdf), 1);
    ASSERT_EQ(spooler->Jobs.size(), 1u);
    const auto& job = spooler->Jobs[0];
    EXPECT_EQ(job.Impressora, c.destino);
    EXPECT_EQ(job.Titulo, "Relatório 1");
    EXPECT_EQ(job.Dados, pdf) << "the PDF goes as it was made";
    EXPECT_EQ(job.Formato, "application/pdf");
    EXPECT_EQ(job.Opcoes.Midia, c.midia);
    EXPECT_EQ(job.Opcoes.Copias, c.copiasDoJob);
    EXPECT_TRUE(job.Opcoes.UmLado);
  }
}

TEST(RLPrinter, UnknownPrinterIsToldAndNoPrinterIsAnError) {
  auto spooler = std::make_shared<TSpoolerFalso>();
  spooler->Nomes = {"Escritorio"};
  spooler->Padrao = 0;
  TRLPrinter printer(spooler);
  std::vector<std::string> alerts;
  printer.OnAlert = [&](const std::string& a) { alerts.push_back(a); };
  printer.Impressora = "Sala";
  EXPECT_EQ(printer.ResolvePrinter(), "Escritorio");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "Impressora não encontrada [Sala], usando a padrão");
  spooler->Padrao = -1;
  try {
    printer.ResolvePrinter();
    FAIL();
  } catch (const ERLReportError& e) {
    EXPECT_EQ(e.Message(), "Erro Nenhuma impressora Padrão foi detectada");
  }
  EXPECT_TRUE(spooler->Jobs.empty());
}

// DISPLAY set or cleared for one test.
class TDisplay {
 public:
  explicit TDisplay(const char* AValue) {
    if (const char* v = ::getenv("DISPLAY")) kept_ = v, had_ = true;
    if (AValue) ::setenv("DISPLAY", AValue, 1); else ::unsetenv("DISPLAY");
    wayland_ = ::getenv("WAYLAND_DISPLAY") != nullptr;
    if (wayland_) keptWayland_ = ::getenv("WAYLAND_DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
  }
  ~TDisplay() {
    if (had_) ::setenv("DISPLAY", kept_.c_str(), 1); else ::unsetenv("DISPLAY");
    if (wayland_) ::setenv("WAYLAND_DISPLAY", keptWayland_.c_str(), 1);
  }

 private:
  std::string kept_, keptWayland_;
  bool had_ = false, wayland_ = false;
};

TEST(RLPrinter, PreviewOpensTheViewerWithoutWaiting) {
  TToolSandbox box("vero-preview");
  // The viewer notes the file it got, then takes its time before finishing.
  box.Write("viewer.sh", "#!/bin/sh\ncp \"$1\" " + box.Path("shown.pdf") + "\nsleep 3\ntouch " + box.Path("closed") + "\n");
  box.Must("chmod +x viewer.sh");
  auto spooler = std::make_shared<TSpoolerFalso>();
  spooler->Nomes = {"Escritorio"};
  spooler->Padrao = 0;
  TRLPrinter printer(spooler);
  printer.MostraPreview = true;
  printer.Visualizador = box.Path("viewer.sh");
  printer.PastaVisualizacao = box.Path("previa");
  std::filesystem::create_directory(printer.PastaVisualizacao);
  const auto previasTemporarias = [] {
    std::set<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
      if (e.path().filename().string().starts_with("vero-preview-")) nomes.insert(e.path().string());
    return nomes;
  };
  const std::set<std::string> antes = previasTemporarias();
  const TRLDisplayList list = Lista(TRLPaperSize::fpA4, TRLOrientation::poPortrait, "Prévia");
  const std::string pdf = TRLPDFFilter().Render(list);
  {
    TDisplay display(":99");
    EXPECT_EQ(printer.Print(list, pdf), 0);
    EXPECT_FALSE(std::filesystem::exists(box.Path("closed"))) << "Print returned before the viewer ended";
    ASSERT_TRUE(Esperar([&] {
      return std::filesystem::exists(box.Path("shown.pdf")) && ReadWholeFile(box.Path("shown.pdf")) == pdf;
    }));
    EXPECT_TRUE(spooler->Jobs.empty());
    // The viewer's file is in the preview folder, which it may still read.
    std::vector<std::string> previas;
    for (const auto& e : std::filesystem::directory_iterator(printer.PastaVisualizacao))
      previas.push_back(e.path().filename().string());
    ASSERT_EQ(previas.size(), 1u);
    EXPECT_TRUE(previas[0].starts_with("vero-preview-") && previas[0].ends_with(".pdf")) << previas[0];
  }
  {
    // Without a display the preview cannot show: the printer prints.
    TDisplay display(nullptr);
    std::vector<std::string> alerts;
    printer.OnAlert = [&](const std::string& a) { alerts.push_back(a); };
    EXPECT_EQ(printer.Print(list, pdf), 1);
    EXPECT_EQ(alerts, std::vector<std::string>{"Visualização pedida sem tela disponível: o relatório vai para a impressora"});
  }
  {
    // Off by default, even with a display.
    TDisplay display(":99");
    TRLPrinter plain(spooler);
    plain.Visualizador = box.Path("viewer.sh");
    EXPECT_EQ(plain.Print(list, pdf), 2);
  }
  {
    TDisplay display(":99");
    TRLPrinter missing(spooler);
    missing.MostraPreview = true;
    missing.Visualizador = box.Path("no-viewer");
    missing.PastaVisualizacao = printer.PastaVisualizacao;
    try {
      missing.Print(list, pdf);
      FAIL();
    } catch (const ERLReportError& e) {
      EXPECT_EQ(e.Message(), "Erro ao abrir a visualização: " + box.Path("no-viewer") + " não pôde ser executado");
    }
  }
  // The viewer we started ends by itself; wait for it so the folder can go.
  Esperar([&] { return std::filesystem::exists(box.Path("closed")); });
  EXPECT_EQ(previasTemporarias(), antes) << "a preview was written outside the preview folder";
}

struct TJobAttributes {
  int copies = 0;
  std::string sides, media, name, format, state;
};

TJobAttributes JobAttributes(const std::string& ASocket, const std::string& AQueue, int AJob) {
  TJobAttributes a;
  http_t* http = httpConnect2(ASocket.c_str(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
  if (!http) return a;
  ipp_t* req = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const std::string uri = "ipp://localhost/printers/" + AQueue;
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  ippAddInteger(req, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", AJob);
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  if (ipp_t* resp = cupsDoRequest(http, req, "/")) {
    if (auto* x = ippFindAttribute(resp, "copies", IPP_TAG_INTEGER)) a.copies = ippGetInteger(x, 0);
    if (auto* x = ippFindAttribute(resp, "sides", IPP_TAG_KEYWORD)) a.sides = ippGetString(x, 0, nullptr);
    if (auto* x = ippFindAttribute(resp, "media", IPP_TAG_ZERO)) a.media = ippGetString(x, 0, nullptr);
    if (auto* x = ippFindAttribute(resp, "job-name", IPP_TAG_NAME)) a.name = ippGetString(x, 0, nullptr);
    if (auto* x = ippFindAttribute(resp, "document-format-supplied", IPP_TAG_MIMETYPE))
      a.format = ippGetString(x, 0, nullptr);
    if (auto* x = ippFindAttribute(resp, "job-state", IPP_TAG_ENUM)) a.state = ippEnumString("job-state", ippGetInteger(x, 0));
    ippDelete(resp);
  }
  httpClose(http);
  return a;
}

TEST(RLPrinterCups, ThePdfReachesTheQueueWithItsOptions) {
  if (!vero::testsupport::PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  TToolSandbox box("vero-rlcups");
  TCupsdPrivado cupsd(box);
  // Each queue's device is a loopback sink that appends what it gets to a
  // file of its own.
  // Ports held for this test alone: a port another test holds would take the job.
  const int porta = vero::testsupport::PortaLivre(), portaBalcao = vero::testsupport::PortaLivre();
  std::vector<std::unique_ptr<vero::testsupport::TProcesso>> sinks;
  const std::pair<const char*, int> filas[] = {{"escritorio.out", porta}, {"balcao.out", portaBalcao}};
  for (const auto& [arquivo, p] : filas) {
    sinks.push_back(std::make_unique<vero::testsupport::TProcesso>(std::vector<std::string>{
        "socat", "-u", "TCP-LISTEN:" + std::to_string(p) + ",bind=127.0.0.1,reuseaddr,fork",
        "OPEN:" + box.Path(arquivo) + ",creat,append"}));
    ASSERT_TRUE(Esperar([&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(p)).exitCode == 0; }));
  }
  cupsd.Fila("Escritorio", porta, false);
  cupsd.Fila("Balcao", portaBalcao, true);

  TfrlTeste form;
  form.Title = "DANFE 35240512345678000199550010000012341000012347";
  for (int i = 1; i <= 100; ++i) form.dsItens.Append({std::to_string(i), "item", "1,00"});
  const TRLDisplayList list = form.Prepare();
  const std::string pdf = TRLPDFFilter().Render(list);

  struct TCase {
    std::string impressora, fila, arquivo;
    int copias;
  };
  const TCase cases[] = {{"", "Balcao", "balcao.out", 2}, {"Escritorio", "Escritorio", "escritorio.out", 1}};
  for (const TCase& c : cases) {
    TRLPrinter printer(devices::CriarSpoolerCUPS(cupsd.Socket));
    printer.Impressora = c.impressora;
    printer.NumCopias = c.copias;
    const int job = printer.Print(list, pdf);
    ASSERT_GT(job, 0);
    // The queue's file holds the PDF byte for byte once the job is done,
    // once a copy: a raw queue repeats the document itself.
    std::string expected;
    for (int i = 0; i < c.copias; ++i) expected += pdf;
    std::string printed;
    ASSERT_TRUE(Esperar([&] {
      if (!std::filesystem::exists(box.Path(c.arquivo))) return false;
      printed = ReadWholeFile(box.Path(c.arquivo));
      return printed.size() >= expected.size();
    })) << box.Run(cupsd.Cliente("lpstat -W all -o")).output;
    EXPECT_TRUE(printed == expected) << printed.size() << " bytes printed, " << expected.size() << " expected";
    pdf::testing::TPdfJudge judge(printed.substr(0, pdf.size()));
    EXPECT_TRUE(judge.Check());
    EXPECT_EQ(judge.MediaBoxes().size(), 3u);
    const TJobAttributes a = JobAttributes(cupsd.Socket, c.fila, job);
    EXPECT_EQ(a.copies, c.copias);
    EXPECT_EQ(a.sides, "one-sided");
    EXPECT_EQ(a.media, "A4");
    EXPECT_EQ(a.name, form.Title);
    EXPECT_EQ(a.format, "application/pdf");
  }
}

}  // namespace
}  // namespace vero::documents::report::testing
