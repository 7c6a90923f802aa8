#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A DSF 1.00 city (São José dos Campos) end to end over TCP: the stand-in's
// WSDL-driven route takes header and message from the CDATA arguments of
// the "V3" operations, judges the message with the city's schema and
// checks its signature before it answers.
class NFSeDSF : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[DSF]\r\nVersao=1.00\r\n[3549904]\r\nNome=Sao Jose dos Campos\r\nUF=SP\r\nProvedor=DSF\r\n"
                   "ProRecepcionar=" + servidor.URLNFSe("wsdl/dsf") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/dsf/hom") + "\r\n");
    CopiarEsquemas("DSF/SJCSP", "DSF/1.00");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    cidade.municipio = "3549904";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  std::string Rps(int numero) {
    return NFSeProvedorCaixaPreta::Rps(numero, {{"Discriminacao=Suporte tecnico", "Discriminacao=Suporte \"tecnico\" <remoto>"}});
  }
};

TEST_F(NFSeDSF, BatchQueriesAndCancellationThroughTheV3Operations) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 1: the asynchronous batch, the only one 1.00 sends.
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(810) + ",12,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("Protocolo=202612290077\r\n"), std::string::npos) << r;
  // The component asks for the batch by itself after the send.
  auto p = Pedido("RecepcionarLoteRpsV3");
  ASSERT_FALSE(p.is_null());
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  ASSERT_EQ(p["partes"].size(), 2u);
  EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
  const std::string m = p["partes"][1]["xml"];
  EXPECT_NE(m.find("<Discriminacao>Suporte \"tecnico\" &lt;remoto&gt;</Discriminacao>"), std::string::npos) << m;
  EXPECT_NE(m.find("<RazaoSocial>Tomadora &amp; Filhos</RazaoSocial>"), std::string::npos) << m;

  r = Pedir(*c, "NFSE.ConsultarLote(202612290077,12)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=201\r\n"), std::string::npos) << r;
  EXPECT_EQ(Pedido("ConsultarLoteRpsV3")["recusa"], "");

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(10,A1,1)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=201\r\n"), std::string::npos) << r;
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "ConsultarNfsePorRpsV3");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=201\r\nCodCancelamento=1\r\n"
                "MotCancelamento=Erro & <digitacao>\")");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("[RetCancelamento]\r\nDataHora=29/12/2026 10:00:00\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("Sucesso=true\r\n"), std::string::npos) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  p = Pedido("CancelarNfseV3");
  ASSERT_FALSE(p.is_null());
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
  // The description's actions are empty: every request carries the header
  // all the same, the quoted empty string.
  for (const auto& pedido : Pedidos()) EXPECT_EQ(pedido["soapaction"], "\"\"") << pedido["operacao"];
}

// A page, a text or a fault instead of the answer: the send's one error,
// and the monitor serves on.
TEST_F(NFSeDSF, ABadAnswerIsTheSendsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 820;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRpsV3"}, modo);
    const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",13,1)");
    EXPECT_TRUE(r.starts_with("OK: ")) << r;
    EXPECT_NE(r.find("Sucesso=0\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("[Erro1]\r\nCodigo=X999\r\nCorrecao=\r\nDescricao=Erro de Conexão: "), std::string::npos) << r;
    EXPECT_EQ(r.find("[Erro2]"), std::string::npos) << r;
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  Sanar();
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",14,1)");
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
