#include <filesystem>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Coplan city over TCP: header and message as CDATA inside the request
// element of a "Tributario" operation, the answer as CDATA in "outputXML";
// the unit emission, the query by RPS and the cancellation, each judged by
// the stand-in's coplan row (ABRASF 2.01 schema, xmlsec1).
class NFSeCoplan : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=MT\r\nProvedor=Coplan\r\nVersao=2.01\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/coplan") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/coplan/hom") +
                   "\r\n");
    // The system's "nfse.xsd" is the ABRASF 2.01 schema.
    const std::string de = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";
    const std::string para = Home() + "esquemas/NFSe/Coplan/2.01/";
    std::filesystem::create_directories(para);
    std::filesystem::copy_file(de + "nfse_v2_01.xsd", para + "nfse.xsd");
    std::filesystem::copy_file(de + "xmldsig-core-schema20020212.xsd", para + "xmldsig-core-schema20020212.xsd");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("MT")); }
};

TEST_F(NFSeCoplan, EmitsQueriesAndCancelsThroughTheTributarioOperations) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345\r\n"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u) << Operacoes();
  const char* operacoes[] = {"GERARNFSE", "CONSULTARNFSEPORRPS", "CANCELARNFSE"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    const std::string corpo = pedidos[i]["corpo"];
    // The monitor's web services are in homologation: so is the argument
    // elements' namespace.
    EXPECT_NE(corpo.find("xmlns:trib1=\"TributarioGx16New\""), std::string::npos) << corpo.substr(0, 600);
    EXPECT_NE(corpo.find("<trib1:nfseDadosMsg><![CDATA[<"), std::string::npos) << corpo.substr(0, 600);
    ASSERT_EQ(pedidos[i]["partes"].size(), 2u);
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
  EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], true) << pedidos[0]["partes"][1]["erro_assinatura"];
  EXPECT_EQ(pedidos[2]["partes"][1]["assinado"], true) << pedidos[2]["partes"][1]["erro_assinatura"];
}

// An empty answer, a SOAP fault and a proxy's page: each command's record
// carries the error, the monitor serves on.
TEST_F(NFSeCoplan, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"vazio", "fault", "html"}) {
    SCOPED_TRACE(modo);
    Falhar({"GERARNFSE", "CONSULTARNFSEPORRPS", "CANCELARNFSE", "CONSULTARNFSEFAIXA"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
