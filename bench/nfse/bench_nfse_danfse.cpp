// 200 DANFSe PDFs of the portrait form, each into its own stream, beside
// pdfkit drawing the same texts (the lines pdftotext reads from our first
// PDF) into 200 documents, in the same run. The node side times its own
// loop (start-up and module loading left out).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/danfse/VozuNFSeXDANFSeRLClass.h"
#include "ReferenciaNode.h"
#include "foundation/runtime/DateTime.h"

namespace {

using namespace vero::documents::nfse;
using vero::documents::nfse::danfse::TVozuNFSeXDANFSeRL;
namespace fs = std::filesystem;

// Renders a fixed set of notes into PDF streams and times it, then times a node script drawing the
// same texts with pdfkit. A scenario object owns the component, plugs a stub provider into its
// factory hook and fills the notes; each PDF is then drawn from those notes in memory. The node
// case renders one PDF of ours, turns it into text with pdftotext and hands that text to the
// script. Both cases report times they measured themselves, so building notes and starting tools
// stay out of the figures.
constexpr int kDocumentos = 200;

// Just what the forms ask of a provider: its general settings.
class TProvedorBench : public IVozuNFSeXProvider {
 public:
  // The settings live inside the provider and are handed out by reference, so whoever asks for
  // them may keep the reference only while this provider exists.
  TConfigGeral Geral;
  TConfigWebServices WebServices;
  TConfigMsgDados MsgDados;
  TConfigAssinar Assinar;
  TConfigSchemas Schemas;
  TConfigGeral& GetConfigGeral() override { return Geral; }
  TConfigWebServices& GetConfigWebServices() override { return WebServices; }
  TConfigMsgDados& GetConfigMsgDados() override { return MsgDados; }
  TConfigAssinar& GetConfigAssinar() override { return Assinar; }
  TConfigSchemas& GetConfigSchemas() override { return Schemas; }
  // Every version is accepted and the chosen one is ignored, so the version passed by the factory
  // has no effect on this provider.
  bool VersaoSuportada(TVersaoNFSe) override { return true; }
  void DefinirVersao(TVersaoNFSe) override {}
  // Reading and writing report failure and leave their output arguments untouched; the notes are
  // filled directly by Preencher and never pass through XML or INI.
  bool GerarXml(TNFSe&, std::string&, std::string&) override { return false; }
  bool LerXml(const std::string&, TNFSe&, TtpXML&, std::string&) override { return false; }
  void GerarIni(TNFSe&, std::string&) override {}
  bool LerIni(const std::string&, TNFSe&) override { return false; }
// The included list expands this macro once per code pair, giving a ToStr that returns an empty
// text and a StrTo that sets Ok to false and returns the value-initialised code. A pair added to
// the list is thus overridden here without further edits.
#define VERO_PAR_NFSE(Nome, Tipo)                                        \
  std::string Nome##ToStr(Tipo) override { return ""; }                 \
  Tipo StrTo##Nome(bool& Ok, const std::string&) override {            \
    Ok = false;                                                         \
    return Tipo{};                                                      \
  }
#include "documents/nfse/VozuNFSeXParesCodigo.def"
#undef VERO_PAR_NFSE
  // Only the ToStr direction is overridden for this code, so it stands outside the pair macro,
  // which would also produce a StrTo.
  std::string tpDedRedToStr(TtpDedRed) override { return ""; }
  // The forms run no service.
  void GerarLote() override {}
  void Emite() override {}
  void ConsultaSituacao() override {}
  void ConsultaLoteRps() override {}
  void ConsultaNFSeporRps() override {}
  void ConsultaNFSe() override {}
  void ConsultaLinkNFSe() override {}
  void CancelaNFSe() override {}
  void SubstituiNFSe() override {}
  void GerarToken() override {}
  void EnviarEvento() override {}
  void ConsultarEvento() override {}
  void ConsultarDFe() override {}
  void ConsultarParam() override {}
  void ConsultarSeqRps() override {}
  void ObterDANFSE() override {}
};

