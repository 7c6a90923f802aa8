// The national DPS of 1,000 notes written, signed and packed (gzip, Base64,
// the JSON body) as the national provider sends them, beside xml-crypto
// signing and packing the same DPS texts in node, in the same run. Ours is
// meant to take at most half node's time; both are printed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <unistd.h>

#include "CertificadoBench.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/nfse/providers/Pronim/PronimAPIPropriaProvider.h"
#include "foundation/runtime/DateTime.h"
#include "ReferenciaNode.h"

namespace {

using namespace vero::documents::nfse;
namespace fs = std::filesystem;

// Times the national DPS from note to request body, then times node doing the signing and packing
// on the same texts; a second pair of cases does so for Pronim's lot body. One shared scenario
// holds the configured component, its provider and the filled notes, and each case takes its input
// from there before starting its clock. Data goes from note to XML, to signed XML, to packed body.
// The node cases write their input to a temporary folder, run a script over it and delete the
// folder.
constexpr int kNotas = 1000;
const std::string& kCertificado = vero::bench::kCertificadoNFSe;
constexpr const char* kSenha = vero::bench::kSenhaNFSe;

// Values depend on i alone, so both sides and every run work on the same notes. For i = 61 the RPS
// is 62, the minute of issue wraps to 1 and the service value is 1561.
void Preencher(TNFSe& n, int i) {
  n.cLocEmi = "3550308";
  n.IdentificacaoRps.Serie = "1";
  n.IdentificacaoRps.Numero = std::to_string(i + 1);
  // The remainder keeps the minute between 0 and 59 for any i.
  n.DataEmissao = vero::rtl::EncodeDateTime(2026, 12, 28, 10, i % 60, 0, 0);
  n.Competencia = vero::rtl::EncodeDate(2026, 12, 28);
  n.verAplic = "Vero 1.0";
  n.tpEmit = TtpEmit::tePrestador;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "06157250000116";
  n.Prestador.Contato.Email = "prestadora@example.com";
  n.OptanteSN = TOptanteSN::osnNaoOptante;
  n.Tomador.IdentificacaoTomador.CNPJCPF = "11222333000181";
  n.Tomador.RazaoSocial = "Tomadora " + std::to_string(i);
  TDadosServico& s = n.Servico;
  s.CodigoMunicipio = "3550308";
  s.ItemListaServico = "01.07.01";
  s.CodigoNBS = "115022000";
  s.Discriminacao = "Suporte técnico em informática, chamado " + std::to_string(i);
  s.Valores.ValorServicos = 1500 + i;
  s.Valores.tribMun.tribISSQN = TtribISSQN::tiOperacaoTributavel;
  s.Valores.tribMun.tpRetISSQN = TtpRetISSQN::trNaoRetido;
  s.Valores.tribMun.pAliq = 2;
  s.Valores.totTrib.indTotTrib = TindTotTrib::indNao;
}

// The provider is created from the address of nfse, so nfse is declared first and outlives it on
// destruction.
struct TCenario {
  TVozuNFSeX nfse;
  std::unique_ptr<TVozuNFSeProviderPadraoNacional> provedor;
  // Each note has its own allocation, so its address stays the same while the vector grows.
  std::vector<std::unique_ptr<TNFSe>> notas;

