// The A4 DACTE of a road CT-e carrying 1 and 100 NF-e, beside
// @nfewizard/danfe drawing the DACTE of the same cteProc in the same run.
// The node side times its own passes (start-up and module loading left
// out); ours draws into a stream.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/nfse/ReferenciaNode.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/CTeIniReader.h"
#include "documents/cte/CTeXmlWriter.h"
#include "documents/forms/DACTeDocumentos.h"
#include "documents/forms/RoraVEdOVIViRAClass.h"
#include "foundation/runtime/DateTime.h"

namespace {

namespace fs = std::filesystem;
using vero::documents::cte::TCTe;
using vero::documents::forms::IConhecimentosDACTe;
using vero::documents::forms::TEventoCTeItem;
using vero::documents::forms::TinutCTe;
using vero::documents::forms::TRoraVEdOVIViRA;
using vero::documents::VozuDFeConversao::TVozuTipoAmbiente;

// Both sides use this count: our loop divides its elapsed time by it, and the node script receives
// it as its last argument, so change it here and not in one benchmark.
constexpr int kPasses = 3;

// A collection of exactly one document: the index is ignored, PDF names are discarded, and the
// event list and Inut stay as default-constructed.
class TConhecimentosBench : public IConhecimentosDACTe {
 public:
  TCTe Documento;
  std::vector<TEventoCTeItem> Nenhum;
  TinutCTe Inut;
  int Count() const override { return 1; }
  const TCTe& CTe(int) const override { return Documento; }
  void SetNomeArquivoPDF(int, const std::string&) override {}
  std::string NomeArquivoPDF(int) const override { return ""; }
  const std::vector<TEventoCTeItem>& Eventos() const override { return Nenhum; }
  const TinutCTe& InutCTe() const override { return Inut; }
  std::string QuebradeLinha() const override { return "|"; }
  std::string GerarChaveContingencia(const TCTe&) const override { return ""; }
};

// A file that cannot be opened yields an empty string, not an error.
std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The road fixture of the tests with its NF-e list replaced by ANotas keys,
// authorised; the cteProc text the writer gives it.
std::string Preparar(TCTe& c, int ANotas) {
  vero::documents::cte::TCTeIniReader r(&c);
  r.VersaoDF = vero::documents::vkteConversaoCTe::TVersaoCTe::ve400;
  r.Ambiente = TVozuTipoAmbiente::taProducao;
  r.LerIni(LerArquivo(std::string(VERO_TESTDATA_DIR) + "/cte-ini/rodoviario.ini"));
  auto& notas = c.infCTeNorm.infDoc.infNFe;
  // The fixture's own notes must go first, or the document would list more than ANotas keys.
  notas.Clear();
  // Two arguments move with i, so no two keys are alike: 100 notes use 1000 to 1099 and 20000000
  // to 20000099.
  for (int i = 0; i < ANotas; ++i)
    notas.New()->chave = vero::documents::MontarChaveAcesso(35, vero::rtl::EncodeDate(2024, 1, 10), "12345678000195",
                                                            1, 1000 + i, 1, 20000000 + i, 55);
  c.procCTe.tpAmb = TVozuTipoAmbiente::taProducao;
  c.procCTe.verAplic = "SP-CTe-2024";
  c.procCTe.cStat = 100;
  c.procCTe.xMotivo = "Autorizado o uso do CT-e";
  c.procCTe.nProt = "135240000012345";
  c.procCTe.dhRecbto = vero::rtl::EncodeDateTime(2024, 1, 15, 10, 35, 0, 0);
  vero::documents::cte::TCTeXmlWriter w(c);
  // The first run is needed for the key it leaves in ChaveCTe; the protocol and the QR address are
  // filled from it, and the second run writes the text that contains them.
  w.GerarXml();
  c.procCTe.chCTe = w.ChaveCTe;
  c.infCTeSupl.qrCodCTe = "https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=" + w.ChaveCTe + "&tpAmb=1";
  w.GerarXml();
  return w.Document().SaveToXml();
}

// The peer's XML reading takes no CDATA section: the QR text goes to it as
// escaped element text, the same document otherwise.
std::string SemCData(std::string xml) {
  // Each pass removes one opening marker, so searching again from the start comes to an end. The 9
  // and 3 are the lengths of the opening and closing markers, and each opening one needs its
  // closing one.
  for (std::size_t p; (p = xml.find("<![CDATA[")) != std::string::npos;) {
    const std::size_t fim = xml.find("]]>", p);
    std::string texto;
    for (char ch : xml.substr(p + 9, fim - p - 9)) texto += ch == '&' ? std::string("&amp;") : std::string(1, ch);
    xml.replace(p, fim + 3 - p, texto);
  }
  return xml;
}

// dacte keeps a pointer to ctes, which is declared first and so destroyed last. A copy would still
// point into the source object, so build one in place.
struct TCenario {
  TConhecimentosBench ctes;
  TRoraVEdOVIViRA dacte;
  std::string Xml;
  explicit TCenario(int ANotas) {
    Xml = Preparar(ctes.Documento, ANotas);
    dacte.ViriZIR = &ctes;
    dacte.SetMostraPreview(false);
  }
  std::string Pdf() {
    // A new stream per call keeps the returned text to a single PDF.
    std::stringstream s;
    dacte.ImprimirDACTEPDF(&s, &ctes.Documento);
    return s.str();
  }
};

void BM_DACTeA4(benchmark::State& state) {
  TCenario c(static_cast<int>(state.range(0)));
  // This untimed draw checks the output and also takes any first-use cost out of the measured
  // passes.
  if (c.Pdf().rfind("%PDF-", 0) != 0) {
    state.SkipWithError("no PDF written");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kPasses; ++i) bytes += c.Pdf().size();
    // The time reported is for one PDF: three passes taking 30 ms in total count as 10 ms.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() /
                           kPasses);
  }
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_DACTeA4)->Arg(1)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DACTeA4_nfewizard(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/@nfewizard/danfe")) {
    state.SkipWithError("@nfewizard/danfe not installed: run npm ci in bench/dacte");
    return;
  }
  // The process id keeps two simultaneous runs from overwriting each other's files.
  const std::string base = (fs::temp_directory_path() / ("vero-bench-dacte-" + std::to_string(::getpid()))).string();
  {
    TCenario c(static_cast<int>(state.range(0)));
    // The temporary stream closes at the end of this statement, so the XML is complete on disk
    // before node opens it.
    std::ofstream(base + ".xml", std::ios::binary) << SemCData(c.Xml);
  }
  vero::bench::MedirReferenciaNode(state, std::string(VERO_NODE) + " '" + dir + "/dacte.js' '" + base + ".xml' '" +
                                              base + ".pdf' " + std::to_string(kPasses));
  // With an error code, remove does not throw if the PDF was never written.
  std::error_code erro;
  fs::remove(base + ".xml", erro);
  fs::remove(base + ".pdf", erro);
}
// The fixed count stops the library from choosing its own number of iterations.
BENCHMARK(BM_DACTeA4_nfewizard)->Arg(1)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
