#include <filesystem>
#include <fstream>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Tecnos city over TCP: each service at its own address, the message
// escaped in "remessa" of the .NET operation elements; each request judged
// by the stand-in's Tecnos row of that service (the ABRASF 2.01 schema
// over what it reads, xmlsec1 over the signed parts).
class NFSeTecnos : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=RS\r\nProvedor=Tecnos\r\nVersao=2.01\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/tecnos_envio") + "\r\nProConsultarLote=" +
                   servidor.URLNFSe("wsdl/tecnos_lote") + "\r\nProConsultarNFSeRps=" + servidor.URLNFSe("wsdl/tecnos_rps") +
                   "\r\nProCancelarNFSe=" + servidor.URLNFSe("wsdl/tecnos_cancelamento") + "\r\n");
    // No Tecnos schema is here: the program's own check reads each message
    // by a schema that only names its root (the stand-in judges the rest).
    const std::string pasta = Home() + "esquemas/NFSe/Tecnos/2.01/";
    std::filesystem::create_directories(pasta);
    for (const char* raiz : {"EnviarLoteRpsSincronoEnvio", "ConsultarLoteRpsEnvio", "ConsultarNfseRpsEnvio",
                             "CancelarNfseEnvio"})
      std::ofstream(pasta + raiz + ".xsd")
          << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
             "targetNamespace=\"http://www.abrasf.org.br/nfse.xsd\"><xs:element name=\""
          << raiz
          << "\"><xs:complexType><xs:sequence><xs:any processContents=\"skip\" namespace=\"##any\" minOccurs=\"0\" "
             "maxOccurs=\"unbounded\"/></xs:sequence></xs:complexType></xs:element></xs:schema>";
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("RS", 0);
    cidade.nfse = "NomeEmitente=Servicos & Cia\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
};

TEST_F(NFSeTecnos, EmitsQueriesAndCancelsInRemessa) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 2: the synchronous batch, the system's default.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(701) + ",12,2)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345"), std::string::npos) << emissao;

  const std::string lote = Pedir(*c, "NFSE.ConsultarLote(TEC2026,12)");
  ASSERT_TRUE(lote.starts_with("OK: ")) << lote;
  EXPECT_EQ(lote.find("[Erro1]"), std::string::npos) << lote;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\r\n"
                                        "MotCancelamento=Erro & <outro>\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 4u) << Operacoes();
  const char* operacoes[] = {"mEnvioLoteRPSSincronoComRetornoLista", "mConsultaLoteRPS", "mConsultaNFSePorRPS",
                             "mCancelamentoNFSe"};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://tempuri.org/") + operacoes[i]);
    ASSERT_EQ(pedidos[i]["partes"].size(), 1u);
    EXPECT_EQ(pedidos[i]["partes"][0]["nome"], "remessa");
    EXPECT_NE(pedidos[i]["partes"][0]["valido"], false) << pedidos[i]["partes"][0]["erro_xsd"];
  }
  // The RPS and the cancellation are signed, and verify as sent.
  EXPECT_EQ(pedidos[0]["partes"][0]["assinado"], true) << pedidos[0]["partes"][0]["erro_assinatura"];
  EXPECT_EQ(pedidos[3]["partes"][0]["assinado"], true) << pedidos[3]["partes"][0]["erro_assinatura"];
  // The company name, as text, before the registration of both queries;
  // the reason as text.
  for (size_t i : {1u, 2u})
    EXPECT_NE(std::string(pedidos[i]["partes"][0]["xml"]).find("<RazaoSocial>Servicos &amp; Cia</RazaoSocial>"
                                                               "<InscricaoMunicipal>"),
              std::string::npos)
        << pedidos[i]["partes"][0]["xml"];
  EXPECT_NE(std::string(pedidos[3]["partes"][0]["xml"]).find("<MotivoCancelamento>Erro &amp; &lt;outro&gt;"),
            std::string::npos)
      << pedidos[3]["partes"][0]["xml"];
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeTecnos, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"mEnvioLoteRPSSincronoComRetornoLista", "mConsultaNFSePorRPS", "mCancelamentoNFSe"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,2)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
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
