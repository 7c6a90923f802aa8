// The CT-e road through the component against the local stand-in of the
// authorities, each beside a reference that does the same work directly:
//
// - a CT-e from INI text to the signed, schema-validated document, beside
//   libxmlsec1 signing and libxml2 validating the same document;
// - the status query and a synchronous send (compressed CT-e, answer read,
//   protocol merged into cteProc), beside the bare transport posting the
//   same envelope bytes over the same TLS client.
//
// The stand-in validates and verifies every message with xmllint and
// xmlsec1, which both sides of a pair pay alike.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <xmlsec/crypto.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <memory>
#include <string>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/cte/webservices/ViriZIrWebServices.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::cte;

// One component, set up by TAmbienteCTe on first use, serves every benchmark here. CTeNovo empties
// its list and loads one CT-e with a new number, which is then signed and validated, or signed and
// sent. The references get their input from the component: libxmlsec1 and libxml2 work on the XML
// it generates, and the bare transport posts the envelope, address and action left by a call made
// before the loop. Since the list is shared, a benchmark that needs a document must call CTeNovo
// first. The path ends in a slash because file names are appended to it directly.
const std::string kXsd = std::string(VERO_TESTDATA_DIR) + "/xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400_RTC/";

// The component, set up once: São Paulo, homologation, the stand-in's
// certificate and authority, nothing saved.
class TAmbienteCTe {
 public:
  // Each benchmark calls this ahead of its loop, so the setup done by the first call is never
  // timed.
  static TAmbienteCTe& Instancia() {
    static TAmbienteCTe a;
    return a;
  }
  TViriZIr cte;
  TWebServices* servicos = nullptr;
  std::string ini;

 private:
  TAmbienteCTe() {
    vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
    auto& conf = cte.Configuracoes();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetTimeOut(60000);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetSalvar(false);
    conf.Arquivos().SetIniServicos(pasta.Write("servicos.ini", servidor.TabelaServicosCTe()));
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    conf.Arquivos().SetPathSchemas(kXsd);
    // Gives the TLS client the local server's own authority file, against which that server's
    // certificate is checked.
    cte.SSL().SetArquivoCA(servidor.ArquivoAC());
    auto ws = std::make_unique<TWebServices>(&cte);
    // The plain pointer is taken before ownership moves to cte in the next statement. It stays
    // valid only while cte keeps this object.
    servicos = ws.get();
    cte.SetWebServices(std::move(ws));
    // Read into memory once, so that loading a CT-e in a timed loop costs no disk access.
    ini = vero::testsupport::ReadWholeFile(std::string(VERO_TESTDATA_DIR) + "/cte-ini/rodoviario.ini");
  }
  // Although declared last, the sandbox is ready when the constructor's body writes servicos.ini,
  // because members are built before the body runs.
  vero::testsupport::TToolSandbox pasta{"vero-bench-cte-ws"};
};

// The stand-in keeps every key it authorised: each send a number of its own.
Conhecimento& CTeNovo(TAmbienteCTe& A) {
  // Starts from the clock so that separate runs seldom begin at the same number, then grows by one
  // a call. If the scaled clock value were 4567890123, the remainder 690123 plus 100000 gives
  // 790123; the first CT-e gets number 790124 and code 10790124.
  static int numero = static_cast<int>(static_cast<int64_t>(vero::rtl::Now() * 100000) % 800000) + 100000;
  // Without the clearing, Items(0) below would still be the previous CT-e. For the same reason a
  // reference returned by one call must not be used after the next.
  A.cte.Conhecimentos().Clear();
  A.cte.Conhecimentos().LoadFromIni(A.ini);
  Conhecimento& c = A.cte.Conhecimentos().Items(0);
  // The INI's issuer is replaced by the holder of the client certificate, so that the issuer and
  // the signer are the same.
  c.CTe().emit.CNPJ = vero::testsupport::cCNPJClienteSefaz;
  c.CTe().ide.nCT = ++numero;
  c.CTe().ide.cCT = 10000000 + numero;
  return c;
}

// Each pass covers the INI reading, signing and validation. Assinar must come before Validar,
// which is there to check the signed document.
void BM_CriarCTeDoIniAssinadoEValidado(benchmark::State& state) {
  TAmbienteCTe& a = TAmbienteCTe::Instancia();
  for (auto _ : state) {
    Conhecimento& c = CTeNovo(a);
    a.cte.Conhecimentos().Assinar();
    a.cte.Conhecimentos().Validar();
    benchmark::DoNotOptimize(c.XMLAssinado().size());
  }
}
BENCHMARK(BM_CriarCTeDoIniAssinadoEValidado)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prepares libxmlsec1 once per process and loads the signing key. chave stays null if a step
// fails, and the caller must test it before signing.
class TXmlSec {
 public:
  static TXmlSec& Instancia() {
    static TXmlSec x;
    return x;
  }
  xmlSecKeyPtr chave = nullptr;

