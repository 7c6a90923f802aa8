// The NF-e's costly steps from the model: writing a note of 1 and of 500
// items, signing it with the test certificate and reading the signed text
// back into a fresh model; and reading every published note of the test
// data.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/nfe/BancadaNFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfe/NFeIniReader.h"
#include "documents/nfe/NFeIniWriter.h"
#include "documents/nfe/NFeXmlReader.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "testsupport/AmostrasDFe.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::nfe;
namespace nota = vero::documents::nfe::testes;
namespace amostras = vero::documents::testes;
using vero::bench::nfe::Assinador;
using vero::bench::nfe::NotaEscrita;

void BM_EscreverNFe(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  TNFe nfe;
  nota::PreencherNotaComItens(nfe, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TNFeXmlWriter escritor(nfe);
    escritor.GerarXml();
    benchmark::DoNotOptimize(escritor.Document().SaveToXml());
  }
}
BENCHMARK(BM_EscreverNFe)->Arg(1)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_AssinarNFe(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  const std::string xml = NotaEscrita(static_cast<int>(state.range(0)));
  std::unique_ptr<TDFeSSL> ssl = Assinador();
  for (auto _ : state) benchmark::DoNotOptimize(ssl->Assinar(xml, "NFe", "infNFe"));
}
BENCHMARK(BM_AssinarNFe)->Arg(1)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_LerNFeAssinada(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  const std::string assinado = Assinador()->Assinar(NotaEscrita(static_cast<int>(state.range(0))), "NFe", "infNFe");
  for (auto _ : state) {
    TNFe nfe;
    TNFeXmlReader leitor(&nfe);
    leitor.SetArquivo(assinado);
    benchmark::DoNotOptimize(leitor.LerXml());
  }
}
BENCHMARK(BM_LerNFeAssinada)->Arg(1)->Arg(500)->Unit(benchmark::kMillisecond);

// The yardsticks of the two above: libxml2 parsing the same signed text into
// a tree, and serialising that tree back to text.
void BM_LibXml2LerNFe(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  const std::string assinado = Assinador()->Assinar(NotaEscrita(static_cast<int>(state.range(0))), "NFe", "infNFe");
  for (auto _ : state) {
    xmlDocPtr doc = xmlReadMemory(assinado.data(), static_cast<int>(assinado.size()), "nfe.xml", "UTF-8", 0);
    benchmark::DoNotOptimize(doc);
    xmlFreeDoc(doc);
  }
}
BENCHMARK(BM_LibXml2LerNFe)->Arg(1)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_LibXml2GravarNFe(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  const std::string assinado = Assinador()->Assinar(NotaEscrita(static_cast<int>(state.range(0))), "NFe", "infNFe");
  xmlDocPtr doc = xmlReadMemory(assinado.data(), static_cast<int>(assinado.size()), "nfe.xml", "UTF-8", 0);
  for (auto _ : state) {
    xmlChar* out = nullptr;
    int n = 0;
    xmlDocDumpMemory(doc, &out, &n);
    benchmark::DoNotOptimize(n);
    xmlFree(out);
  }
  xmlFreeDoc(doc);
}
BENCHMARK(BM_LibXml2GravarNFe)->Arg(1)->Arg(500)->Unit(benchmark::kMillisecond);

// Every note of the index the reader accepts, read once per iteration.
void BM_LerAmostras(benchmark::State& state) {
  std::vector<std::string> textos;
  for (const amostras::LinhaIndice& linha : amostras::LerIndice()) {
    if (linha.at("ns") != "http://www.portalfiscal.inf.br/nfe") continue;
    if (linha.at("root") != "NFe" && linha.at("root") != "nfeProc") continue;
    std::string texto = amostras::LerArquivo(amostras::PastaAmostras() + linha.at("path"));
    try {
      TNFe nfe;
      TNFeXmlReader leitor(&nfe);
      leitor.SetArquivo(texto);
      leitor.LerXml();
      textos.push_back(std::move(texto));
    } catch (const std::exception&) {
      // Schema skeletons and broken samples are not the reader's to time.
    }
  }
  for (auto _ : state) {
    for (const std::string& texto : textos) {
      TNFe nfe;
      TNFeXmlReader leitor(&nfe);
      leitor.SetArquivo(texto);
      benchmark::DoNotOptimize(leitor.LerXml());
    }
  }
  state.counters["amostras"] = static_cast<double>(textos.size());
}
BENCHMARK(BM_LerAmostras)->Unit(benchmark::kMillisecond);

// The whole road of a note handed over as INI text: read into a fresh
// model, written and signed; beside it the same note handed over as XML
// text, read with the XML reader, written and signed.
std::string NotaComChave(TNFe& nfe, int itens) {
  nota::PreencherNotaComItens(nfe, itens);
  TNFeXmlWriter escritor(nfe);
  escritor.GerarXml();
  return escritor.Document().SaveToXml();
}

void BM_IniParaNFeAssinada(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  TNFe origem;
  NotaComChave(origem, static_cast<int>(state.range(0)));
  const std::string ini = TNFeIniWriter(origem).GravarIni();
  std::unique_ptr<TDFeSSL> ssl = Assinador();
  for (auto _ : state) {
    TNFe nfe;
    TNFeIniReader leitor(&nfe);
    leitor.LerIni(ini);
    TNFeXmlWriter escritor(nfe);
    escritor.GerarXml();
    benchmark::DoNotOptimize(ssl->Assinar(escritor.Document().SaveToXml(), "NFe", "infNFe"));
  }
}
BENCHMARK(BM_IniParaNFeAssinada)->Arg(1)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_XmlParaNFeAssinada(benchmark::State& state) {
  nota::FusoDoEstado fuso;
  TNFe origem;
  const std::string xml = NotaComChave(origem, static_cast<int>(state.range(0)));
  std::unique_ptr<TDFeSSL> ssl = Assinador();
  for (auto _ : state) {
    TNFe nfe;
    TNFeXmlReader leitor(&nfe);
    leitor.SetArquivo(xml);
    leitor.LerXml();
    TNFeXmlWriter escritor(nfe);
    escritor.GerarXml();
    benchmark::DoNotOptimize(ssl->Assinar(escritor.Document().SaveToXml(), "NFe", "infNFe"));
  }
}
BENCHMARK(BM_XmlParaNFeAssinada)->Arg(1)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
