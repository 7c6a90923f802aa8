#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A WebISS 2.02 city over TCP: the unit emission in CDATA, the query by
// RPS and the cancellation escaped, in the standard ABRASF 2 wrapper of
// Campina Grande's description, each judged by the stand-in's webiss202
// row (ABRASF 2.02 schema, xmlsec1).
class NFSeWebISS : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=PB\r\nProvedor=WebISS\r\nVersao=2.02\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/webiss202") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/webiss202") +
                   "\r\n");
    CopiarEsquema("ABRASF", "WebISS/2.02", "nfse_v2_02.xsd", "nfse.xsd");
    CopiarEsquema("ABRASF", "WebISS/2.02", "xmldsig-core-schema20020212.xsd", "xmldsig-core-schema20020212.xsd");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("PB")); }
};

TEST_F(NFSeWebISS, EmitsQueriesAndCancelsThroughTheStandardWrapper) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(701) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u) << Operacoes();
  const struct {
    const char* operacao;
    const char* dados;
  } esperados[] = {{"GerarNfse", "<nfseDadosMsg><![CDATA[<"},
                   {"ConsultarNfsePorRps", "<nfseDadosMsg>&lt;"},
                   {"CancelarNfse", "<nfseDadosMsg>&lt;"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["operacao"], esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://nfse.abrasf.org.br/") + esperados[i].operacao);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(esperados[i].dados), std::string::npos) << corpo.substr(0, 600);
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_NE(parte["valido"], false) << parte["erro_xsd"];
  }
  EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], true) << pedidos[0]["partes"][1]["erro_assinatura"];
  EXPECT_EQ(pedidos[2]["partes"][1]["assinado"], true) << pedidos[2]["partes"][1]["erro_assinatura"];
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeWebISS, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 800;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfsePorFaixa"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando), "[Erro1]\r\nCodigo=X999\r\n");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
