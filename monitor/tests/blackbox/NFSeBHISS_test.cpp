#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A BHISS city over TCP: header and message in CDATA sections, the unit
// emission of the system's own small batch, the query by RPS and the
// cancellation, each judged by the stand-in's BHISS row (schema, xmlsec1).
class NFSeBHISS : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[BHISS]\r\nProNameSpace=urn:vero:bhiss\r\nHomNameSpace=urn:vero:bhiss\r\n"
                   "[3000001]\r\nNome=Cidade Teste\r\nUF=MG\r\nProvedor=BHISS\r\nVersao=1.00\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/bhiss") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/bhiss/hom") + "\r\n");
    CopiarEsquemas("BHISS", "BHISS/1.00");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("MG")); }
};

TEST_F(NFSeBHISS, EmitsQueriesAndCancelsThroughTheSystemsOperations) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 3: the unit emission.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=5001\r\nNumeroRPS=101\r\n"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=5001"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=5001\r\nCodCancelamento=2\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;
  EXPECT_NE(cancela.find("\r\nSucesso=true\r\n"), std::string::npos) << cancela.substr(cancela.find("[RetCancelamento]"));

  const auto pedidos = Pedidos();
  // The component queries the cancelled note after the cancellation.
  ASSERT_EQ(pedidos.size(), 4u) << Operacoes();
  const char* operacoes[] = {"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfsePorFaixa"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("<nfseDadosMsg><![CDATA[<"), std::string::npos) << corpo.substr(0, 600);
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
  // The unit emission and the cancellation are signed, and verified.
  EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], true) << pedidos[0]["partes"][1]["erro_assinatura"];
  EXPECT_EQ(pedidos[2]["partes"][1]["assinado"], true) << pedidos[2]["partes"][1]["erro_assinatura"];
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeBHISS, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfsePorFaixa"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=5001\r\nCodCancelamento=2\")"};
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
