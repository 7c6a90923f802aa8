// The bound on an answer's size against the local scripted server: a server
// that sends without end or far too much is cut off at the bound, quickly,
// with a short excerpt and nothing of the answer kept.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>

#include "HttpTestSupport.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/http/VozuSocket.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::foundation {
namespace {

using nlohmann::json;
using testing::THttpTestServer;

// Resident memory of this process, in KiB.
long ResidenteKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind("VmRSS:", 0) == 0) return std::stol(linha.substr(6));
  return -1;
}

json Repetido(const std::string& APedaco, long long ATamanho) {
  json rota{{"status", 200}, {"reason", "OK"}, {"headers", {"Content-Type: text/xml"}}, {"body", APedaco}};
  if (ATamanho > 0)
    rota["size"] = ATamanho;
  else
    rota["endless"] = true;
  return rota;
}

// The refusal's text, or "" when the exchange ended otherwise.
std::string Recusa(const std::function<void()>& APedido) {
  try {
    APedido();
  } catch (const ERespostaGrandeDemais& e) {
    return e.Message();
  }
  return {};
}

class RespostaLimite : public ::testing::Test {
 protected:
  THttpTestServer& server = THttpTestServer::Instance();
  void SetUp() override { server.SetRoutes(json::object()); }
  void TearDown() override { DefinirLimiteResposta(0); }
};

