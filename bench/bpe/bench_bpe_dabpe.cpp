// 1,000 ticket receipts to ESC/POS bytes on an Epson-dialect printer whose
// sends are kept in memory, beside escpos-buffer writing the same lines
// (the receipts' texts with the tags taken out, the QR payload as a QR
// code) into 1,000 buffers, in the same run (ours is meant to take no more
// than its time). The node side times its own loop.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "ReferenciaNode.h"
#include "bench/bpe/BilheteDeBench.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/bpe/dabpe/ZazoZUzERUDaREZUVU.h"
#include "documents/core/dfe/VozuDFe.h"

namespace {

using namespace vero::documents::bpe;
using namespace vero::documents::bpe::dabpe;
using vero::devices::TVozuPosPaginaCodigo;
using vero::devices::TVozuPosPrinter;
using vero::devices::TVozuPosPrinterModelo;
namespace fs = std::filesystem;

// Prints receipts through a printer whose handler collects every send in a vector instead of
// passing it to a device. TCenario ties the printer, the tickets' component and the receipt writer
// together, and Recibos prints all the tickets and adds up the bytes. The first benchmark times
// Recibos. The second prints the same receipts with tag translation off, strips the tags with
// SemTags and leaves the lines in a file for the node script. Each builds a scenario of its own,
// because the second changes the printer's settings.
constexpr int kRecibos = 1000;
// Used for the printer and passed to the node script as well, so both sides work to the same line
// width.
constexpr int kColunas = 48;

// The BP-e component as the receipt sees it, over the benchmark's tickets.
class TComponenteBench : public vero::documents::TVozuDFe, public IComponenteBPeDABPE {
 public:
  int QuantidadeBilhetes() const override { return static_cast<int>(bilhetes.size()); }
  // at() throws on an index out of range. The tickets are held by pointer, so a reference returned
  // here stays good when the vector grows.
  const TBPe& BilheteBPe(int i) const override { return *bilhetes.at(static_cast<size_t>(i)); }
  const TEventoBPe* EventoBPeImpressao() const override { return nullptr; }
  std::string ObterURLConsulta(int, vero::documents::TVozuTipoAmbiente) override {
    return "https://bpe.fazenda.sp.gov.br/BPe/consulta";
  }
  // The tickets are issued normally, so the QR text carries no signature.
  std::string ObterURLQRCode(const TBPe& ABPe) override {
    // Reads the key out of infBPe.Id, so the Id must be filled in first. Homologation gives tpAmb
    // 2 and any other environment gives 1.
    return "https://bpe.fazenda.sp.gov.br/BPe/qrcode?chBPe=" + vero::documents::ExtrairChaveAcesso(ABPe.infBPe.Id) +
           "&tpAmb=" + (ABPe.ide.tpAmb == vero::documents::TVozuTipoAmbiente::taHomologacao ? "2" : "1");
  }
  // The cast is unchecked and holds only because CreateConfiguracoes below makes a
  // TConfiguracoesBPe; the two must change together.
  TConfiguracoesBPe& ConfiguracoesBPe() override { return static_cast<TConfiguracoesBPe&>(Configuracoes()); }
  IBPeDABPE* DABPE() const override { return dabpe; }
  void SetDABPE(IBPeDABPE* AValue) override { dabpe = AValue; }
  std::vector<std::unique_ptr<TBPe>> bilhetes;
  IBPeDABPE* dabpe = nullptr;

 protected:
  std::unique_ptr<vero::documents::TConfiguracoes> CreateConfiguracoes() override {
    return std::make_unique<TConfiguracoesBPe>(this);
  }
};

// The printer's handler captures this, and dabpe and comp hold each other's addresses, so a
// scenario must stay where it was built. dabpe is declared after the printer and the component it
// points to, and so is destroyed before them.
struct TCenario {
  TVozuPosPrinter impressora;
  TComponenteBench comp;
  TZazoZUzERUDaREZUVU dabpe;
  std::vector<std::string> enviados;

  TCenario() {
    impressora.SetModelo(TVozuPosPrinterModelo::ppEscPosEpson);
    impressora.SetPorta("NULL");
    // Keeps the text and sets tratado to report the send as handled.
    impressora.OnEnviarStringDevice = [this](const std::string& s, bool& tratado) {
      enviados.push_back(s);
      tratado = true;
    };
    impressora.SetControlePorta(true);
    impressora.SetCortaPapel(true);
    impressora.SetColunasFonteNormal(kColunas);
    for (int i = 0; i < kRecibos; ++i) {
      comp.bilhetes.push_back(std::make_unique<TBPe>());
      TBPe& b = *comp.bilhetes.back();
      vero::bench::bpe::PreencherBilhete(b, i);
      // For i = 0 the number 1000 is padded to 000001000 and the code is 10203040, giving 25 + 9 +
      // 1 + 8 + 1 = 44 digits after "BPe". Number and code repeat what PreencherBilhete put in the
      // ticket, so its key and its fields agree.
      b.infBPe.Id = "BPe3524011122233300018163001" + std::string(9 - std::to_string(1000 + i).size(), '0') +
                    std::to_string(1000 + i) + "1" + std::to_string(10203040 + i) + "0";
      b.infBPeSupl.qrCodBPe = comp.ObterURLQRCode(b);
      b.procBPe.nProt = "135240000" + std::to_string(100000 + i);
      b.procBPe.dhRecbto = b.ide.dhEmi;
    }
    dabpe.SetPosPrinter(&impressora);
    dabpe.SetDedoVAd(&comp);
    comp.SetDABPE(&dabpe);
  }
  size_t Recibos() {
    size_t bytes = 0;
    for (int i = 0; i < kRecibos; ++i) {
      // Emptied for each receipt, so the vector never holds more than one receipt's sends and the
      // sum counts each send once.
      enviados.clear();
      dabpe.ImprimirDABPE(comp.bilhetes[static_cast<size_t>(i)].get());
      for (const auto& e : enviados) bytes += e.size();
    }
    return bytes;
  }
};

// A tag line as plain text: every <...> dropped; the QR line gives its
// payload alone.
std::string SemTags(const std::string& ALinha) {
  const std::string abre = "<qrcode>";
  const size_t qr = ALinha.find(abre);
  if (qr != std::string::npos) {
    // For "<qrcode>abc</qrcode>" fim is 11, and 11 - 0 - 8 leaves the 3 characters of "abc",
    // returned as "QR abc". With no closing tag the length becomes huge and substr stops at the
    // end of the line.
    const size_t fim = ALinha.find("</qrcode>", qr);
    return "QR " + ALinha.substr(qr + abre.size(), fim - qr - abre.size());
  }
  std::string r;
  // The state starts afresh with each line, so a tag must open and close within one line.
  // "<n>TOTAL</n>" comes out as "TOTAL".
  bool tag = false;
  for (char ch : ALinha) {
    if (ch == '<') tag = true;
    else if (ch == '>') tag = false;
    else if (!tag) r += ch;
  }
  return r;
}

void BM_BPe_DABPE1000(benchmark::State& state) {
  TCenario c;
  // A pass outside the timing that also proves there is output: under 100,000 bytes in all, an
  // average of 100 a receipt, the benchmark is skipped.
  if (c.Recibos() < static_cast<size_t>(kRecibos) * 100) {
    state.SkipWithError("no receipt written");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    bytes += c.Recibos();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  // Makes the byte count a used value, so the compiler cannot drop it as dead.
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * kRecibos);
}
BENCHMARK(BM_BPe_DABPE1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BPe_DABPE1000_escpos_buffer(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/escpos-buffer")) {
    state.SkipWithError("escpos-buffer not installed: run npm ci in bench/bpe");
    return;
  }
  const fs::path arquivo = fs::temp_directory_path() / ("vero-bench-dabpe-" + std::to_string(::getpid()) + ".txt");
  {
    // The same lines: our receipts' tag text, untranslated.
    TCenario c;
    // Untranslated tags stay readable in the text, which is what SemTags needs; translated ones
    // would arrive as printer commands.
    c.impressora.SetTraduzirTags(false);
    c.impressora.SetPaginaDeCodigo(TVozuPosPaginaCodigo::pcUTF8);
    std::ofstream saida(arquivo, std::ios::binary);
    for (int i = 0; i < kRecibos; ++i) {
      c.enviados.clear();
      c.dabpe.ImprimirDABPE(c.comp.bilhetes[static_cast<size_t>(i)].get());
      std::string texto;
      // The sends are joined before splitting, since a send need not end where a line ends.
      for (const auto& e : c.enviados) texto += e;
      size_t pos = 0;
      while (pos < texto.size()) {
        size_t lf = texto.find('\n', pos);
        // A last line without a line feed runs to the end of the text. For "A\n\nB" the loop
        // yields "A", an empty line and "B", then pos becomes 5, past the size of 4, and it stops.
        if (lf == std::string::npos) lf = texto.size();
        const std::string linha = SemTags(texto.substr(pos, lf - pos));
        // An empty line is written as one space, so that the truly empty line written after each
        // receipt can only mean the receipt's end.
        saida << (linha.empty() ? " " : linha) << '\n';
        pos = lf + 1;
      }
      saida << '\n';
    }
  }
  vero::bench::MedirReferenciaNode(state, std::string(VERO_NODE) + " '" + dir + "/bench_bpe_dabpe.js' '" +
                                              arquivo.string() + "' " + std::to_string(kColunas) + " 3");
  std::error_code erro;
  fs::remove(arquivo, erro);
  state.SetItemsProcessed(state.iterations() * kRecibos);
}
BENCHMARK(BM_BPe_DABPE1000_escpos_buffer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