  TCenario() {
    auto& conf = nfse.Configuracoes();
    // Library, version, city, certificate and environment are all set before the provider is
    // created, so it starts from a fully configured component.
    conf.Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
    conf.Geral().SetVersao(TVersaoNFSe::ve101);
    conf.Geral().SetCodigoMunicipio(3550308);
    conf.Certificados().SetArquivoPFX(kCertificado);
    conf.Certificados().SetSenha(kSenha);
    conf.WebServices().SetAmbiente(vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    provedor = TVozuNFSeXProvider::Criar<TVozuNFSeProviderPadraoNacional>(&nfse);
    for (int i = 0; i < kNotas; ++i) {
      notas.push_back(std::make_unique<TNFSe>());
      Preencher(*notas.back(), i);
    }
  }
  // Returns the unsigned XML. This is also what the xml-crypto case writes for node, so both sides
  // start from the same text.
  std::string Escrever(int i) {
    std::string xml, alertas;
    provedor->GerarXml(*notas[static_cast<size_t>(i)], xml, alertas);
    return xml;
  }
  // Written, signed over infDPS and packed into the request body.
  std::string Corpo(int i) {
    // Signing comes before packing because the signature has to be inside the text that gets
    // compressed; once packed, the XML can no longer be signed in place.
    const std::string assinado = nfse.SSL().Assinar(Escrever(i), "DPS", "infDPS", "", "", "", "ID");
    return provedor->AjustarMsgDados(conv::TMetodo::tmGerar, assinado);
  }
};

TCenario& Cenario() {
  // Built on the first call and shared by the cases that use it. Each of them calls this ahead of
  // its timed loop, so loading settings and filling 1,000 notes never falls inside a measurement.
  static TCenario c;
  return c;
}

void BM_NFSe_DPSNacionalEscritaAssinaturaEPacote(benchmark::State& state) {
  TCenario& c = Cenario();
  const std::string primeiro = c.Corpo(0);
  // H4sI is how a gzip header begins in Base64, so this prefix shows that the body has the
  // expected JSON member and that its content was really compressed.
  if (primeiro.rfind("{\"dpsXmlGZipB64\":\"H4sI", 0) != 0) {
    // Only the first 80 characters are quoted, to keep the error message short when a whole
    // document came back.
    state.SkipWithError(("no packed DPS: " + primeiro.substr(0, 80)).c_str());
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    // One iteration's time covers writing, signing and packing all 1,000 notes.
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kNotas; ++i) bytes += c.Corpo(i).size();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * kNotas);
}
BENCHMARK(BM_NFSe_DPSNacionalEscritaAssinaturaEPacote)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NFSe_DPSXmlCrypto(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/xml-crypto")) {
    state.SkipWithError("xml-crypto not installed: run npm ci in bench/nfse");
    return;
  }
  TCenario& c = Cenario();
  const fs::path pasta = fs::temp_directory_path() / ("vero-bench-nfse-dps-" + std::to_string(::getpid()));
  fs::create_directories(pasta);
  {
    // Node receives the unsigned texts, since signing is part of what it is timed on. The
    // enclosing block closes the file before the script reads it.
    std::ofstream saida(pasta / "dps.txt", std::ios::binary);
    for (int i = 0; i < kNotas; ++i) saida << c.Escrever(i) << '\n';
  }
  // The script takes the key and the certificate as separate PEM files, which ExtrairPemNFSe
  // writes from the certificate our side signs with.
  const std::string chave = (pasta / "chave.pem").string(), cert = (pasta / "cert.pem").string();
  if (!vero::bench::ExtrairPemNFSe(chave, cert)) {
    state.SkipWithError("openssl could not read the certificate");
    return;
  }
  const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/bench_nfse_dps.js' '" + (pasta / "dps.txt").string() +
                          "' '" + chave + "' '" + cert + "' 3";
  vero::bench::MedirReferenciaNode(state, cmd);
  std::error_code erro;
  fs::remove_all(pasta, erro);
  state.SetItemsProcessed(state.iterations() * kNotas);
}
BENCHMARK(BM_NFSe_DPSXmlCrypto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The same 1,000 signed DPS each packed as one lot of Pronim's own API
// (gzip, Base64, the JSON body), beside pako gzipping the same DPS and
// JSON.stringify writing the body (our bodies must unpack to them).
const std::vector<std::string>& DpsAssinados() {
  // Signed once, on first use, because the Pronim cases measure packing alone. Both of them read
  // this same list.
  static const std::vector<std::string> dps = [] {
    TCenario& c = Cenario();
    std::vector<std::string> r;
    for (int i = 0; i < kNotas; ++i) {
      std::string x = c.nfse.SSL().Assinar(c.Escrever(i), "DPS", "infDPS", "", "", "", "ID");
      // Line breaks become spaces because the pako case stores one DPS per line. It is done here,
      // and not when writing the file, so that our side packs exactly the text node reads.
      for (char& ch : x)
        if (ch == '\n' || ch == '\r') ch = ' ';
      r.push_back(std::move(x));
    }
    return r;
  }();
  return dps;
}

void BM_NFSe_LotePronim(benchmark::State& state) {
  // Fetched before the loop, so the signing done on the first call is not timed.
  const std::vector<std::string>& dps = DpsAssinados();
  size_t bytes = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    // The span covers the single string d without copying it, giving one lot per DPS: 1,000 bodies
    // per iteration.
    for (const std::string& d : dps) bytes += EmpacotarLotePronim(std::span<const std::string>(&d, 1)).size();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * kNotas);
}
BENCHMARK(BM_NFSe_LotePronim)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NFSe_LotePronimPako(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/pako")) {
    state.SkipWithError("pako not installed: run npm ci in bench/nfse");
    return;
  }
  const std::vector<std::string>& dps = DpsAssinados();
  const fs::path pasta = fs::temp_directory_path() / ("vero-bench-nfse-pronim-" + std::to_string(::getpid()));
  fs::create_directories(pasta);
  {
    // The two files run in step: line k of the second holds our body for the DPS on line k of the
    // first. The script needs that pairing to compare contents.
    std::ofstream d(pasta / "dps.txt", std::ios::binary), c(pasta / "corpos.txt", std::ios::binary);
    for (const std::string& x : dps) {
      d << x << '\n';
      c << EmpacotarLotePronim(std::span<const std::string>(&x, 1)) << '\n';
    }
  }
  const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/bench_nfse_pronim.js' '" +
                          (pasta / "dps.txt").string() + "' '" + (pasta / "corpos.txt").string() + "' 3";
  vero::bench::MedirReferenciaNode(state, cmd);
  // Cleaning up with an error code keeps a leftover file from turning a finished measurement into
  // an exception.
  std::error_code erro;
  fs::remove_all(pasta, erro);
  state.SetItemsProcessed(state.iterations() * kNotas);
}
BENCHMARK(BM_NFSe_LotePronimPako)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
