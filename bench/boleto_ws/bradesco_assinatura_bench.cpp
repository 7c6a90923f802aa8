// 1,000 Bradesco signed requests (signature mode: body, the eight-line text
// and its RS256 signature, all built by the client) beside jose signing the
// very texts our client signed, under node in the same run
// (bradesco_assinatura.mjs, its loop timed inside node).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/boleto_ws/ReferenciaNode.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/banks/Bradesco.h"

namespace vero_bench_bradesco {

using namespace vero::boleto;
using namespace vero::boleto::ws;

// Times the building and signing of a batch of requests without sending any, then hands the signed
// texts to a node script for comparison. The two benchmarks meet only through the folder of
// Pasta(): the key from ArquivoChave() signs on both sides, and textos.json carries the texts from
// the first to the second. BM_BradescoAssinado must therefore run before BM_BradescoJose, which is
// the order they are registered in. The titles and the client live in one static TAmbiente, built
// outside the timed loop.
constexpr int kPedidos = 1000;

std::filesystem::path Pasta() {
  static const std::filesystem::path pasta = [] {
    const auto p = std::filesystem::temp_directory_path() / "vero-bench-bradesco";
    std::filesystem::create_directories(p);
    return p;
  }();
  return pasta;
}

// A 2048-bit key made by openssl once for the run.
const std::string& ArquivoChave() {
  // The static initialiser runs openssl on the first call alone, so later callers get the same
  // path and both benchmarks sign with one key.
  static const std::string arquivo = [] {
    const std::string caminho = (Pasta() / "chave.pem").string();
    const std::string cmd =
        "openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out '" + caminho + "' 2>/dev/null";
    // An empty path stands for failure, so callers test empty() before using the key.
    return std::system(cmd.c_str()) == 0 ? caminho : std::string();
  }();
  return arquivo;
}

// The component with 1,000 titles and a client holding a valid token, so
// each request is the body and its signature only.
struct TAmbiente {
  // Declared before ws, which is given its address, so that it is destroyed after ws.
  TVidoZizave boleto;
  std::unique_ptr<TBoletoWS> ws;
  TBoletoW_Bradesco* cliente = nullptr;

  TAmbiente() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBradesco);
    TVozuCedente* c = boleto.Cedente();
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1234");
    c->SetConta("5678");
    c->CedenteWS()->ClientID = "brad-cliente";
    TVozuWebService* w = boleto.Configuracoes()->WebService();
    w->Ambiente = TTipoAmbienteWS::tawsProducao;
    w->Operacao = TOperacao::tpInclui;
    w->SetUseCertificateHTTP(false);
    w->ArquivoKEY = ArquivoChave();
    for (int i = 1; i <= kPedidos; ++i) {
      TVozuTitulo* t = boleto.CriarTituloNaLista();
      t->NumeroDocumento = "DOC-" + std::to_string(i);
      t->SetCarteira("09");
      t->SetNossoNumero(std::to_string(i));
      t->DataDocumento = vero::rtl::EncodeDate(2024, 5, 2);
      t->SetVencimento(vero::rtl::EncodeDate(2024, 6, 10));
      // Amounts differ by title: i = 1 gives 100.01 and i = 1000 gives 110.00.
      t->SetValorDocumento(vero::rtl::Currency::FromDouble(100 + i / 100.0));
      t->Sacado()->NomeSacado = "Pagador " + std::to_string(i);
      t->Sacado()->CNPJCPF = "12345678909";
      t->Sacado()->CEP = "06029900";
    }
    ws = std::make_unique<TBoletoWS>(&boleto);
    ws->CriarClasses(TVozuTipoCobranca::cobBradesco);
    cliente = dynamic_cast<TBoletoW_Bradesco*>(ws->ClienteWS());
    cliente->HostProducao = "https://api.banco.exemplo";
    cliente->OAuth()->Token = "tk-bench";
    cliente->OAuth()->Validade = vero::rtl::Now() + 1;
    cliente->TimeStamp = 1717164309;
  }
};

TAmbiente& Ambiente() {
  static TAmbiente ambiente;
  return ambiente;
}

void BM_BradescoAssinado(benchmark::State& state) {
  // Checked before Ambiente(), whose constructor stores the key's path in a static object that is
  // built only once.
  if (ArquivoChave().empty()) {
    state.SkipWithError("openssl made no key");
    return;
  }
  TAmbiente& a = Ambiente();
  nlohmann::json textos = nlohmann::json::array();
  for (auto _ : state) {
    // Emptied on each iteration, so the file written after the loop holds the 1,000 texts of the
    // last one and not 3,000.
    textos.clear();
    for (int i = 0; i < kPedidos; ++i) {
      a.cliente->Titulos = a.boleto.ListadeBoletos()->GetObject(i);
      benchmark::DoNotOptimize(a.cliente->GerarRemessa());
      // TextoAssinado is read straight after GerarRemessa, before the next title's request takes
      // its place.
      textos.push_back(a.cliente->TextoAssinado);
    }
  }
  // A 2048-bit RSA signature is 256 bytes, which unpadded base64url writes as 342 characters (256
  // * 8 / 6, rounded up). Only the last request's header is looked at, outside the timing.
  if (a.cliente->ParametrosHeader.empty() || a.cliente->ParametrosHeader[0].second.size() != 342)
    state.SkipWithError("not a 2048-bit RS256 signature");
  // The texts signed, for the reference.
  std::ofstream(Pasta() / "textos.json") << textos.dump();
  state.SetItemsProcessed(state.iterations() * kPedidos);
}
BENCHMARK(BM_BradescoAssinado)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_BradescoJose(benchmark::State& state) {
  if (!vero::bench::boleto_ws::PacoteNodeInstalado(state, "jose")) return;
  if (!std::filesystem::exists(Pasta() / "textos.json")) {
    state.SkipWithError("BM_BradescoAssinado left no texts");
    return;
  }
  // The script receives the texts' path and then the key's path, each in single quotes for the
  // shell that popen starts.
  const std::string cmd = std::string(VERO_NODE) + " '" + VERO_BENCH_SOURCE_DIR + "/bradesco_assinatura.mjs' '" +
                          (Pasta() / "textos.json").string() + "' '" + ArquivoChave() + "'";
  if (!vero::bench::boleto_ws::MedirReferenciaNode(state, cmd, "jose's signature did not verify")) return;
  state.SetItemsProcessed(state.iterations() * kPedidos);
}
// Manual time makes the benchmark report what MedirReferenciaNode passes to SetIterationTime, not
// the wall time of the whole node process.
BENCHMARK(BM_BradescoJose)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace vero_bench_bradesco
