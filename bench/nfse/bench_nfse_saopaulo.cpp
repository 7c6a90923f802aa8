// São Paulo beside node in the same run: 10,000 RPS signature texts built
// and signed (RSA over SHA-1) beside node's crypto.sign signing the same
// texts (which must give our signatures), and a batch of 50 RPS built,
// each RPS signed, and the message XML-signed, 20 times, beside xml-crypto
// signing the same unsigned batch 20 times. Each side runs three passes and
// counts its fastest (the machine may be busy); each row prints our time,
// node's and their ratio.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "CertificadoBench.h"
#include "ReferenciaNode.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/ISSSaoPaulo/ISSSaoPauloProvider.h"
#include "foundation/runtime/DateTime.h"

namespace {

using namespace vero::documents::nfse;
namespace fs = std::filesystem;

constexpr int kTextos = 10000;
constexpr int kRpsNoLote = 50;
constexpr int kLotes = 20;
// Our side takes this count through MelhorDe and the node scripts take it as their last argument,
// so both are asked for the same number of passes.
constexpr int kPasses = 3;

// Everything depends on i alone, so repeated runs build the same notes while each note in a run
// differs in number, value and description.
void Preencher(TNFSe& n, int i) {
  n.IdentificacaoRps.Numero = std::to_string(1000 + i);
  n.IdentificacaoRps.Serie = "A1";
  n.IdentificacaoRps.Tipo = TTipoRPS::trRPS;
  // The remainder keeps the day between 1 and 28, valid in December: i = 27 gives day 28 and i =
  // 28 goes back to day 1.
  n.DataEmissao = vero::rtl::EncodeDate(2026, 12, 1 + i % 28) + vero::rtl::EncodeTime(10, 20, 30, 0);
  n.Competencia = vero::rtl::EncodeDate(2026, 12, 1);
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "06157250000116";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345678";
  TDadosServico& s = n.Servico;
  s.ItemListaServico = "01.07";
  s.CodigoTributacaoMunicipio = "02660";
  s.Discriminacao = "Suporte técnico, chamado " + std::to_string(i);
  s.Valores.ValorServicos = 1000 + i;
  s.Valores.Aliquota = 2;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  n.Tomador.IdentificacaoTomador.CNPJCPF = "44555666000199";
  n.Tomador.RazaoSocial = "Cliente " + std::to_string(i);
  n.Tomador.Endereco.Endereco = "Rua das Flores";
  n.Tomador.Endereco.Numero = "10";
  n.Tomador.Endereco.CodigoMunicipio = "3550308";
  n.Tomador.Endereco.UF = "SP";
  n.Tomador.Endereco.CEP = "01001000";
}

// Holds what one benchmark needs: the configured component, its provider and a scratch folder.
// provedor is a borrowed pointer obtained from nfse, so it is never deleted here.
struct TCenario {
  TVozuNFSeX nfse;
  TVozuNFSeProviderISSSaoPaulo* provedor = nullptr;
  // The process id in the name keeps two runs at the same time from sharing, and deleting, each
  // other's files.
  fs::path pasta = fs::temp_directory_path() / ("vero-bench-nfse-sp-" + std::to_string(::getpid()));

  TCenario() {
    fs::create_directories(pasta);
    vero::bench::ConfigurarComponenteNFSe(nfse);
    auto& conf = nfse.Configuracoes();
    conf.Geral().Emitente().CNPJ = "06157250000116";
    conf.Geral().Emitente().InscMun = "12345678";
    conf.Geral().SetCodigoMunicipio(3550308);
    // The cast gives null when the component returns no provider or one of another type, so both
    // benchmarks test provedor before calling Pem or Lote.
    provedor = dynamic_cast<TVozuNFSeProviderISSSaoPaulo*>(nfse.Provider());
    if (provedor != nullptr) provedor->GetConfigSchemas().Validar = false;
  }
  ~TCenario() {
    std::error_code e;
    // The error_code overload does not throw on a filesystem error, so a failed removal cannot
    // escape the destructor.
    fs::remove_all(pasta, e);
  }
  bool Pem() { return vero::bench::ExtrairPemNFSe((pasta / "chave.pem").string(), (pasta / "cert.pem").string()); }
  // The batch of 50 as GerarLote makes it, signed or not.
  bool Lote(bool AAssinar) {
    TConfigAssinar& a = provedor->GetConfigAssinar();
    // The setting lives in the provider and outlasts this call, so it is put back after GerarLote
    // and one call's choice does not carry into the next.
    const bool antes = a.LoteRps;
    a.LoteRps = AAssinar;
    // A reference to the component's own response: callers read XmlEnvio from it after Lote
    // returns, and the next call works on the same object.
    TNFSeEmiteResponse& g = nfse.WebService().GerarLote;
    g.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    g.Lote = "7712";
    provedor->GerarLote();
    a.LoteRps = antes;
    return g.Sucesso;
  }
};


// A null APacote asks only for the node executable; otherwise the package folder must exist too.
// On false the state is already marked as skipped, so the caller just returns.
bool NodeCom(benchmark::State& state, const char* APacote) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || (APacote != nullptr && !fs::exists(dir + "/node_modules/" + APacote))) {
    state.SkipWithError("the npm references are not installed: run npm ci in bench/nfse");
    return false;
  }
  return true;
}

