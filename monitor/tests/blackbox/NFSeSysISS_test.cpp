#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A SysISS city over TCP: the escaped message alone in the input element
// of capital "ws." operations, the actions "wsaction/AWS." and the name,
// the header never sent; judged by the stand-in's "sysiss" row (the ABRASF
// 2.02 schema, xmlsec1).
class NFSeSysISS : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=MG\r\nProvedor=SysISS\r\nVersao=2.02\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/sysiss") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/sysiss/hom") +
                   "\r\n");
    CopiarEsquema("ABRASF", "SysISS/2.02", "nfse_v2_02.xsd", "nfse.xsd");
    CopiarEsquemas("ABRASF", "SysISS/2.02", {"xmldsig-core-schema20020212.xsd"});
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("MG")); }
};

TEST_F(NFSeSysISS, EmitsQueriesAndCancelsWithTheMessageAlone) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u) << Operacoes();
  const char* nomes[] = {"GERARNFSE", "CONSULTARNFSERPS", "CANCELARNFSE"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(nomes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], std::string("ws.") + nomes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("wsaction/AWS.") + nomes[i]);
    EXPECT_EQ(std::string(pedidos[i]["corpo"]).find("cabecalho"), std::string::npos);
    ASSERT_EQ(pedidos[i]["partes"].size(), 1u);
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["erro_xsd"];
  }
}

TEST_F(NFSeSysISS, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"ws.GERARNFSE", "ws.CONSULTARNFSERPS", "ws.CANCELARNFSE", "ws.CONSULTARNFSEFAIXA"}, modo);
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
