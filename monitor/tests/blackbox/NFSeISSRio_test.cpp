#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// Rio de Janeiro over TCP: the escaped message in "inputXML" of the city's
// published service description, the batch, the query by RPS and the
// signed cancellation, each judged by the stand-in's row for the city (its
// ABRASF 1.00 schema, xmlsec1).
class NFSeISSRio : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=RJ\r\nProvedor=ISSRio\r\nVersao=1.00\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/rio") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/rio/hom") + "\r\n");
    // The city's ABRASF 1.00 schema as the provider's "nfse.xsd".
    CopiarEsquema("CARIOCA", "ISSRio/1.00", "tipos_nfse_v01.xsd", "nfse.xsd");
    CopiarEsquemas("CARIOCA", "ISSRio/1.00", {"xmldsig-core-schema_v01.xsd"});
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("RJ")); }
};

TEST_F(NFSeISSRio, EmitsQueriesAndCancelsThroughTheCitysOperations) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 1: a batch.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",51,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Protocolo=RJ202612290001\r\n"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=8001"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=8001\r\nCodCancelamento=2\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;
  EXPECT_NE(cancela.find("\r\nSucesso=true\r\n"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u);
  bool recepcionou = false, consultou = false, cancelou = false;
  for (const auto& p : pedidos) {
    const std::string op = p["operacao"];
    SCOPED_TRACE(op);
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("Request xmlns=\"http://notacarioca.rio.gov.br/\"><inputXML>&lt;"), std::string::npos)
        << corpo.substr(0, 600);
    for (const auto& parte : p["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
    recepcionou |= op == "RecepcionarLoteRps";
    consultou |= op == "ConsultarNfsePorRps";
    if (op == "CancelarNfse") {
      cancelou = true;
      EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
    }
  }
  EXPECT_TRUE(recepcionou && consultou && cancelou);
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeISSRio, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps", "ConsultarSituacaoLoteRps", "ConsultarLoteRps", "ConsultarNfsePorRps", "ConsultarNfse",
            "CancelarNfse"},
           modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",51,1)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=8001\r\nCodCancelamento=2\")"};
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
