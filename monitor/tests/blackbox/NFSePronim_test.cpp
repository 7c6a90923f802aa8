#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Pronim 1.00 city over TCP, without the client certificate: the batch
// escaped in "xmlEnvio" with the fixed header in the SOAP header, its
// query by RPS and the cancellation, each judged by the stand-in's pronim
// row (the system's schema over the message given back its namespace,
// xmlsec1 over the batch).
class NFSePronim : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string url = URLSemCertificado("wsdl/pronim");
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=MG\r\nProvedor=Pronim\r\nVersao=1.00\r\nProRecepcionar=" +
                   url + "\r\nHomRecepcionar=" + url + "\r\n");
    CopiarEsquemas("PRONIN", "Pronim/1.00");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("MG")); }
};

TEST_F(NFSePronim, SendsTheBatchQueriesAndCancelsThroughTheSystemsOperations) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 1: the asynchronous batch.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Protocolo=100202612290001"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(10,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=201"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=201\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_EQ(pedidos[0]["operacao"], "RecepcionarLoteRps");
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p["operacao"].get<std::string>());
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("<soapenv:Header><tem:cabecalho versao=\"1.00\"><tem:versaoDados>1.00</tem:versaoDados>"
                         "</tem:cabecalho></soapenv:Header>"),
              std::string::npos)
        << corpo.substr(0, 600);
    for (const auto& parte : p["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
  EXPECT_EQ(pedidos[0]["partes"][0]["assinado"], true) << pedidos[0]["partes"][0]["erro_assinatura"];
  EXPECT_NE(Pedido("ConsultarNfsePorRps")["operacao"], nullptr) << Operacoes();
  EXPECT_NE(Pedido("CancelarNfse")["operacao"], nullptr) << Operacoes();
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSePronim, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 20;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfse", "ConsultarLoteRps"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,1)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=201\r\nCodCancelamento=1\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando), "[Erro1]\r\nCodigo=X999\r\n");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
