// Checking a signed NF-e of 1 and of 100 items, each beside the libraries
// doing the same work in the same run, so the numbers read as ratios:
// - schema validation through the security facade, beside libxml2 with the
//   schema set compiled once (the text parsed on each call by both);
// - signature verification through the facade, beside libxmlsec1 reading
//   the certificate from KeyInfo without judging its chain (as the facade
//   does), the text parsed on each call by both.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <xmlsec/crypto.h>
#include <xmlsec/keysmngr.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <map>
#include <memory>
#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::nfe;
namespace nota = vero::documents::nfe::testes;

std::unique_ptr<TDFeSSL> NovoSSL() {
  auto ssl = std::make_unique<TDFeSSL>();
  ssl->SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl->SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  ssl->SetArquivoPFX(nota::Certificado());
  ssl->SetSenha("nfephp");
  return ssl;
}

// The signed note of that many items, written once per size.
const std::string& NotaAssinada(int itens) {
  static std::map<int, std::string> notas;
  auto it = notas.find(itens);
  if (it != notas.end()) return it->second;
  nota::FusoDoEstado fuso;
  TNFe nfe;
  nota::PreencherNotaComItens(nfe, itens);
  TNFeXmlWriter escritor(nfe);
  escritor.GerarXml();
  return notas[itens] = NovoSSL()->Assinar(escritor.Document().SaveToXml(), "NFe", "infNFe");
}

std::string Esquema() { return vero::testsupport::PastaSchemasNFe() + "nfe_v4.00.xsd"; }

void SemMensagens(void*, xmlErrorPtr) {}

void BM_ValidarEsquemaNFe(benchmark::State& state) {
  const std::string& xml = NotaAssinada(static_cast<int>(state.range(0)));
  const std::string xsd = Esquema();
  TDFeSSL ssl;
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  std::string msg;
  for (auto _ : state) {
    if (!ssl.Validar(xml, xsd, msg)) {
      state.SkipWithError(msg.c_str());
      break;
    }
  }
}
BENCHMARK(BM_ValidarEsquemaNFe)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_LibXml2EsquemaCompiladoUmaVez(benchmark::State& state) {
  const std::string& xml = NotaAssinada(static_cast<int>(state.range(0)));
  const std::string xsd = Esquema();
  xmlSchemaParserCtxtPtr leitura = xmlSchemaNewParserCtxt(xsd.c_str());
  xmlSchemaSetParserStructuredErrors(leitura, SemMensagens, nullptr);
  xmlSchemaPtr schema = xmlSchemaParse(leitura);
  xmlSchemaFreeParserCtxt(leitura);
  if (schema == nullptr) {
    state.SkipWithError("the schema did not compile");
    return;
  }
  for (auto _ : state) {
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    xmlSchemaValidCtxtPtr validacao = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(validacao, SemMensagens, nullptr);
    const bool valido = doc != nullptr && xmlSchemaValidateDoc(validacao, doc) == 0;
    xmlSchemaFreeValidCtxt(validacao);
    xmlFreeDoc(doc);
    if (!valido) {
      state.SkipWithError("the note failed the schema");
      break;
    }
  }
  xmlSchemaFree(schema);
}
BENCHMARK(BM_LibXml2EsquemaCompiladoUmaVez)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ValidarAssinaturaNFe(benchmark::State& state) {
  const std::string& xml = NotaAssinada(static_cast<int>(state.range(0)));
  // What is timed must be a signature the independent tool accepts.
  {
    vero::testsupport::TToolSandbox pasta("vero-bench-verificacao");
    pasta.Write("nfe.xml", xml);
    if (pasta.Run("xmlsec1 --verify --insecure --id-attr:Id infNFe nfe.xml").exitCode != 0) {
      state.SkipWithError("xmlsec1 --verify refused the facade's signature");
      return;
    }
  }
  auto ssl = NovoSSL();
  std::string msg;
  for (auto _ : state) {
    if (!ssl->ValidarAssinatura(xml, msg, "infNFe")) {
      state.SkipWithError(msg.c_str());
      break;
    }
  }
}
BENCHMARK(BM_ValidarAssinaturaNFe)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

// libxmlsec1 set up once: a keys manager that takes the certificate of the
// signature's KeyInfo without checking who issued it.
xmlSecKeysMngrPtr GerenteChaves() {
  static xmlSecKeysMngrPtr gerente = []() -> xmlSecKeysMngrPtr {
    xmlInitParser();
    if (xmlSecInit() < 0 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0) return nullptr;
    xmlSecKeysMngrPtr g = xmlSecKeysMngrCreate();
    if (g == nullptr || xmlSecCryptoAppDefaultKeysMngrInit(g) < 0) return nullptr;
    return g;
  }();
  return gerente;
}

bool VerificarComXmlSec(const std::string& AXml, xmlSecKeysMngrPtr AGerente) {
  xmlDocPtr doc = xmlReadMemory(AXml.data(), static_cast<int>(AXml.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) return false;
  bool ok = false;
  xmlNodePtr raiz = xmlDocGetRootElement(doc);
  xmlNodePtr inf = xmlSecFindNode(raiz, BAD_CAST "infNFe", BAD_CAST "http://www.portalfiscal.inf.br/nfe");
  xmlAttrPtr id = inf != nullptr ? xmlHasProp(inf, BAD_CAST "Id") : nullptr;
  xmlNodePtr sig = xmlSecFindNode(raiz, xmlSecNodeSignature, xmlSecDSigNs);
  if (id != nullptr && sig != nullptr) {
    xmlChar* valor = xmlNodeListGetString(doc, id->children, 1);
    xmlAddID(nullptr, doc, valor, id);
    xmlFree(valor);
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(AGerente);
    ctx->keyInfoReadCtx.flags |= XMLSEC_KEYINFO_FLAGS_X509DATA_DONT_VERIFY_CERTS;
    ok = xmlSecDSigCtxVerify(ctx, sig) == 0 && ctx->status == xmlSecDSigStatusSucceeded;
    xmlSecDSigCtxDestroy(ctx);
  }
  xmlFreeDoc(doc);
  return ok;
}

void BM_XmlSecVerificarMesmaNota(benchmark::State& state) {
  const std::string& xml = NotaAssinada(static_cast<int>(state.range(0)));
  xmlSecKeysMngrPtr gerente = GerenteChaves();
  if (gerente == nullptr) {
    state.SkipWithError("libxmlsec1 did not start");
    return;
  }
  for (auto _ : state) {
    if (!VerificarComXmlSec(xml, gerente)) {
      state.SkipWithError("libxmlsec1 refused the signature");
      break;
    }
  }
}
BENCHMARK(BM_XmlSecVerificarMesmaNota)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
