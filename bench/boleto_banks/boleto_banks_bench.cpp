// The Bradesco (237) and Itaú (341) layouts at the sizes a busy assignor
// sends: a CNAB 400 return of 10,000 details read and a CNAB 400 remittance
// of 10,000 titles written, each beside nodejs-cnab doing the same work.
// The reference runs under node from bench/boleto, where npm ci puts it.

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
#include "boleto/core/VozuBanco.h"
#include "foundation/runtime/DateTime.h"

namespace {

namespace fs = std::filesystem;
using namespace vero::boleto;
using vero::rtl::EncodeDate;

constexpr int kQuantidade = 10000;

struct TPasta {
  fs::path Caminho = fs::temp_directory_path() / ("vero-bench-boleto-banks-" + std::to_string(::getpid()));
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

bool TemReferencia(benchmark::State& state) {
  if (fs::exists(std::string(VERO_BENCH_REFERENCIAS_DIR) + "/node_modules/@banco-br/nodejs-cnab")) return true;
  state.SkipWithError("nodejs-cnab not installed: run npm ci in bench/boleto");
  return false;
}

int Node(const std::string& script, const std::string& argumentos) {
  // nodejs-cnab finds its layouts relative to the working folder.
  const std::string referencias = VERO_BENCH_REFERENCIAS_DIR;
  const std::string cmd = "cd '" + referencias + "' && NODE_PATH='" + referencias + "/node_modules' " + VERO_NODE +
                          " '" + VERO_BENCH_SOURCE_DIR + "/" + script + "' " + argumentos + " > /dev/null";
  return std::system(cmd.c_str());
}

struct TBanco {
  int Numero;
  TVozuTipoCobranca Tipo;
  const char *Carteira, *Retorno;
};
constexpr TBanco kBradesco{237, TVozuTipoCobranca::cobBradesco, "09",
                           "/cnab/andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cb030400-bradesco.ret"};
constexpr TBanco kItau{341, TVozuTipoCobranca::cobItau, "109",
                       "/cnab/openboleto+OpenCnabPHP/samples/CN03116A.RET"};

// A component of the bank with n titles that differ in number and amount.
std::unique_ptr<TVidoZizave> Componente(const TBanco& banco, int titulos) {
  auto boleto = std::make_unique<TVidoZizave>();
  boleto->Banco()->SetTipoCobranca(banco.Tipo);
  boleto->LayoutRemessa = TVozuLayoutRemessa::c400;
  TVozuCedente* c = boleto->Cedente();
  c->Nome = "Cedente de Teste";
  c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
  c->SetCNPJCPF("11222333000181");
  c->CodigoCedente = "4466911";
  c->SetAgencia("0057");
  c->AgenciaDigito = "0";
  c->SetConta("72192");
  c->ContaDigito = "0";
  for (int i = 0; i < titulos; ++i) {
    TVozuTitulo* t = boleto->CriarTituloNaLista();
    t->SetCarteira(banco.Carteira);
    t->SetNossoNumero(std::to_string(i + 1));
    t->SetVencimento(EncodeDate(2025, 3, 1) + (i % 3000));
    t->SetValorDocumento(Currency::FromDouble(10 + (i % 99991) * 0.37));
    t->DataDocumento = EncodeDate(2025, 2, 1);
    t->NumeroDocumento = "NF" + std::to_string(1000 + i);
    t->Sacado()->NomeSacado = "Pagador Número " + std::to_string(i + 1);
    t->Sacado()->CNPJCPF = "12345678909";
    t->Sacado()->Logradouro = "Avenida Brasil 55";
    t->Sacado()->Cidade = "Curitiba";
    t->Sacado()->UF = "PR";
  }
  boleto->DirArqRemessa = Pasta().string();
  boleto->NomeArqRemessa = std::to_string(banco.Numero) + ".rem";
  return boleto;
}

// The index sample's header and details repeated to 10,000, renumbered.
std::string ArquivoRetorno(const TBanco& banco) {
  const fs::path destino = Pasta() / (std::to_string(banco.Numero) + ".ret");
  if (fs::exists(destino)) return destino.string();
  std::ifstream in(std::string(VERO_TESTDATA_DIR) + banco.Retorno);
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
    const std::string s = std::to_string(n);
    l.replace(394, 6, std::string(6 - s.size(), '0') + s);
    return l;
  };
  std::ofstream out(destino, std::ios::binary);
  out << cabecalho << "\r\n";
  for (int i = 0; i < kQuantidade && !detalhes.empty(); ++i)
    out << sequencia(detalhes[static_cast<std::size_t>(i) % detalhes.size()], i + 2) << "\r\n";
  out << sequencia(trailer, kQuantidade + 2) << "\r\n";
  return destino.string();
}

void LerRetorno(benchmark::State& state, const TBanco& banco) {
  const fs::path arquivo = ArquivoRetorno(banco);
  for (auto _ : state) {
    TVidoZizave boleto;
    boleto.Banco()->SetTipoCobranca(banco.Tipo);
    boleto.LeCedenteRetorno = true;
    boleto.DirArqRetorno = arquivo.parent_path().string();
    boleto.NomeArqRetorno = arquivo.filename().string();
    try {
      boleto.LerRetorno();
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      break;
    }
    if (boleto.ListadeBoletos()->Count() != kQuantidade) state.SkipWithError("not every detail was read");
  }
  state.SetItemsProcessed(state.iterations() * kQuantidade);
}

void NodejsCnabRetorno(benchmark::State& state, const TBanco& banco) {
  if (!TemReferencia(state)) return;
  const std::string arquivo = ArquivoRetorno(banco);
  for (auto _ : state)
    if (Node("ler_retorno.js", std::to_string(banco.Numero) + " '" + arquivo + "'") != 0)
      state.SkipWithError("nodejs-cnab failed");
  state.SetItemsProcessed(state.iterations() * kQuantidade);
}

void GerarRemessa(benchmark::State& state, const TBanco& banco) {
  auto boleto = Componente(banco, kQuantidade);
  for (auto _ : state) {
    std::ostringstream saida;
    try {
      boleto->GerarRemessaStream(1, saida);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      break;
    }
    if (saida.str().size() < static_cast<size_t>(kQuantidade) * 402) state.SkipWithError("short remittance");
  }
  state.SetItemsProcessed(state.iterations() * kQuantidade);
}

void NodejsCnabRemessa(benchmark::State& state, const TBanco& banco) {
  if (!TemReferencia(state)) return;
  const std::string saida = (Pasta() / (std::to_string(banco.Numero) + "-nodejs.rem")).string();
  for (auto _ : state)
    if (Node("gerar_remessa.js", std::to_string(banco.Numero) + " " + std::to_string(kQuantidade) + " '" + saida + "'") != 0)
      state.SkipWithError("nodejs-cnab failed");
  state.SetItemsProcessed(state.iterations() * kQuantidade);
}

void BM_Bradesco_Retorno400_10000(benchmark::State& state) { LerRetorno(state, kBradesco); }
void BM_NodejsCnab_Bradesco_Retorno400_10000(benchmark::State& state) { NodejsCnabRetorno(state, kBradesco); }
void BM_Itau_Retorno400_10000(benchmark::State& state) { LerRetorno(state, kItau); }
void BM_NodejsCnab_Itau_Retorno400_10000(benchmark::State& state) { NodejsCnabRetorno(state, kItau); }
void BM_Bradesco_Remessa400_10000(benchmark::State& state) { GerarRemessa(state, kBradesco); }
void BM_NodejsCnab_Bradesco_Remessa400_10000(benchmark::State& state) { NodejsCnabRemessa(state, kBradesco); }
void BM_Itau_Remessa400_10000(benchmark::State& state) { GerarRemessa(state, kItau); }
void BM_NodejsCnab_Itau_Remessa400_10000(benchmark::State& state) { NodejsCnabRemessa(state, kItau); }

BENCHMARK(BM_Bradesco_Retorno400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Bradesco_Retorno400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Itau_Retorno400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Itau_Retorno400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bradesco_Remessa400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Bradesco_Remessa400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Itau_Remessa400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Itau_Remessa400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
