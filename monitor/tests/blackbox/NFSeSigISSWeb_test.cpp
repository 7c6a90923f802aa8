#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {

namespace {

// A SigISSWeb city over TCP: the login answers the token, which the
// emission, the RPS query and the cancellation carry (the stand-in's REST
// row refuses a call without it); the query and the cancellation are GET
// paths of their values.
class NFSeSigISSWeb : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=SigISSWeb\r\nVersao=1.00\r\nProRecepcionar=" +
                   URLSemCertificado("rest/sigissweb/") + "\r\nHomRecepcionar=" + URLSemCertificado("rest/sigissweb/") +
                   "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    cidade.nfse = "Usuario=123.456.789-09\r\nSenha=Se\"n&<ha\r\nConsultarAposCancelar=0\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  static std::string Cancelamento() {
    return "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=4412\r\nSerieNFSe=U\r\n"
           "MotCancelamento=Valor errado/dobrado\")";
  }
};

TEST_F(NFSeSigISSWeb, TheLoginsTokenIsCarriedByTheLaterCommands) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string token = Pedir(*c, "NFSE.GerarTokenNFSe");
  ASSERT_TRUE(token.starts_with("OK: ")) << token;
  EXPECT_NE(token.find("Token=Bearer eyJ.sig-77&q\r\n"), std::string::npos) << token;
  EXPECT_EQ(token.find("[Erro1]"), std::string::npos) << token;

  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(17) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=4412\r\n"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(17,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=4412"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, Cancelamento());
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos("nfse_rest");
  ASSERT_EQ(pedidos.size(), 4u) << Operacoes("nfse_rest");
  const char* operacoes[] = {"Login", "Emitir", "ConsultarRps", "Cancelar"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
  }
  EXPECT_TRUE(pedidos[0]["cabecalhos"]["Authorization"].is_null());
  EXPECT_EQ(nlohmann::json::parse(pedidos[0]["corpo"].get<std::string>()),
            (nlohmann::json{{"login", "12345678909"}, {"senha", "Se\"n&<ha"}}));
  EXPECT_EQ(pedidos[3]["cabecalhos"]["Authorization"], "Bearer eyJ.sig-77&q");
}

// Without a login first the service refuses the call; a page, a text or
// nothing instead of the answer: each command's record carries the error
// and the monitor serves on.
TEST_F(NFSeSigISSWeb, RefusedAndBadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ConferirErro(Pedir(*c, "NFSE.ConsultarNFSeporRPS(17,A1,1)"), "[Erro1]\r\nCodigo=");
  ASSERT_NE(Pedir(*c, "NFSE.GerarTokenNFSe").find("Token=Bearer"), std::string::npos);
  int rps = 200;
  for (const char* modo : {"html", "texto", "vazio", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"Emitir", "ConsultarRps", "Cancelar"}, modo, "nfse_rest");
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(17,A1,1)",
                                    Cancelamento()};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=");
      EXPECT_EQ(r.find("NumeroNota=4412"), std::string::npos) << r.substr(0, 800);
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  Sanar("nfse_rest");
  EXPECT_NE(Pedir(*c, "NFSE.ConsultarNFSeporRPS(17,A1,1)").find("NumeroNota=4412"), std::string::npos);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
