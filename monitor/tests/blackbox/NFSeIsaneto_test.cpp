#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An Isaneto city over TCP: each message's root content straight in the
// operation element, no header, no action; the unit emission, the query by
// RPS and the cancellation (with the query that follows it), each judged
// inside its root by the stand-in's row (ABRASF schema, xmlsec1).
class NFSeIsaneto : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=Isaneto\r\nVersao=2.03\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/isaneto") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/isaneto/hom") +
                   "\r\n");
    // No 2.03 schema at hand: the 2.02 one under the name the provider reads.
    CopiarEsquema("ABRASF", "Isaneto/2.03", "nfse_v2_02.xsd", "nfse.xsd");
    CopiarEsquema("ABRASF", "Isaneto/2.03", "xmldsig-core-schema20020212.xsd", "xmldsig-core-schema20020212.xsd");
  }
};

TEST_F(NFSeIsaneto, EmitsQueriesAndCancelsWithTheRootsContentAlone) {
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
  const char* operacoes[] = {"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfsePorFaixa"};
  const char* inicios[] = {"<nfse:GerarNfseRequest><Rps>", "<nfse:ConsultarNfsePorRpsRequest><IdentificacaoRps>",
                           "<nfse:CancelarNfseRequest><Pedido>", "<nfse:ConsultarNfsePorFaixaRequest><Prestador>"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(inicios[i]), std::string::npos) << corpo.substr(0, 600);
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos) << corpo.substr(0, 600);
    ASSERT_EQ(pedidos[i]["partes"].size(), 1u);
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  }
  // The cancellation is signed, and verified; the taker's "&" arrives as
  // text.
  EXPECT_EQ(pedidos[2]["partes"][0]["assinado"], true) << pedidos[2]["partes"][0]["erro_assinatura"];
  EXPECT_NE(std::string(pedidos[0]["partes"][0]["xml"]).find("Tomadora &amp; Filhos"), std::string::npos);
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeIsaneto, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfsePorFaixa"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r);
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
