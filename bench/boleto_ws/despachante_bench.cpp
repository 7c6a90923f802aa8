// 1,000 titles registered through the dispatcher (Sicoob v2 in production:
// one client-credentials token, then a bearer POST per title, each answer
// read) against the banks' stand-in, beside plain libcurl posting the very
// bodies the dispatcher sent to the same route with the same headers, in the
// same run. The stand-in records and answers both alike.

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/Sicoob.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

namespace vero_bench_despachante {

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using vero::testsupport::TServidorBancos;

// Compares the cost of the dispatcher with that of bare HTTP posts to one local server.
// BM_DespachanteMilTitulos sends all titles, then reads the server's record and keeps the URL,
// headers and bodies in UltimaPostagem(). BM_LibcurlMesmosCorpos replays that record, so it has to
// run second and skips itself when the record is incomplete. Both reset the shared server before
// each iteration with the timer paused, which leaves only the sending in the measured time.
constexpr int kTitulos = 1000;

TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }

// The client_id here has to match the ClientID that TAmbiente configures, since the dispatcher
// asks for its token under that name.
void CenarioToken() {
  Servidor().DefinirCenario({{"clientes", json::array({{{"client_id", "cli-sicoob"}, {"client_secret", ""}}})}});
}

// The component with its 1,000 titles, set up once for the run.
struct TAmbiente {
  // Declared before boleto so that the folder, which holds the log path given to boleto, outlives
  // it.
  vero::testsupport::TToolSandbox pasta;
  TVidoZizave boleto;

  TAmbiente() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoSicoob);
    TVozuCedente* c = boleto.Cedente();
    c->CodigoCedente = "25546454";
    c->Modalidade = "1";
    c->SetAgencia("4327");
    c->SetConta("12345");
    c->ContaDigito = "6";
    c->CedenteWS()->ClientID = "cli-sicoob";
    c->CedenteWS()->Scope = "cobranca_boletos_incluir";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsProducao;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetUseCertificateHTTP(false);
    // The server's own CA file is configured here, and the libcurl side is given the same one, so
    // both check its certificate alike.
    ws->SetArquivoCA(Servidor().ArquivoAC());
    boleto.Configuracoes()->Arquivos()->PathGravarRegistro = pasta.Path("log");
    for (int i = 1; i <= kTitulos; ++i) {
      const std::string n = std::to_string(i);
      // Each pass loads a text with a single [Titulo1] section and a new number, adding one title
      // to the list; the benchmark checks that the count reaches 1,000.
      boleto.LerTextoIni("[Titulo1]\r\nNumeroDocumento=" + n + "\r\nSeuNumero=S" + n + "\r\nNossoNumero=" + n +
                         "\r\nCarteira=1\r\nVencimento=31/05/2024\r\nDataDocumento=02/05/2024\r\n"
                         "ValorDocumento=1.234,56\r\nEspecie=DM\r\nAceite=S\r\nParcela=0\r\n"
                         "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=123.456.789-09\r\n"
                         "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\n"
                         "Sacado.Cidade=Joinville\r\nSacado.UF=SC\r\nSacado.CEP=89200-000\r\n"
                         "Sacado.Email=p@vero.test\r\n");
    }
  }

  // Builds a new dispatcher over the shared titles and points its API and token addresses at the
  // local server. The caller owns the result, which holds a pointer to boleto and so must not
  // outlive this object. Null comes back if the class created for the bank is not the Sicoob one.
  std::unique_ptr<TBoletoWS> Despachante() {
    auto ws = std::make_unique<TBoletoWS>(&boleto);
    ws->CriarClasses(TVozuTipoCobranca::cobBancoSicoob);
    auto* cliente = dynamic_cast<TBoletoW_Sicoob*>(ws->ClienteWS());
    if (cliente == nullptr) return nullptr;
    cliente->HostAPI = Servidor().Base() + "/bancos/api";
    cliente->HostToken = Servidor().Base() + "/bancos/token";
    // The production URL is the one replaced because the component is configured for tawsProducao.
    cliente->OAuth()->WebServiceURL().URLProducao =
        cliente->HostToken + "/auth/realms/cooperado/protocol/openid-connect/token";
    return ws;
  }

  static TAmbiente& Instancia() {
    static TAmbiente ambiente;
    return ambiente;
  }
};

// What the dispatcher's last run posted to the API route.
struct TPostagem {
  // These three are overwritten by each recorded post and end with the last one's values, while
  // corpos gains one entry per post, in the record's order. autorizacao keeps the full header
  // value, "Bearer " included.
  std::string url, autorizacao, tipo;
  std::vector<std::string> corpos;
};
// Shared by the two benchmarks: empty until the dispatcher's run fills it, and only read by the
// libcurl one.
TPostagem& UltimaPostagem() {
  static TPostagem postagem;
  return postagem;
}

