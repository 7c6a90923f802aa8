// DANFE PDFs of a 1-item and a 100-item note on the portrait form, and the
// roll DANFC-e of a consumer sale, beside the npm generator
// @alexssmusica/node-pdf-nfe rendering the same notes from their nfeProc
// XML (module loaded once, mean of N renders after a warm-up, so node's
// start is not counted).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/danfe/VozuNFeDANFCeFortes.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/tests/nfe/NotaDeTeste.h"

namespace {

namespace fs = std::filesystem;
using namespace vero::documents::nfe;
using namespace vero::documents::nfe::danfe;
namespace nota = vero::documents::nfe::testes;

struct TNota {
  std::unique_ptr<TNFe> NFe;
  std::string XML;  // nfeProc, as the npm generator reads it
};

// An authorised note of that many items (a model-65 one has one), written
// once so its key and identifier are set as on a real note.
TNota NotaAutorizada(int AItens, int AModelo) {
  TNota r{std::make_unique<TNFe>(), ""};
  TNFe& n = *r.NFe;
  if (AModelo == 55)
    nota::PreencherNotaComItens(n, AItens);
  else
    nota::PreencherNota(n, 65);
  n.procNFe.cStat = 100;
  n.procNFe.nProt = "135250000012345";
  n.procNFe.xMotivo = "Autorizado o uso da NF-e";
  n.procNFe.dhRecbto = vero::rtl::EncodeDateTime(2025, 3, 10, 14, 30, 5, 0);
  TNFeXmlWriter escritor(n);
  nota::GerarNota(escritor);
  n.procNFe.chNFe = escritor.ChaveNFe;
  nota::GerarNota(escritor);
  r.XML = escritor.Document().SaveToXml();
  return r;
}

void BM_DANFeRetratoPDF(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  const TNota n = NotaAutorizada(static_cast<int>(state.range(0)), 55);
  TVozuNFeDANFeRL danfe;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::stringstream pdf;
    danfe.ImprimirDANFEPDF(pdf, n.NFe.get());
    bytes = pdf.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DANFeRetratoPDF)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_DANFCeBobinaPDF(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  const TNota n = NotaAutorizada(1, 65);
  TVozuNFeDANFCeFortes danfce;
  danfce.FormularioContinuo = true;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::stringstream pdf;
    danfce.ImprimirDANFEPDF(pdf, n.NFe.get());
    bytes = pdf.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DANFCeBobinaPDF)->Unit(benchmark::kMillisecond);

// One run of the npm driver: the mean seconds of one PDF, as it measured.
void Npm(benchmark::State& state, int AItens, int AModelo, const char* ANome) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/@alexssmusica/node-pdf-nfe")) {
    state.SkipWithError("@alexssmusica/node-pdf-nfe not installed: run npm install in bench/danfe");
    return;
  }
  nota::FusoDoEstado fuso;
  const std::string arquivo = (fs::temp_directory_path() / (std::string("vero-bench-danfe-") + ANome + ".xml")).string();
  std::ofstream(arquivo, std::ios::binary) << NotaAutorizada(AItens, AModelo).XML;
  const int vezes = AItens > 10 ? 10 : 30;
  const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/gerar_danfe_npm.js' '" + arquivo + "' " +
                          std::to_string(vezes);
  for (auto _ : state) {
    FILE* saida = ::popen(cmd.c_str(), "r");
    double segundos = 0, bytes = 0;
    const int lidos = saida != nullptr ? std::fscanf(saida, "%lf %lf", &segundos, &bytes) : 0;
    if (saida == nullptr || ::pclose(saida) != 0 || lidos != 2) {
      state.SkipWithError("the npm generator failed on the note");
      break;
    }
    state.SetIterationTime(segundos);
    state.counters["bytes"] = bytes / vezes;
  }
  fs::remove(arquivo);
}

void BM_NodePdfNfe_DANFe(benchmark::State& state) {
  Npm(state, static_cast<int>(state.range(0)), 55, state.range(0) == 1 ? "nfe1" : "nfe100");
}
BENCHMARK(BM_NodePdfNfe_DANFe)->Arg(1)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NodePdfNfe_DANFCe(benchmark::State& state) { Npm(state, 1, 65, "nfce"); }
BENCHMARK(BM_NodePdfNfe_DANFCe)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