void Relatar(benchmark::State& state, double nosso, double node, int itens) {
  state.counters["nosso_s"] = nosso;
  state.counters["npm_s"] = node;
  // Below 1 means we are faster: 0.5 s against node's 2 s gives 0.25.
  state.counters["nosso/npm"] = nosso / node;
  state.SetItemsProcessed(state.iterations() * itens);
}

void BM_NFSe_SaoPauloAssinaturas(benchmark::State& state) {
  if (!NodeCom(state, nullptr)) return;
  TCenario c;
  if (c.provedor == nullptr || !c.Pem()) {
    state.SkipWithError("no São Paulo provider or no key");
    return;
  }
  std::vector<TNFSe> notas(kTextos);
  for (int i = 0; i < kTextos; ++i) Preencher(notas[static_cast<size_t>(i)], i);
  {
    // The inner block closes both files, flushing them before node reads them. Text and signature
    // are written in the same order, one per line, so they pair up by position.
    std::ofstream t(c.pasta / "textos.txt", std::ios::binary), a(c.pasta / "assinaturas.txt", std::ios::binary);
    for (const TNFSe& n : notas) {
      const std::string texto = TextoAssinaturaRpsISSSaoPaulo(*c.provedor, n, false);
      t << texto << '\n';
      a << AssinarTextoISSSaoPaulo(c.nfse.SSL(), texto) << '\n';
    }
  }
  double nosso = 0, node = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    // The sizes are added to bytes, which reaches DoNotOptimize after the loop, so the signing
    // results count as used.
    nosso = vero::bench::MelhorDe(kPasses, [&] {
      for (const TNFSe& n : notas)
        bytes += AssinarTextoISSSaoPaulo(c.nfse.SSL(), TextoAssinaturaRpsISSSaoPaulo(*c.provedor, n, false)).size();
      return true;
    });
    // Only our fastest pass is reported as the iteration's time; the node process below runs in
    // the same iteration but stays out of it.
    state.SetIterationTime(nosso);
    const std::string t = vero::bench::SaidaDe(std::string(VERO_NODE) + " '" + VERO_BENCH_SOURCE_DIR +
                                "/bench_nfse_saopaulo.js' textos '" + (c.pasta / "textos.txt").string() + "' '" +
                                (c.pasta / "chave.pem").string() + "' '" + (c.pasta / "assinaturas.txt").string() +
                                "' " + std::to_string(kPasses));
    // Empty output must stop here, since std::stod throws when it finds no number.
    if (t.empty()) {
      state.SkipWithError("node failed (or signed otherwise)");
      return;
    }
    node = std::stod(t);
  }
  benchmark::DoNotOptimize(bytes);
  Relatar(state, nosso, node, kTextos);
}
// One iteration is enough, because it already holds all the passes of both sides.
BENCHMARK(BM_NFSe_SaoPauloAssinaturas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_NFSe_SaoPauloLote50(benchmark::State& state) {
  if (!NodeCom(state, "xml-crypto")) return;
  TCenario c;
  if (c.provedor == nullptr || !c.Pem()) {
    state.SkipWithError("no São Paulo provider or no key");
    return;
  }
  c.nfse.NotasFiscais().Clear();
  for (int i = 0; i < kRpsNoLote; ++i) Preencher(c.nfse.NotasFiscais().New().NFSe(), i);
  if (!c.Lote(false)) {
    state.SkipWithError("the batch was not built");
    return;
  }
  {
    // Copied before the signed call below reuses the same response. Line breaks become spaces so
    // that each batch fills exactly one line of the file, which repeats it kLotes times.
    std::string m = c.nfse.WebService().GerarLote.XmlEnvio();
    for (char& ch : m)
      if (ch == '\n' || ch == '\r') ch = ' ';
    std::ofstream f(c.pasta / "lotes.txt", std::ios::binary);
    for (int i = 0; i < kLotes; ++i) f << m << '\n';
  }
  // An untimed trial run: success alone would not show that a signature was made, so the XML is
  // searched for one.
  if (!c.Lote(true) || c.nfse.WebService().GerarLote.XmlEnvio().find("<SignatureValue>") == std::string::npos) {
    state.SkipWithError("the batch was not signed");
    return;
  }
  double nosso = 0, node = 0;
  for (auto _ : state) {
    bool ok = true;
    nosso = vero::bench::MelhorDe(kPasses, [&] {
      // Lote stands first in the condition so it still runs after an earlier failure, keeping the
      // work of each pass whole, while ok remembers a failure from any pass.
      for (int i = 0; i < kLotes; ++i) ok = c.Lote(true) && ok;
      return ok;
    });
    if (!ok) {
      state.SkipWithError("a batch failed");
      return;
    }
    state.SetIterationTime(nosso);
    const std::string t = vero::bench::SaidaDe(std::string(VERO_NODE) + " '" + VERO_BENCH_SOURCE_DIR +
                                "/bench_nfse_lote_xmlcrypto.js' '" + (c.pasta / "lotes.txt").string() + "' '" +
                                (c.pasta / "chave.pem").string() + "' '" + (c.pasta / "cert.pem").string() + "' " + std::to_string(kPasses));
    if (t.empty()) {
      state.SkipWithError("node failed");
      return;
    }
    node = std::stod(t);
  }
  // Items here are batches, not RPS: 20 per iteration, though each holds 50.
  Relatar(state, nosso, node, kLotes);
}
BENCHMARK(BM_NFSe_SaoPauloLote50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
