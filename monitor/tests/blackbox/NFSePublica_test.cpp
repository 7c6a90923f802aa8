#include <filesystem>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Publica city over TCP: an rpc service whose every message goes as a
// CDATA section in "XML", without the client certificate; the unit
// emission of one signed RPS and the query by RPS, judged by the
// stand-in's row for Itajai's description (its schema, xmlsec1).
class NFSePublica : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string rota = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/wsdl/publica";
    GravarServicos("[Publica]\r\nVersao=1.00\r\n[3000001]\r\nNome=Cidade Teste\r\nUF=SC\r\nProvedor=Publica\r\n"
                   "ProRecepcionar=" + rota + "\r\nHomRecepcionar=" + rota + "/hom\r\n");
    // Its schema, under the name the provider reads, and the signature
    // schema it imports.
    const std::string de = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/";
    const std::string para = Home() + "esquemas/NFSe/Publica/1.00/";
    std::filesystem::create_directories(para);
    std::filesystem::copy_file(de + "PUBLICA/schema_nfse_v03.xsd", para + "nfse.xsd");
    std::filesystem::copy_file(de + "ABRASF/xmldsig-core-schema20020212.xsd", para + "xmldsig-core-schema20020212.xsd");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("SC")); }
};

TEST_F(NFSePublica, UnitEmissionAndQueryByRpsThroughItsOperations) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=201"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(10,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=201"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 2u) << Operacoes();
  const char* operacoes[] = {"GerarNfse", "ConsultarNfsePorRps"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(std::string("<ns2:") + operacoes[i] + "><XML><![CDATA[<"), std::string::npos)
        << corpo.substr(0, 600);
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
    EXPECT_EQ(pedidos[i]["partes"][0]["assinado"], true) << pedidos[i]["partes"][0]["erro_assinatura"];
  }
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSePublica, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 20;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfsePorRps"}, modo);
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)",
                                    "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X999\r\n");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  // Each command reached the service and got the bad answer.
  EXPECT_EQ(Pedidos().size(), 6u) << Operacoes();
}

}  // namespace
}  // namespace vero::monitor::caixapreta
