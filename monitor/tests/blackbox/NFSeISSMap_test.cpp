#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An ISSMap city over TCP: the stand-in's REST row "issmap" takes the
// enciphered record and the cancellation letter at paths of the city's
// code (its parameter "CodigoCidade") and answers the link query as a GET;
// every answer a code of the system's table.
class NFSeISSMap : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string base = URLSemCertificado("rest/issmap");
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=ISSMap\r\nVersao=1.00\r\n"
                   "Params=CodigoCidade:123\r\nProRecepcionar=" + base + "\r\nHomRecepcionar=" + base + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    cidade.cnpj = "11.222.333/0001-81";
    cidade.nfse = "Senha=senha1\r\nChaveAcesso=Acesso&<7\r\nChaveAutenticacao=segredo-issmap\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  static std::string Cancelamento(const std::string& rps) {
    return "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=57\r\nNumeroRps=" + rps +
           "\r\nCNPJCPFTomador=44555666000199\r\nCodCancelamento=1\r\nMotCancelamento=Erro \"de\" & <digitacao>\")";
  }
};

TEST_F(NFSeISSMap, EmitsCancelsAndQueriesTheLinkOnTheCitysPaths) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(15) + ",1,3)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  // The system's environment 1 is homologation: the test path.
  auto p = Pedido("EnviarTeste", "nfse_rest");
  ASSERT_FALSE(p.is_null()) << Operacoes("nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  const std::string rps = p["corpo"];
  EXPECT_NE(rps.find("<Key>Acesso&amp;&lt;7</Key>"), std::string::npos) << rps;
  EXPECT_EQ(rps.find("segredo"), std::string::npos) << rps;

  r = Pedir(*c, Cancelamento("15"));
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  p = Pedido("Cancela", "nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(std::string(p["corpo"]).rfind("<cartaCancelamento><cpf_cnpj_pre>", 0), 0u) << p["corpo"];

  r = Pedir(*c, "NFSE.ConsultarLinkNFSe(\"[ConsultarLinkNFSe]\r\nNumeroRps=15\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  p = Pedido("QRCode", "nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["caminho"], "/nfse/rest/issmap/QRCode/123/11.222.333%2F0001-81/15");
}

// A code of the table, a plain-text error and an empty answer: each
// command carries the error, and the monitor serves on.
TEST_F(NFSeISSMap, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  for (const char* modo : {"texto", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"EnviarTeste", "Cancela"}, modo, "nfse_rest");
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(15) + ",1,3)"));
    ConferirErro(Pedir(*c, Cancelamento("15")));
  }
  GravarArquivo(servidor.Pasta().string() + "/nfse_rest_falhas.json",
                "{\"Cancela\": {\"modo\": \"resposta\", \"arquivo\": \"Erro206\"}}");
  const std::string r = Pedir(*c, Cancelamento("15"));
  ConferirErro(r, "[Erro1]\r\nCodigo=206\r\n");
  EXPECT_NE(r.find("RPS Inválida (Não encontrou a RPS)"), std::string::npos) << r;
  // Without the RPS number nothing is sent.
  Sanar("nfse_rest");
  ConferirErro(Pedir(*c, Cancelamento("0")), "[Erro1]\r\nCodigo=X102\r\n");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
