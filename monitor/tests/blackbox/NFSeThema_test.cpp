#include <algorithm>
#include <string>
#include <vector>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Thema city over TCP (the message escaped in "xml" of an operation in
// the service's default namespace): the stand-in's WSDL-driven rows of its
// three services judge each message with the ABRASF 1.00 schema and its
// signatures with xmlsec1; emission, query and cancellation answer their
// records, a fault of the service its error, and the monitor serves on.
class NFSeThema : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    PrepararCidadeThema();
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("RS")); }
};

TEST_F(NFSeThema, EmiteConsultaECancelaPeloTCP) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string caminho = Home() + "rps.ini";
  std::string rps = LerArquivo(std::string(VERO_BLACKBOX_DADOS) + "/rps-thema.ini");
  rps.replace(rps.find("Numero=555"), 10, "Numero=101");
  GravarArquivo(caminho, rps);
  // 2: the synchronous batch, Thema's own; one note goes to the limited
  // operation.
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + caminho + ",15,2)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("Protocolo=TL202612290001\r\n"), std::string::npos) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;

  const std::string q = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(q.starts_with("OK: ")) << q;
  EXPECT_EQ(q.find("[Erro1]"), std::string::npos) << q;
  EXPECT_NE(q.find("401"), std::string::npos) << q;

  const std::string k = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=401\r\nCodCancelamento=1\")");
  ASSERT_TRUE(k.starts_with("OK: ")) << k;
  EXPECT_EQ(k.find("[Erro1]"), std::string::npos) << k;

  // Every request served, valid; the component may query after a send.
  std::vector<std::string> operacoes;
  const auto pedidos = Pedidos();
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p["operacao"].get<std::string>());
    operacoes.push_back(p["operacao"]);
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  }
  ASSERT_GE(pedidos.size(), 3u);
  EXPECT_EQ(operacoes.front(), "recepcionarLoteRpsLimitado");
  EXPECT_NE(std::find(operacoes.begin(), operacoes.end(), "consultarNfsePorRps"), operacoes.end());
  const auto cancelamento = std::find(operacoes.begin(), operacoes.end(), "cancelarNfse");
  ASSERT_NE(cancelamento, operacoes.end());
  const auto& pedidoCanc = pedidos[cancelamento - operacoes.begin()];
  EXPECT_EQ(pedidos.front()["partes"][0]["assinado"], true) << pedidos.front()["partes"][0]["erro_assinatura"];
  EXPECT_EQ(pedidoCanc["partes"][0]["assinado"], true) << pedidoCanc["partes"][0]["erro_assinatura"];
  const std::string lote = pedidos.front()["partes"][0]["xml"];
  EXPECT_NE(lote.find("<RazaoSocial>Tomadora &amp; Filhos</RazaoSocial>"), std::string::npos) << lote;
}

// A fault of the service is the cancellation's error; the monitor serves on.
TEST_F(NFSeThema, UmaFalhaDoServicoEOErroDoCancelamento) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Falhar({"cancelarNfse"}, "fault");
  const std::string k = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=401\r\nCodCancelamento=1\")");
  EXPECT_TRUE(k.starts_with("OK: ")) << k;
  EXPECT_NE(k.find("[Erro1]\r\nCodigo=X999\r\nCorrecao=\r\nDescricao=Erro de Conexão: soap:Server - Servico "
                   "indisponivel\r\n"),
            std::string::npos)
      << k;
  Sanar();
  const std::string q = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  EXPECT_EQ(q.find("[Erro1]"), std::string::npos) << q;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
