#include <algorithm>
#include <string>
#include <vector>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A city on an RPC-encoded SOAP service (NFSeBrasil) end to end: the
// batch, the query by RPS and the cancellation reach the stand-in's route
// for that service, which refuses a wrong action, method element or
// parameter list; every call carries the city, the CNPJ and the hash.
class NFSeNFSeBrasil : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    // It calls without the client certificate.
    GravarServicos("[NFSeBrasil]\r\nVersao=1.00\r\n[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\n"
                   "Provedor=NFSeBrasil\r\nProRecepcionar=" + URLSemCertificado("wsdl/nfsebrasil") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("PR", 0);
    cidade.nfse = "ChaveAcesso=HashDoPrestador9\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
};

TEST_F(NFSeNFSeBrasil, BatchQueryByRpsAndCancellationOverRpcSoap) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string envio = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,0)");
  ASSERT_TRUE(envio.starts_with("OK: ")) << envio;
  EXPECT_NE(envio.find("Sucesso=1\r\n"), std::string::npos) << envio;
  EXPECT_NE(envio.find("Protocolo=000123\r\n"), std::string::npos) << envio;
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
  std::vector<std::string> operacoes;
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p["operacao"].dump());
    EXPECT_EQ(p["recusa"], "");
    EXPECT_NE(p["corpo"].get<std::string>().find("<hashValidador xsi:type=\"xsd:string\">hashdoprestador9</hashValidador>"),
              std::string::npos)
        << p["corpo"];
    operacoes.push_back(p["operacao"]);
  }
  EXPECT_EQ(operacoes.front(), "tm_lote_rps_service.importarLoteRPS");
  EXPECT_NE(std::find(operacoes.begin(), operacoes.end(), "tm_lote_rps_service.consultarRPS"), operacoes.end());
  EXPECT_NE(std::find(operacoes.begin(), operacoes.end(), "tm_lote_rps_service.cancelarNFSE"), operacoes.end());
}

// A fault, a proxy's page or a plain-text error instead of the reply: the
// record carries the send's one error and the monitor serves on.
TEST_F(NFSeNFSeBrasil, ABadAnswerIsTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  for (const char* modo : {"fault", "html", "texto"}) {
    SCOPED_TRACE(modo);
    Falhar({"tm_lote_rps_service.importarLoteRPS"}, modo);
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