TEST_F(RespostaLimite, EndlessOrHugeAnswersAreCutOffAtTheBoundQuicklyWithAnExcerpt) {
  constexpr size_t kLimite = size_t{1} << 20;
  const std::string pedaco = "<retorno>lixo</retorno>";
  struct Caso {
    const char* nome;
    long long tamanho;  // 0: without end
    bool tls;
  } casos[] = {
      {"sem fim", 0, false},
      {"100 MB", 100LL << 20, false},
      {"sem fim, TLS", 0, true},
      {"100 MB, TLS", 100LL << 20, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    server.SetRoutes({{"/grande", Repetido(pedaco, c.tamanho)}});
    THTTPSend http;
    http.Sock().SSL().SetCertCAFile(server.File("ca.crt"));
    http.SetLimiteResposta(kLimite);
    http.SetTimeout(60000);
    const long antes = ResidenteKiB();
    const auto inicio = std::chrono::steady_clock::now();
    const std::string erro = Recusa([&] {
      http.HTTPMethod("GET", c.tls ? server.TLSURL("/grande") : server.PlainURL("/grande"));
    });
    const auto gasto = std::chrono::steady_clock::now() - inicio;
    const long depois = ResidenteKiB();
    const std::string comeco =
        "Resposta do servidor excede o tamanho máximo de 1048576 bytes (TamanhoMaximoResposta): " + pedaco;
    EXPECT_EQ(erro.rfind(comeco, 0), 0u) << erro.substr(0, 300);
    // A short excerpt, not the answer.
    EXPECT_LT(erro.size(), 600u);
    EXPECT_NE(erro.find(" bytes omitidos)"), std::string::npos) << erro;
    EXPECT_LT(gasto, std::chrono::seconds(20));
    EXPECT_LT(depois - antes, 64L * 1024) << antes << " KiB -> " << depois << " KiB";
    // Nothing of it is left to be read.
    EXPECT_TRUE(http.OutputStream().str().empty());

    // The same client goes on with the next request.
    server.SetRoutes({{"/pequena", json{{"status", 200}, {"reason", "OK"}, {"body", "pequena"}}}});
    ASSERT_TRUE(http.HTTPMethod("GET", c.tls ? server.TLSURL("/pequena") : server.PlainURL("/pequena")));
    EXPECT_EQ(http.OutputStream().str(), "pequena");
  }
}

TEST_F(RespostaLimite, AnAnswerOfExactlyTheBoundIsTakenWholeAndOneByteMoreIsNot) {
  constexpr size_t kLimite = 300000;
  struct Caso {
    long long tamanho;
    bool aceita;
  } casos[] = {{kLimite - 1, true}, {kLimite, true}, {kLimite + 1, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tamanho);
    server.SetRoutes({{"/n", Repetido("0123456789", c.tamanho)}});
    THTTPSend http;
    http.SetLimiteResposta(kLimite);
    const std::string erro = Recusa([&] { EXPECT_TRUE(http.HTTPMethod("GET", server.PlainURL("/n"))); });
    EXPECT_EQ(erro.empty(), c.aceita) << erro.substr(0, 200);
    EXPECT_EQ(http.OutputStream().str().size(), c.aceita ? static_cast<size_t>(c.tamanho) : 0u);
  }
}

TEST_F(RespostaLimite, ClientsWithoutABoundOfTheirOwnKeepToTheProcessWideOne) {
  server.SetRoutes({{"/n", Repetido("abc", 5000)}});
  EXPECT_EQ(LimiteResposta(), kLimiteRespostaPadrao);
  EXPECT_EQ(kLimiteRespostaPadrao, size_t{32} << 20);

  DefinirLimiteResposta(4000);
  THTTPSend cliente;
  EXPECT_NE(Recusa([&] { cliente.HTTPMethod("GET", server.PlainURL("/n")); }).find("4000 bytes"), std::string::npos);
  // A bound of the client's own wins.
  cliente.SetLimiteResposta(6000);
  EXPECT_EQ(Recusa([&] { EXPECT_TRUE(cliente.HTTPMethod("GET", server.PlainURL("/n"))); }), "");

  // The component over the client refuses the same way.
  TVozuHTTP componente;
  EXPECT_NE(Recusa([&] { componente.HTTPGet(server.PlainURL("/n")); }).find("4000 bytes"), std::string::npos);
  EXPECT_TRUE(componente.RespHTTP().empty());

  DefinirLimiteResposta(0);
  EXPECT_EQ(LimiteResposta(), kLimiteRespostaPadrao);
}

// A small packed answer that unpacks past the bound is refused too, never
// unpacked whole; one that unpacks within it is read.
TEST_F(RespostaLimite, APackedAnswerIsBoundByWhatItUnpacksTo) {
  auto rota = [](size_t ATamanho) {
    return json{{"status", 200},
                {"reason", "OK"},
                {"headers", {"Content-Type: application/json", "Content-Encoding: gzip"}},
                {"body", std::string(ATamanho, '0')},
                {"gzip", true}};
  };
  server.SetRoutes({{"/bomba", rota(5u << 20)}, {"/cabe", rota(1000)}});
  DefinirLimiteResposta(1u << 20);
  TVozuHTTP http;
  http.SetContentsEncodingCompress({THttpContentEncodingCompress::ecGzip});
  EXPECT_EQ(Recusa([&] { http.HTTPGet(server.PlainURL("/bomba")); }),
            "Resposta do servidor excede o tamanho máximo de 1048576 bytes (TamanhoMaximoResposta) ao ser descompactada");
  EXPECT_TRUE(http.RespHTTP().empty());
  EXPECT_EQ(Recusa([&] { http.HTTPGet(server.PlainURL("/cabe")); }), "");
  EXPECT_EQ(http.RespHTTP(), std::string(1000, '0'));
}

TEST(TrechoResposta, ShortAnswersWholeLongOnesCutWithWhatWasLeftOut) {
  const std::string longo(1000, 'a');
  // "ç" is two bytes: a cut at 3 would fall inside its sequence.
  const std::string acento = "ab\xC3\xA7" + std::string(10, 'd');
  struct Caso {
    std::string texto;
    size_t maximo;
    std::string esperado;
  } casos[] = {
      {"", 10, ""},
      {"curta", 10, "curta"},
      {"exatamente", 10, "exatamente"},
      {longo, 400, std::string(400, 'a') + "... (600 bytes omitidos)"},
      {acento, 3, "ab... (12 bytes omitidos)"},
      {acento, 4, "ab\xC3\xA7... (10 bytes omitidos)"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TrechoResposta(c.texto, c.maximo), c.esperado) << c.texto;
  EXPECT_EQ(TrechoResposta(longo).size(), kTamanhoTrechoResposta + std::string("... (600 bytes omitidos)").size());
}

}  // namespace
}  // namespace vero::foundation
