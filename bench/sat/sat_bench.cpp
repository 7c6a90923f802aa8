// A sale from INI text to the signed CF-e read back into the model, through
// the fake SAT library (which builds and signs it), and the signed CF-e
// written again from the model; beside them libxml2 parsing and serialising
// the same signed CF-e, so the numbers have a yardstick.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>

#include "documents/sat/VozuSAT.h"

namespace {

using vero::documents::sat::TVozuSAT;
using vero::documents::sat::TVozuSATModelo;

// Ten items, two payments.
std::string VendaIni() {
  std::string ini =
      "[infCFe]\nversao=0.07\n[Identificacao]\nCNPJ=16716114000172\nsignAC=AC\nnumeroCaixa=1\n"
      "[Emitente]\nCNPJ=08723218000186\nIE=149626224113\nindRatISSQN=N\n";
  for (int i = 1; i <= 10; ++i) {
    const std::string n = (i < 10 ? "00" : "0") + std::to_string(i);
    ini += "[Produto" + n + "]\ncProd=" + std::to_string(1000 + i) + "\nxProd=PRODUTO " + std::to_string(i) +
           "\nCFOP=5102\nuCom=UN\nqCom=2\nvUnCom=1.25\n[ICMS" + n + "]\nCSOSN=102\n[PIS" + n + "]\nCST=49\n[COFINS" +
           n + "]\nCST=49\n";
  }
  ini += "[pag001]\ncMP=01\nvMP=20.00\n[pag002]\ncMP=03\nvMP=10.00\n";
  return ini;
}

class Componente {
 public:
  Componente() {
    sat.SetModelo(TVozuSATModelo::satDinamico_cdecl);
    sat.SetNomeDLL(SATFALSO_SO);
    sat.OnGetcodigoDeAtivacao = [](std::string& c) { c = "12345678"; };
    sat.Inicializar();
  }
  TVozuSAT sat;
};

void BM_CriarEnviarCFe(benchmark::State& state) {
  Componente c;
  const std::string ini = VendaIni();
  for (auto _ : state) {
    c.sat.InicializaCFe();
    c.sat.CFe().LoadFromIni(ini);
    c.sat.EnviarDadosVenda();
    if (c.sat.CFe().infCFe.ID.size() != 44) state.SkipWithError("the fake did not sign the sale");
    benchmark::DoNotOptimize(c.sat.CFe().Total.vCFe);
  }
}
BENCHMARK(BM_CriarEnviarCFe);

// Writing the signed CF-e of the sale from its model alone; the libxml2 case
// below reads and writes the same text.
void BM_EscreverCFe(benchmark::State& state) {
  Componente c;
  c.sat.InicializaCFe();
  c.sat.CFe().LoadFromIni(VendaIni());
  c.sat.EnviarDadosVenda();
  if (c.sat.CFe().infCFe.ID.size() != 44) state.SkipWithError("the fake did not sign the sale");
  for (auto _ : state) benchmark::DoNotOptimize(c.sat.CFe().GerarXML());
}
BENCHMARK(BM_EscreverCFe);

void BM_LibXml2LerEGravarCFe(benchmark::State& state) {
  Componente c;
  c.sat.InicializaCFe();
  c.sat.CFe().LoadFromIni(VendaIni());
  c.sat.EnviarDadosVenda();
  const std::string xml = c.sat.CFe().XMLOriginal;
  for (auto _ : state) {
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "cfe.xml", "UTF-8", 0);
    xmlChar* out = nullptr;
    int n = 0;
    xmlDocDumpMemory(doc, &out, &n);
    benchmark::DoNotOptimize(n);
    xmlFree(out);
    xmlFreeDoc(doc);
  }
}
BENCHMARK(BM_LibXml2LerEGravarCFe);

}  // namespace
