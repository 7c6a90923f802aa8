// The NFS-e INI layout: 1,000 notes written as INI text and read back into
// new notes, beside the npm ini package parsing and stringifying the same
// 1,000 texts (module loaded once, mean of N passes after a warm-up, so
// node's start is not counted). The npm case also times one pass of ours
// and prints the ratio, so both stand side by side in one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ReferenciaNode.h"
#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/DateTime.h"

namespace {

namespace fs = std::filesystem;
using namespace vero::documents::nfse;
using vero::documents::nfse::testes::TProvedorFalso;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

constexpr int kNotas = 1000;

// A note of a service provider's day: identification, parties, three
// service items, a payment condition in instalments and a few provider
// lists; numbers and names vary with i.
std::unique_ptr<TNFSe> Nota(int i) {
  auto n = std::make_unique<TNFSe>();
  const std::string s = std::to_string(i);
  n->IdentificacaoRps.Numero = s;
  n->IdentificacaoRps.Serie = "A";
  n->DataEmissaoRps = EncodeDateTime(2026, 3, 1 + i % 28, 9, i % 60, 0, 0);
  n->Competencia = EncodeDate(2026, 3, 1);
  n->Vencimento = n->DataPagamento = EncodeDate(2026, 4, 10);
  n->dhRecebimento = n->DataEmissaoRps;
  n->verAplic = "bench";
  n->OutrasInformacoes = "Nota " + s + "\r\nSegunda linha";
  auto& p = n->Prestador;
  p.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  p.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  p.RazaoSocial = "Prestadora de Servicos Ltda";
  p.Endereco.Endereco = "Rua das Flores";
  p.Endereco.Numero = s;
  p.Endereco.Bairro = "Centro";
  p.Endereco.CodigoMunicipio = "4106902";
  p.Endereco.UF = "PR";
  p.Endereco.CEP = "80000000";
  p.Contato.Email = "contato@prestadora.com.br";
  auto& t = n->Tomador;
  t.IdentificacaoTomador.CNPJCPF = "123456789" + std::to_string(10 + i % 90);
  t.RazaoSocial = "Cliente " + s;
  t.Endereco.Endereco = "Av. Brasil";
  t.Endereco.Numero = std::to_string(i * 7);
  t.Endereco.CodigoMunicipio = "3550308";
  t.Endereco.UF = "SP";
  t.Contato.Telefone = "4133334444";
  for (int k = 1; k <= 3; ++k) {
    auto* it = n->Servico.ItemServico.New();
    it->Descricao = "Servico " + std::to_string(k) + " da nota " + s;
    it->ItemListaServico = "01.07";
    it->Quantidade = k;
    it->ValorUnitario = 100.5 * k;
    it->ValorTotal = it->Quantidade * it->ValorUnitario;
    it->Aliquota = 2.5;
    it->ValorISS = it->ValorTotal * 0.025;
  }
  n->Servico.Valores.ValorServicos = 603;
  n->CondicaoPagamento.QtdParcela = 2;
  n->CondicaoPagamento.DataVencimento = EncodeDate(2026, 5, 10);
  n->CondicaoPagamento.DataCriacao = EncodeDate(2026, 3, 1);
  for (int k = 1; k <= 2; ++k) {
    auto* pa = n->CondicaoPagamento.Parcelas.New();
    pa->Parcela = std::to_string(k);
    pa->DataVencimento = EncodeDate(2026, 4 + k, 10);
    pa->Valor = 301.5;
  }
  auto* d = n->Despesa().New();
  d->nItemDesp = "1";
  d->xDesp = "Deslocamento";
  d->dDesp = EncodeDate(2026, 3, 2);
  d->vDesp = 35.9;
  auto* g = n->Genericos().New();
  g->Titulo = "Pedido";
  g->Descricao = "PED-" + s;
  return n;
}

struct TLote {
  TProvedorFalso Provedor;
  std::vector<std::unique_ptr<TNFSe>> Notas;
  std::vector<std::string> Textos;
  TLote() {
    Provedor.Geral.QuebradeLinha = ";";
    for (int i = 1; i <= kNotas; ++i) {
      Notas.push_back(Nota(i));
      Textos.push_back(GerarIniNFSe(*Notas.back(), Provedor, false, false));
    }
  }
};

TLote& Lote() {
  static TLote lote;
  return lote;
}

// One pass of ours: every note written, and its text read into a new note.
size_t GravarELer(TLote& lote) {
  size_t bytes = 0;
  for (const auto& n : lote.Notas) {
    const std::string texto = GerarIniNFSe(*n, lote.Provedor, false, false);
    TNFSe lida;
    LerIniNFSe(texto, lida, lote.Provedor);
    bytes += texto.size();
  }
  return bytes;
}

void BM_IniNFSe_GravarELer1000(benchmark::State& state) {
  TLote& lote = Lote();
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = GravarELer(lote);
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_IniNFSe_GravarELer1000)->Unit(benchmark::kMillisecond);

const std::string kJuiz = std::string(VERO_SOURCE_DIR) + "/documents/tests/nfse/ini";

void BM_NpmIni_DecodeEncode1000(benchmark::State& state) {
  if (std::string(VERO_NODE).empty() || !fs::exists(kJuiz + "/node_modules/ini")) {
    state.SkipWithError("npm ini not installed: run scripts/install-test-deps.sh");
    return;
  }
  TLote& lote = Lote();
  const std::string arquivo = (fs::temp_directory_path() / "vero-bench-nfse-ini.txt").string();
  {
    std::ofstream f(arquivo, std::ios::binary);
    for (size_t i = 0; i < lote.Textos.size(); ++i) f << (i ? "\n\f\n" : "") << lote.Textos[i];
  }
  const int vezes = 10;
  const std::string cmd = std::string(VERO_NODE) + " '" + VERO_BENCH_SOURCE_DIR + "/bench_nfse_ini.js' '" + arquivo +
                          "' " + std::to_string(vezes) + " '" + kJuiz + "'";
  for (auto _ : state) {
    double segundos = 0, bytes = 0;
    if (std::sscanf(vero::bench::SaidaDe(cmd).c_str(), "%lf %lf", &segundos, &bytes) != 2) {
      state.SkipWithError("the npm ini pass failed");
      break;
    }
    state.SetIterationTime(segundos);
    state.counters["bytes"] = bytes;
    // Ours on the same notes, best of three passes, beside it.
    const double nosso = vero::bench::MelhorDe(3, [&] { benchmark::DoNotOptimize(GravarELer(lote)); });
    state.counters["vero_ms"] = nosso * 1e3;
    state.counters["vero_sobre_npm"] = nosso / segundos;
  }
  fs::remove(arquivo);
}
BENCHMARK(BM_NpmIni_DecodeEncode1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
