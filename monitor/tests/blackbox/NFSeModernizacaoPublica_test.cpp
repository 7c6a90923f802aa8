#include <filesystem>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A ModernizacaoPublica city over TCP: header and message escaped in
// "Nfsecabecmsg"/"Nfsedadosmsg" of def elements without action, the unit
// emission, the query by RPS and the cancellation with its reason, judged
// by the stand-in's row on Magé's description (the system's 2.02 schema,
// xmlsec1).
class NFSeModernizacaoPublica : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    // It presents no client certificate.
    const std::string url = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                            "/nfse/wsdl/modernizacaopublica";
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=RJ\r\nProvedor=ModernizacaoPublica\r\nVersao=2.02\r\n"
                   "ProRecepcionar=" + url + "\r\nHomRecepcionar=" + url + "/hom\r\n");
    const std::string para = Home() + "esquemas/NFSe/ModernizacaoPublica/2.02/";
    std::filesystem::create_directories(para);
    const std::string de =
        std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/MODERNIZACAO_PUBLICA/";
    std::filesystem::copy_file(de + "nfse v2 02.xsd", para + "nfse_v202.xsd");
    std::filesystem::copy_file(de + "xmldsig-core-schema20020212.xsd", para + "xmldsig-core-schema20020212.xsd");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("RJ")); }
};

TEST_F(NFSeModernizacaoPublica, EmitsQueriesAndCancelsWithoutAction) {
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

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u) << Operacoes();
  const char* operacoes[] = {"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    // Its description's actions are empty: the header is the quoted
    // empty string.
    EXPECT_EQ(pedidos[i]["soapaction"], "\"\"") << pedidos[i]["soapaction"];
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
  EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], true) << pedidos[0]["partes"][1]["erro_assinatura"];
  EXPECT_EQ(pedidos[2]["partes"][1]["assinado"], true) << pedidos[2]["partes"][1]["erro_assinatura"];
  const std::string canc = pedidos[2]["partes"][1]["xml"];
  EXPECT_NE(canc.find("<MotivoCancelamento>"), std::string::npos) << canc;
  EXPECT_EQ(canc.find("<outro>"), std::string::npos) << canc;
}

TEST_F(NFSeModernizacaoPublica, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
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
