#include <filesystem>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Fisco city over TCP: SOAP 1.2, the message alone as CDATA in "xml" of
// the production service, without the ABRASF declaration; each request
// judged by the stand-in's "fisco_pro" row (its description, the ABRASF
// 2.02 schema once the declaration is back).
class NFSeFisco : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=Fisco\r\nVersao=2.03\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/fisco_pro") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/fisco") +
                   "\r\n");
    // Its "nfse.xsd" is the ABRASF 2.02 schema.
    const std::string xsd = Home() + "esquemas/NFSe/Fisco/2.03/";
    std::filesystem::create_directories(xsd);
    const std::string abrasf = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";
    std::filesystem::copy_file(abrasf + "nfse_v2_02.xsd", xsd + "nfse.xsd");
    std::filesystem::copy_file(abrasf + "xmldsig-core-schema20020212.xsd", xsd + "xmldsig-core-schema20020212.xsd");
  }
};

TEST_F(NFSeFisco, EmitsQueriesAndCancelsOverSoap12) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 2: the synchronous batch, the system's default.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",12,2)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345\r\n"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u) << Operacoes();
  const char* operacoes[] = {"recepcionarLoteRpsSincrono", "consultarNfsePorRps", "cancelarNfse"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["versao"], "1.2");
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("<nfse:xml><![CDATA[<"), std::string::npos) << corpo.substr(0, 600);
    EXPECT_EQ(corpo.find("xmlns=\"http://www.abrasf.org.br/nfse.xsd\""), std::string::npos) << corpo.substr(0, 600);
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
}

// An HTML page, a plain-text error and a SOAP 1.2 fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeFisco, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"recepcionarLoteRpsSincrono", "consultarNfsePorRps", "cancelarNfse", "consultarNfsePorFaixa"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,2)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")"};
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
