#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An EloTech city (Ponta Grossa) end to end over TCP: each message is the
// SOAP body itself, naming the requester; the stand-in's WSDL-driven route
// judges it with the EloTech schema. The provider presents no client
// certificate, so the city's address is the stand-in's port that asks for
// none.
class NFSeEloTech : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string url = URLSemCertificado("wsdl/elotech");
    GravarServicos("[4119905]\r\nNome=Ponta Grossa\r\nUF=PR\r\nProvedor=EloTech\r\n"
                   "ProRecepcionar=" + url + "\r\nHomRecepcionar=" + url + "/hom\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade;
    cidade.municipio = "4119905";
    auto c = NFSeProvedorCaixaPreta::Iniciar(cidade);
    if (c) {
      EXPECT_EQ(Pedir(*c, "NFSE.SetAutenticacaoNFSe(usuario,s&n<ha,,,)"), "OK: \x03");
    }
    return c;
  }
  std::string Rps(int numero) {
    // It details the service in items.
    return NFSeProvedorCaixaPreta::Rps(
        numero,
        {{"Discriminacao=Suporte tecnico", "Discriminacao=Suporte \"tecnico\" <remoto>"},
         {"CodigoMunicipio=3000001", "CodigoMunicipio=4119905"},
         {"MunicipioIncidencia=3000001", "MunicipioIncidencia=4119905"}},
        "\r\n[Itens001]\r\nDescricao=Suporte <1> & \"2\"\r\nItemListaServico=01.07\r\nCodigoCnae=6201501\r\n"
        "Quantidade=1\r\nValorUnitario=1000\r\nValorTotal=1000\r\nTributavel=1\r\n");
  }
};

TEST_F(NFSeEloTech, BatchAndQueriesAsTheBodyWithTheRequester) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 2: the synchronous batch.
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(850) + ",12,2)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  auto p = Pedido("EnviarLoteRpsSincrono");
  ASSERT_FALSE(p.is_null()) << r;
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  ASSERT_EQ(p["partes"].size(), 1u);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("<Senha>s&amp;n&lt;ha</Senha><Homologa>true</Homologa>"), std::string::npos) << corpo;
  EXPECT_NE(corpo.find("<Discriminacao>Suporte \"tecnico\" &lt;remoto&gt;</Discriminacao>"), std::string::npos);

  r = Pedir(*c, "NFSE.ConsultarLote(1,12)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=345\r\n"), std::string::npos) << r;
  EXPECT_EQ(Pedido("ConsultarLoteRps")["recusa"], "");

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(850,A1,1)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_EQ(Pedido("ConsultarNfseRps")["recusa"], "");

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\r\n"
                "CodVerificacao=AB12CD34\r\nChaveNFSe=0123456789abcdef0123456789ABCDEF\")");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("DataHora=29/12/2026 10:00:00\r\n"), std::string::npos) << r;
  EXPECT_EQ(Pedido("CancelarNfse")["recusa"], "");
}

// A page, a text or a fault instead of the answer: the send's one error,
// and the monitor serves on.
TEST_F(NFSeEloTech, ABadAnswerIsTheSendsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 860;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"EnviarLoteRpsSincrono"}, modo);
    const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",13,2)");
    EXPECT_TRUE(r.starts_with("OK: ")) << r;
    EXPECT_NE(r.find("Sucesso=0\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("[Erro1]\r\nCodigo=X999\r\nCorrecao=\r\nDescricao=Erro de Conexão: "), std::string::npos) << r;
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  Sanar();
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",14,2)");
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
