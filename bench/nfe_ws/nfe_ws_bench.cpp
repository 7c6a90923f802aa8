// The NF-e services' round trips against the local stand-in of the tax
// authorities: the status query through the component (message, envelope,
// TLS with the client certificate, answer read), beside the bare transport
// posting the same envelope, so the numbers read as the component's share.
// The stand-in validates every message with xmllint, which both pay alike.
//
// A synchronous authorisation of a 1- and a 100-item note through the
// component (write, sign, validate, send, read the answer, wrap as nfeProc)
// beside libxmlsec1 signing and libxml2 schema validation of the same note,
// the local share of that road done with the libraries directly.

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

#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "bench/nfe/BancadaNFe.h"
#include "bench/nfe_ws/AmbienteSefaz.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::nfe;
using vero::testsupport::TServidorSefaz;

void BM_StatusServicoIdaEVolta(benchmark::State& state) {
  TVozuNFe& nfe = vero::bench::TAmbienteSefaz::Instancia().nfe;
  for (auto _ : state) {
    if (!nfe.WebServices().StatusServico().Executar()) state.SkipWithError("status not in operation");
  }
}
BENCHMARK(BM_StatusServicoIdaEVolta)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

// The same envelope through the security facade alone.
void BM_TransporteMesmoEnvelope(benchmark::State& state) {
  TVozuNFe& nfe = vero::bench::TAmbienteSefaz::Instancia().nfe;
  TNFeStatusServico& status = nfe.WebServices().StatusServico();
  if (!status.Executar()) state.SkipWithError("status not in operation");
  const std::string envelope = status.EnvelopeSoap, url = status.URL, acao = status.SoapAction;
  for (auto _ : state) {
    std::string corpo = envelope;
    benchmark::DoNotOptimize(nfe.SSL().Enviar(corpo, url, acao, "application/soap+xml; charset=utf-8"));
  }
}
BENCHMARK(BM_TransporteMesmoEnvelope)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

namespace nota = vero::documents::nfe::testes;

// The stand-in remembers every key it authorised: each note needs a number
// of its own, or the answer is a duplicate (204) instead of 100.
void PreencherNotaNova(TNFe& n, int itens) {
  static int numero = 90000;
  nota::PreencherNotaComItens(n, itens);
  n.ide.nNF = ++numero;
  n.ide.cNF = 30000000 + n.ide.nNF;
  n.ide.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  n.emit.CNPJCPF = vero::testsupport::cCNPJClienteSefaz;
  n.dest.CNPJCPF = "11222333000181";
}

void BM_AutorizacaoSincrona(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  TVozuNFe& nfe = vero::bench::TAmbienteSefaz::Instancia().nfe;
  const int itens = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    nfe.NotasFiscais().Clear();
    NotaFiscal& nf = nfe.NotasFiscais().Add();
    PreencherNotaNova(nf.NFe(), itens);
    state.ResumeTiming();
    if (!nfe.Enviar("1", false, true) || nf.cStat() != 100) {
      state.SkipWithError(("not authorised: " + nf.Msg()).c_str());
      break;
    }
    if (nf.XMLOriginal().find("<nfeProc ") == std::string::npos) {
      state.SkipWithError("no nfeProc");
      break;
    }
  }
}
BENCHMARK(BM_AutorizacaoSincrona)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// libxmlsec1 with the same certificate, loaded once, as the component loads
// it once.
class TXmlSec {
 public:
  static TXmlSec& Instancia() {
    static TXmlSec x;
    return x;
  }
  xmlSecKeyPtr chave = nullptr;

 private:
  TXmlSec()
      : chave(vero::bench::nfe::CarregarChaveXmlSec(vero::testsupport::CertificadoClienteSefaz(),
                                                     vero::testsupport::cSenhaClienteSefaz)) {}
};

void SemMensagens(void*, xmlErrorPtr) {}

// Per note, as the component does: parse, sign, write the text, parse the
// schema and validate the signed text against it.
void BM_XmlSecELibXml2MesmaNota(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  xmlSecKeyPtr chave = TXmlSec::Instancia().chave;
  if (chave == nullptr) {
    state.SkipWithError("libxmlsec1 could not load the certificate");
    return;
  }
  TNFe n;
  PreencherNotaNova(n, static_cast<int>(state.range(0)));
  TNFeXmlWriter escritor(n);
  escritor.GerarXml();
  const std::string xml = escritor.Document().SaveToXml();
  const std::string xsd = vero::testsupport::PastaSchemasNFe() + "nfe_v4.00.xsd";
  // A reference that signs badly would time less than the real work: the
  // xmlsec1 command judges one signature first.
  {
    vero::testsupport::TToolSandbox pasta("vero-bench-xmlsec");
    pasta.Write("nfe.xml", vero::bench::nfe::AssinarTextoComXmlSec(xml, chave));
    if (pasta.Run("xmlsec1 --verify --insecure --id-attr:Id infNFe nfe.xml").exitCode != 0) {
      state.SkipWithError("xmlsec1 --verify refused the reference's signature");
      return;
    }
  }
  for (auto _ : state) {
    const std::string assinado = vero::bench::nfe::AssinarTextoComXmlSec(xml, chave);
    if (assinado.empty()) {
      state.SkipWithError("libxmlsec1 did not sign");
      break;
    }
    xmlDocPtr doc = xmlReadMemory(assinado.data(), static_cast<int>(assinado.size()), "nfe.xml", nullptr,
                                  XML_PARSE_NONET);
    xmlSchemaParserCtxtPtr leitura = xmlSchemaNewParserCtxt(xsd.c_str());
    xmlSchemaSetParserStructuredErrors(leitura, SemMensagens, nullptr);
    xmlSchemaPtr schema = xmlSchemaParse(leitura);
    xmlSchemaValidCtxtPtr validacao = schema != nullptr ? xmlSchemaNewValidCtxt(schema) : nullptr;
    if (validacao != nullptr) xmlSchemaSetValidStructuredErrors(validacao, SemMensagens, nullptr);
    const bool valido = validacao != nullptr && doc != nullptr && xmlSchemaValidateDoc(validacao, doc) == 0;
    if (validacao != nullptr) xmlSchemaFreeValidCtxt(validacao);
    if (schema != nullptr) xmlSchemaFree(schema);
    xmlSchemaFreeParserCtxt(leitura);
    xmlFreeDoc(doc);
    if (!valido) {
      state.SkipWithError("the signed note failed the schema");
      break;
    }
  }
}
BENCHMARK(BM_XmlSecELibXml2MesmaNota)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
