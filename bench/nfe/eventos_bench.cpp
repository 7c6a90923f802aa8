// A batch of 20 correction letters: built from the model, each event signed
// and the batch written to a file; beside it libxmlsec1 signing every
// infEvento of the same envEvento and writing that file.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <xmlsec/xmltree.h>

#include <fstream>
#include <memory>
#include <string>

#include "bench/nfe/BancadaNFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::nfe;
namespace nota = vero::documents::nfe::testes;
using vero::bench::nfe::Assinador;

// Times two ways of getting the same batch of events signed and into a file. Both benchmarks fill
// the model through PreencherLote, but the first refills it, generates the XML and signs through
// AssinarLote on each iteration, while the second generates the XML once and times only parsing,
// signing in the tree, dumping and writing. After its loop, each runs xmlsec1 on the last file
// written.
constexpr int kEventos = 20;
constexpr const char* kChave = "35150271780456000160550010000000311000000310";

// Clears first because the timed loop passes the same lote again on each iteration.
void PreencherLote(TEventoNFe& lote) {
  lote.Evento.Clear();
  lote.idLote = 1;
  lote.Versao = "1.00";
  for (int i = 1; i <= kEventos; ++i) {
    auto& ev = lote.Evento.New()->InfEvento;
    ev.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
    ev.CNPJ = "71780456000160";
    ev.cOrgao = 35;
    ev.chNFe = kChave;
    ev.dhEvento = 42036.5;
    ev.tpEvento = TVozuTipoEvento::teCCe;
    // Key, type and date are the same in all the events; the sequence number, 1 to 20, and the
    // correction text tell them apart.
    ev.nSeqEvento = i;
    ev.versaoEvento = "1.00";
    ev.detEvento.xCorrecao = "Correcao numero " + std::to_string(i) + " do endereco do destinatario";
  }
}

// Every "<evento " ... "</evento>" of the text, signed one by one, between
// the text's head and its end, as the sending service puts them together.
std::string AssinarLote(TDFeSSL& ssl, const std::string& xml) {
  const size_t inicio = xml.find("<evento ");
  // 9 is the length of "</evento>", so fim is one past the last closing tag.
  const size_t fim = xml.rfind("</evento>") + 9;
  std::string r = xml.substr(0, inicio);
  for (size_t p = inicio; p < fim;) {
    // Each slice starts where the previous one ended: with events of 500 characters from offset
    // 100, p goes 100, 600, 1100, until it equals fim.
    const size_t q = xml.find("</evento>", p) + 9;
    std::string assinado = ssl.Assinar(xml.substr(p, q - p), "evento", "infEvento");
    // One declaration for the whole batch, the head's.
    if (assinado.starts_with("<?xml")) assinado.erase(0, assinado.find("?>") + 2);
    r += assinado;
    p = q;
  }
  // What follows the last event, the batch's own closing tag included, is copied unsigned.
  return r + xml.substr(fim);
}

void BM_LoteEventosMontadoAssinadoGravado(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  vero::testsupport::TToolSandbox pasta("vero-bench-eventos");
  const std::string arquivo = pasta.Dir().string() + "/1-cce.xml";
  std::unique_ptr<TDFeSSL> ssl = Assinador();
  TEventoNFe lote;
  for (auto _ : state) {
    PreencherLote(lote);
    lote.GerarXml();
    vero::foundation::GravarTextoArquivo(arquivo, AssinarLote(*ssl, lote.Xml), false, false);
  }
  // The --id-attr option declares Id of infEvento as an ID, which the signature's reference needs
  // to resolve without a DTD.
  if (pasta.Run("xmlsec1 --verify --insecure --id-attr:Id infEvento 1-cce.xml").exitCode != 0)
    state.SkipWithError("xmlsec1 --verify refused the batch's first signature");
}
// Wall time, so that waiting on the file write counts too.
BENCHMARK(BM_LoteEventosMontadoAssinadoGravado)->Unit(benchmark::kMillisecond)->UseRealTime();

// libxmlsec1 with the same certificate, loaded once.
xmlSecKeyPtr ChaveXmlSec() {
  // Loaded on the first call only; a null result is kept as well and not retried.
  static xmlSecKeyPtr chave = vero::bench::nfe::CarregarChaveXmlSec(nota::Certificado(), "nfephp");
  return chave;
}

// Enveloped signature of one evento's infEvento (inclusive C14N, RSA-SHA1,
// the certificate in KeyInfo).
bool AssinarEvento(xmlDocPtr doc, xmlNodePtr evento, xmlSecKeyPtr chave) {
  return vero::bench::nfe::AssinarComXmlSec(
      doc, evento, xmlSecFindChild(evento, BAD_CAST "infEvento", BAD_CAST "http://www.portalfiscal.inf.br/nfe"), chave);
}

void BM_XmlSecMesmoLote(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  xmlSecKeyPtr chave = ChaveXmlSec();
  if (chave == nullptr) {
    state.SkipWithError("libxmlsec1 could not load the certificate");
    return;
  }
  TEventoNFe lote;
  PreencherLote(lote);
  lote.GerarXml();
  const std::string xml = lote.Xml;
  vero::testsupport::TToolSandbox pasta("vero-bench-eventos-xmlsec");
  const std::string arquivo = pasta.Dir().string() + "/1-cce.xml";
  int assinados = 0;
  for (auto _ : state) {
    // Parsed anew each time because signing changes the tree; a reused one would already carry
    // signatures.
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "lote.xml", nullptr, XML_PARSE_NONET);
    // Reset per iteration, or the second would end at 40 and fail the check against kEventos.
    assinados = 0;
    // A failed parse gives a null start, so nothing is counted and the check below ends the run.
    for (xmlNodePtr n = doc != nullptr ? xmlDocGetRootElement(doc)->children : nullptr; n != nullptr; n = n->next)
      if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST "evento") && AssinarEvento(doc, n, chave))
        ++assinados;
    xmlChar* texto = nullptr;
    int tamanho = 0;
    if (doc != nullptr) xmlDocDumpMemory(doc, &texto, &tamanho);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // xmlsec1 reads it.
    std::ofstream(arquivo, std::ios::binary).write(reinterpret_cast<const char*>(texto), tamanho);
    xmlFree(texto);
    xmlFreeDoc(doc);
    // Checked after both frees, so leaving the loop here leaks neither text nor tree.
    if (assinados != kEventos) {
      state.SkipWithError("libxmlsec1 did not sign every event");
      break;
    }
  }
  if (pasta.Run("xmlsec1 --verify --insecure --id-attr:Id infEvento 1-cce.xml").exitCode != 0)
    state.SkipWithError("xmlsec1 --verify refused the reference's first signature");
}
BENCHMARK(BM_XmlSecMesmoLote)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
