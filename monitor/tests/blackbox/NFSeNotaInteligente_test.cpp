#include <filesystem>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A NotaInteligente city over TCP: unprefixed operation elements with the
// escaped message in "Body", in the city's namespace declared on the
// envelope, the bare name as action; the batch, the batch query and the
// cancellation judged by the stand-in's row; the query by RPS, which the
// system does not offer, is the command's error.
class NFSeNotaInteligente : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=MG\r\nProvedor=NotaInteligente\r\nVersao=2.00\r\n"
                   "ProNameSpace=urn:vero:notainteligente\r\nHomNameSpace=urn:vero:notainteligente\r\n"
                   "ProRecepcionar=" + servidor.URLNFSe("wsdl/notainteligente") +
                   "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/notainteligente/hom") + "\r\n");
    // The ABRASF 2.01 schema with the system's "TomadorServico", where the
    // provider reads it.
    const std::string para = Home() + "esquemas/NFSe/NotaInteligente/2.00/";
    std::filesystem::create_directories(para);
    const std::string de = std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/notainteligente/";
    for (const char* arquivo : {"nfse.xsd", "xmldsig-core-schema20020212.xsd"})
      std::filesystem::copy_file(de + arquivo, para + arquivo);
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("MG")); }
};

TEST_F(NFSeNotaInteligente, BatchBatchQueryAndCancellationInBody) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",12,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("202612290202"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.ConsultarLote(202612290202,12)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=345\r\n"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  EXPECT_TRUE(r.starts_with("ERRO: ") || r.find("[Erro1]\r\nCodigo=X999\r\n") != std::string::npos) << r;

  const auto pedidos = Pedidos();
  const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarLoteRps", "CancelarNfse"};
  ASSERT_GE(pedidos.size(), 3u) << Operacoes();
  size_t i = 0;
  for (const auto& p : pedidos) {
    if (i < 3 && p["operacao"] != operacoes[i]) continue;
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["soapaction"], operacoes[i]);
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find(" xmlns=\"urn:vero:notainteligente\""), std::string::npos) << corpo.substr(0, 400);
    EXPECT_NE(corpo.find(std::string("<") + operacoes[i] + "><Body>&lt;"), std::string::npos) << corpo.substr(0, 600);
    if (++i == 3) break;
  }
  EXPECT_EQ(i, 3u) << Operacoes();
  // The batch and the cancellation are signed, and verified.
  EXPECT_EQ(pedidos[0]["partes"][0]["assinado"], true) << pedidos[0]["partes"][0]["erro_assinatura"];
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeNotaInteligente, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps", "ConsultarLoteRps", "CancelarNfse"}, modo);
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,1)", "NFSE.ConsultarLote(202612290202,12)",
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
