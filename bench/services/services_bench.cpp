// Mail: 1,000 messages with a 100 kB attachment to a local aiosmtpd server,
// through the mail component and through nodemailer. CEP: 10,000 look-ups
// against the HTTP stand-in, through the postal-code component and through
// a plain libcurl GET with JSON parsing of the same answers.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "services/cep/ZaduZEV.h"
#include "services/mail/VozuMail.h"
#include "services/tests/comum/ServidorHttp.h"
#include "services/tests/mail/ServidorSmtp.h"

namespace {

using namespace vero::services;
using namespace vero::services::teste;

constexpr int kMensagens = 1000;
constexpr int kConsultas = 10000;

struct AmbienteMail {
  Pasta pasta;
  std::unique_ptr<ServidorSmtp> smtp;
  std::string anexo;
  AmbienteMail() {
    smtp = std::make_unique<ServidorSmtp>(pasta.Caminho(), std::vector<std::string>{"--descartar"});
    anexo = (pasta.Caminho() / "nota.pdf").string();
    std::string bytes(100 * 1024, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131) & 0xFF);
    std::ofstream(anexo, std::ios::binary) << bytes;
  }
};

AmbienteMail& Mail() {
  static AmbienteMail a;
  return a;
}

void BM_VozuMail_1000Mensagens(benchmark::State& state) {
  auto& a = Mail();
  for (auto _ : state) {
    TVozuMail m;
    m.Host = "127.0.0.1";
    m.Port = a.smtp->PortaTexto();
    m.From = "loja@vero.test";
    m.FromName = "Loja";
    for (int i = 0; i < kMensagens; ++i) {
      m.AddTo("cliente@vero.test");
      m.Subject = "Nota fiscal " + std::to_string(i);
      m.AltBody.Add("Segue a nota.");
      m.AddAttachment(a.anexo, "", adAttachment);
      m.Send(false);
    }
  }
  state.SetItemsProcessed(state.iterations() * kMensagens);
}
BENCHMARK(BM_VozuMail_1000Mensagens)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_Nodemailer_1000Mensagens(benchmark::State& state) {
  auto& a = Mail();
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (!fs::exists(dir + "/node_modules/nodemailer")) {
    state.SkipWithError("nodemailer not installed: run npm install in bench/services");
    return;
  }
  for (auto _ : state) {
    const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/enviar_nodemailer.js' " + a.smtp->PortaTexto() +
                            " " + std::to_string(kMensagens) + " '" + a.anexo + "'";
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("nodemailer failed");
  }
  state.SetItemsProcessed(state.iterations() * kMensagens);
}
BENCHMARK(BM_Nodemailer_1000Mensagens)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

struct AmbienteCEP {
  Pasta pasta;
  std::unique_ptr<ServidorHttp> http;
  AmbienteCEP() {
    http = std::make_unique<ServidorHttp>(pasta.Caminho());
    http->Responder({{"GET", "/ws/01310100/json", 200,
                      R"({"cep":"01310-100","logradouro":"Avenida Paulista","complemento":"","bairro":"Bela Vista",)"
                      R"("localidade":"São Paulo","uf":"SP","ibge":"3550308"})",
                      "application/json; charset=utf-8"}});
    RedirecionarHostsCEP(http->Base());
  }
};

AmbienteCEP& CEP() {
  static AmbienteCEP a;
  return a;
}

void BM_ZaduZEV_10000Consultas(benchmark::State& state) {
  auto& a = CEP();
  (void)a;
  for (auto _ : state) {
    TZaduZEV cep;
    cep.SetWebService(TZaduZEVWebService::wsViaCep);
    for (int i = 0; i < kConsultas; ++i)
      if (cep.BuscarPorCEP("01310-100") != 1) state.SkipWithError("look-up failed");
  }
  state.SetItemsProcessed(state.iterations() * kConsultas);
}
BENCHMARK(BM_ZaduZEV_10000Consultas)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

size_t Juntar(char* p, size_t t, size_t n, void* u) {
  static_cast<std::string*>(u)->append(p, t * n);
  return t * n;
}

void BM_CurlJson_10000Consultas(benchmark::State& state) {
  auto& a = CEP();
  const std::string url = a.http->Base() + "/ws/01310100/json";
  for (auto _ : state) {
    CURL* c = curl_easy_init();
    std::string corpo;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Juntar);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &corpo);
    for (int i = 0; i < kConsultas; ++i) {
      corpo.clear();
      if (curl_easy_perform(c) != CURLE_OK) state.SkipWithError("GET failed");
      const auto j = nlohmann::json::parse(corpo);
      benchmark::DoNotOptimize(j["logradouro"].get<std::string>());
    }
    curl_easy_cleanup(c);
  }
  state.SetItemsProcessed(state.iterations() * kConsultas);
}
BENCHMARK(BM_CurlJson_10000Consultas)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
