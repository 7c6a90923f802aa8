// Two rows with their yardstick in the same run: a signed NF-e of 1 and of
// 100 items parsed into the document object layer beside libxml2 parsing
// the same bytes into its bare tree; and a 1-item NF-e signed by the
// facade beside libxmlsec1 doing the same signature in-process (text
// parsed, signed and written back to text on both sides) with a 2048-bit
// key, the size of the certificates the authorities issue.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <xmlsec/xmltree.h>

#include <memory>
#include <string>

#include "bench/nfe/BancadaNFe.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::nfe;
namespace nota = vero::documents::nfe::testes;
using vero::bench::nfe::Assinador;
using vero::bench::nfe::NotaEscrita;

// The note's test certificate has a 4096-bit key; the e-CNPJ one 2048.
std::string Certificado2048() {
  return std::string(VERO_TESTDATA_DIR) +
         "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
}
constexpr const char* cSenha2048 = "minhasenha";

std::string NotaAssinada(int itens) { return Assinador()->Assinar(NotaEscrita(itens), "NFe", "infNFe"); }

// Every node reached once, so both sides are held to a tree that is
// really there.
int ContarNos(const TVozuXmlNode* ANo) {
  int n = 1;
  for (const TVozuXmlNode* filho : ANo->ChildNodes()) n += ContarNos(filho);
  return n;
}

int ContarNos(const xmlNode* ANo) {
  int n = 1;
  if (ANo->type == XML_ELEMENT_NODE)
    for (const xmlNode* filho = ANo->children; filho != nullptr; filho = filho->next) n += ContarNos(filho);
  return n;
}

void BM_DOMLerNFe(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  const std::string assinado = NotaAssinada(static_cast<int>(state.range(0)));
  int nos = 0;
  for (auto _ : state) {
    TVozuXmlDocument doc;
    doc.LoadFromXml(assinado);
    nos = ContarNos(doc.Root());
    benchmark::DoNotOptimize(nos);
  }
  state.counters["nos"] = nos;
}
// Every parse row warms up first: the row that runs first in the process
// otherwise pays for the heap's first growth and the cold library alone.
constexpr double kAquecimento = 0.2;

BENCHMARK(BM_DOMLerNFe)->Arg(1)->Arg(100)->MinWarmUpTime(kAquecimento)->Unit(benchmark::kMicrosecond);

void BM_DOMLibXml2LerNFe(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  const std::string assinado = NotaAssinada(static_cast<int>(state.range(0)));
  int nos = 0;
  for (auto _ : state) {
    xmlDocPtr doc = xmlReadMemory(assinado.data(), static_cast<int>(assinado.size()), "nfe.xml", "UTF-8", 0);
    nos = ContarNos(xmlDocGetRootElement(doc));
    benchmark::DoNotOptimize(nos);
    xmlFreeDoc(doc);
  }
  state.counters["nos"] = nos;
}
BENCHMARK(BM_DOMLibXml2LerNFe)->Arg(1)->Arg(100)->MinWarmUpTime(kAquecimento)->Unit(benchmark::kMicrosecond);

// libxml2 alone with the options the document layer reads with (no
// network, no messages, a parser context of its own): what of the gap is
// the parser's.
void BM_DOMLibXml2MesmasOpcoes(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  const std::string assinado = NotaAssinada(static_cast<int>(state.range(0)));
  int nos = 0;
  for (auto _ : state) {
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, assinado.data(), static_cast<int>(assinado.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    nos = ContarNos(xmlDocGetRootElement(doc));
    benchmark::DoNotOptimize(nos);
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(ctxt);
  }
  state.counters["nos"] = nos;
}
BENCHMARK(BM_DOMLibXml2MesmasOpcoes)->Arg(1)->Arg(100)->MinWarmUpTime(kAquecimento)->Unit(benchmark::kMicrosecond);

// libxmlsec1 with the same certificate, loaded once.
xmlSecKeyPtr ChaveXmlSec() {
  static xmlSecKeyPtr chave = vero::bench::nfe::CarregarChaveXmlSec(Certificado2048(), cSenha2048);
  return chave;
}

// Both signatures are judged by the xmlsec1 command first: a side that
// signs badly would time less than the real work.
bool Verifica(const std::string& AAssinado, const char* ANome) {
  vero::testsupport::TToolSandbox pasta(std::string("vero-bench-assinatura-") + ANome);
  pasta.Write("nfe.xml", AAssinado);
  return pasta.Run("xmlsec1 --verify --insecure --id-attr:Id infNFe nfe.xml").exitCode == 0;
}

void BM_AssinarNFe1Item(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  const std::string xml = NotaEscrita(1);
  std::unique_ptr<TDFeSSL> ssl = Assinador(Certificado2048(), cSenha2048);
  if (!Verifica(ssl->Assinar(xml, "NFe", "infNFe"), "nossa")) {
    state.SkipWithError("xmlsec1 --verify refused the facade's signature");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ssl->Assinar(xml, "NFe", "infNFe"));
}
BENCHMARK(BM_AssinarNFe1Item)->Unit(benchmark::kMillisecond);

void BM_XmlSecAssinarNFe1Item(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  xmlSecKeyPtr chave = ChaveXmlSec();
  if (chave == nullptr) {
    state.SkipWithError("libxmlsec1 could not load the certificate");
    return;
  }
  const std::string xml = NotaEscrita(1);
  if (!Verifica(vero::bench::nfe::AssinarTextoComXmlSec(xml, chave), "xmlsec")) {
    state.SkipWithError("xmlsec1 --verify refused the reference's signature");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(vero::bench::nfe::AssinarTextoComXmlSec(xml, chave));
}
BENCHMARK(BM_XmlSecAssinarNFe1Item)->Unit(benchmark::kMillisecond);

}  // namespace