// Texts and amounts depend on i alone, so each run draws the same notes while the pages differ
// from one another. For i = 5 the note is number 1005, its RPS is 6 and its service value is 1505.
void Preencher(TNFSe& n, int i) {
  n.Numero = std::to_string(1000 + i);
  n.CodigoVerificacao = "AB12-CD" + std::to_string(i);
  n.DataEmissao = vero::rtl::EncodeDateTime(2026, 12, 28, 10, 15, 0, 0);
  n.Competencia = vero::rtl::EncodeDateTime(2026, 12, 1, 0, 0, 0, 0);
  n.IdentificacaoRps.Numero = std::to_string(i + 1);
  n.IdentificacaoRps.Serie = "A";
  n.Prestador.RazaoSocial = "Oficina Exemplo Servicos Ltda";
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "12345678000195";
  n.Prestador.Endereco.Endereco = "Rua das Flores";
  n.Prestador.Endereco.Numero = "100";
  n.Prestador.Endereco.Bairro = "Centro";
  n.Prestador.Endereco.xMunicipio = "Campinas";
  n.Prestador.Endereco.UF = "SP";
  n.Tomador.RazaoSocial = "Cliente Tomador " + std::to_string(i);
  n.Tomador.IdentificacaoTomador.CNPJCPF = "11222333000181";
  n.Tomador.Endereco.Endereco = "Avenida Brasil";
  n.Tomador.Endereco.Numero = std::to_string(i);
  n.Tomador.Endereco.Bairro = "Jardim";
  n.Tomador.Endereco.CEP = "01310100";
  n.Servico.Discriminacao = "Suporte tecnico em informatica, visita " + std::to_string(i);
  n.Servico.ItemListaServico = "01.07";
  n.Servico.xItemListaServico = "Suporte tecnico em informatica";
  n.Servico.Valores.ValorServicos = 1500 + i;
  n.Servico.Valores.BaseCalculo = 1500 + i;
  n.Servico.Valores.Aliquota = 2;
  // The rate above is a percentage and this factor is its fraction, so the two must change
  // together: for i = 5, 1505 at 2 percent gives 30.10.
  n.Servico.Valores.ValorIss = (1500 + i) * 0.02;
  n.Servico.Valores.ValorLiquidoNfse = 1500 + i;
  n.Servico.Valores.ValorTotalNotaFiscal = 1500 + i;
  n.OutrasInformacoes = "Pedido " + std::to_string(i);
  // Built from Numero, which therefore has to be set earlier in this function.
  n.Link = "https://nfse.example/consulta?n=" + n.Numero;
}

// The form keeps working on nfse after SetVozuNFSe receives its address; nfse is declared first,
// so it is built before the form and destroyed after it.
struct TCenario {
  TVozuNFSeX nfse;
  TVozuNFSeXDANFSeRL danfse;
  TCenario() {
    // The hook has to be in place before CriarProvedor, so that the provider created is the stub.
    // It ignores its arguments, since one stub serves every city and version.
    nfse.FabricaProvedor = [](TVozuNFSeX&, TnfseProvedor, TVersaoNFSe, bool) {
      return std::make_unique<TProvedorBench>();
    };
    nfse.CriarProvedor();
    danfse.SetVozuNFSe(&nfse);
    for (int i = 0; i < kDocumentos; ++i) Preencher(nfse.NotasFiscais().New().NFSe(), i);
  }
  // Each call draws into a fresh stream and returns its content as a string, a copy that counts in
  // the measured time. The index i must be below kDocumentos, the number of notes the constructor
  // adds.
  std::string Pdf(int i) {
    std::stringstream s;
    danfse.ImprimirDANFSePDF(s, &nfse.NotasFiscais().Items(i).NFSe());
    return s.str();
  }
};

void BM_NFSe_DANFSe200(benchmark::State& state) {
  TCenario c;
  // A search that may only match at position 0 is a prefix test. It runs before the clock, so a
  // form that writes no PDF is reported as an error and not as a fast result.
  if (c.Pdf(0).rfind("%PDF-", 0) != 0) {
    state.SkipWithError("no PDF written");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    // The clock spans all the documents, so one iteration's time is that of 200 PDFs, not of one.
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kDocumentos; ++i) bytes += c.Pdf(i).size();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  // The summed sizes are used here so the compiler cannot drop the rendering as work without a
  // result.
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * kDocumentos);
}
// Manual time is what makes the library take the value given to SetIterationTime.
BENCHMARK(BM_NFSe_DANFSe200)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NFSe_DANFSe200_pdfkit(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  // Without node or the package the case is skipped with a hint, and the case that measures our
  // side still runs.
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/pdfkit")) {
    state.SkipWithError("pdfkit not installed: run npm ci in bench/nfse");
    return;
  }
  // The process id in the name keeps two benchmark runs on one machine from overwriting each
  // other's files.
  const std::string base = (fs::temp_directory_path() / ("vero-bench-danfse-" + std::to_string(::getpid()))).string();
  {
    // The stream is a temporary, closed at the end of its statement, so the PDF is complete on
    // disk before pdftotext opens it. The block also frees the scenario before node starts.
    TCenario c;
    std::ofstream(base + ".pdf", std::ios::binary) << c.Pdf(0);
  }
  // The same texts: our first page as pdftotext lays it out.
  if (std::system(("pdftotext -layout '" + base + ".pdf' '" + base + ".txt'").c_str()) != 0) {
    state.SkipWithError("pdftotext failed");
    return;
  }
  // Single quotes keep each path one shell argument even when it holds spaces.
  const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/bench_nfse_danfse.js' '" + base + ".txt' " +
                          std::to_string(kDocumentos) + " 3";
  vero::bench::MedirReferenciaNode(state, cmd);
  // With an error code passed, a failed removal does not throw and the measured result is kept.
  std::error_code erro;
  fs::remove(base + ".pdf", erro);
  fs::remove(base + ".txt", erro);
  state.SetItemsProcessed(state.iterations() * kDocumentos);
}
BENCHMARK(BM_NFSe_DANFSe200_pdfkit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
