// 1,000 RS256 JWTs of the same claims signed by our builder, beside jose
// signing them under node in the same run (jwt_rs256.mjs, its loop timed
// inside node so that node's start and the key's import are left out).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/boleto_ws/ReferenciaNode.h"
#include "boleto/webservices/VozuJWTAuth.h"

namespace vero_bench_jwt {

constexpr int kTokens = 1000;
const char* const kClaims = R"({"iss":"cliente-1","sub":"vero","aud":"https://banco.exemplo/oauth/token","exp":1999999999})";

// A 2048-bit key made by openssl once for the run.
const std::string& ArquivoChave() {
  static const std::string arquivo = [] {
    const std::filesystem::path pasta = std::filesystem::temp_directory_path() / "vero-bench-jwt";
    std::filesystem::create_directories(pasta);
    const std::string caminho = (pasta / "chave.pem").string();
    const std::string cmd =
        "openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out '" + caminho + "' 2>/dev/null";
    return std::system(cmd.c_str()) == 0 ? caminho : std::string();
  }();
  return arquivo;
}

void BM_JWTRS256(benchmark::State& state) {
  if (ArquivoChave().empty()) {
    state.SkipWithError("openssl made no key");
    return;
  }
  std::ifstream f(ArquivoChave());
  std::stringstream pem;
  pem << f.rdbuf();
  const vero::boleto::ws::TVozuJWTAuth jwt(pem.str());
  for (auto _ : state) {
    std::string token;
    for (int i = 0; i < kTokens; ++i) token = jwt.GenerateJWT(kClaims);
    if (token.size() - token.rfind('.') - 1 != 342) state.SkipWithError("not a 2048-bit RS256 signature");
    benchmark::DoNotOptimize(token);
  }
  state.SetItemsProcessed(state.iterations() * kTokens);
}
BENCHMARK(BM_JWTRS256)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_JWTJose(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (!vero::bench::boleto_ws::PacoteNodeInstalado(state, "jose")) return;
  if (ArquivoChave().empty()) {
    state.SkipWithError("openssl made no key");
    return;
  }
  const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/jwt_rs256.mjs' " + std::to_string(kTokens) + " '" +
                          ArquivoChave() + "' '" + kClaims + "'";
  if (!vero::bench::boleto_ws::MedirReferenciaNode(state, cmd, "jose's token did not verify")) return;
  state.SetItemsProcessed(state.iterations() * kTokens);
}
BENCHMARK(BM_JWTJose)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace vero_bench_jwt