 private:
  TXmlSec() {
    xmlInitParser();
    // The library core comes first, then the application layer, then the crypto functions; the
    // first failure stops the chain and leaves the key unloaded.
    if (xmlSecInit() < 0 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0) return;
    chave = xmlSecCryptoAppKeyLoad(vero::testsupport::CertificadoClienteSefaz().c_str(), xmlSecKeyDataFormatPkcs12,
                                   vero::testsupport::cSenhaClienteSefaz, nullptr, nullptr);
  }
};

// Signs infCte as the authorities ask (enveloped, inclusive C14N,
// RSA-SHA1, the certificate in KeyInfo); the signed text, or empty.
std::string AssinarComXmlSec(const std::string& AXml, xmlSecKeyPtr chave) {
  xmlDocPtr doc = xmlReadMemory(AXml.data(), static_cast<int>(AXml.size()), "cte.xml", nullptr, XML_PARSE_NONET);
  std::string r;
  // Each lookup passes a null on to the next, so unreadable XML, a missing infCte or a missing Id
  // all end with id null and an empty result.
  xmlNodePtr raiz = doc == nullptr ? nullptr : xmlDocGetRootElement(doc);
  xmlNodePtr inf = raiz == nullptr ? nullptr : xmlSecFindNode(raiz, BAD_CAST "infCte", BAD_CAST "http://www.portalfiscal.inf.br/cte");
  xmlAttrPtr id = inf == nullptr ? nullptr : xmlHasProp(inf, BAD_CAST "Id");
  if (id != nullptr) {
    xmlChar* valor = xmlNodeListGetString(doc, id->children, 1);
    // No DTD declares Id as an identifier, so it is registered by hand; without this the "#..."
    // reference could not be resolved to infCte.
    xmlAddID(nullptr, doc, valor, id);
    // Copied into a string before valor is freed on the next line. An Id of "CTe35..." becomes
    // "#CTe35...".
    const std::string uri = std::string("#") + reinterpret_cast<const char*>(valor);
    xmlFree(valor);
    xmlNodePtr sig = xmlSecTmplSignatureCreate(doc, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
    // The template goes under the root, beside infCte, and must be in the tree before signing,
    // since the signature is worked out in its place in the document.
    xmlAddChild(raiz, sig);
    xmlNodePtr ref =
        xmlSecTmplSignatureAddReference(sig, xmlSecTransformSha1Id, nullptr, BAD_CAST uri.c_str(), nullptr);
    // Transforms run in the order they are added: the signature is taken out first, then what
    // remains is canonicalised and digested.
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId);
    xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId);
    // Adds only an empty place for the certificate; signing fills it from the certificate loaded
    // with the key.
    xmlSecTmplX509DataAddCertificate(xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(sig, nullptr)));
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    // The context owns its key and destroys it with itself. The copy keeps the shared key alive
    // for the next signing.
    ctx->signKey = xmlSecKeyDuplicate(chave);
    // Zero means success. Signing writes the digest and signature value into the tree, so the text
    // is dumped only afterwards.
    if (ctx->signKey != nullptr && xmlSecDSigCtxSign(ctx, sig) == 0) {
      xmlChar* texto = nullptr;
      int tamanho = 0;
      xmlDocDumpMemory(doc, &texto, &tamanho);
      r.assign(reinterpret_cast<const char*>(texto), static_cast<size_t>(tamanho));
      xmlFree(texto);
    }
    xmlSecDSigCtxDestroy(ctx);
  }
  xmlFreeDoc(doc);
  return r;
}

// Discards the schema messages; the outcome is read from return values.
void SemMensagens(void*, xmlErrorPtr) {}

