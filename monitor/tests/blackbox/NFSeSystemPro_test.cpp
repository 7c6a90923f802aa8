#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A SystemPro city over TCP (Erechim's description at the stand-in): the
// unit emission's header and message as CDATA sections, the cancellation
// escaped, no action; judged by the ABRASF 2.01 schema and xmlsec1.
class NFSeSystemPro : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=RS\r\nProvedor=SystemPro\r\nVersao=2.01\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/systempro") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/systempro/hom") + "\r\n");
    CopiarEsquema("ABRASF", "SystemPro/2.01", "nfse_v2_01.xsd", "nfse.xsd");
    CopiarEsquemas("ABRASF", "SystemPro/2.01", {"xmldsig-core-schema20020212.xsd"});
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("RS")); }
};

TEST_F(NFSeSystemPro, EmitsInCDATAAndCancelsEscaped) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345"), std::string::npos) << emissao;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto gerar = Pedido("GerarNfse");
  ASSERT_FALSE(gerar.is_null()) << Operacoes();
  EXPECT_EQ(gerar["recusa"], "") << gerar["recusa"];
  EXPECT_NE(std::string(gerar["corpo"]).find("<nfseDadosMsg><![CDATA[<GerarNfseEnvio"), std::string::npos);
  EXPECT_EQ(gerar["partes"][1]["assinado"], true) << gerar["partes"][1]["erro_assinatura"];
  const auto canc = Pedido("CancelarNfse");
  ASSERT_FALSE(canc.is_null()) << Operacoes();
  EXPECT_EQ(canc["recusa"], "") << canc["recusa"];
  EXPECT_NE(std::string(canc["corpo"]).find("<nfseDadosMsg>&lt;CancelarNfseEnvio"), std::string::npos);
  EXPECT_EQ(canc["partes"][1]["assinado"], true) << canc["partes"][1]["erro_assinatura"];
  for (const auto& p : Pedidos()) {
    EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
    for (const auto& parte : p["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
}

TEST_F(NFSeSystemPro, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "CancelarNfse", "ConsultarNfseFaixa"}, modo);
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)",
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
