#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An Aspec city over TCP: the stand-in's REST row "aspec" takes the RPS
// JSON at the generation address, its only service.
class NFSeAspec : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string url = URLSemCertificado("rest/aspec/gerar");
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=Aspec\r\nVersao=1.00\r\nProRecepcionar=" + url +
                   "\r\nProGerarNFSe=" + url + "\r\nHomRecepcionar=" + url + "\r\nHomGerarNFSe=" + url + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    cidade.nfse = "ChaveAcesso=TokenAspec7\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  // The stand-in answers the generation with that fixture from now on.
  void Responder(const std::string& arquivo) {
    std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
        << nlohmann::json{{"GerarNfse", {{"modo", "resposta"}, {"arquivo", arquivo}}}}.dump();
  }
};

TEST_F(NFSeAspec, IssuesOneRpsAsJson) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(701) + ",1,3)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=3301\r\n"), std::string::npos) << r;
  const auto p = Pedido("GerarNfse", "nfse_rest");
  ASSERT_FALSE(p.is_null()) << Operacoes("nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  const auto corpo = nlohmann::json::parse(std::string(p["corpo"]));
  ASSERT_TRUE(corpo.is_array()) << p["corpo"];
  EXPECT_EQ(corpo.at(0).at("tokenRPS"), "TokenAspec7");
}

// The service's array answer, its test environment, a text that is no
// JSON object, a damaged object, a page, a plain-text error and an empty
// answer: each the record's error, and the monitor serves on.
TEST_F(NFSeAspec, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 710;
  for (const char* arquivo : {"ListaComNota", "Teste", "Texto", "NaoJson"}) {
    SCOPED_TRACE(arquivo);
    Responder(arquivo);
    const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)");
    ConferirErro(r);
    EXPECT_EQ(r.find("NumeroNota=33"), std::string::npos) << r;
  }
  for (const char* modo : {"html", "texto", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse"}, modo, "nfse_rest");
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)"));
  }
  Sanar("nfse_rest");
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)");
  EXPECT_NE(r.find("NumeroNota=3301\r\n"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
