#include <filesystem>
#include <fstream>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Giss city over TCP: a namespace of its own per message, the emission
// without prefixes, the queries and the cancellation in ns3 and ns4, all
// signed; each request judged by the stand-in's "giss" row (the ABRASF 2.04
// schema over the message read without its Giss namespaces, xmlsec1 over
// the text as sent).
class NFSeGiss : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=Giss\r\nVersao=2.04\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/giss") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/giss/hom") + "\r\n");
    // No Giss schema is here: the program's own check reads each message
    // by a schema that only names its root in its namespace (the stand-in
    // judges the content).
    const std::string pasta = Home() + "esquemas/NFSe/Giss/2.04/";
    std::filesystem::create_directories(pasta);
    const struct {
      const char* arquivo;
      const char* raiz;
    } mensagens[] = {{"enviar-lote-rps-envio", "EnviarLoteRpsEnvio"},
                     {"consultar-nfse-rps-envio", "ConsultarNfseRpsEnvio"},
                     {"consultar-nfse-faixa-envio", "ConsultarNfseFaixaEnvio"},
                     {"cancelar-nfse-envio", "CancelarNfseEnvio"}};
    for (const auto& m : mensagens) {
      const std::string ns = "http://www.giss.com.br/" + std::string(m.arquivo) + "-v2_04.xsd";
      std::ofstream(pasta + m.arquivo + "-v2_04.xsd")
          << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"" << ns
          << "\"><xs:element name=\"" << m.raiz
          << "\"><xs:complexType><xs:sequence><xs:any processContents=\"skip\" namespace=\"##any\" minOccurs=\"0\" "
             "maxOccurs=\"unbounded\"/></xs:sequence></xs:complexType></xs:element></xs:schema>";
    }
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("SP")); }
};

TEST_F(NFSeGiss, EmitsQueriesAndCancelsWithItsNamespacesAndPrefixes) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 1: the asynchronous batch, the system's default.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",12,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Protocolo=GISS2026120001"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;
  EXPECT_NE(cancela.find("\r\nSucesso=true\r\n"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u) << Operacoes();
  const struct {
    const char* operacao;
    const char* inicio;
  } esperados[] = {
      {"RecepcionarLoteRps", "<EnviarLoteRpsEnvio xmlns=\"http://www.giss.com.br/enviar-lote-rps-envio-v2_04.xsd\">"},
      {"ConsultarNfsePorRps",
       "<ns3:ConsultarNfseRpsEnvio xmlns:ns3=\"http://www.giss.com.br/consultar-nfse-rps-envio-v2_04.xsd\" "
       "xmlns:ns4=\"http://www.giss.com.br/tipos-v2_04.xsd\">"},
      {"CancelarNfse",
       "<ns3:CancelarNfseEnvio xmlns:ns3=\"http://www.giss.com.br/cancelar-nfse-envio-v2_04.xsd\" "
       "xmlns:ns4=\"http://www.giss.com.br/tipos-v2_04.xsd\"><ns3:Pedido>"},
  };
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["operacao"], esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    ASSERT_EQ(pedidos[i]["partes"].size(), 2u);
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
    EXPECT_EQ(pedidos[i]["partes"][1]["assinado"], true) << pedidos[i]["partes"][1]["erro_assinatura"];
    EXPECT_EQ(std::string(pedidos[i]["partes"][1]["xml"]).rfind(esperados[i].inicio, 0), 0u)
        << std::string(pedidos[i]["partes"][1]["xml"]).substr(0, 300);
  }
}

// An HTML page, a plain-text error and a SOAP fault instead of the reply:
// each command's record carries the error, the monitor serves on.
TEST_F(NFSeGiss, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfsePorFaixa"}, modo);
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
