#include <string>

#include <nlohmann/json.hpp>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An eISS city over TCP: the stand-in's REST row "eiss" hands out a token
// for the access key and takes the import of the notes only under it.
class NFSeeISS : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=eISS\r\nVersao=1.00\r\nProRecepcionar=" +
                   URLSemCertificado("rest/eiss") + "\r\nHomRecepcionar=" + URLSemCertificado("rest/eiss") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    cidade.nfse = "ChaveAcesso=Acesso-eISS-3\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
};

// The token of one command is the bearer of the next one's import.
TEST_F(NFSeeISS, TheTokenIsCarriedToTheImport) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.GerarTokenNFSe");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Token=TokenEISS-5"), std::string::npos) << r;
  auto p = Pedido("GerarToken", "nfse_rest");
  ASSERT_FALSE(p.is_null()) << Operacoes("nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(nlohmann::json::parse(std::string(p["corpo"])).at("AccessKey"), "Acesso-eISS-3");

  r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(801) + ",17,0)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  p = Pedido("RecepcionarLoteRps", "nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["cabecalhos"]["Authorization"], "Bearer TokenEISS-5");
  EXPECT_EQ(p["json"]["Notas"].size(), 1u);
}

// Without a token the import is refused by the service's message; a page
// or an empty answer is the record's error; the monitor serves on.
TEST_F(NFSeeISS, RefusalsAndBadAnswersAreTheRecordsError) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(802) + ",18,0)"), "Descricao=Credenciais invalidas");
  ASSERT_TRUE(Pedir(*c, "NFSE.GerarTokenNFSe").starts_with("OK: "));
  int rps = 810;
  for (const char* modo : {"html", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps"}, modo, "nfse_rest");
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",19,0)"));
  }
  Sanar("nfse_rest");
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",20,0)");
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
