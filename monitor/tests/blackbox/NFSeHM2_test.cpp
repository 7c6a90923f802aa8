#include <string>

#include <nlohmann/json.hpp>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An HM2 city over TCP: the stand-in's REST route takes the signed batch
// as the "xml" member of a JSON body, the RPS query and the cancellation
// as small JSON objects, each at its address with "?sys=TRB", and answers
// JSON.
class NFSeHM2 : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    std::string ini = "[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=HM2\r\nVersao=2.03\r\n";
    for (const char* amb : {"Pro", "Hom"})
      ini += std::string(amb) + "Recepcionar=" + servidor.URLNFSe("rest/hm2/lote") + "\r\n" + amb +
             "ConsultarNFSeRps=" + servidor.URLNFSe("rest/hm2/rps") + "\r\n" + amb +
             "CancelarNFSe=" + servidor.URLNFSe("rest/hm2/cancelar") + "\r\n";
    GravarServicos(ini);
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("PR")); }
  nlohmann::json Pedido(const std::string& operacao) const {
    nlohmann::json achado;
    for (const auto& p : Pedidos("nfse_rest"))
      if (p["operacao"] == operacao) achado = p;
    return achado;
  }
};

TEST_F(NFSeHM2, BatchQueryAndCancellationAsJson) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(701) + ",12,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  auto p = Pedido("RecepcionarLoteRps");
  ASSERT_FALSE(p.is_null()) << r;
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["caminho"], "/nfse/rest/hm2/lote?sys=TRB");
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  const std::string lote = nlohmann::json::parse(std::string(p["corpo"])).at("xml");
  EXPECT_NE(lote.find("<RazaoSocial>Tomadora &amp; Filhos</RazaoSocial>"), std::string::npos) << lote.substr(0, 300);

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A1,1)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=77\r\n"), std::string::npos) << r;
  p = Pedido("ConsultarNfsePorRps");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(nlohmann::json::parse(std::string(p["corpo"])), (nlohmann::json{{"numeroRPS", "701"}}));

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=2\r\n"
                "MotCancelamento=Erro \"de\" & <digitacao>\")");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  p = Pedido("CancelarNfse");
  ASSERT_FALSE(p.is_null());
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(nlohmann::json::parse(std::string(p["corpo"])).at("motivocancelamento"), "Erro \"de\" & <digitacao>");
}

// A proxy's page, a plain-text error and a JSON error instead of the
// answer: each command carries the error, and the monitor serves on.
TEST_F(NFSeHM2, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 710;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps", "ConsultarNfsePorRps", "CancelarNfse"}, modo, "nfse_rest");
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",12,1)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=2\r\nMotCancelamento=Erro\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]");
    }
  }
  Sanar("nfse_rest");
  const std::string r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A1,1)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