void BM_DespachanteMilTitulos(benchmark::State& state) {
  TAmbiente& amb = TAmbiente::Instancia();
  if (amb.boleto.ListadeBoletos()->Count() != kTitulos) {
    state.SkipWithError("titles not loaded");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    // Clearing the record on each iteration leaves the last one's posts alone in it; three
    // iterations would otherwise pile up 3,000 and fail the count below. The scenario is set after
    // the reset, and the dispatcher is new each time.
    Servidor().Reiniciar();
    CenarioToken();
    auto ws = amb.Despachante();
    state.ResumeTiming();
    if (ws == nullptr || !ws->Enviar()) {
      state.SkipWithError("the dispatcher's send failed");
      return;
    }
  }
  // The record of the last run: one token request, then a title a POST.
  TPostagem& p = UltimaPostagem();
  // Drops what an earlier call gathered, so that bodies are not added twice.
  p = {};
  for (const json& pedido : Servidor().Pedidos()) {
    // Passes over the token request, which is not a title.
    if (pedido.value("rota", "") != "api") continue;
    // The defaults make a record that lacks either field count as refused.
    if (!pedido.value("bearer_valido", false) || pedido.value("codigo", 0) != 200) {
      state.SkipWithError("a title was refused");
      return;
    }
    p.url = Servidor().Base() + pedido["caminho"].get<std::string>();
    p.autorizacao = "Bearer " + pedido["bearer"].get<std::string>();
    p.tipo = pedido["tipo"].get<std::string>();
    p.corpos.push_back(pedido["corpo"].get<std::string>());
  }
  if (p.corpos.size() != static_cast<size_t>(kTitulos)) state.SkipWithError("not one POST a title");
  state.SetItemsProcessed(state.iterations() * kTitulos);
}
// Wall time is used because much of the work is waiting for the server, which CPU time would not
// show.
BENCHMARK(BM_DespachanteMilTitulos)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// libcurl's write callback. The unnamed argument is the element size, which libcurl always passes
// as 1, so n is the byte count; returning any other number would make the transfer fail.
size_t Guardar(char* dados, size_t, size_t n, void* destino) {
  static_cast<std::string*>(destino)->append(dados, n);
  return n;
}

// The same bodies, headers and route through one reused libcurl handle.
void BM_LibcurlMesmosCorpos(benchmark::State& state) {
  const TPostagem& p = UltimaPostagem();
  if (p.corpos.size() != static_cast<size_t>(kTitulos)) {
    state.SkipWithError("run the dispatcher's benchmark first");
    return;
  }
  CURL* curl = curl_easy_init();
  curl_slist* cabecalhos = nullptr;
  // curl_slist_append copies each string, so the temporaries of this list may go once the loop
  // ends.
  for (const std::string& linha : {"Authorization: " + p.autorizacao, std::string("client_id: cli-sicoob"),
                                   std::string("Accept: application/json"), "Content-Type: " + p.tipo})
    cabecalhos = curl_slist_append(cabecalhos, linha.c_str());
  const std::string ac = Servidor().ArquivoAC();
  std::string resposta;
  curl_easy_setopt(curl, CURLOPT_URL, p.url.c_str());
  // libcurl keeps the pointer to the list and does not copy it, so the list is freed only after
  // the last transfer.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
  curl_easy_setopt(curl, CURLOPT_CAINFO, ac.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Guardar);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &resposta);
  for (auto _ : state) {
    state.PauseTiming();
    // The reset comes first and the scenario then names the token to accept, as no token is
    // requested in this benchmark. substr(7) cuts the seven characters of "Bearer " and leaves the
    // bare token.
    Servidor().Reiniciar();
    // The bearer was issued in the dispatcher's run and stays valid.
    Servidor().DefinirCenario({{"tokens_aceitos", {p.autorizacao.substr(7)}}});
    state.ResumeTiming();
    for (const std::string& corpo : p.corpos) {
      resposta.clear();
      // Setting the fields also makes the request a POST. The body is not copied, so it must stay
      // alive through curl_easy_perform, which it does as an element of p.corpos.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, corpo.c_str());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(corpo.size()));
      long codigo = 0;
      // The comma expression reads the status only when the transfer succeeded; any status but 200
      // then counts as a failure.
      if (curl_easy_perform(curl) != CURLE_OK ||
          (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &codigo), codigo != 200)) {
        state.SkipWithError("a plain post failed");
        break;
      }
    }
  }
  curl_slist_free_all(cabecalhos);
  curl_easy_cleanup(curl);
  state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_LibcurlMesmosCorpos)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace vero_bench_despachante
