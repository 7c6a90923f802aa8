#include <string>
#include <vector>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A PublicSoft city end to end over TCP: the token request with the access
// key, then the batch, the queries and the cancellation at their own paths
// of the stand-in's REST route, each with the city code and the token the
// earlier command received.
class NFSePublicSoft : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=PublicSoft\r\nVersao=2.03\r\nProRecepcionar=" +
                   servidor.URLNFSe("rest/publicsoft") + "\r\nHomRecepcionar=" + servidor.URLNFSe("rest/publicsoft") +
                   "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    auto c = NFSeProvedorCaixaPreta::Iniciar();
    if (c) {
      // The city code travels as the password, the key as the access key.
      EXPECT_EQ(Pedir(*c, "NFSE.SetAutenticacaoNFSe(usuario,\"SenhaQ9\"\"&<\",\"AcessoQ8\"\"&<\",,)"), "OK: \x03");
    }
    return c;
  }
  std::vector<nlohmann::json> Pedidos() const { return NFSeProvedorCaixaPreta::Pedidos("nfse_rest"); }
  nlohmann::json Pedido(const std::string& operacao) const { return NFSeProvedorCaixaPreta::Pedido(operacao, "nfse_rest"); }
};

TEST_F(NFSePublicSoft, TokenThenEmissionQueryAndCancellationCarryIt) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.GerarTokenNFSe");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Token=TokenEmitido9\r\n"), std::string::npos) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(901) + ",12,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  auto p = Pedido("RecepcionarLoteRps");
  ASSERT_FALSE(p.is_null()) << r;
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["caminho"], "/nfse/rest/publicsoft/api/enviar-lote-rps-envio");
  const std::string corpo = p["corpo"];
  EXPECT_EQ(corpo.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><EnviarLoteRpsEnvio ", 0), 0u) << corpo;
  EXPECT_NE(corpo.find("<RazaoSocial>Tomadora &amp; Filhos</RazaoSocial>"), std::string::npos) << corpo;

  r = Pedir(*c, "NFSE.ConsultarLote(202612290202,12)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=345\r\n"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("[RetCancelamento]"), std::string::npos) << r;
  const auto canc = Pedido("CancelarNfse");
  ASSERT_FALSE(canc.is_null()) << r;
  EXPECT_EQ(canc["recusa"], "") << canc["recusa"];
  EXPECT_EQ(canc["valido"], true) << canc["erro_xsd"];

  // Every call after the token's carried it; all the city code.
  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 4u);
  EXPECT_EQ(pedidos[0]["cabecalhos"]["token"], "AcessoQ8\"&<");
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(pedidos[i]["caminho"].get<std::string>());
    EXPECT_EQ(pedidos[i]["cabecalhos"]["codigoCidade"], "SenhaQ9\"&<");
    if (i > 0) {
      EXPECT_EQ(pedidos[i]["cabecalhos"]["token"], "TokenEmitido9");
    }
  }
}

// A page, a text or a JSON error instead of the answer: the command's
// error, and the monitor serves on.
TEST_F(NFSePublicSoft, ABadAnswerIsTheCommandsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_NE(Pedir(*c, "NFSE.GerarTokenNFSe").find("Token=TokenEmitido9"), std::string::npos);
  int rps = 910;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps", "ConsultarLoteRps"}, modo, "nfse_rest");
    std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",13,1)");
    EXPECT_TRUE(r.starts_with("ERRO: ") || r.find("Sucesso=0\r\n") != std::string::npos) << r;
    EXPECT_NE(r.find("[Erro1]"), std::string::npos) << r;
    r = Pedir(*c, "NFSE.ConsultarLote(202612290202,13)");
    EXPECT_TRUE(r.starts_with("ERRO: ") || r.find("[Erro1]") != std::string::npos) << r;
    EXPECT_EQ(r.find("NumeroNota=345"), std::string::npos) << r;
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  Sanar("nfse_rest");
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",14,1)");
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
