#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Sudoeste 2.02 city over TCP: def elements without action, the unit
// emission, the query by RPS (its answer after the system's marker) and
// the cancellation with its reason, judged by the stand-in's "sudoeste"
// row.
class NFSeSudoeste : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=Sudoeste\r\nVersao=2.02\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/sudoeste") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/sudoeste/hom") +
                   "\r\n");
    CopiarEsquema("MODERNIZACAO_PUBLICA", "Sudoeste/2.02", "nfse v2 02.xsd", "nfse.xsd");
    CopiarEsquemas("MODERNIZACAO_PUBLICA", "Sudoeste/2.02", {"xmldsig-core-schema20020212.xsd"});
  }
};

TEST_F(NFSeSudoeste, EmitsQueriesAndCancelsWithoutAction) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\r\n"
                                        "MotCancelamento=Valor \\\"errado\\\" & <outro>\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const char* operacoes[] = {"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse"};
  for (const char* op : operacoes) {
    SCOPED_TRACE(op);
    const auto p = Pedido(op);
    ASSERT_FALSE(p.is_null()) << Operacoes();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
    for (const auto& parte : p["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
  const std::string canc = Pedido("CancelarNfse")["partes"][1]["xml"];
  EXPECT_NE(canc.find("<MotivoCancelamento>"), std::string::npos) << canc;
  EXPECT_EQ(canc.find("<outro>"), std::string::npos) << canc;
}

TEST_F(NFSeSudoeste, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfsePorFaixa"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\r\nMotCancelamento=Erro\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X999\r\n");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
