// Barcode and typeable line of 100,000 titles, which boleto-utils then
// validates; a CNAB 400 return of 10,000 details read by the component and
// by nodejs-cnab; 1,000 boletos to one PDF by both printers and by
// gerador-boletos. The references run under node from this folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveFPDF.h"
#include "boleto/report/ZovoVidadaVOFortes.h"
#include "boleto/tests/core/BancoTeste.h"
#include "foundation/runtime/DateTime.h"

namespace {

namespace fs = std::filesystem;
using namespace vero::boleto;
using vero::rtl::EncodeDate;

constexpr int kTitulos = 100000;
constexpr int kDetalhes = 10000;
constexpr int kBoletos = 1000;

// The run's files, removed at exit.
struct TPasta {
  fs::path Caminho = fs::temp_directory_path() / ("vero-bench-boleto-" + std::to_string(::getpid()));
  TPasta() { fs::create_directories(Caminho); }
  ~TPasta() {
    std::error_code ignorado;
    fs::remove_all(Caminho, ignorado);
  }
};

const fs::path& Pasta() {
  static const TPasta p;
  return p.Caminho;
}

bool TemReferencia(benchmark::State& state, const char* pacote) {
  if (fs::exists(std::string(VERO_BENCH_SOURCE_DIR) + "/node_modules/" + pacote)) return true;
  state.SkipWithError((std::string(pacote) + " not installed: run npm ci in bench/boleto").c_str());
  return false;
}

int Node(const std::string& script, const std::string& argumentos) {
  // nodejs-cnab finds its layouts relative to the working folder.
  const std::string cmd = std::string("cd '") + VERO_BENCH_SOURCE_DIR + "' && " + VERO_NODE + " '" + script + "' " +
                          argumentos + " > /dev/null";
  return std::system(cmd.c_str());
}

// A component with the test bank and n titles that differ in amount and
// due date.
std::unique_ptr<TVidoZizave> Componente(int titulos, int numeroBanco = 237) {
  auto boleto = std::make_unique<TVidoZizave>();
  boleto->Banco()->SubstituirBancoClass(
      std::make_unique<vero::boleto::teste::TBancoTeste>(boleto->Banco(), numeroBanco, "1750000001234567890123456"));
  vero::boleto::teste::PreencherCedente(*boleto);
  boleto->Cedente()->SetCNPJCPF("11222333000181");
  for (int i = 0; i < titulos; ++i) {
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    t->SetVencimento(EncodeDate(2025, 3, 1) + (i % 3000));
    t->SetValorDocumento(Currency::FromDouble(10 + (i % 99991) * 0.37));
    t->DataDocumento = EncodeDate(2025, 2, 1);
    t->DataProcessamento = EncodeDate(2025, 2, 2);
    t->NumeroDocumento = "NF" + std::to_string(1000 + i);
    t->SetNossoNumero(std::to_string(500 + (i % 100000)));
    t->LocalPagamento = "Pagável em qualquer banco";
    t->Sacado()->NomeSacado = "Pagador Número " + std::to_string(i + 1);
    t->Sacado()->CNPJCPF = "12345678909";
    t->Sacado()->Logradouro = "Avenida Brasil 55";
    t->Sacado()->Cidade = "Curitiba";
    t->Sacado()->UF = "PR";
  }
  return boleto;
}

// ---- barcodes and typeable lines ----

const std::string& ArquivoLinhas() {
  static const std::string arquivo = [] {
    auto boleto = Componente(kTitulos);
    std::ofstream out(Pasta() / "linhas.txt");
    for (int i = 0; i < kTitulos; ++i) {
      TVozuTitulo* t = boleto->ListadeBoletos()->GetObject(i);
      const std::string barras = boleto->Banco()->ComporCodigoBarras(t);
      out << barras << ';' << boleto->Banco()->ComporLinhaDigitavel(barras, t) << '\n';
    }
    return (Pasta() / "linhas.txt").string();
  }();
  return arquivo;
}

void BM_CodigoBarrasELinha_100000(benchmark::State& state) {
  auto boleto = Componente(kTitulos);
  for (auto _ : state) {
    for (int i = 0; i < kTitulos; ++i) {
      TVozuTitulo* t = boleto->ListadeBoletos()->GetObject(i);
      const std::string barras = boleto->Banco()->ComporCodigoBarras(t);
      benchmark::DoNotOptimize(boleto->Banco()->ComporLinhaDigitavel(barras, t));
    }
  }
  state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_CodigoBarrasELinha_100000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// boleto-utils validates the same lines and must find each one's barcode.
void BM_BoletoUtils_Validar_100000(benchmark::State& state) {
  if (!TemReferencia(state, "@mrmgomes/boleto-utils")) return;
  const std::string arquivo = ArquivoLinhas();
  for (auto _ : state)
    if (Node("validar_linhas.js", "'" + arquivo + "'") != 0) state.SkipWithError("boleto-utils refused a line");
  state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_BoletoUtils_Validar_100000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---- CNAB 400 return ----

// The Bradesco sample's header and details repeated to 10,000, renumbered.
const std::string& ArquivoRetorno() {
  static const std::string arquivo = [] {
    std::ifstream in(std::string(VERO_TESTDATA_DIR) +
                     "/cnab/andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cb030400-bradesco.ret");
    std::vector<std::string> detalhes;
    std::string cabecalho, trailer, linha;
    while (std::getline(in, linha)) {
      if (!linha.empty() && linha.back() == '\r') linha.pop_back();
      if (linha.size() < 400) continue;
      if (linha[0] == '0') cabecalho = linha;
      if (linha[0] == '1') detalhes.push_back(linha);
      if (linha[0] == '9') trailer = linha;
    }
    auto sequencia = [](std::string l, int n) {
      std::string s = std::to_string(n);
      l.replace(394, 6, std::string(6 - s.size(), '0') + s);
      return l;
    };
    std::ofstream out(Pasta() / "retorno.ret", std::ios::binary);
    out << cabecalho << "\r\n";
    for (int i = 0; i < kDetalhes && !detalhes.empty(); ++i)
      out << sequencia(detalhes[static_cast<std::size_t>(i) % detalhes.size()], i + 2) << "\r\n";
    out << sequencia(trailer, kDetalhes + 2) << "\r\n";
    return (Pasta() / "retorno.ret").string();
  }();
  return arquivo;
}

void BM_LerRetorno400_10000(benchmark::State& state) {
  const fs::path arquivo = ArquivoRetorno();
  for (auto _ : state) {
    auto boleto = Componente(0);
    boleto->LeCedenteRetorno = true;
    boleto->DirArqRetorno = arquivo.parent_path().string();
    boleto->NomeArqRetorno = arquivo.filename().string();
    boleto->LerRetorno();
    if (boleto->QuantidadeTitulos() != kDetalhes) state.SkipWithError("not every detail became a title");
  }
  state.SetItemsProcessed(state.iterations() * kDetalhes);
}
BENCHMARK(BM_LerRetorno400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_NodejsCnab_Retorno400_10000(benchmark::State& state) {
  if (!TemReferencia(state, "@banco-br/nodejs-cnab")) return;
  const std::string arquivo = ArquivoRetorno();
  for (auto _ : state)
    if (Node("ler_retorno.js", "'" + arquivo + "'") != 0) state.SkipWithError("nodejs-cnab failed");
  state.SetItemsProcessed(state.iterations() * kDetalhes);
}
BENCHMARK(BM_NodejsCnab_Retorno400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// ---- 1,000 boletos to PDF ----

template <typename TImpressora>
void GerarPDF(benchmark::State& state, const char* nome) {
  auto boleto = Componente(kBoletos);
  TImpressora impressora;
  impressora.SetVidoZizave(boleto.get());
  impressora.SetNomeArquivo((Pasta() / nome).string());
  impressora.CalcularNomeArquivoPDFIndividual = false;
  for (auto _ : state) impressora.GerarPDF();
  state.SetItemsProcessed(state.iterations() * kBoletos);
}

void BM_ImpressoraPDF_1000Boletos(benchmark::State& state) { GerarPDF<TVidoZizaveFPDF>(state, "fpdf.pdf"); }
BENCHMARK(BM_ImpressoraPDF_1000Boletos)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ImpressoraRelatorio_1000Boletos(benchmark::State& state) {
  GerarPDF<TZovoVidadaVOFortes>(state, "relatorio.pdf");
}
BENCHMARK(BM_ImpressoraRelatorio_1000Boletos)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_GeradorBoletos_1000Boletos(benchmark::State& state) {
  if (!TemReferencia(state, "gerador-boletos")) return;
  const std::string saida = (Pasta() / "gerador.pdf").string();
  for (auto _ : state)
    if (Node("gerar_boletos.js", std::to_string(kBoletos) + " '" + saida + "'") != 0)
      state.SkipWithError("gerador-boletos failed");
  state.SetItemsProcessed(state.iterations() * kBoletos);
}
BENCHMARK(BM_GeradorBoletos_1000Boletos)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
