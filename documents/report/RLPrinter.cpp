#include "documents/report/RLPrinter.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"
#include "foundation/runtime/ArquivoComum.h"

extern char** environ;

namespace vero::documents::report {

namespace {

struct TMedia {
  const char* Name;
  double W, H;
};
constexpr TMedia kMedia[] = {{"A4", 210, 297}, {"A5", 148, 210}};

}  // namespace

TRLPrinter::TRLPrinter(std::shared_ptr<devices::ISpooler> ASpooler)
    : FSpooler(ASpooler ? std::move(ASpooler) : devices::SpoolerPadrao()) {}

std::string TRLPrinter::MediaOf(double AWidth, double AHeight) {
  const double w = std::min(AWidth, AHeight), h = std::max(AWidth, AHeight);
  for (const TMedia& m : kMedia)
    if (std::abs(w - m.W) < 1 && std::abs(h - m.H) < 1) return m.Name;
  return "Custom." + std::to_string(static_cast<int>(std::lround(AWidth))) + "x" +
         std::to_string(static_cast<int>(std::lround(AHeight))) + "mm";
}

std::string TRLPrinter::ResolvePrinter() {
  const std::vector<std::string> printers = FSpooler->Impressoras();
  if (!Impressora.empty()) {
    for (const std::string& p : printers)
      if (p == Impressora) return p;
    if (OnAlert) OnAlert("Impressora não encontrada [" + Impressora + "], usando a padrão");
  }
  const int padrao = FSpooler->ImpressoraPadrao();
  if (padrao < 0 || padrao >= static_cast<int>(printers.size()))
    throw ERLReportError("Erro Nenhuma impressora Padrão foi detectada");
  return printers[static_cast<std::size_t>(padrao)];
}

bool TRLPrinter::HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (w != nullptr && *w != '\0');
}

void TRLPrinter::OpenViewer(const std::string& AFileName) {
  // Two forks: the middle child is reaped at once and the viewer, orphaned,
  // belongs to init, so no zombie is left behind and nothing waits.
  // The arguments are made before the fork: the child of a threaded
  // process should not allocate.
  std::vector<std::string> args{Visualizador, AFileName};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t middle = ::fork();
  if (middle < 0) throw ERLReportError("Erro ao abrir a visualização: fork falhou");
  if (middle == 0) {
    ::setsid();
    pid_t viewer = 0;
    const int rc = ::posix_spawnp(&viewer, argv[0], nullptr, nullptr, argv.data(), environ);
    ::_exit(rc == 0 ? 0 : 127);
  }
  int status = 0;
  while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw ERLReportError("Erro ao abrir a visualização: " + Visualizador + " não pôde ser executado");
}

int TRLPrinter::Print(const TRLDisplayList& AList, const std::string& APdf) {
  if (MostraPreview) {
    if (HasDisplay()) {
      const std::filesystem::path pasta =
          PastaVisualizacao.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(PastaVisualizacao);
      std::string pattern = (pasta / "vero-preview-XXXXXX.pdf").string();
      const int fd = ::mkstemps(pattern.data(), 4);
      if (fd < 0) throw ERLReportError("Erro ao criar o arquivo da visualização");
      ::close(fd);
      try {
        rtl::ReplaceFile(pattern, APdf);
      } catch (const std::exception&) {
        ::unlink(pattern.c_str());
        throw ERLReportError("Erro ao gravar o arquivo da visualização");
      }
      OpenViewer(pattern);
      return 0;
    }
    if (OnAlert) OnAlert("Visualização pedida sem tela disponível: o relatório vai para a impressora");
  }
  devices::ISpooler::TOpcoes opcoes;
  opcoes.Copias = NumCopias > 0 ? NumCopias : 1;
  opcoes.UmLado = true;
  if (!AList.Pages.empty()) opcoes.Midia = MediaOf(AList.Pages[0].Width, AList.Pages[0].Height);
  const std::string printer = ResolvePrinter();
  const std::string job = AList.JobName.empty() ? "Relatorio" : AList.JobName;
  return FSpooler->ImprimirDocumento(printer, job, APdf, "application/pdf", opcoes);
}

int TRLPrinter::Print(TRLReport& AReport) {
  const TRLDisplayList list = AReport.Prepare();
  TRLPDFFilter filter;
  filter.OnAlert = OnAlert;
  return Print(list, filter.Render(list));
}

}  // namespace vero::documents::report
