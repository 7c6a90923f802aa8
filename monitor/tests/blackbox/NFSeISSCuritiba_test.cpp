#include <algorithm>
#include <string>
#include <vector>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An ABRASF 1.00 city over SOAP 1.2 (ISSCuritiba) end to end: the batch,
// the query by RPS and the cancellation reach the stand-in's route for the
// city's published service description, which refuses a wrong action, body
// element or message and checks the schema and the batch's signature.
class NFSeISSCuritiba : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[ISSCuritiba]\r\nVersao=1.00\r\n[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\n"
                   "Provedor=ISSCuritiba\r\nProRecepcionar=" + servidor.URLNFSe("wsdl/egoverne") + "\r\n");
    CopiarEsquemas("EGOVERNE", "ISSCuritiba/1.00");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("PR", 0)); }
};

TEST_F(NFSeISSCuritiba, BatchQueryByRpsAndCancellationOverSoap12) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string envio = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,0)");
  ASSERT_TRUE(envio.starts_with("OK: ")) << envio;
  EXPECT_NE(envio.find("Sucesso=1\r\n"), std::string::npos) << envio;
  EXPECT_NE(envio.find("Protocolo=100202612290001\r\n"), std::string::npos) << envio;
  EXPECT_EQ(envio.find("[Erro1]"), std::string::npos) << envio;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(10,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=201\r\n"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=201\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_NE(cancela.find("DataHora=29/12/2026 11:00:00\r\n"), std::string::npos) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u);
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p["operacao"].dump());
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["versao"], "1.2");
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  }
  EXPECT_EQ(pedidos.front()["operacao"], "RecepcionarLoteRps");
  EXPECT_EQ(pedidos.front()["partes"][0]["assinado"], true) << pedidos.front()["partes"][0]["erro_assinatura"];
  std::vector<std::string> operacoes;
  for (const auto& p : pedidos) operacoes.push_back(p["operacao"]);
  EXPECT_NE(std::find(operacoes.begin(), operacoes.end(), "ConsultarNfsePorRps"), operacoes.end());
  EXPECT_NE(std::find(operacoes.begin(), operacoes.end(), "CancelarNfse"), operacoes.end());
}

// A fault, a proxy's page or a plain-text error instead of the reply: the
// record carries the send's one error and the monitor serves on.
TEST_F(NFSeISSCuritiba, ABadAnswerIsTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  for (const char* modo : {"fault", "html", "texto"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps"}, modo);
    const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,0)");
    EXPECT_TRUE(r.starts_with("OK: ")) << r;
    EXPECT_NE(r.find("Sucesso=0\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("[Erro1]\r\nCodigo=X999\r\n"), std::string::npos) << r;
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  Sanar();
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,0)");
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
