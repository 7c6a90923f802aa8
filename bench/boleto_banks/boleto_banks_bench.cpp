// The Bradesco (237), Itaú (341) and Sicoob (756) CNAB 400 layouts: a
// return of 10,000 details read and a remittance of 10,000 titles written,
// each beside nodejs-cnab doing the same work in the same run. The reference runs under
// node from this folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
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
  if (fs::exists(std::string(VERO_BENCH_SOURCE_DIR) + "/node_modules/@banco-br/nodejs-cnab")) return true;
  state.SkipWithError("nodejs-cnab not installed: run npm ci in bench/boleto_banks");
  return false;
}

int Node(const std::string& script, const std::string& argumentos) {
  // nodejs-cnab finds its layouts relative to the working folder.
  const std::string cmd = std::string("cd '") + VERO_BENCH_SOURCE_DIR + "' && " + VERO_NODE + " '" + script + "' " +
                          argumentos + " > /dev/null";
  return std::system(cmd.c_str());
}

struct TBancoBench {
  int Numero;
  TVozuTipoCobranca Tipo;
  const char* Carteira;
  const char* AmostraRetorno;  // under testdata/cnab
};

constexpr TBancoBench kBradesco{237, TVozuTipoCobranca::cobBradesco, "09",
                                "andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cb030400-bradesco.ret"};
constexpr TBancoBench kItau{341, TVozuTipoCobranca::cobItau, "109",
                            "andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cnab400-itau.ret"};
// No published Sicoob CNAB 400 return is among the samples: ours, from the layout.
constexpr TBancoBench kSicoob{756, TVozuTipoCobranca::cobBancoob, "1", "../cnab-sicoob/retorno-cnab400-sicoob.ret"};

std::unique_ptr<TVidoZizave> Componente(const TBancoBench& banco) {
  auto boleto = std::make_unique<TVidoZizave>();
  boleto->Banco()->SetTipoCobranca(banco.Tipo);
  TVozuCedente* c = boleto->Cedente();
  c->Nome = "Cedente de Teste";
  c->SetCNPJCPF("11222333000181");
  c->CodigoCedente = "4466911";
  c->SetAgencia("1234");
  c->AgenciaDigito = "5";
  c->SetConta("12345");
  c->ContaDigito = "6";
  boleto->LayoutRemessa = TVozuLayoutRemessa::c400;
  return boleto;
}

// The same titles nodejs-cnab writes in gerar_remessa.js.
void Titulos(TVidoZizave& boleto, const TBancoBench& banco) {
  for (int i = 0; i < kQuantidade; ++i) {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(banco.Carteira);
    t->SetNossoNumero(std::to_string(500 + (i % 100000)));
    t->SetVencimento(EncodeDate(2025, 3, 1) + (i % 3000));
    t->SetValorDocumento(Currency::FromDouble(10 + (i % 99991) * 0.37));
    t->DataDocumento = EncodeDate(2025, 2, 1);
    t->DataProcessamento = EncodeDate(2025, 2, 2);
    t->NumeroDocumento = "NF" + std::to_string(1000 + i);
    t->Sacado()->NomeSacado = "Pagador Numero " + std::to_string(i + 1);
    t->Sacado()->CNPJCPF = "12345678909";
    t->Sacado()->Logradouro = "Avenida Brasil 55";
    t->Sacado()->Cidade = "Curitiba";
    t->Sacado()->UF = "PR";
  }
}

