// 1,000 Z-reduction files signed by the Bloco X component (an enveloped
// signature of "Mensagem" with the test certificate) beside xml-crypto
// signing the same unsigned texts in node (ours is meant to take at most
// half its time) and beside xmlsec1 --sign run once per file. Ours is timed
// twice: signing the written texts, the work the others do, and writing
// each file signed from its fields. Every figure is printed.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ReferenciaNode.h"
#include "documents/blocox/BlocoXArquivos.h"
#include "documents/blocox/VozuBlocoX.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace {

using namespace vero::documents::blocox;
namespace fs = std::filesystem;

constexpr int kArquivos = 1000;
const std::string kCertificado =
    std::string(VERO_TESTDATA_DIR) + "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx";
constexpr const char* kSenha = "nfephp";

// A day's Z reduction of a small shop: two partial totalizers of four
// products each and a service; ANumero makes its counters and amounts its own.
void PreencherReducaoZ(TRivaVivudE_ReducaoZ& z, int ANumero) {
  using vero::rtl::EncodeDate;
  using vero::rtl::EncodeTime;
  z.TotalizadoresParciais.Clear();
  z.DataReferencia = EncodeDate(2024, 1, 1) + ANumero;
  z.DataHoraEmissao = z.DataReferencia + EncodeTime(22, 15, 3, 0);
  z.CRZ = ANumero + 1;
  z.COO = 100 * ANumero + 17;
  z.CRO = 2;
  z.VendaBrutaDiaria = 1500.25 + ANumero;
  z.GT = 987654.32 + 1500.25 * ANumero;
  const char* nomes[] = {"01T1800", "02T1200"};
  for (int t = 0; t < 2; ++t) {
    TRivaVivudE_Totalizador& tot = z.TotalizadoresParciais.Add();
    tot.Nome = nomes[t];
    tot.Valor = 700.1 + t + ANumero;
    for (int p = 0; p < 4; ++p) {
      TRivaVivudE_Produto& prod = tot.Produtos.Add();
      prod.Descricao = "Produto de exemplo número " + std::to_string(4 * t + p);
      prod.Codigo.Tipo = TTipoCodigoBlocoX::tcProprio;
      prod.Codigo.CodigoProprio = "P" + std::to_string(1000 + 4 * t + p);
      prod.Codigo.CodigoGTIN = "7891234567895";
      prod.Codigo.CodigoCEST = "1700700";
      prod.Codigo.CodigoNCMSH = "19052090";
      prod.Quantidade = 1.5 + p;
      prod.Unidade = "UN";
      prod.ValorDesconto = 0.1 * p;
      prod.ValorTotalLiquido = 12.34 * (p + 1) + ANumero % 7;
    }
    TRivaVivudE_Servico& s = tot.Servicos.Add();
    s.Descricao = "Entrega";
    s.Codigo.Tipo = TTipoCodigoBlocoX::tcProprio;
    s.Codigo.CodigoProprio = "S01";
    s.Quantidade = 1;
    s.Unidade = "UN";
    s.ValorAcrescimo = 0.5;
    s.ValorTotalLiquido = 5;
  }
}

struct TCenario {
  TRivaVivudE blocox;
  std::vector<std::string> textos, assinados;
  fs::path pasta = fs::temp_directory_path() / ("vero-bench-blocox-" + std::to_string(::getpid()));
  std::string chave, certificado;

