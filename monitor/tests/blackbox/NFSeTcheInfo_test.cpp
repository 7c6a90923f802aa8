#include <filesystem>
#include <fstream>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A TcheInfo city over TCP, without the client certificate: its header
// (city, user, password) and the message escaped in the
// "NfseWebService.<OPERATION>" elements; each request judged by the
// stand-in's "tcheinfo" row (the ABRASF 2.04 schema over the message).
class NFSeTcheInfo : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=RS\r\nProvedor=TcheInfo\r\nVersao=2.04\r\nProRecepcionar=" +
                   URLSemCertificado("wsdl/tcheinfo") + "\r\n");
    // The program's own check reads each message by a schema that only
    // names its root (the ABRASF 2.04 one names no namespace; the
    // stand-in judges the content with it).
    const std::string pasta = Home() + "esquemas/NFSe/TcheInfo/2.04/";
    std::filesystem::create_directories(pasta);
    std::ofstream xsd(pasta + "nfse.xsd");
    xsd << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
           "targetNamespace=\"http://www.abrasf.org.br/nfse.xsd\">";
    for (const char* raiz : {"GerarNfseEnvio", "ConsultarNfseRpsEnvio", "CancelarNfseEnvio"})
      xsd << "<xs:element name=\"" << raiz
          << "\"><xs:complexType><xs:sequence><xs:any processContents=\"skip\" namespace=\"##any\" minOccurs=\"0\" "
             "maxOccurs=\"unbounded\"/></xs:sequence></xs:complexType></xs:element>";
    xsd << "</xs:schema>";
  }
  std::unique_ptr<Cliente> Iniciar() {
    // In production: the configured city goes in the header.
    TCidadeNFSe cidade("RS", 0);
    cidade.nfse = "Usuario=11222333000181\r\nSenha=Tok\"&<en\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
};

TEST_F(NFSeTcheInfo, EmitsQueriesAndCancelsWithItsHeader) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(701) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u) << Operacoes();
  const char* operacoes[] = {"GERARNFSE", "CONSULTARNFSERPS", "CANCELARNFSE"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"],
              std::string("http://www.abrasf.org.br/nfse.xsdaction/ANFSEWEBSERVICE.") + operacoes[i]);
    ASSERT_EQ(pedidos[i]["partes"].size(), 2u);
    EXPECT_EQ(pedidos[i]["partes"][1]["valido"], true) << pedidos[i]["partes"][1]["erro_xsd"];
    // The header: the configured city in production, the password as text.
    const std::string cabecalho = pedidos[i]["partes"][0]["xml"];
    EXPECT_NE(cabecalho.find("<CodigoIBGE>3000001</CodigoIBGE><CpfCnpj>11222333000181</CpfCnpj>"
                             "<Token>Tok&quot;&amp;&lt;en</Token>"),
              std::string::npos)
        << cabecalho;
  }
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeTcheInfo, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GERARNFSE", "CONSULTARNFSERPS", "CANCELARNFSE"}, modo);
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
