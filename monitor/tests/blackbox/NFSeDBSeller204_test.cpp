#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A DBSeller ABRASF 2.04 city over TCP: every message escaped in "xml" of
// an "e:" operation in the city's namespace, no action; the asynchronous
// batch, the batch query, the query by RPS and the cancellation, each
// judged by the stand-in's dbseller204 row (schema, xmlsec1).
class NFSeDBSeller204 : public NFSeProvedorCaixaPreta {
 protected:
  static constexpr const char* kNS = "http://dbseller204.test/webservice/index/producao";
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos(std::string("[3000001]\r\nNome=Cidade Teste\r\nUF=RS\r\nProvedor=DBSeller\r\nVersao=2.04\r\n") +
                   "ProNameSpace=" + kNS + "\r\nHomNameSpace=" + kNS + "\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/dbseller204") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/dbseller204/hom") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("RS")); }
};

TEST_F(NFSeDBSeller204, SendsQueriesAndCancelsThroughTheSystemsOperations) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 1: the asynchronous batch.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Protocolo=202612290202"), std::string::npos) << emissao;

  const std::string lote = Pedir(*c, "NFSE.ConsultarLote(202612290202,12)");
  ASSERT_TRUE(lote.starts_with("OK: ")) << lote;
  EXPECT_EQ(lote.find("[Erro1]"), std::string::npos) << lote;
  EXPECT_NE(lote.find("NumeroNota=345"), std::string::npos) << lote;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(10,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  // The component asks for the batch on its own after the send, and for
  // the note after the cancellation.
  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 4u) << Operacoes();
  EXPECT_EQ(pedidos[0]["operacao"], "RecepcionarLoteRps") << Operacoes();
  for (const char* op : {"RecepcionarLoteRps", "ConsultarLoteRps", "ConsultarNfsePorRps", "CancelarNfse"}) {
    SCOPED_TRACE(op);
    const auto p = Pedido(op);
    ASSERT_FALSE(p.is_null()) << Operacoes();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["elemento"], std::string("{") + kNS + "}" + op);
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find(std::string("<e:") + op + "><xml>&lt;"), std::string::npos) << corpo.substr(0, 600);
  }
  // The batch is signed, and verified.
  EXPECT_EQ(pedidos[0]["partes"][0]["assinado"], true) << pedidos[0]["partes"][0]["erro_assinatura"];
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeDBSeller204, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 20;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps", "ConsultarNfsePorRps", "CancelarNfse"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,1)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando), "[Erro1]\r\nCodigo=X999\r\n");
    }
    // It serves on; the failed batch's RPS stays in the list (no query
    // after the cancellation clears it here).
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 1\x03");
  }
  // The synchronous batch is not offered: the base's answer.
  Sanar();
  ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,2)"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
