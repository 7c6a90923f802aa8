// 1,000 road manifests signed over infMDFe beside xml-crypto signing the same
// texts in node (ours is meant to take at most half its time), and the
// signed manifests validated against the 3.00 schema beside one xmllint
// --schema run over the same files (at most 1.2 times its time). Both
// figures of each pair are printed. The 1,000 also go from INI text to the
// signed XML and from INI text to INI text, figures printed beside them.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "ReferenciaNode.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "documents/tests/mdfe/MDFeDeTeste.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace {

using namespace vero::documents::mdfe;
namespace fs = std::filesystem;

constexpr int kManifestos = 1000;
const std::string kCertificado =
    std::string(VERO_TESTDATA_DIR) + "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx";
constexpr const char* kSenha = "nfephp";
const std::string kEsquema = testes::kPL300a + "mdfe_v3.00.xsd";

struct TCenario {
  TVozuMDFe mdfe;
  std::vector<std::string> textos, assinados, inis;
  fs::path pasta = fs::temp_directory_path() / ("vero-bench-mdfe-" + std::to_string(::getpid()));

  TCenario() {
    auto& conf = mdfe.Configuracoes();
    conf.Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(kCertificado);
    conf.Certificados().SetSenha(kSenha);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
    conf.Arquivos().SetIniServicos("");
    conf.Arquivos().SetSalvar(false);
    conf.Geral().SetSalvar(false);
    fs::create_directories(pasta);
    for (int i = 0; i < kManifestos; ++i) {
      TManifesto& m = mdfe.Manifestos().Add();
      testes::Preencher(m.MDFe());
      m.MDFe().signature.DigestValue.clear();
      m.MDFe().signature.SignatureValue.clear();
      m.MDFe().signature.X509Certificate.clear();
      m.MDFe().ide.nMDF = i + 1;
      m.MDFe().ide.cMDF = 20000000 + i;
      textos.push_back(m.GerarXML());
    }
  }
  // The manifests as the INI texts the monitor takes, made once.
  const std::vector<std::string>& Inis() {
    if (inis.empty())
      for (int i = 0; i < kManifestos; ++i) inis.push_back(mdfe.Manifestos().Items(i).GerarMDFeIni());
    return inis;
  }
  std::string Assinar(int i) {
    return mdfe.SSL().Assinar(textos[static_cast<size_t>(i)], "MDFe", "infMDFe");
  }
  const std::vector<std::string>& Assinados() {
    if (assinados.empty())
      for (int i = 0; i < kManifestos; ++i) assinados.push_back(Assinar(i));
    return assinados;
  }
  ~TCenario() {
    std::error_code erro;
    fs::remove_all(pasta, erro);
  }
};

TCenario& Cenario() {
  static TCenario c;
  return c;
}

