// 1,000 road tickets signed by the ticket list (written as XML, signed over
// infBPe, given their QR text) beside xml-crypto signing the same unsigned
// texts in node (ours is meant to take at most half its time), and the
// signed tickets validated by the ticket list against the 1.00 package
// beside one xmllint --schema run over the same files (at most 1.2 times
// its time). Both figures of each pair are printed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ReferenciaNode.h"
#include "bench/bpe/BilheteDeBench.h"
#include "documents/bpe/BilhetesBPe.h"
#include "documents/bpe/VozuBPe.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace {

using namespace vero::documents::bpe;
namespace fs = std::filesystem;

// Times four passes over one shared set of tickets: the list signing them, a node script signing
// their unsigned texts, the list validating them and xmllint validating their signed texts.
// Cenario builds the set on the first call and Assinados signs it once, so a benchmark chosen to
// run alone still finds what it needs. Setup stays out of the figures, since the component's loops
// hand in their own clock readings and the two outside tools are measured by helpers.
constexpr int kBilhetes = 1000;
const std::string kCertificado =
    std::string(VERO_TESTDATA_DIR) + "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx";
constexpr const char* kSenha = "nfephp";
const std::string kPacote = std::string(VERO_TESTDATA_DIR) + "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b";

struct TCenario {
  TDedoVAd bpe;
  std::vector<std::string> textos, assinados;
  // The process id in the name keeps two runs at the same time from sharing, and later deleting,
  // one folder.
  fs::path pasta = fs::temp_directory_path() / ("vero-bench-bpe-" + std::to_string(::getpid()));

  TCenario() {
    fs::create_directories(pasta);
    // The stream is a temporary that dies at the end of this statement, so the file is flushed and
    // closed before its path is handed to SetIniServicos.
    std::ofstream(pasta / "servicos.ini", std::ios::binary)
        << "[BPe_SP_P]\r\nURL-QRCode=https://bpe.fazenda.sp.gov.br/BPe/qrcode\r\n"
           "URL-ConsultaBPe=https://bpe.fazenda.sp.gov.br/BPe/consulta\r\n";
    auto& conf = bpe.Configuracoes();
    conf.Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(kCertificado);
    conf.Certificados().SetSenha(kSenha);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(vero::documents::TVozuTipoAmbiente::taProducao);
    conf.Arquivos().SetIniServicos((pasta / "servicos.ini").string());
    conf.Arquivos().SetPathSchemas(kPacote);
    conf.Arquivos().SetSalvar(false);
    conf.Geral().SetSalvar(false);
    // The test certificate carries no CNPJ: a handler skips the check.
    bpe.SetOnAntesDeAssinar([](std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&, const std::string&) {});
    for (int i = 0; i < kBilhetes; ++i) {
      TBilhete& b = bpe.Bilhetes().Add();
      vero::bench::bpe::PreencherBilhete(b.BPe(), i);
      // Taken before any signing, so the node script starts from texts with no signature. Position
      // i in textos is ticket i, with numbers from 1000 to 1999.
      textos.push_back(b.GerarXML());
    }
  }
  // Signs the list on the first call only and keeps the texts. Later calls return that same copy,
  // even after BM_BPe_Assinatura has signed the list again.
  const std::vector<std::string>& Assinados() {
    if (assinados.empty()) {
      bpe.Bilhetes().Assinar();
      for (int i = 0; i < kBilhetes; ++i) assinados.push_back(bpe.Bilhetes().Items(i).XMLComAssinatura());
    }
    return assinados;
  }
  ~TCenario() {
    // The error_code form reports a failed removal through erro instead of throwing, which would
    // end the program from inside a destructor.
    std::error_code erro;
    fs::remove_all(pasta, erro);
  }
};

// Being local to the function, the scenario is built on first use, when kCertificado and kPacote
// are already initialised; a global in another source file would have no such guarantee.
TCenario& Cenario() {
  static TCenario c;
  return c;
}

void BM_BPe_Assinatura(benchmark::State& state) {
  TCenario& c = Cenario();
  // Assinados signs the whole list here if nothing has yet, so the timed loop signs tickets that
  // went through one signing before.
  if (c.Assinados()[0].find("<SignatureValue>") == std::string::npos) {
    state.SkipWithError("no signature");
    return;
  }
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    c.bpe.Bilhetes().Assinar();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  state.SetItemsProcessed(state.iterations() * kBilhetes);
}
BENCHMARK(BM_BPe_Assinatura)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BPe_AssinaturaXmlCrypto(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/xml-crypto")) {
    state.SkipWithError("xml-crypto not installed: run npm ci in bench/bpe");
    return;
  }
  TCenario& c = Cenario();
  {
    // One ticket per line, without its XML declaration. The inner block closes the stream, so the
    // whole file is on disk before node is started on it.
    std::ofstream saida(c.pasta / "bilhetes.txt", std::ios::binary);
    for (const auto& t : c.textos) saida << vero::foundation::RemoverDeclaracaoXML(t) << '\n';
  }
  const std::string chave = (c.pasta / "chave.pem").string(), cert = (c.pasta / "cert.pem").string();
  // Two openssl runs joined by &&, so a failure of either gives a non-zero status. The first
  // writes the private key alone and unencrypted, the second the client certificate alone, both as
  // PEM files in the scenario's folder.
  const std::string extrair = "openssl pkcs12 -in '" + kCertificado + "' -passin pass:" + kSenha +
                              " -nocerts -nodes -out '" + chave + "' 2>/dev/null && openssl pkcs12 -in '" +
                              kCertificado + "' -passin pass:" + kSenha + " -nokeys -clcerts -out '" + cert +
                              "' 2>/dev/null";
  if (std::system(extrair.c_str()) != 0) {
    state.SkipWithError("openssl could not read the certificate");
    return;
  }
  vero::bench::MedirReferenciaNode(state, std::string(VERO_NODE) + " '" + dir + "/bench_bpe_assinatura.js' '" +
                                              (c.pasta / "bilhetes.txt").string() + "' '" + chave + "' '" + cert +
                                              "' 3");
  state.SetItemsProcessed(state.iterations() * kBilhetes);
}
BENCHMARK(BM_BPe_AssinaturaXmlCrypto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BPe_Validacao(benchmark::State& state) {
  TCenario& c = Cenario();
  // Called for its effect, not its result: the list must be signed before it is validated, and
  // BM_BPe_Assinatura may not have run.
  c.Assinados();
  // One ticket is tried first, so that a schema error becomes a skip with its message instead of
  // an exception leaving the benchmark.
  try {
    c.bpe.Bilhetes().Items(0).Validar();
  } catch (const std::exception& e) {
    state.SkipWithError((std::string("the ticket does not validate: ") + e.what()).c_str());
    return;
  }
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    c.bpe.Bilhetes().Validar();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  state.SetItemsProcessed(state.iterations() * kBilhetes);
}
BENCHMARK(BM_BPe_Validacao)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BPe_ValidacaoXmllint(benchmark::State& state) {
  if (std::string(VERO_XMLLINT).empty()) {
    state.SkipWithError("xmllint not found");
    return;
  }
  TCenario& c = Cenario();
  // The folder named here lies under pasta, so the scenario's destructor removes it with the rest.
  vero::bench::MedirXmllint(state, VERO_XMLLINT, kPacote + "/bpe_v1.00.xsd", c.pasta / "assinados", "b",
                            c.Assinados(), "xmllint refused the tickets");
  state.SetItemsProcessed(state.iterations() * kBilhetes);
}
BENCHMARK(BM_BPe_ValidacaoXmllint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
