#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A SoftPlan city over TCP against the stand-in's REST row: the token
// request of the password grant, then the emission and the query by
// number (with its chained XML fetch), each under the token the first
// command received; no credential nor the token in the saved files or the
// answers.
class NFSeSoftPlan : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[4205407]\r\nNome=Florianopolis\r\nUF=SC\r\nProvedor=SoftPlan\r\nProRecepcionar=" +
                   servidor.URLNFSe("rest/softplan") + "\r\nHomRecepcionar=" + servidor.URLNFSe("rest/softplan") +
                   "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SC");
    cidade.municipio = "4205407";
    cidade.nfse = "Salvar=1\r\n";
    auto c = NFSeProvedorCaixaPreta::Iniciar(cidade);
    if (c) {
      EXPECT_EQ(Pedir(*c, "NFSE.SetEmitente(11222333000181,123456,Prestadora)"), "OK: \x03");
      EXPECT_EQ(Pedir(*c, "NFSE.SetAutenticacaoNFSe(usuario,\"Senha Q9\"\"&<\",\"AcessoQ8\"\"&<\",Aedf1,"
                          "\"FraseQ6\"\"&<\")"),
                "OK: \x03");
    }
    return c;
  }
  std::vector<nlohmann::json> Pedidos() const { return NFSeProvedorCaixaPreta::Pedidos("nfse_rest"); }
  nlohmann::json Pedido(const std::string& operacao) const { return NFSeProvedorCaixaPreta::Pedido(operacao, "nfse_rest"); }
  // Every file under the monitor's folder, concatenated.
  std::string Arquivos() {
    std::string tudo;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Home()))
      if (e.is_regular_file() && e.path().filename() != "servicos.ini") {
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        tudo += e.path().string() + ":\n" + s.str() + "\n";
      }
    return tudo;
  }
};

TEST_F(NFSeSoftPlan, TokenThenEmissionAndQueryCarryIt) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.GerarTokenNFSe");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  auto p = Pedido("GerarToken");
  ASSERT_FALSE(p.is_null());
  EXPECT_EQ(p["recusa"], "") << p.dump();

  r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(17) + ",1,3)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  p = Pedido("GerarNfse");
  ASSERT_FALSE(p.is_null()) << r;
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  EXPECT_EQ(p["cabecalhos"]["Authorization"], "Bearer TokenSoftPlan7");
  EXPECT_NE(std::string(p["corpo"]).find("Tomadora &amp; Filhos"), std::string::npos);

  r = Pedir(*c, "NFSE.ConsultarNFSeporNumero(3021)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_EQ(Pedido("ConsultarNfse")["recusa"], "");
  EXPECT_EQ(Pedido("ConsultarDFe")["cabecalhos"]["Authorization"], "Bearer TokenSoftPlan7");

  const std::string arquivos = Arquivos();
  for (const char* s : {"Senha Q9", "Senha%20Q9", "Senha+Q9", "AcessoQ8", "FraseQ6", "TokenSoftPlan7"}) {
    const size_t onde = arquivos.find(s);
    EXPECT_EQ(onde, std::string::npos) << s << ": " << arquivos.substr(onde > 100 ? onde - 100 : 0, 400);
    EXPECT_EQ(r.find(s), std::string::npos) << s;
  }
}

// A page, a text or a JSON error instead of the answer: the command's
// error, and the monitor serves on.
TEST_F(NFSeSoftPlan, ABadAnswerIsTheCommandsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarToken", "GerarNfse"}, modo, "nfse_rest");
    const std::string t = Pedir(*c, "NFSE.GerarTokenNFSe");
    ConferirErro(t);
    for (const char* s : {"Senha Q9", "Senha%20Q9", "AcessoQ8", "FraseQ6"}) EXPECT_EQ(t.find(s), std::string::npos) << s;
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(18) + ",1,3)"));
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
