#include <filesystem>
#include <fstream>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An ISSJoinville city over TCP in production: the message itself is the
// SOAP body, in the production service's namespace; each request judged
// by the stand-in's "issjoinville_pro" row (the city's schema without the
// namespace, xmlsec1 over the body as sent).
class NFSeISSJoinville : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SC\r\nProvedor=ISSJoinville\r\nVersao=2.04\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/issjoinville_pro") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/issjoinville") + "\r\n");
    // The city's schema, which names no namespace, given production's, in
    // the production folder the provider reads.
    const std::string de = std::string(VERO_TESTDATA_DIR) +
                           "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/PROPRIOJOINVILLESC/";
    const std::string para = Home() + "esquemas/NFSe/ISSJoinville/2.04/Producao/";
    std::filesystem::create_directories(para);
    std::string xsd = LerArquivo(de + "nfse_v2_04.xsd");
    const std::string ns = "https://nfemws.joinville.sc.gov.br";
    xsd.insert(xsd.find("<xsd:schema ") + 12, "targetNamespace=\"" + ns + "\" xmlns=\"" + ns + "\" ");
    std::ofstream(para + "nfse_v2-04.xsd") << xsd;
    std::filesystem::copy_file(de + "xmldsig-core-schema20020212.xsd", para + "xmldsig-core-schema20020212.xsd");
  }
  // In production: its own service and namespace.
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("SC", 0)); }
};

TEST_F(NFSeISSJoinville, EmitsQueriesAndCancelsWithTheMessageAsTheBody) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 1: the asynchronous batch, the system's only emission.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",12,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Protocolo=JOI2026"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  // The batch is queried after it is sent.
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 4u) << Operacoes();
  const struct {
    const char *operacao, *acao, *raiz;
  } esperados[] = {
      {"RecepcionarLoteRps", "EnviarLoteRpsEnvio", "<EnviarLoteRpsEnvio xmlns=\"https://nfemws.joinville.sc.gov.br\">"},
      {"ConsultarLoteRps", "ConsultarLoteRpsEnvio",
       "<ConsultarLoteRpsEnvio xmlns=\"https://nfemws.joinville.sc.gov.br\">"},
      {"ConsultarNfsePorRps", "ConsultarNfseRpsEnvio",
       "<ConsultarNfseRpsEnvio xmlns=\"https://nfemws.joinville.sc.gov.br\">"},
      {"CancelarNfse", "CancelarNfseEnvio", "<CancelarNfseEnvio xmlns=\"https://nfemws.joinville.sc.gov.br\">"},
  };
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["operacao"], esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"],
              std::string("https://nfemws.joinville.sc.gov.br/servicos/") + esperados[i].acao);
    ASSERT_EQ(pedidos[i]["partes"].size(), 1u);
    const auto& parte = pedidos[i]["partes"][0];
    EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
    EXPECT_TRUE(std::string(parte["xml"]).starts_with(esperados[i].raiz)) << std::string(parte["xml"]).substr(0, 300);
  }
  // The batch and the cancellation are signed, and verify as sent.
  EXPECT_EQ(pedidos[0]["partes"][0]["assinado"], true) << pedidos[0]["partes"][0]["erro_assinatura"];
  EXPECT_EQ(pedidos[3]["partes"][0]["assinado"], true) << pedidos[3]["partes"][0]["erro_assinatura"];
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeISSJoinville, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps", "ConsultarLoteRps", "ConsultarNfsePorRps", "CancelarNfse"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,1)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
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
