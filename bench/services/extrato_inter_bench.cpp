// A 10,000-entry Inter statement page read into the common model by the
// statement component's result class, beside a Node script parsing and
// mapping the same page.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "services/statement/VozuExtratoAPIInter.h"

namespace {

using vero::services::statement::TVozuExtratoInterResult;

constexpr int kLancamentos = 10000;

// Pix, slips and transfers alternate, so every counterpart rule is walked.
const std::string& Pagina() {
  static const std::string texto = [] {
    std::string t = R"({"primeiraPagina":true,"ultimaPagina":true,"tamanhoPagina":10000,"numeroDeElementos":10000,)"
                    R"("totalPaginas":1,"totalElementos":10000,"transacoes":[)";
    for (int i = 0; i < kLancamentos; ++i) {
      if (i > 0) t += ',';
      const char* tipo = i % 3 == 0 ? "PIX" : i % 3 == 1 ? "BOLETO_COBRANCA" : "TRANSFERENCIA";
      const char* detalhe = i % 3 == 1 ? R"("cpfCnpj":"11222333000181")"
                                       : R"("cpfCnpjPagador":"12345678909","cpfCnpjRecebedor":"98765432100")";
      t += R"({"valor":)" + std::to_string(i % 997) + ".25" + R"(,"titulo":"Titulo )" + std::to_string(i) +
           R"(","descricao":"Descricao do lancamento","idTransacao":"id-)" + std::to_string(i) +
           R"(","dataInclusao":"2024-03-05","dataTransacao":"2024-03-06","tipoOperacao":")" + (i % 2 ? "D" : "C") +
           R"(","tipoTransacao":")" + tipo + R"(","detalhes":{)" + detalhe + "}}";
    }
    return t + "]}";
  }();
  return texto;
}

void BM_ExtratoInter_10000Lancamentos(benchmark::State& state) {
  const std::string& texto = Pagina();
  for (auto _ : state) {
    TVozuExtratoInterResult r;
    r.SetAsJSON(texto);
    if (r.Lancamentos().Count() != kLancamentos) {
      state.SkipWithError("page not read whole");
      return;
    }
    benchmark::DoNotOptimize(r.Lancamentos()[kLancamentos - 1]);
  }
}
BENCHMARK(BM_ExtratoInter_10000Lancamentos)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_NodeExtratoInter_10000Lancamentos(benchmark::State& state) {
  const std::string arquivo = (std::filesystem::temp_directory_path() / "vero-bench-extrato-inter.json").string();
  std::ofstream(arquivo, std::ios::binary) << Pagina();
  const std::string cmd =
      std::string(VERO_NODE) + " " + VERO_BENCH_SOURCE_DIR + "/extrato_inter.js " + arquivo + " 2>/dev/null";
  for (auto _ : state) {
    FILE* saida = popen(cmd.c_str(), "r");
    char linha[64] = {};
    const bool leu = saida && std::fgets(linha, sizeof linha, saida);
    const int rc = saida ? pclose(saida) : -1;
    if (!leu || rc != 0) {
      state.SkipWithError("node reference failed");
      break;
    }
    state.SetIterationTime(std::stod(linha) / 1e9);
  }
  std::filesystem::remove(arquivo);
}
BENCHMARK(BM_NodeExtratoInter_10000Lancamentos)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
