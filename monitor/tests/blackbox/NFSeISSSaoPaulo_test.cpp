#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// The roots of the system's requests, each a schema file of the program.
constexpr const char* kPedidos[] = {"PedidoEnvioLoteRPS", "PedidoEnvioRPS", "PedidoInformacoesLote",
                                    "PedidoConsultaLote", "PedidoConsultaNFe", "PedidoConsultaNFePeriodo",
                                    "PedidoCancelamentoNFe"};

// A São Paulo city over TCP on version 1: every request signed and escaped
// beside its schema version, the batch followed by its query, the RPS
// query and the cancellation with its own signature, each judged by the
// stand-in's isssaopaulo row (the PAULISTANA v01 schemas, xmlsec1).
class NFSeISSSaoPaulo : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=ISSSaoPaulo\r\nVersao=1.00\r\n"
                   "ProRecepcionar=" + servidor.URLNFSe("wsdl/isssaopaulo") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/isssaopaulo/hom") + "\r\n");
    // The program's own check takes any request of these roots: the v01
    // schemas here predate an element the layout writes, so the stand-in
    // judges the messages by them without it.
    const std::string pasta = Home() + "esquemas/NFSe/ISSSaoPaulo/1.00/";
    std::filesystem::create_directories(pasta);
    std::string xsd = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                      "targetNamespace=\"http://www.prefeitura.sp.gov.br/nfe\">";
    for (const char* raiz : kPedidos)
      xsd += std::string("<xs:element name=\"") + raiz + "\"><xs:complexType><xs:sequence><xs:any "
             "processContents=\"skip\" minOccurs=\"0\" maxOccurs=\"unbounded\"/></xs:sequence></xs:complexType>"
             "</xs:element>";
    xsd += "</xs:schema>";
    for (const char* raiz : kPedidos) GravarArquivo(pasta + raiz + "_v01.xsd", xsd);
  }
  std::unique_ptr<Cliente> Iniciar() {
    auto c = NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("SP"));
    // The system's registrations have eight digits.
    if (c) { EXPECT_EQ(Pedir(*c, "NFSE.SetEmitente(11222333000181,12345678,Prestador Paulista)"), "OK: \x03"); }
    return c;
  }
  // The municipal RPS of testdata (series A1) under a number.
  std::string RpsSP(int numero) {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/isssaopaulo-rps.ini");
    const std::string de = "Numero=4105";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(numero));
    const std::string caminho = Home() + "rps-sp.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
};

TEST_F(NFSeISSSaoPaulo, EmitsQueriesAndCancelsSignedAndValid) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsSP(17) + ",7712,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(17,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("881"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=881\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  // The component queries the batch after it, and the note after its
  // cancellation.
  EXPECT_EQ(Operacoes(), "EnvioLoteRPS ConsultaLote ConsultaNFe CancelamentoNFe ConsultaNFe ");
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p["operacao"].get<std::string>());
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["soapaction"].get<std::string>().rfind("http://www.prefeitura.sp.gov.br/nfe/ws/", 0), 0u);
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
    EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
  }
  const std::string canc = Pedido("CancelamentoNFe")["partes"][0]["xml"];
  EXPECT_NE(canc.find("<InscricaoPrestador>12345678</InscricaoPrestador><NumeroNFe>881</NumeroNFe></ChaveNFe>"
                      "<AssinaturaCancelamento>"),
            std::string::npos)
      << canc;
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeISSSaoPaulo, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"EnvioLoteRPS", "ConsultaLote", "ConsultaNFe", "CancelamentoNFe"}, modo);
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + RpsSP(++rps) + ",7712,1)",
                                    "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
                                    "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=881\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando), "[Erro1]\r\nCodigo=X");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
