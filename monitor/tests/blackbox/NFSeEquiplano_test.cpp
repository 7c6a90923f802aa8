#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An Equiplano city over TCP: each "es" message escaped in "ser:xml"
// beside the layout version, the stand-in's "equiplano" row checking each
// signature with xmlsec1; the city's entity code from its parameter.
class NFSeEquiplano : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=Equiplano\r\nParams=CodigoCidade:77\r\n"
                   "ProRecepcionar=" + servidor.URLNFSe("wsdl/equiplano") +
                   "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/equiplano/hom") + "\r\n");    // No schema of the "es" messages is published: the program's folder
    // holds one per message that takes any content under its root.
    std::string xsd = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                      "targetNamespace=\"http://localhost:8080/esnfs\">";
    for (const char* raiz : {"enviarLoteRpsEnvio", "esConsultarSituacaoLoteRpsEnvio", "esConsultarLoteRpsEnvio",
                             "esConsultarNfsePorRpsEnvio", "esConsultarNfseEnvio", "esCancelarNfseEnvio"})
      xsd += std::string("<xs:element name=\"") + raiz + "\"><xs:complexType><xs:sequence><xs:any "
             "processContents=\"skip\" minOccurs=\"0\" maxOccurs=\"unbounded\" namespace=\"##any\"/>"
             "</xs:sequence></xs:complexType></xs:element>";
    xsd += "</xs:schema>";
    std::filesystem::create_directories(Home() + "esquemas/NFSe/Equiplano/1.00");
    for (const char* nome : {"esRecepcionarLoteRpsEnvio_v01.xsd", "esConsultarSituacaoLoteRpsEnvio_v01.xsd",
                             "esConsultarLoteRpsEnvio_v01.xsd", "esConsultarNfsePorRpsEnvio_v01.xsd",
                             "esConsultarNfseEnvio_v01.xsd", "esCancelarNfseEnvio_v01.xsd"})
      GravarArquivo(Home() + "esquemas/NFSe/Equiplano/1.00/" + nome, xsd);
  }
};

TEST_F(NFSeEquiplano, SendsQueriesAndCancelsThroughTheSystemsOperations) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 1: the asynchronous batch; the taker's "&" reaches the stand-in as
  // text (checked below).
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Protocolo=2026000123\r\n"), std::string::npos) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.ConsultarSituacaoLote(2026000123,12)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Situacao=3\r\n"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.ConsultarLote(2026000123,12)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=501"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(10,A1,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("NumeroNota=501"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=501\r\nMotCancelamento=Erro \"grave\" na nota\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;

  const char* operacoes[] = {"esRecepcionarLoteRps", "esConsultarSituacaoLoteRps", "esConsultarLoteRps",
                             "esConsultarNfsePorRps", "esCancelarNfse", "esConsultarNfse"};
  for (const char* op : operacoes) {
    SCOPED_TRACE(op);
    const auto p = Pedido(op);
    ASSERT_FALSE(p.is_null()) << Operacoes();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
    EXPECT_NE(std::string(p["partes"][0]["xml"]).find("<idEntidade>77</idEntidade>"), std::string::npos);
  }
  EXPECT_NE(std::string(Pedido("esCancelarNfse")["partes"][0]["xml"])
                .find("<dsMotivoCancelamento>Erro \"grave\" na nota</dsMotivoCancelamento>"),
            std::string::npos);
  // The stand-in decoded "ser:xml" once and parsed the batch.
  EXPECT_EQ(TextoLido(Pedido("esRecepcionarLoteRps")["partes"][0]["xml"], "nmTomador"), "Tomadora & Filhos");
}

// A page, a text or a fault instead of the answer: the command's error,
// and the monitor serves on.
TEST_F(NFSeEquiplano, ABadAnswerIsTheCommandsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 300;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"esRecepcionarLoteRps", "esCancelarNfse"}, modo);
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",13,1)"), "[Erro1]\r\nCodigo=X999\r\n");
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
    ConferirErro(Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=501\r\nMotCancelamento=M\")"),
                 "[Erro1]\r\nCodigo=X999\r\n");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
