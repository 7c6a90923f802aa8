#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Siam city over TCP: the synchronous batch as one escaped text in
// "param", the batch query and the cancellation, without the client
// certificate, judged by the stand-in's "siam" row.
class NFSeSiam : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string url = URLSemCertificado("wsdl/siam");
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=MG\r\nProvedor=Siam\r\nVersao=2.00\r\nProRecepcionar=" + url +
                   "\r\nHomRecepcionar=" + url + "/hom\r\n");
    // The ABRASF 2.01 schema over the system's namespace.
    CopiarEsquemas("ABRASF", "Siam/2.00", {"xmldsig-core-schema20020212.xsd"});
    std::string xsd = LerArquivo(std::string(VERO_TESTDATA_DIR) +
                                 "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/nfse_v2_01.xsd");
    const std::string abrasf = "http://www.abrasf.org.br/nfse.xsd", siam = "http:///siam/nfse.xsd";
    // Resume right after the inserted text: the new namespace has 21 characters against 33, so
    // stepping by the old length would jump over 12 unread characters and could miss an
    // occurrence. Moving past the insertion also keeps the loop from rescanning what it wrote.
    for (size_t p = xsd.find(abrasf); p != std::string::npos; p = xsd.find(abrasf, p + siam.size()))
      xsd.replace(p, abrasf.size(), siam);
    GravarArquivo(Home() + "esquemas/NFSe/Siam/2.00/nfse.xsd", xsd);
  }
  // The call is qualified because this Iniciar hides the base's; "MG" agrees with the UF written
  // in SetUp.
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("MG")); }
};

TEST_F(NFSeSiam, SynchronousBatchQueryAndCancellation) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 2: the synchronous batch.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",12,2)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Protocolo=202612290203"), std::string::npos) << emissao;

  const std::string lote = Pedir(*c, "NFSE.ConsultarLote(202612290203,12)");
  ASSERT_TRUE(lote.starts_with("OK: ")) << lote;
  EXPECT_EQ(lote.find("[Erro1]"), std::string::npos) << lote;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  // At least three, since the loop below indexes 0 to 2; further requests are tolerated and left
  // unchecked.
  ASSERT_GE(pedidos.size(), 3u) << Operacoes();
  const char* operacoes[] = {"EnviarLoteRpsSincronoEnvio", "ConsultarLoteRpsEnvio", "CancelarNfseEnvio"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("http://tempuri.org/INfse/") + operacoes[i]);
    // A fatal check, because the next line indexes the one part.
    ASSERT_EQ(pedidos[i]["partes"].size(), 1u);
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  }
}

// A proxy's page, a plain-text error and a SOAP fault: each command's
// record carries the error, the monitor serves on.
TEST_F(NFSeSiam, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"EnviarLoteRpsSincronoEnvio", "ConsultarLoteRpsEnvio", "CancelarNfseEnvio"}, modo);
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,2)",
                                    "NFSE.ConsultarLote(202612290203,12)",
                                    "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X999\r\n");
    }
    // The whole reply is compared, its closing byte 3 included, through the client that has just
    // received three errors.
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
