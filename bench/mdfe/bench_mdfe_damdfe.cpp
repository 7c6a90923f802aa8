// 100 DAMDFE PDFs of the portrait form, each into its own stream, beside
// pdfkit drawing the same texts (the lines pdftotext reads from our first
// PDF) into 100 documents, in the same run. The node side times its own
// loop (start-up and module loading left out).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/forms/DAMDFeDocumentos.h"
#include "documents/forms/VozuMDFeDAMDFeRLClass.h"
#include "documents/mdfe/MDFeClass.h"
#include "foundation/runtime/DateTime.h"

namespace {

using namespace vero::documents::mdfe;
using vero::documents::forms::IManifestosDAMDFe;
using vero::documents::forms::TEventoMDFeItem;
using vero::documents::forms::TVozuMDFeDAMDFeRL;
namespace fs = std::filesystem;

constexpr int kDocumentos = 100;

class TManifestosBench : public IManifestosDAMDFe {
 public:
  std::vector<std::unique_ptr<TMDFe>> Lista;
  std::vector<TEventoMDFeItem> Nenhum;
  int Count() const override { return static_cast<int>(Lista.size()); }
  const TMDFe& MDFe(int i) const override { return *Lista.at(static_cast<std::size_t>(i)); }
  const std::vector<TEventoMDFeItem>& Eventos() const override { return Nenhum; }
  std::string QuebradeLinha() const override { return "|"; }
};

std::string Chave(int AModelo, int ANumero) {
  return vero::documents::MontarChaveAcesso(35, vero::rtl::EncodeDate(2026, 12, 28), "11222333000181", 1, ANumero, 1,
                                            10203040, AModelo);
}

// A road manifest with two unloading cities of twelve documents each.
void Preencher(TMDFe& m, int i) {
  m.infMDFe.versao = 3.00;
  m.infMDFe.Id = "MDFe" + Chave(58, 1000 + i);
  m.ide.mod = "58";
  m.ide.serie = 1;
  m.ide.nMDF = 1000 + i;
  m.ide.modal = TModalMDFe::moRodoviario;
  m.ide.dhEmi = vero::rtl::EncodeDateTime(2026, 12, 28, 10, 15, 0, 0);
  m.ide.UFIni = "SP";
  m.ide.UFFim = "RJ";
  m.emit.CNPJCPF = "11222333000181";
  m.emit.IE = "111222333444";
  m.emit.xNome = "Transportadora Exemplo Ltda";
  m.emit.enderEmit.xLgr = "Rua das Flores";
  m.emit.enderEmit.nro = "100";
  m.emit.enderEmit.xBairro = "Centro";
  m.emit.enderEmit.xMun = "Campinas";
  m.emit.enderEmit.UF = "SP";
  m.emit.enderEmit.CEP = 13010000;
  m.rodo.infANTT.RNTRC = "12345678";
  m.rodo.veicTracao.placa = "ABC1D23";
  m.rodo.veicTracao.UF = "SP";
  auto* c = m.rodo.veicTracao.condutor.New();
  c->xNome = "Motorista " + std::to_string(i);
  c->CPF = "12345678909";
  for (int k = 0; k < 2; ++k) {
    auto* cidade = m.infDoc.infMunDescarga.New();
    cidade->xMunDescarga = "Cidade " + std::to_string(k);
    for (int d = 0; d < 12; ++d) cidade->infNFe.New()->chNFe = Chave(55, i * 100 + k * 12 + d);
  }
  m.tot.qNFe = 24;
  m.tot.qCarga = 1200.5 + i;
  m.infAdic.infCpl = "Manifesto " + std::to_string(i) + "|Entrega programada";
  m.procMDFe.cStat = 100;
  m.procMDFe.nProt = "935260000012345";
  m.procMDFe.dhRecbto = m.ide.dhEmi;
  m.infMDFeSupl.qrCodMDFe =
      "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" + Chave(58, 1000 + i) + "&tpAmb=1";
}

struct TCenario {
  TManifestosBench mdfes;
  TVozuMDFeDAMDFeRL damdfe;
  TCenario() {
    damdfe.VozuMDFe = &mdfes;
    for (int i = 0; i < kDocumentos; ++i) {
      mdfes.Lista.push_back(std::make_unique<TMDFe>());
      Preencher(*mdfes.Lista.back(), i);
    }
  }
  std::string Pdf(int i) {
    std::stringstream s;
    damdfe.ImprimirDAMDFePDF(&s, &mdfes.MDFe(i));
    return s.str();
  }
};

void BM_MDFe_DAMDFe100(benchmark::State& state) {
  TCenario c;
  if (c.Pdf(0).rfind("%PDF-", 0) != 0) {
    state.SkipWithError("no PDF written");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (int i = 0; i < kDocumentos; ++i) bytes += c.Pdf(i).size();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * kDocumentos);
}
BENCHMARK(BM_MDFe_DAMDFe100)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MDFe_DAMDFe100_pdfkit(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/pdfkit")) {
    state.SkipWithError("pdfkit not installed: run npm ci in bench/mdfe");
    return;
  }
  const std::string base = (fs::temp_directory_path() / ("vero-bench-damdfe-" + std::to_string(::getpid()))).string();
  {
    TCenario c;
    std::ofstream(base + ".pdf", std::ios::binary) << c.Pdf(0);
  }
  // The same texts: our first page as pdftotext lays it out.
  if (std::system(("pdftotext -layout '" + base + ".pdf' '" + base + ".txt'").c_str()) != 0) {
    state.SkipWithError("pdftotext failed");
    return;
  }
  const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/bench_mdfe_damdfe.js' '" + base + ".txt' " +
                          std::to_string(kDocumentos) + " 3";
  for (auto _ : state) {
    std::string texto;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
      char buf[128];
      while (std::fgets(buf, sizeof buf, p)) texto += buf;
      if (::pclose(p) != 0) texto.clear();
    }
    if (texto.empty()) {
      state.SkipWithError("node failed");
      break;
    }
    state.SetIterationTime(std::stod(texto));
  }
  std::error_code erro;
  fs::remove(base + ".pdf", erro);
  fs::remove(base + ".txt", erro);
  state.SetItemsProcessed(state.iterations() * kDocumentos);
}
BENCHMARK(BM_MDFe_DAMDFe100_pdfkit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
