#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An NFEletronica city over TCP: plain parameters beside the token pair
// (the access and authentication keys) in every call, no client
// certificate, answers that are the methods' texts; judged by the
// stand-in's row written from the unit.
class NFSeNFEletronica : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string rota =
        "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/wsdl/nfeletronica";
    GravarServicos("[NFEletronica]\r\nVersao=1.00\r\nProNameSpace=" + kServico + "\r\nHomNameSpace=" + kServico +
                   "\r\n[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=NFEletronica\r\nProRecepcionar=" + rota +
                   "\r\nHomRecepcionar=" + rota + "/hom\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade;
    cidade.nfse = "ChaveAcesso=Nick&<1\r\nChaveAutenticacao=Pass&2\r\n";
    cidade.certificado = true;
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  const std::string kServico = "http://nfeletronica.test/ws_nf/WS_NF_Serv.asmx";
};

TEST_F(NFSeNFEletronica, BatchQueryAndCancellationCarryTheTokenPair) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=4711"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(10,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=4711"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela = Pedir(
      *c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=4711\r\nCodCancelamento=1\r\nMotCancelamento=Erro\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  // Nothing asked after the send nor after the cancellation.
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u) << Operacoes();
  const char* operacoes[] = {"UploadArquivo", "Consulta_Ref_Detalhe", "Cancela_NFe"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], kServico + "/" + operacoes[i]);
    // Both keys, as text.
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("<ws:token_nick>Nick&amp;&lt;1</ws:token_nick><ws:token_pass>Pass&amp;2</ws:token_pass>"),
              std::string::npos)
        << corpo.substr(0, 800);
  }
}

// A sentence, a proxy's page and a fault instead of the answer: each
// command's record carries the error, the monitor serves on.
TEST_F(NFSeNFEletronica, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 20;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"UploadArquivo", "Consulta_Ref_Detalhe"}, modo);
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,1)",
                                    "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r);
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  EXPECT_EQ(Pedidos().size(), 6u) << Operacoes();
}

}  // namespace
}  // namespace vero::monitor::caixapreta
