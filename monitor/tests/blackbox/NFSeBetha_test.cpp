#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Betha 2.02 city over TCP: header and message escaped in the "tns:"
// operation elements, actions of plain names, every answer under
// "return"; the stand-in's betha202 row judges each message with the
// Betha 2.02 schema and xmlsec1. The provider presents no client
// certificate.
class NFSeBetha : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SC\r\nProvedor=Betha\r\nVersao=2.02\r\nProRecepcionar=" +
                   URLSemCertificado("wsdl/betha202") + "\r\nHomRecepcionar=" + URLSemCertificado("wsdl/betha202/hom") +
                   "\r\n");
    CopiarEsquemas("BETHA", "Betha/2.02", {"nfse_v202.xsd", "xmldsig-core-schema20020212.xsd"});
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("SC")); }
};

TEST_F(NFSeBetha, EmitsQueriesAndCancelsInTheEscapedWrappers) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 3: the unit emission.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(17) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345\r\n"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(17,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  // The component queries the cancelled note by range afterwards.
  ASSERT_EQ(pedidos.size(), 4u) << Operacoes();
  const struct {
    const char *operacao, *acao;
  } esperados[] = {{"GerarNfse", "GerarNfseEnvio"},
                   {"ConsultarNfsePorRps", "ConsultarNfseRpsEnvio"},
                   {"CancelarNfse", "CancelarNfseEnvio"},
                   {"ConsultarNfseFaixa", "ConsultarNfseFaixaEnvio"}};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["operacao"], esperados[i].operacao);
    EXPECT_EQ(pedidos[i]["soapaction"], esperados[i].acao);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("<nfseDadosMsg>&lt;"), std::string::npos) << corpo.substr(0, 600);
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
  EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], true) << pedidos[0]["partes"][1]["erro_assinatura"];
  EXPECT_EQ(pedidos[2]["partes"][1]["assinado"], true) << pedidos[2]["partes"][1]["erro_assinatura"];
}

// A proxy's page, an empty answer and a SOAP fault instead of the reply:
// each command's record carries the error, the monitor serves on.
TEST_F(NFSeBetha, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "vazio", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfseFaixa"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando), "[Erro1]\r\nCodigo=X999\r\n");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
