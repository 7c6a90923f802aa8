#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An XTRTecnologia city over TCP: the stand-in's REST row "xtr" takes the
// RPS JSON and the cancellation object, answers the query by RPS as a GET,
// and refuses a request without the authorization key in "Authorization".
class NFSeXTRTecnologia : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string base = URLSemCertificado("rest/xtr/");
    std::string ini = "[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=XTRTecnologia\r\nVersao=1.00\r\n";
    for (const char* amb : {"Pro", "Hom"})
      for (const auto& [chave, caminho] : {std::pair<const char*, const char*>{"Recepcionar", "gerar"},
                                           {"GerarNFSe", "gerar"},
                                           {"ConsultarNFSeRps", "consultar"},
                                           {"ConsultarNFSe", "consultar"},
                                           {"CancelarNFSe", "cancelar"}})
        ini += std::string(amb) + chave + "=" + base + caminho + "\r\n";
    GravarServicos(ini);
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    cidade.nfse = "ChaveAcesso=Acesso7\r\nChaveAutenticacao=Chave-XTR-9\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
};

TEST_F(NFSeXTRTecnologia, EmitsQueriesByRpsAndCancelsAsJson) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(701) + ",1,3)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=88001\r\n"), std::string::npos) << r;
  auto p = Pedido("GerarNfse", "nfse_rest");
  ASSERT_FALSE(p.is_null()) << Operacoes("nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  // The monitor's environment 1 is homologation: the system's test token.
  EXPECT_EQ(nlohmann::json::parse(std::string(p["corpo"])).at("token"), "provaxtdemo");

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A1,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=88001"), std::string::npos) << r;
  p = Pedido("ConsultarNfsePorRps", "nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["caminho"], "/nfse/rest/xtr/consultar?NumeroRps=701");

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=88001\r\nCodCancelamento=2\r\n"
                "MotCancelamento=Erro \"de\" & <digitacao>\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  p = Pedido("CancelarNfse", "nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  const auto nota = nlohmann::json::parse(std::string(p["corpo"])).at("DadosNota");
  EXPECT_EQ(nota.at("Numero"), 88001);
  EXPECT_EQ(nota.at("Cancelamento").at("Motivo"), "Erro \"de\" & <digitacao>");
  // No query of the note after the cancellation.
  EXPECT_EQ(Operacoes("nfse_rest"), "GerarNfse ConsultarNfsePorRps CancelarNfse ");
}

// A page, a plain-text error, an empty answer and a JSON error of the
// service: each command carries the error, and the monitor serves on.
TEST_F(NFSeXTRTecnologia, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 710;
  for (const char* modo : {"html", "texto", "vazio", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse"}, modo, "nfse_rest");
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=88001\r\nCodCancelamento=2\r\nMotCancelamento=Erro\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando));
    }
  }
  Sanar("nfse_rest");
  const std::string r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A1,1)");
  EXPECT_NE(r.find("NumeroNota=88001"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