// Per document, as the component does: parse, sign, write the text, parse
// the schema and validate the signed text against it.
void BM_XmlSecELibXml2MesmoCTe(benchmark::State& state) {
  xmlSecKeyPtr chave = TXmlSec::Instancia().chave;
  if (chave == nullptr) {
    state.SkipWithError("libxmlsec1 could not load the certificate");
    return;
  }
  TAmbienteCTe& a = TAmbienteCTe::Instancia();
  Conhecimento& c = CTeNovo(a);
  // Generated once, ahead of the loop, so the timed work begins with the parsing of this text.
  const std::string xml = c.GerarXML();
  const std::string xsd = kXsd + "cte_v4.00.xsd";
  {
    vero::testsupport::TToolSandbox pasta("vero-bench-cte-xmlsec");
    // One signature is verified by the xmlsec1 program before any timing, so the loop cannot
    // measure a signer whose output is refused. An empty text from a failed signing is refused
    // here too.
    pasta.Write("cte.xml", AssinarComXmlSec(xml, chave));
    if (pasta.Run("xmlsec1 --verify --insecure --id-attr:Id infCte cte.xml").exitCode != 0) {
      state.SkipWithError("xmlsec1 --verify refused the reference's signature");
      return;
    }
  }
  for (auto _ : state) {
    const std::string assinado = AssinarComXmlSec(xml, chave);
    xmlDocPtr doc =
        xmlReadMemory(assinado.data(), static_cast<int>(assinado.size()), "cte.xml", nullptr, XML_PARSE_NONET);
    xmlSchemaParserCtxtPtr leitura = xmlSchemaNewParserCtxt(xsd.c_str());
    xmlSchemaSetParserStructuredErrors(leitura, SemMensagens, nullptr);
    xmlSchemaPtr schema = xmlSchemaParse(leitura);
    xmlSchemaValidCtxtPtr validacao = schema != nullptr ? xmlSchemaNewValidCtxt(schema) : nullptr;
    if (validacao != nullptr) xmlSchemaSetValidStructuredErrors(validacao, SemMensagens, nullptr);
    // True only for a return of 0; a schema that did not load or a text that did not parse counts
    // as invalid.
    const bool valido = validacao != nullptr && doc != nullptr && xmlSchemaValidateDoc(validacao, doc) == 0;
    // The validation context refers to the schema, so it is freed first. All the frees come before
    // the test of valido, so leaving the loop leaks nothing.
    if (validacao != nullptr) xmlSchemaFreeValidCtxt(validacao);
    if (schema != nullptr) xmlSchemaFree(schema);
    xmlSchemaFreeParserCtxt(leitura);
    xmlFreeDoc(doc);
    if (!valido) {
      state.SkipWithError("the signed CT-e failed the schema");
      break;
    }
  }
}
BENCHMARK(BM_XmlSecELibXml2MesmoCTe)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StatusServicoIdaEVolta(benchmark::State& state) {
  TAmbienteCTe& a = TAmbienteCTe::Instancia();
  for (auto _ : state)
    if (!a.servicos->StatusServico()) state.SkipWithError("status not in operation");
}
BENCHMARK(BM_StatusServicoIdaEVolta)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

void BM_TransporteMesmoEnvelopeStatus(benchmark::State& state) {
  TAmbienteCTe& a = TAmbienteCTe::Instancia();
  // StatusServico_ is the service object behind the StatusServico call. It is run once to fill in
  // the envelope, address and action, which are copied for the loop.
  TCTeStatusServico& status = *a.servicos->StatusServico_;
  if (!status.Executar()) state.SkipWithError("status not in operation");
  const std::string envelope = status.EnvelopeSoap, url = status.URL, acao = status.SoapAction;
  for (auto _ : state) {
    // A fresh copy for each post keeps envelope intact, whatever Enviar does with its argument.
    std::string corpo = envelope;
    benchmark::DoNotOptimize(a.cte.SSL().Enviar(corpo, url, acao, "application/soap+xml; charset=utf-8"));
  }
}
// Thirty passes, as in the benchmark of the full status query, so both figures rest on the same
// number of round trips.
BENCHMARK(BM_TransporteMesmoEnvelopeStatus)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

void BM_EnvioSincronoIdaEVolta(benchmark::State& state) {
  TAmbienteCTe& a = TAmbienteCTe::Instancia();
  for (auto _ : state) {
    // Loading and signing happen with the clock stopped, so only the send and the handling of its
    // answer are timed.
    state.PauseTiming();
    Conhecimento& c = CTeNovo(a);
    a.cte.Conhecimentos().Assinar();
    state.ResumeTiming();
    // Both tests are needed: the call must succeed and the protocol merged into this CT-e must
    // carry 100, the status for an authorised document.
    if (!a.servicos->Envia("1", true) || c.CTe().procCTe.cStat != 100) {
      state.SkipWithError(("not authorised: " + c.CTe().procCTe.xMotivo).c_str());
      break;
    }
  }
}
BENCHMARK(BM_EnvioSincronoIdaEVolta)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// The last send's envelope again: the same bytes, the same TLS client.
void BM_TransporteMesmoEnvelopeEnvio(benchmark::State& state) {
  TAmbienteCTe& a = TAmbienteCTe::Instancia();
  // One real send fills in the envelope; the loop then repeats those bytes, so no CT-e is built or
  // signed within the timing.
  CTeNovo(a);
  a.cte.Conhecimentos().Assinar();
  if (!a.servicos->Envia("1", true)) state.SkipWithError("not sent");
  const TCTeRecepcao& envio = *a.servicos->Enviar;
  // Copies, not references, so the bytes posted stay the same through the loop.
  const std::string envelope = envio.EnvelopeSoap, url = envio.URL, acao = envio.SoapAction;
  for (auto _ : state) {
    std::string corpo = envelope;
    // The answer is kept from being optimised away but not examined; this measures the round trip
    // alone.
    benchmark::DoNotOptimize(a.cte.SSL().Enviar(corpo, url, acao, "application/soap+xml; charset=utf-8"));
  }
}
BENCHMARK(BM_TransporteMesmoEnvelopeEnvio)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace
