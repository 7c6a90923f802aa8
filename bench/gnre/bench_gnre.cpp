// 100 batches of 50 guides: each guide loaded from its INI text (its XML
// generated on loading), the batch message built as it is sent and
// validated against the layout-1 batch schema; beside one xmllint --schema
// run over the same 100 batches (ours is meant to take at most 1.2 times
// its time). Validation alone is timed too, so both shares show.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ReferenciaNode.h"
#include "documents/gnre/GNREGuias.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/gnre/webservices/GNREServicosComponente.h"

namespace {

using namespace vero::documents::gnre;
namespace fs = std::filesystem;

// Each timed pass covers all batches: 100 x 50 = 5,000 guides.
constexpr int kLotes = 100;
constexpr int kGuias = 50;
// The guides' emitter must be the certificate's CNPJ.
const std::string kCertificado = std::string(VERO_TESTDATA_DIR) +
                                 "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/"
                                 "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
constexpr const char* kSenha = "minhasenha";
// The trailing slash is needed, since the schema's file name is appended directly.
const std::string kSchemas = std::string(VERO_TESTDATA_DIR) + "/xsd-gnre/nfephp-org+sped-gnre/xsd/v1/";
const std::string kSchemaLote = kSchemas + "lote_gnre_v1.00.xsd";

// Values depend only on the two indexes, so every run gets the same texts. Batch 3, guide 7 gives
// the amount "17,03", the due date "08/07/2024" and the identifier 3007. Identifiers stay unique
// while a batch has at most 1,000 guides, and the modulus of 28 keeps the day valid in any month.
std::string IniGuia(int ALote, int AGuia) {
  char valor[32], vencimento[16];
  std::snprintf(valor, sizeof valor, "%d,%02d", 10 + AGuia, ALote % 100);
  std::snprintf(vencimento, sizeof vencimento, "%02d/07/2024", 1 + AGuia % 28);
  return "[Emitente]\r\ntipo=1\r\nIE=123456789\r\nid=06157250000116\r\nRazaoSocial=Empresa de Bench\r\n"
         "Endereco=Rua Um, 100\r\nCidade=11606\r\nUF=PE\r\nCep=50000000\r\nTelefone=8133334444\r\n"
         "[Complemento]\r\nIdentificadorGuia=" + std::to_string(ALote * 1000 + AGuia) +
         "\r\ntipoDocOrigem=10\r\nDocOrigem=" + std::to_string(AGuia + 1) +
         "\r\n[Referencia]\r\nufFavorecida=SP\r\nreceita=100099\r\ndataVencimento=" + vencimento + "\r\nValorPrincipal=" + valor + "\r\n";
}

// Holds one configured component and the inputs shared by the three benchmarks. The component must
// be declared before the services reference, which is initialised from it.
struct TCenario {
  TVozuGNRE gnre;
  TWebServices& servicos = WebServicesDoComponente(gnre);
  std::vector<std::vector<std::string>> inis;
  std::vector<std::string> lotes;
  // The process id keeps runs going on at the same time out of each other's folder.
  fs::path pasta = fs::temp_directory_path() / ("vero-bench-gnre-" + std::to_string(::getpid()));

  TCenario() {
    RegistrarRecursoServicosGNRE();
    fs::create_directories(pasta);
    auto& conf = gnre.Configuracoes();
    conf.Geral().SetSSLLib(vero::documents::TSSLLib::libOpenSSL);
    conf.Geral().SetVersaoDF(TVersaoGNRE::ve100);
    conf.Geral().SetSalvar(false);
    conf.Certificados().SetArquivoPFX(kCertificado);
    conf.Certificados().SetSenha(kSenha);
    conf.WebServices().SetUF("SP");
    conf.Arquivos().SetPathSchemas(kSchemas);
    conf.Arquivos().SetSalvar(false);
    // The INI texts are prepared here, so formatting them isn't part of any measurement.
    for (int l = 0; l < kLotes; ++l) {
      inis.emplace_back();
      for (int g = 0; g < kGuias; ++g) inis.back().push_back(IniGuia(l, g));
    }
  }
  // One batch from its INI texts to the message that is sent.
  std::string Lote(int ALote) {
    TGuias& guias = gnre.Guias();
    // The component is reused for every batch, so the guides of the one before have to go first.
    guias.Clear();
    for (const auto& ini : inis[static_cast<size_t>(ALote)]) guias.LoadFromIni(ini);
    servicos.Enviar->DefinirDadosMsg();
    return servicos.Enviar->DadosMsg;
  }
  // Empty when valid, else the first refusal.
  std::string Validar(const std::string& ALote) {
    std::string erro;
    // An empty result means valid, so a refusal that comes without text is turned into "invalid"
    // and can't pass for success.
    return gnre.SSL().Validar(ALote, kSchemaLote, erro) ? std::string() : erro.empty() ? "invalid" : erro;
  }
  // Builds the messages on the first call and returns the same ones afterwards. Callers fetch them
  // before their timed loop, which keeps the building out of validation times.
  const std::vector<std::string>& Lotes() {
    if (lotes.empty())
      for (int l = 0; l < kLotes; ++l) lotes.push_back(Lote(l));
    return lotes;
  }
  ~TCenario() {
    // The error_code overload reports a failed removal without throwing, which matters in a
    // destructor.
    std::error_code erro;
    fs::remove_all(pasta, erro);
  }
};

TCenario& Cenario() {
  static TCenario c;
  return c;
}

void BM_GNRE_LotesDoIni(benchmark::State& state) {
  TCenario& c = Cenario();
  // A trial before timing: it gives the actual refusal text, and a bad setup stops the benchmark
  // before the loop.
  const std::string erro = c.Validar(c.Lotes()[0]);
  if (!erro.empty()) {
    state.SkipWithError(("the batch does not validate: " + erro).c_str());
    return;
  }
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    // Calls Lote rather than the stored Lotes, so every pass loads the INI texts and builds the
    // messages again.
    for (int l = 0; l < kLotes; ++l)
      if (!c.Validar(c.Lote(l)).empty()) state.SkipWithError("a batch does not validate");
    // UseManualTime makes the library report the time passed here, so each pass must set it.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  state.SetItemsProcessed(state.iterations() * kLotes * kGuias);
}
// The count is fixed at three passes instead of being chosen by the library, as each one handles
// all the batches.
BENCHMARK(BM_GNRE_LotesDoIni)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GNRE_Validacao(benchmark::State& state) {
  TCenario& c = Cenario();
  // Same messages as the xmllint run, built before the clock starts, so only the validation is
  // measured.
  const auto& lotes = c.Lotes();
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    for (const auto& lote : lotes)
      if (!c.Validar(lote).empty()) state.SkipWithError("a batch does not validate");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
  }
  state.SetItemsProcessed(state.iterations() * kLotes * kGuias);
}
BENCHMARK(BM_GNRE_Validacao)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GNRE_ValidacaoXmllint(benchmark::State& state) {
  if (std::string(VERO_XMLLINT).empty()) {
    state.SkipWithError("xmllint not found");
    return;
  }
  TCenario& c = Cenario();
  // The helper receives the state and runs the timed passes itself, which is why there is no loop
  // here. Its folder lies under pasta, so the scenario's destructor removes it.
  vero::bench::MedirXmllint(state, VERO_XMLLINT, kSchemaLote, c.pasta / "lotes", "l", c.Lotes(),
                            "xmllint refused the batches");
  state.SetItemsProcessed(state.iterations() * kLotes * kGuias);
}
BENCHMARK(BM_GNRE_ValidacaoXmllint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