void BM_MDFe_Assinatura(benchmark::State& state) {
  TCenario& c = Cenario();
  if (c.Assinar(0).find("<SignatureValue>") == std::string::npos) {
    state.SkipWithError("no signature");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kManifestos; ++i) bytes += c.Assinar(i).size();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * kManifestos);
}
BENCHMARK(BM_MDFe_Assinatura)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MDFe_AssinaturaXmlCrypto(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/xml-crypto")) {
    state.SkipWithError("xml-crypto not installed: run npm ci in bench/mdfe");
    return;
  }
  TCenario& c = Cenario();
  {
    std::ofstream saida(c.pasta / "manifestos.txt", std::ios::binary);
    for (const auto& t : c.textos) saida << vero::foundation::RemoverDeclaracaoXML(t) << '\n';
  }
  const std::string chave = (c.pasta / "chave.pem").string(), cert = (c.pasta / "cert.pem").string();
  const std::string extrair = "openssl pkcs12 -in '" + kCertificado + "' -passin pass:" + kSenha +
                              " -nocerts -nodes -out '" + chave + "' 2>/dev/null && openssl pkcs12 -in '" +
                              kCertificado + "' -passin pass:" + kSenha + " -nokeys -clcerts -out '" + cert +
                              "' 2>/dev/null";
  if (std::system(extrair.c_str()) != 0) {
    state.SkipWithError("openssl could not read the certificate");
    return;
  }
  vero::bench::MedirReferenciaNode(state, std::string(VERO_NODE) + " '" + dir + "/bench_mdfe_assinatura.js' '" +
                                              (c.pasta / "manifestos.txt").string() + "' '" + chave + "' '" + cert +
                                              "' 3");
  state.SetItemsProcessed(state.iterations() * kManifestos);
}
BENCHMARK(BM_MDFe_AssinaturaXmlCrypto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MDFe_Validacao(benchmark::State& state) {
  TCenario& c = Cenario();
  const auto& assinados = c.Assinados();
  std::string erro;
  if (!c.mdfe.SSL().Validar(assinados[0], kEsquema, erro)) {
    state.SkipWithError(("the manifest does not validate: " + erro).c_str());
    return;
  }
  int validos = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (const auto& x : assinados) validos += c.mdfe.SSL().Validar(x, kEsquema, erro) ? 1 : 0;
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  benchmark::DoNotOptimize(validos);
  state.SetItemsProcessed(state.iterations() * kManifestos);
}
BENCHMARK(BM_MDFe_Validacao)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MDFe_ValidacaoXmllint(benchmark::State& state) {
  if (std::string(VERO_XMLLINT).empty()) {
    state.SkipWithError("xmllint not found");
    return;
  }
  TCenario& c = Cenario();
  vero::bench::MedirXmllint(state, VERO_XMLLINT, kEsquema, c.pasta / "assinados", "m", c.Assinados(),
                            "xmllint refused the manifests");
  state.SetItemsProcessed(state.iterations() * kManifestos);
}
BENCHMARK(BM_MDFe_ValidacaoXmllint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// What CriarMDFe does with an INI text before sending: the manifest read
// into the model, written as XML and signed, for each of the 1,000.
void BM_MDFe_IniParaXmlAssinado(benchmark::State& state) {
  TCenario& c = Cenario();
  const auto& inis = c.Inis();
  TVozuMDFe leitor;
  leitor.Configuracoes().Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
  leitor.Configuracoes().Certificados().SetArquivoPFX(kCertificado);
  leitor.Configuracoes().Certificados().SetSenha(kSenha);
  leitor.Configuracoes().WebServices().SetUF("SP");
  leitor.Configuracoes().WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
  leitor.Configuracoes().Arquivos().SetIniServicos("");
  leitor.Configuracoes().Arquivos().SetSalvar(false);
  leitor.Configuracoes().Geral().SetSalvar(false);
  auto assinar = [&](const std::string& ini) {
    leitor.Manifestos().Clear();
    leitor.Manifestos().LoadFromIni(ini);
    return leitor.SSL().Assinar(leitor.Manifestos().Items(0).XMLOriginal(), "MDFe", "infMDFe");
  };
  std::string erro;
  if (!c.mdfe.SSL().Validar(assinar(inis[0]), kEsquema, erro)) {
    state.SkipWithError(("the manifest read from its INI does not validate: " + erro).c_str());
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (const auto& ini : inis) bytes += assinar(ini).size();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * kManifestos);
}
BENCHMARK(BM_MDFe_IniParaXmlAssinado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// INI text to model and back to INI text, for each of the 1,000.
void BM_MDFe_IniIdaEVolta(benchmark::State& state) {
  TCenario& c = Cenario();
  const auto& inis = c.Inis();
  TVozuMDFe leitor;
  leitor.Configuracoes().Arquivos().SetIniServicos("");
  auto volta = [&](const std::string& ini) {
    leitor.Manifestos().Clear();
    leitor.Manifestos().LoadFromIni(ini);
    return leitor.Manifestos().GerarIni();
  };
  // The writer's text read back gives the same text.
  if (volta(inis[0]) != inis[0]) {
    state.SkipWithError("the INI does not come back as it was written");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (const auto& ini : inis) bytes += volta(ini).size();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * kManifestos);
}
BENCHMARK(BM_MDFe_IniIdaEVolta)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