// The bank's sample return with its details repeated to 10,000, renumbered.
std::string ArquivoRetorno(const TBancoBench& banco) {
  const fs::path saida = Pasta() / ("retorno-" + std::to_string(banco.Numero) + ".ret");
  if (fs::exists(saida)) return saida.string();
  std::ifstream in(std::string(VERO_TESTDATA_DIR) + "/cnab/" + banco.AmostraRetorno);
  std::vector<std::string> detalhes;
  std::string cabecalho, trailer, linha;
  while (std::getline(in, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (linha.size() < 400) continue;
    if (linha[0] == '0') cabecalho = linha;
    if (linha[0] == '1') detalhes.push_back(linha);
    if (linha[0] == '9') trailer = linha;
  }
  // The samples' assignor tax numbers are not all valid, and the assignor's
  // setter refuses those: each detail carries a valid CNPJ instead.
  for (std::string& d : detalhes) d.replace(1, 16, "0211222333000181");
  auto sequencia = [](std::string l, int n) {
    const std::string s = std::to_string(n);
    l.replace(394, 6, std::string(6 - s.size(), '0') + s);
    return l;
  };
  std::ofstream out(saida, std::ios::binary);
  out << cabecalho << "\r\n";
  for (int i = 0; i < kQuantidade && !detalhes.empty(); ++i)
    out << sequencia(detalhes[static_cast<std::size_t>(i) % detalhes.size()], i + 2) << "\r\n";
  out << sequencia(trailer, kQuantidade + 2) << "\r\n";
  return saida.string();
}

// Each iteration reads a return into a fresh component from `novo`; every
// title must come out (`falta` says otherwise).
void LerRetornoCom(benchmark::State& state, const std::function<std::unique_ptr<TVidoZizave>()>& novo,
                   const char* falta) {
  for (auto _ : state) {
    auto boleto = novo();
    try {
      boleto->LerRetorno();
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
    if (boleto->QuantidadeTitulos() != kQuantidade) state.SkipWithError(falta);
  }
  state.SetItemsProcessed(state.iterations() * kQuantidade);
}

void LerRetorno(benchmark::State& state, const TBancoBench& banco, const fs::path& arquivo) {
  LerRetornoCom(
      state,
      [&] {
        auto boleto = Componente(banco);
        boleto->LeCedenteRetorno = true;
        boleto->DirArqRetorno = arquivo.parent_path().string();
        boleto->NomeArqRetorno = arquivo.filename().string();
        return boleto;
      },
      "not every detail became a title");
}

void LerRetorno(benchmark::State& state, const TBancoBench& banco) { LerRetorno(state, banco, ArquivoRetorno(banco)); }

// nodejs-cnab reading `retorno`'s file of 10,000 details with `layout`'s
// layout.
void NodeLerRetorno(benchmark::State& state, const TBancoBench& layout, const TBancoBench& retorno) {
  if (!TemReferencia(state)) return;
  const std::string arquivo = ArquivoRetorno(retorno);
  for (auto _ : state)
    if (Node("ler_retorno.js", std::to_string(layout.Numero) + " '" + arquivo + "'") != 0)
      state.SkipWithError("nodejs-cnab did not read every detail");
  state.SetItemsProcessed(state.iterations() * kQuantidade);
}

void NodeLerRetorno(benchmark::State& state, const TBancoBench& banco) { NodeLerRetorno(state, banco, banco); }

// Each iteration writes the component's titles to `nome`; `completa` judges
// the file's line count once the runs are over (`falta` when it fails).
void EscreverRemessa(benchmark::State& state, TVidoZizave& boleto, const std::string& nome,
                     const std::function<bool(int)>& completa, const char* falta) {
  boleto.DirArqRemessa = Pasta().string();
  boleto.NomeArqRemessa = nome;
  for (auto _ : state) {
    try {
      boleto.GerarRemessa(1);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
  }
  std::ifstream in(Pasta() / boleto.NomeArqRemessa);
  int linhas = 0;
  for (std::string l; std::getline(in, l);) ++linhas;
  if (!completa(linhas)) state.SkipWithError(falta);
  state.SetItemsProcessed(state.iterations() * kQuantidade);
}

// Header, the titles (with whatever records each bank adds) and trailer.
bool TemOsTitulos(int linhas) { return linhas >= kQuantidade + 2; }

void GerarRemessa(benchmark::State& state, const TBancoBench& banco) {
  auto boleto = Componente(banco);
  Titulos(*boleto, banco);
  EscreverRemessa(state, *boleto, "remessa-" + std::to_string(banco.Numero) + ".rem", TemOsTitulos,
                  "the remittance lacks titles");
}

void NodeGerarRemessa(benchmark::State& state, const TBancoBench& banco) {
  if (!TemReferencia(state)) return;
  const std::string saida = (Pasta() / ("node-" + std::to_string(banco.Numero) + ".rem")).string();
  for (auto _ : state)
    if (Node("gerar_remessa.js", std::to_string(banco.Numero) + " " + std::to_string(kQuantidade) + " '" + saida +
                                     "'") != 0)
      state.SkipWithError("nodejs-cnab did not write every title");
  state.SetItemsProcessed(state.iterations() * kQuantidade);
}

void BM_Bradesco_LerRetorno400_10000(benchmark::State& s) { LerRetorno(s, kBradesco); }
void BM_NodejsCnab_Bradesco_LerRetorno400_10000(benchmark::State& s) { NodeLerRetorno(s, kBradesco); }
void BM_Bradesco_GerarRemessa400_10000(benchmark::State& s) { GerarRemessa(s, kBradesco); }
void BM_NodejsCnab_Bradesco_GerarRemessa400_10000(benchmark::State& s) { NodeGerarRemessa(s, kBradesco); }
void BM_Itau_LerRetorno400_10000(benchmark::State& s) { LerRetorno(s, kItau); }
void BM_NodejsCnab_Itau_LerRetorno400_10000(benchmark::State& s) { NodeLerRetorno(s, kItau); }
void BM_Itau_GerarRemessa400_10000(benchmark::State& s) { GerarRemessa(s, kItau); }
void BM_NodejsCnab_Itau_GerarRemessa400_10000(benchmark::State& s) { NodeGerarRemessa(s, kItau); }
void BM_Sicoob_LerRetorno400_10000(benchmark::State& s) { LerRetorno(s, kSicoob); }
void BM_NodejsCnab_Sicoob_LerRetorno400_10000(benchmark::State& s) { NodeLerRetorno(s, kSicoob); }
void BM_Sicoob_GerarRemessa400_10000(benchmark::State& s) { GerarRemessa(s, kSicoob); }
void BM_NodejsCnab_Sicoob_GerarRemessa400_10000(benchmark::State& s) { NodeGerarRemessa(s, kSicoob); }

BENCHMARK(BM_Bradesco_LerRetorno400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Bradesco_LerRetorno400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bradesco_GerarRemessa400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Bradesco_GerarRemessa400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Itau_LerRetorno400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Itau_LerRetorno400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Itau_GerarRemessa400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Itau_GerarRemessa400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sicoob_LerRetorno400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Sicoob_LerRetorno400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sicoob_GerarRemessa400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Sicoob_GerarRemessa400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Santander (033): CNAB 400 beside nodejs-cnab's santander layout, and the
// CNAB 240 return alone (the reference has no CNAB 240 for this bank).
namespace {

constexpr TBancoBench kSantander{33, TVozuTipoCobranca::cobSantander, "101",
                                 "eduardokum+laravel-boleto/tests/Retorno/files/cnab400/santander.ret"};

std::unique_ptr<TVidoZizave> ComponenteSantander(TVozuLayoutRemessa layout) {
  auto boleto = Componente(kSantander);
  boleto->Cedente()->CodigoTransmissao = "123400001234567";
  boleto->LayoutRemessa = layout;
  return boleto;
}

// The index's CNAB 240 sample, its T and U repeated to 10,000 titles, with a
// valid assignor tax number.
std::string ArquivoRetorno240() {
  const fs::path saida = Pasta() / "retorno-033-240.ret";
  if (fs::exists(saida)) return saida.string();
  std::ifstream in(std::string(VERO_TESTDATA_DIR) + "/cnab/andersondanilo+CnabPHP/tests/fixtures/cnab240/retorno_santander.ret");
  std::vector<std::string> linhas;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    linhas.push_back(l);
  }
  linhas[0].replace(18, 14, "11222333000181");
  std::ofstream out(saida, std::ios::binary);
  out << linhas[0] << "\r\n" << linhas[1] << "\r\n";
  for (int i = 0; i < kQuantidade; ++i) out << linhas[2] << "\r\n" << linhas[3] << "\r\n";
  out << linhas[4] << "\r\n" << linhas[5] << "\r\n";
  return saida.string();
}

void LerRetorno240(benchmark::State& state) {
  const fs::path arquivo = ArquivoRetorno240();
  LerRetornoCom(
      state,
      [&] {
        auto boleto = ComponenteSantander(TVozuLayoutRemessa::c240);
        boleto->LeCedenteRetorno = true;
        boleto->NomeArqRetorno = arquivo.string();
        return boleto;
      },
      "not every segment T became a title");
}

void GerarRemessa400(benchmark::State& state) {
  auto boleto = ComponenteSantander(TVozuLayoutRemessa::c400);
  Titulos(*boleto, kSantander);
  EscreverRemessa(state, *boleto, "remessa-033.rem", TemOsTitulos, "the remittance lacks titles");
}

void NodeLerRetorno400(benchmark::State& state) {
  if (!TemReferencia(state)) return;
  const std::string arquivo = ArquivoRetorno(kSantander);
  for (auto _ : state)
    if (Node("santander_retorno.js", "'" + arquivo + "'") != 0)
      state.SkipWithError("nodejs-cnab did not read every detail");
  state.SetItemsProcessed(state.iterations() * kQuantidade);
}

void NodeGerarRemessa400(benchmark::State& state) {
  if (!TemReferencia(state)) return;
  const std::string saida = (Pasta() / "node-033.rem").string();
  for (auto _ : state)
    if (Node("santander_remessa.js", std::to_string(kQuantidade) + " '" + saida + "'") != 0)
      state.SkipWithError("nodejs-cnab did not write every title");
  state.SetItemsProcessed(state.iterations() * kQuantidade);
}

void BM_Santander_LerRetorno400_10000(benchmark::State& s) { LerRetorno(s, kSantander); }
void BM_NodejsCnab_Santander_LerRetorno400_10000(benchmark::State& s) { NodeLerRetorno400(s); }
void BM_Santander_GerarRemessa400_10000(benchmark::State& s) { GerarRemessa400(s); }
void BM_NodejsCnab_Santander_GerarRemessa400_10000(benchmark::State& s) { NodeGerarRemessa400(s); }
void BM_Santander_LerRetorno240_10000(benchmark::State& s) { LerRetorno240(s); }

BENCHMARK(BM_Santander_LerRetorno400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Santander_LerRetorno400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Santander_GerarRemessa400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Santander_GerarRemessa400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Santander_LerRetorno240_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

// ABC Brasil (246): a CNAB 240 remittance of 10,000 titles written (four
// segments each), beside nodejs-cnab reading a 10,000-detail return with its
// bradesco layout, the record shape this bank's files follow; the reference
// has no ABC Brasil layout of its own.
namespace {

constexpr TBancoBench kABCBrasil{246, TVozuTipoCobranca::cobBancoABCBrasil, "110", ""};

void GerarRemessaABCBrasil240(benchmark::State& state) {
  auto boleto = Componente(kABCBrasil);
  boleto->LayoutRemessa = TVozuLayoutRemessa::c240;
  boleto->Cedente()->Convenio = "123456";
  boleto->Cedente()->Operacao = "1234567";
  Titulos(*boleto, kABCBrasil);
  // File and batch headers, segments P, Q, R and S per title, two trailers.
  EscreverRemessa(
      state, *boleto, "remessa-246.rem", [](int linhas) { return linhas == 4 * kQuantidade + 4; },
      "the remittance lacks segments");
}

void BM_ABCBrasil_GerarRemessa240_10000(benchmark::State& s) { GerarRemessaABCBrasil240(s); }
void BM_NodejsCnab_ABCBrasil_LerRetornoBradesco400_10000(benchmark::State& s) { NodeLerRetorno(s, kBradesco); }

BENCHMARK(BM_ABCBrasil_GerarRemessa240_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_ABCBrasil_LerRetornoBradesco400_10000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Pine (643): its CNAB 400 return of 10,000 details, beside nodejs-cnab
// reading the same file with its bradesco layout (the record shape Pine
// follows; the reference has no layout of Pine's own).
namespace {

constexpr TBancoBench kPine{643, TVozuTipoCobranca::cobBancoPine, "112",
                            "eduardokum+laravel-boleto/tests/Retorno/files/cnab400/pine.ret"};

void BM_Pine_LerRetorno400_10000(benchmark::State& s) { LerRetorno(s, kPine); }
void BM_NodejsCnab_Bradesco_LerRetornoPine400_10000(benchmark::State& s) { NodeLerRetorno(s, kBradesco, kPine); }

BENCHMARK(BM_Pine_LerRetorno400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Bradesco_LerRetornoPine400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Uniprime (099): a CNAB 400 return of 10,000 details read, beside
// nodejs-cnab reading the Bradesco return of 10,000 details with its
// bradesco layout, the record shape Uniprime's return follows.
namespace {

constexpr TBancoBench kUniprime{99, TVozuTipoCobranca::cobUniprime, "09", ""};

// No published Uniprime return is among the samples: one built from the
// layout, settlements with their five reasons.
std::string ArquivoRetornoUniprime() {
  const fs::path saida = Pasta() / "retorno-099.ret";
  if (fs::exists(saida)) return saida.string();
  auto por = [](std::string& l, int de, const std::string& texto) {
    l.replace(static_cast<size_t>(de - 1), texto.size(), texto);
  };
  auto numero = [](int64_t n, int largura) {
    const std::string s = std::to_string(n);
    return std::string(static_cast<size_t>(largura) - s.size(), '0') + s;
  };
  std::string h(400, ' ');
  por(h, 1, "02RETORNO01COBRANCA");
  por(h, 27, numero(4466911, 20));
  por(h, 47, "CEDENTE DE TESTE");
  por(h, 77, "099UNIPRIME");
  por(h, 95, "150325");
  por(h, 109, "00001");
  por(h, 395, "000001");
  std::ofstream out(saida, std::ios::binary);
  out << h << "\r\n";
  for (int i = 0; i < kQuantidade; ++i) {
    std::string d(400, ' ');
    por(d, 1, "102" "11222333000181");
    por(d, 22, "009" "0" "1234" "0012345" "6");
    por(d, 38, "SEU" + std::to_string(i));
    por(d, 71, numero(500 + i, 11));
    por(d, 109, i % 5 == 0 ? "03" : "06");
    por(d, 111, "140325" + numero(1000 + i, 10));
    por(d, 147, "010325" + numero(1000 + i * 37, 13));
    por(d, 176, numero(250, 13) + numero(0, 13) + numero(0, 13));
    por(d, 215, numero(0, 13) + numero(0, 13) + numero(0, 13) + numero(1000 + i * 37, 13) + numero(15, 13) +
                    numero(0, 13));
    por(d, 296, "160325");
    por(d, 319, i % 5 == 0 ? "0048000000" : "0000000000");
    por(d, 395, numero(i + 2, 6));
    out << d << "\r\n";
  }
  out << "9" << std::string(393, ' ') << numero(kQuantidade + 2, 6) << "\r\n";
  return saida.string();
}

void BM_Uniprime_LerRetorno400_10000(benchmark::State& s) { LerRetorno(s, kUniprime, ArquivoRetornoUniprime()); }
void BM_NodejsCnab_Bradesco_LerRetorno400_10000_Uniprime(benchmark::State& s) { NodeLerRetorno(s, kBradesco); }

BENCHMARK(BM_Uniprime_LerRetorno400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Bradesco_LerRetorno400_10000_Uniprime)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// MoneyPlus (274): a CNAB 400 remittance of 10,000 titles beside
// nodejs-cnab writing the same titles with its bradesco layout.
namespace {

constexpr TBancoBench kMoneyPlus{274, TVozuTipoCobranca::cobMoneyPlus, "09", ""};

void BM_MoneyPlus_GerarRemessa400_10000(benchmark::State& s) { GerarRemessa(s, kMoneyPlus); }
void BM_NodejsCnab_Bradesco_GerarRemessa400_10000_MoneyPlus(benchmark::State& s) { NodeGerarRemessa(s, kBradesco); }

BENCHMARK(BM_MoneyPlus_GerarRemessa400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Bradesco_GerarRemessa400_10000_MoneyPlus)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// Inter (077): its CNAB 400 return of 10,000 details, from the published
// sample's detail, beside nodejs-cnab reading its bradesco layout.
namespace {

constexpr TBancoBench kInter{77, TVozuTipoCobranca::cobBancoInter, "112",
                             "eduardokum+laravel-boleto/tests/Retorno/files/cnab400/inter.ret"};

void BM_Inter_LerRetorno400_10000(benchmark::State& s) { LerRetorno(s, kInter); }
void BM_NodejsCnab_Bradesco_LerRetorno400_10000_Inter(benchmark::State& s) { NodeLerRetorno(s, kBradesco); }

BENCHMARK(BM_Inter_LerRetorno400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Bradesco_LerRetorno400_10000_Inter)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

// BTG Pactual (208): a CNAB 240 return of 10,000 titles (segments T and U)
// read. It runs alone: nodejs-cnab has no BTG Pactual or CNAB 240 return
// layout to read the same file with.
namespace {

// The published return's header, batch header and settled title, the
// title repeated to 10,000 with its records renumbered.
fs::path ArquivoRetornoBTG240() {
  const fs::path saida = Pasta() / "retorno-208.ret";
  if (fs::exists(saida)) return saida;
  std::ifstream in(std::string(VERO_TESTDATA_DIR) + "/cnab/eduardokum+laravel-boleto/exemplos/arquivos/btg.ret",
                   std::ios::binary);
  std::vector<std::string> linhas;
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (!l.empty()) linhas.push_back(l);
  }
  if (linhas.size() < 8) return {};
  std::ofstream out(saida, std::ios::binary);
  out << linhas[0] << "\r\n" << linhas[1] << "\r\n";
  int registro = 0;
  for (int i = 0; i < kQuantidade; ++i) {
    for (int j = 4; j <= 5; ++j) {
      std::string l = linhas[static_cast<size_t>(j)];
      const std::string numero = std::to_string(++registro);
      l.replace(8, 5, std::string(5 - numero.size(), '0') + numero);
      out << l << "\r\n";
    }
  }
  out << linhas[6] << "\r\n" << linhas[7] << "\r\n";
  return saida;
}

void LerRetornoBTG240(benchmark::State& state) {
  const fs::path arquivo = ArquivoRetornoBTG240();
  if (arquivo.empty()) {
    state.SkipWithError("btg.ret not found");
    return;
  }
  LerRetornoCom(
      state,
      [&] {
        auto boleto = std::make_unique<TVidoZizave>();
        boleto->Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBTGPactual);
        boleto->LeCedenteRetorno = true;
        boleto->NomeArqRetorno = arquivo.string();
        return boleto;
      },
      "not every segment T became a title");
}

void BM_BTGPactual_LerRetorno240_10000(benchmark::State& s) { LerRetornoBTG240(s); }

BENCHMARK(BM_BTGPactual_LerRetorno240_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

// Fibra (224): its CNAB 400 return of 10,000 details, beside nodejs-cnab
// reading the same file with its bradesco layout (the reference has no
// layout of Fibra's own).
namespace {

constexpr TBancoBench kFibra{224, TVozuTipoCobranca::cobBancoFibra, "110",
                             "eduardokum+laravel-boleto/tests/Retorno/files/cnab400/fibra.ret"};

void BM_Fibra_LerRetorno400_10000(benchmark::State& s) { LerRetorno(s, kFibra); }
void BM_NodejsCnab_Bradesco_LerRetornoFibra400_10000(benchmark::State& s) { NodeLerRetorno(s, kBradesco, kFibra); }

BENCHMARK(BM_Fibra_LerRetorno400_10000)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodejsCnab_Bradesco_LerRetornoFibra400_10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
