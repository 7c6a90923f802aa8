#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Virtual city over TCP, called without client certificate: the standard
// wrapper with the system's own actions, the answers inside "return"; the
// unit emission, the query by RPS and the cancellation (with the range
// query that follows it, under the system's own answer element), each
// judged by the stand-in's row (ABRASF 2.02 schema).
class NFSeVirtual : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=MT\r\nProvedor=Virtual\r\nVersao=2.02\r\nProRecepcionar=" +
                   URLSemCertificado("wsdl/virtual") + "\r\nHomRecepcionar=" + URLSemCertificado("wsdl/virtual/hom") +
                   "\r\n");
    CopiarEsquema("ABRASF", "Virtual/2.02", "nfse_v2_02.xsd", "nfse.xsd");
    CopiarEsquema("ABRASF", "Virtual/2.02", "xmldsig-core-schema20020212.xsd", "xmldsig-core-schema20020212.xsd");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("MT")); }
  // The system's layout writes the withholder always, and the schema takes
  // no empty one: this RPS names it.
  std::string Rps(int numero) {
    return NFSeProvedorCaixaPreta::Rps(numero, {{"ExigibilidadeISS=1", "ExigibilidadeISS=1\nResponsavelRetencao=1"}});
  }
};

TEST_F(NFSeVirtual, EmitsQueriesAndCancelsWithTheSystemsActions) {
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
  const char* acoes[] = {"GERARNFSE", "CONSULTARNFSEPORRPS", "CANCELARNFSE", "CONSULTARNFSEFAIXA"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://nfse.abrasf.org.braction/awsnfsebarradogarcas.") + acoes[i]);
    ASSERT_EQ(pedidos[i]["partes"].size(), 2u);
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
  // The taker's "&" arrives as text.
  EXPECT_NE(std::string(pedidos[0]["partes"][1]["xml"]).find("Tomadora &amp; Filhos"), std::string::npos);
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeVirtual, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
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
