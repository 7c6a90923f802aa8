#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An IPM city on its ABRASF 2.04 generation over TCP: each message's root
// content in the system's "net" element, judged in its root by the
// stand-in's ipm204 row (ABRASF 2.04 schema, xmlsec1); the unit emission,
// the query by RPS and the cancellation.
class NFSeIPM204 : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SC\r\nProvedor=IPM\r\nVersao=2.04\r\nProRecepcionar=" +
                   URLSemCertificado("wsdl/ipm204") + "\r\nHomRecepcionar=" + URLSemCertificado("wsdl/ipm204") +
                   "\r\n");
    // IPM's own nfse_rt.xsd is not here: the ABRASF 2.04 schema stands in
    // for it under its name, given the messages' namespace it declares
    // none of.
    CopiarEsquema("ABRASF", "IPM/2.04", "xmldsig-core-schema20020212.xsd", "xmldsig-core-schema20020212.xsd");
    const std::string abrasf = "http://www.abrasf.org.br/nfse.xsd";
    std::string xsd = LerArquivo(std::string(VERO_TESTDATA_DIR) +
                                 "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/nfse_v2_04.xsd");
    const std::string abre = "<xsd:schema ";
    ASSERT_NE(xsd.find(abre), std::string::npos);
    xsd.insert(xsd.find(abre) + abre.size(), "targetNamespace=\"" + abrasf + "\" xmlns=\"" + abrasf + "\" ");
    GravarArquivo(Home() + "esquemas/NFSe/IPM/2.04/nfse_rt.xsd", xsd);
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("SC")); }
};

TEST_F(NFSeIPM204, EmitsQueriesAndCancelsInTheNetWrappers) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(17) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(17,A,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u) << Operacoes();
  const char* operacoes[] = {"GerarNfseEnvio", "ConsultarNfseRpsEnvio", "CancelarNfseEnvio"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], std::string(operacoes[i]));
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://ws.ipm.com.br/nfse/2.04#") + operacoes[i]);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("<net:" + std::string(operacoes[i]) + ">"), std::string::npos) << corpo.substr(0, 400);
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
}

// A SOAP fault, a proxy's page and an empty answer: each command's record
// carries the error, the monitor serves on.
TEST_F(NFSeIPM204, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  for (const char* modo : {"fault", "html", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfseEnvio", "ConsultarNfseRpsEnvio", "CancelarNfseEnvio"}, modo);
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Rps(17) + ",1,3)", "NFSE.ConsultarNFSeporRPS(17,A,1)",
                                    "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando), "[Erro1]\r\nCodigo=X");
    }
    // It serves on; the failed send's RPS stays in the list (no query
    // after the failed cancellation clears it).
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 1\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
