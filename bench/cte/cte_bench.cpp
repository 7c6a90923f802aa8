// A road CT-e 4.00 carrying 1 and 990 NF-e keys: its INI text read and
// written as XML, and that XML read back; beside each, libxml2 parsing the
// same XML text and serialising its tree. The two are timed in turn in
// every iteration, so a busy machine weighs on both alike; the counter
// "sobre_libxml2" is the ratio of the medians.

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/cte/CTeIniReader.h"
#include "documents/cte/CTeIniWriter.h"
#include "documents/cte/CTeXmlReader.h"
#include "documents/cte/CTeXmlWriter.h"
#include "documents/tests/cte/CTeDeTeste.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::cte;
namespace teste = vero::documents::cte::testes;
using Relogio = std::chrono::steady_clock;

// The 43 digits followed by their modulo-11 check digit.
std::string ComDigito(const std::string& c43) {
  int soma = 0, peso = 2;
  for (auto it = c43.rbegin(); it != c43.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return c43 + std::to_string(resto < 2 ? 0 : 11 - resto);
}

std::string ChaveNFe(int n) {
  std::string numero = std::to_string(n);
  numero.insert(0, 9 - numero.size(), '0');
  return ComDigito("35240111222333000181550010" + numero + "10000012");
}

// The INI text of the road CT-e with that many NF-e keys, and its XML.
struct TTextos {
  std::string Ini;
  std::string Xml;
};

TCTe& LerIni(TCTe& cte, const std::string& ini) {
  TCTeIniReader leitor(&cte);
  leitor.VersaoDF = TVersaoCTe::ve400;
  leitor.LerIni(ini);
  return cte;
}

std::string GerarXml(TCTe& cte, bool semAlertas = false) {
  TCTeXmlWriter escritor(cte);
  escritor.GerarXml();
  // A fixture the writer flags would time the alerts' text, not a sound CT-e.
  if (semAlertas && escritor.ListaDeAlertas().Count() > 0)
    throw std::runtime_error("CT-e de teste com alertas: " + escritor.ListaDeAlertas()[0]);
  return escritor.Document().SaveToXml();
}

TTextos Textos(int chaves) {
  TCTe cte;
  teste::Preencher(cte);
  cte.ide.modal = VozuDFeConversao::TModal::mdRodoviario;
  cte.infCte.Id = "CTe" + ComDigito("3524011122233300018157001000000123112345678");
  TInfQCollectionItem* q = cte.infCTeNorm.infCarga.infQ.New();
  q->tpMed = "PESO BRUTO";
  q->qCarga = vero::rtl::Currency::FromDouble(1500);
  for (int i = 1; i <= chaves; ++i) cte.infCTeNorm.infDoc.infNFe.New()->chave = ChaveNFe(i);
  TTextos t;
  t.Ini = TCTeIniWriter(&cte).GravarIni();
  TCTe lido;
  t.Xml = GerarXml(LerIni(lido, t.Ini), true);
  return t;
}

// libxml2's pass over the text: the parse alone, and parse and serialise.
struct TLibXml2 {
  std::vector<double> Ler, LerEGravar;
  void Medir(const std::string& xml) {
    const Relogio::time_point t0 = Relogio::now();
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "cte.xml", "UTF-8", 0);
    const Relogio::time_point t1 = Relogio::now();
    xmlChar* saida = nullptr;
    int n = 0;
    xmlDocDumpMemory(doc, &saida, &n);
    benchmark::DoNotOptimize(n);
    xmlFree(saida);
    xmlFreeDoc(doc);
    Ler.push_back(std::chrono::duration<double>(t1 - t0).count());
    LerEGravar.push_back(std::chrono::duration<double>(Relogio::now() - t0).count());
  }
};

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// "sobre_libxml2" against parse and serialise; "sobre_libxml2_ler"
// against the parse alone.
void Razoes(benchmark::State& state, const std::vector<double>& nosso, const TLibXml2& libxml2,
            const std::string& xml) {
  const double n = Mediana(nosso), ler = Mediana(libxml2.Ler), tudo = Mediana(libxml2.LerEGravar);
  state.counters["bytes_xml"] = static_cast<double>(xml.size());
  state.counters["vero_us"] = n * 1e6;
  state.counters["libxml2_us"] = tudo * 1e6;
  state.counters["libxml2_ler_us"] = ler * 1e6;
  state.counters["sobre_libxml2"] = n / tudo;
  state.counters["sobre_libxml2_ler"] = n / ler;
}

// INI text read into a fresh CT-e and written as XML text.
void BM_CTeIniParaXml(benchmark::State& state) {
  teste::FusoDoEstado fuso;
  const TTextos t = Textos(static_cast<int>(state.range(0)));
  std::vector<double> nosso;
  TLibXml2 libxml2;
  for (auto _ : state) {
    const Relogio::time_point t0 = Relogio::now();
    TCTe cte;
    benchmark::DoNotOptimize(GerarXml(LerIni(cte, t.Ini)));
    const double s = std::chrono::duration<double>(Relogio::now() - t0).count();
    state.SetIterationTime(s);
    nosso.push_back(s);
    libxml2.Medir(t.Xml);
  }
  Razoes(state, nosso, libxml2, t.Xml);
}
BENCHMARK(BM_CTeIniParaXml)->Arg(1)->Arg(990)->UseManualTime()->Unit(benchmark::kMicrosecond);

// That XML text read back into a fresh CT-e.
void BM_CTeLerXml(benchmark::State& state) {
  teste::FusoDoEstado fuso;
  const TTextos t = Textos(static_cast<int>(state.range(0)));
  std::vector<double> nosso;
  TLibXml2 libxml2;
  for (auto _ : state) {
    const Relogio::time_point t0 = Relogio::now();
    TCTe cte;
    TCTeXmlReader leitor(cte);
    leitor.SetArquivo(t.Xml);
    benchmark::DoNotOptimize(leitor.LerXml());
    const double s = std::chrono::duration<double>(Relogio::now() - t0).count();
    state.SetIterationTime(s);
    nosso.push_back(s);
    libxml2.Medir(t.Xml);
  }
  Razoes(state, nosso, libxml2, t.Xml);
}
BENCHMARK(BM_CTeLerXml)->Arg(1)->Arg(990)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The yardstick alone: libxml2 parsing the XML text and serialising its
// tree.
void BM_LibXml2LerEGravarCTe(benchmark::State& state) {
  const TTextos t = Textos(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    xmlDocPtr doc = xmlReadMemory(t.Xml.data(), static_cast<int>(t.Xml.size()), "cte.xml", "UTF-8", 0);
    xmlChar* saida = nullptr;
    int n = 0;
    xmlDocDumpMemory(doc, &saida, &n);
    benchmark::DoNotOptimize(n);
    xmlFree(saida);
    xmlFreeDoc(doc);
  }
  state.counters["bytes_xml"] = static_cast<double>(t.Xml.size());
}
BENCHMARK(BM_LibXml2LerEGravarCTe)->Arg(1)->Arg(990)->Unit(benchmark::kMicrosecond);

}  // namespace
