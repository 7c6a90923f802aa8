#include <filesystem>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An ISSVitoria city over TCP: the escaped message alone in "mensagemXML"
// of unprefixed operation elements, the unit emission, the query by RPS
// and the cancellation (with the query that follows it), each judged by
// the stand-in's row on Vitória's description (the city's 2.01 schema,
// xmlsec1).
class NFSeISSVitoria : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=ES\r\nProvedor=ISSVitoria\r\nVersao=2.00\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/issvitoria") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/issvitoria/hom") +
                   "\r\n");
    // The city's schema under the name the provider reads.
    const std::string para = Home() + "esquemas/NFSe/ISSVitoria/2.00/";
    std::filesystem::create_directories(para);
    const std::string de = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/VITORIA_ES/";
    std::filesystem::copy_file(de + "nfse v2 01.xsd", para + "nfse.xsd");
    std::filesystem::copy_file(de + "xmldsig-core-schema20020212.xsd", para + "xmldsig-core-schema20020212.xsd");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("ES")); }
};

TEST_F(NFSeISSVitoria, EmitsQueriesAndCancelsInMensagemXML) {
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

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 4u) << Operacoes();
  const char* operacoes[] = {"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfseFaixa"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    ASSERT_EQ(pedidos[i]["partes"].size(), 1u);
    EXPECT_EQ(pedidos[i]["partes"][0]["nome"], "mensagemXML");
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  }
  // The unit RPS and the cancellation are signed, and verified; the
  // taker's "&" arrives as text.
  EXPECT_EQ(pedidos[0]["partes"][0]["assinado"], true) << pedidos[0]["partes"][0]["erro_assinatura"];
  EXPECT_EQ(pedidos[2]["partes"][0]["assinado"], true) << pedidos[2]["partes"][0]["erro_assinatura"];
  EXPECT_NE(std::string(pedidos[0]["partes"][0]["xml"]).find("Tomadora &amp; Filhos"), std::string::npos);
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeISSVitoria, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfseFaixa"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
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
