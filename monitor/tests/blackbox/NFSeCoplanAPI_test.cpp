#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Coplan city on its own API over TCP: the national DPS, signed, in a
// "GerarNfseEnvio" of the national namespace through the "Tributario"
// operations; the DPS query by the national identifier and the
// cancellation, each judged by the stand-in's coplan_api row (xmlsec1).
class NFSeCoplanAPI : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=MT\r\nProvedor=Coplan\r\nVersao=1.00\r\n"
                   "Params=APIPropria:\r\nProRecepcionar=" + servidor.URLNFSe("wsdl/coplan_api") +
                   "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/coplan_api/hom") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("MT");
    cidade.cnpj = "06157250000116";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  // The national DPS of the black-box data with the given number.
  std::string Dps(int numero) {
    std::string ini = LerArquivo(std::string(VERO_BLACKBOX_DADOS) + "/rps-nacional.ini");
    const std::string de = "Numero=555";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(numero));
    const std::string caminho = Home() + "dps.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
};

TEST_F(NFSeCoplanAPI, EmitsQueriesAndCancelsThroughTheOwnApi) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Dps(46) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=46\r\n"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(46,1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=46"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=46\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u) << Operacoes();
  const char* operacoes[] = {"GERARNFSE", "CONSULTARNFSEPORDPS", "CANCELARNFSE"};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("xmlns:trib1=\"Tributario_HOMOLOGACAO_FULL\""), std::string::npos) << corpo.substr(0, 600);
  }
  const std::string dps = pedidos[0]["partes"][1]["xml"];
  EXPECT_TRUE(dps.starts_with("<GerarNfseEnvio xmlns=\"http://www.sped.fazenda.gov.br/nfse\"><DPS><infDPS"))
      << dps.substr(0, 200);
  EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], true) << pedidos[0]["partes"][1]["erro_assinatura"];
  EXPECT_EQ(pedidos[2]["partes"][1]["assinado"], true) << pedidos[2]["partes"][1]["erro_assinatura"];
}

// An empty answer, a SOAP fault and a proxy's page: each command's record
// carries the error, the monitor serves on.
TEST_F(NFSeCoplanAPI, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int numero = 60;
  for (const char* modo : {"vazio", "fault", "html"}) {
    SCOPED_TRACE(modo);
    Falhar({"GERARNFSE", "CONSULTARNFSEPORDPS", "CANCELARNFSE"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Dps(++numero) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(numero) + ",1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=46\r\nCodCancelamento=1\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X");
    }
    // It serves on; the failed emission's DPS stays in the list (no query
    // after the cancellation clears it here).
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 1\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
