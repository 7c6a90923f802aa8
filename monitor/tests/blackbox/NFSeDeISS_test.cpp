#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A DeISS city over TCP: header and message escaped in the standard
// wrapper under the city's namespace and action (its services-INI values),
// the batch with the query that follows it, the query by RPS and the
// cancellation, each judged by the stand-in's DeISS row (Indaiatuba's
// schema, xmlsec1).
class NFSeDeISS : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=DeISS\r\nVersao=2.03\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/deiss") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/deiss/hom") +
                   "\r\nProNameSpace=http://nfse.indaiatuba.sp.gov.br\r\n"
                   "ProSoapAction=http://nfse.indaiatuba.sp.gov.br/\r\nHomNameSpace=http://nfse.indaiatuba.sp.gov.br\r\n"
                   "HomSoapAction=http://nfse.indaiatuba.sp.gov.br/\r\n");
    // The city's schema under the name the program reads.
    CopiarEsquema("INDAIATUBA_SP", "DeISS/2.03", "nfse_v2-03 2016.xsd", "nfse.xsd");
    CopiarEsquema("INDAIATUBA_SP", "DeISS/2.03", "xmldsig-core-schema20020212.xsd", "xmldsig-core-schema20020212.xsd");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("SP")); }
};

TEST_F(NFSeDeISS, SendsTheBatchQueriesAndCancelsInTheCitysNamespace) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(701) + ",12,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Protocolo=202612290202"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 4u) << Operacoes();
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p["operacao"].get<std::string>());
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["soapaction"], "http://nfse.indaiatuba.sp.gov.br/" + p["operacao"].get<std::string>());
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("xmlns:tns=\"http://nfse.indaiatuba.sp.gov.br\""), std::string::npos) << corpo.substr(0, 400);
    EXPECT_NE(corpo.find("<nfseCabecMsg>&lt;cabecalho"), std::string::npos) << corpo.substr(0, 400);
    for (const auto& parte : p["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
  EXPECT_EQ(pedidos[0]["operacao"], "RecepcionarLoteRps");
  EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], true) << pedidos[0]["partes"][1]["erro_assinatura"];
}

// A proxy's page and a SOAP fault instead of the reply: each command's
// record carries the error, and the monitor serves on.
TEST_F(NFSeDeISS, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 720;
  for (const char* modo : {"html", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarLoteRps"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",13,1)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X999\r\n");
    }
    // It answers the next command (the batch's notes stay loaded).
    EXPECT_TRUE(Pedir(*c, "NFSE.TotalRPSLote").starts_with("OK: "));
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