  TCenario() {
    fs::create_directories(pasta);
    auto& conf = blocox.Configuracoes();
    conf.Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(kCertificado);
    conf.Certificados().SetSenha(kSenha);
    conf.SetVersaoER(TVersaoER::erv0206);
    blocox.Estabelecimento().Ie = "251234567";
    blocox.Estabelecimento().Cnpj = "11222333000181";
    blocox.Estabelecimento().NomeEmpresarial = "MERCADO EXEMPLO LTDA";
    blocox.PafECF().NumeroCredenciamento = "ABC1234567890";
    blocox.PafECF().Versao = "1.0";
    blocox.ECF().NumeroFabricacao = "BE091510100011260471";
    TRivaVivudE_ReducaoZ& z = blocox.ReducaoZ();
    for (int i = 0; i < kArquivos; ++i) {
      PreencherReducaoZ(z, i);
      z.GerarXML(false);
      textos.push_back(z.XMLOriginal());
    }
  }
  // The key and certificate as PEM files, for the other signers.
  bool ExtrairPEM() {
    if (!chave.empty()) return true;
    const std::string k = (pasta / "chave.pem").string(), c = (pasta / "cert.pem").string();
    const std::string cmd = "openssl pkcs12 -in '" + kCertificado + "' -passin pass:" + kSenha +
                            " -nocerts -nodes -out '" + k + "' 2>/dev/null && openssl pkcs12 -in '" + kCertificado +
                            "' -passin pass:" + kSenha + " -nokeys -clcerts -out '" + c + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return false;
    chave = k;
    certificado = c;
    return true;
  }
  void AssinarTodos() {
    assinados.clear();
    for (const auto& t : textos) assinados.push_back(blocox.AssinarArquivo(t, "ReducaoZ"));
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

// The first signed file judged by xmlsec1 against the test certificate: a
// fast signer that signs wrongly measures nothing.
bool AssinaturaConfere(benchmark::State& state, TCenario& c) {
  if (std::string(VERO_XMLSEC1).empty() || !c.ExtrairPEM()) return true;
  c.AssinarTodos();
  const fs::path arquivo = c.pasta / "conferir.xml";
  std::ofstream(arquivo, std::ios::binary) << c.assinados[0];
  const std::string cmd = std::string(VERO_XMLSEC1) + " --verify --trusted-pem '" + c.certificado + "' '" +
                          arquivo.string() + "' >/dev/null 2>&1";
  if (std::system(cmd.c_str()) == 0) return true;
  state.SkipWithError("xmlsec1 does not verify our signature");
  return false;
}

void BM_BlocoX_Assinatura(benchmark::State& state) {
  TCenario& c = Cenario();
  if (!AssinaturaConfere(state, c)) return;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    c.AssinarTodos();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  state.SetItemsProcessed(state.iterations() * kArquivos);
}
BENCHMARK(BM_BlocoX_Assinatura)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BlocoX_GeracaoAssinada(benchmark::State& state) {
  TCenario& c = Cenario();
  TRivaVivudE_ReducaoZ& z = c.blocox.ReducaoZ();
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kArquivos; ++i) {
      PreencherReducaoZ(z, i);
      z.GerarXML(true);
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    if (z.XMLAssinado().find("<SignatureValue>") == std::string::npos) {
      state.SkipWithError("no signature");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kArquivos);
}
BENCHMARK(BM_BlocoX_GeracaoAssinada)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BlocoX_AssinaturaXmlCrypto(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/xml-crypto")) {
    state.SkipWithError("xml-crypto not installed: run npm ci in bench/blocox");
    return;
  }
  TCenario& c = Cenario();
  if (!c.ExtrairPEM()) {
    state.SkipWithError("openssl could not read the certificate");
    return;
  }
  {
    std::ofstream saida(c.pasta / "reducoes.txt", std::ios::binary);
    for (const auto& t : c.textos) saida << vero::foundation::RemoverDeclaracaoXML(t) << '\n';
  }
  vero::bench::MedirReferenciaNode(state, std::string(VERO_NODE) + " '" + dir + "/bench_blocox_assinatura.js' '" +
                                              (c.pasta / "reducoes.txt").string() + "' '" + c.chave + "' '" +
                                              c.certificado + "' 3");
  state.SetItemsProcessed(state.iterations() * kArquivos);
}
BENCHMARK(BM_BlocoX_AssinaturaXmlCrypto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// xmlsec1 signs a template: each file carries an empty signature of the
// same algorithms ours writes, filled by one xmlsec1 run per file.
void BM_BlocoX_AssinaturaXmlsec1(benchmark::State& state) {
  if (std::string(VERO_XMLSEC1).empty()) {
    state.SkipWithError("xmlsec1 not found");
    return;
  }
  TCenario& c = Cenario();
  if (!c.ExtrairPEM()) {
    state.SkipWithError("openssl could not read the certificate");
    return;
  }
  const std::string modelo =
      "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
      "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
      "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
      "<Reference URI=\"\"><Transforms>"
      "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
      "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
      "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue/></Reference>"
      "</SignedInfo><SignatureValue/><KeyInfo><X509Data/></KeyInfo></Signature>";
  const fs::path dir = c.pasta / "modelos";
  fs::create_directories(dir);
  for (int i = 0; i < kArquivos; ++i) {
    std::string t = c.textos[static_cast<size_t>(i)];
    t.insert(t.rfind("</ReducaoZ>"), modelo);
    std::ofstream(dir / ("z" + std::to_string(i) + ".xml"), std::ios::binary) << t;
  }
  const std::string cmd = "cd '" + dir.string() + "' && for f in z*.xml; do '" + VERO_XMLSEC1 +
                          "' --sign --privkey-pem '" + c.chave + "','" + c.certificado +
                          "' --output \"s$f\" \"$f\" 2>/dev/null || exit 1; done";
  vero::bench::MedirComando(state, cmd, "xmlsec1 could not sign the files");
  state.SetItemsProcessed(state.iterations() * kArquivos);
}
BENCHMARK(BM_BlocoX_AssinaturaXmlsec1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
