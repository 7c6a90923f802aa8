#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Bauhaus city over TCP: the stand-in's REST row "bauhaus" takes the RPS
// JSON and the cancellation object, answers the queries as GETs, and
// refuses a request without the authorization key in "Authorization".
class NFSeBauhaus : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string base = URLSemCertificado("rest/bauhaus/");
    std::string ini = "[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=Bauhaus\r\nVersao=1.00\r\n";
    // Twelve lines result, six for each environment, such as "ProRecepcionar=" with the base and
    // "gerar". Both queries share "consultar", so only their query string tells them apart.
    for (const char* amb : {"Pro", "Hom"})
      for (const auto& [chave, caminho] : {std::pair<const char*, const char*>{"Recepcionar", "gerar"},
                                           {"GerarNFSe", "gerar"},
                                           {"ConsultarNFSeRps", "consultar"},
                                           {"ConsultarNFSe", "consultar"},
                                           {"CancelarNFSe", "cancelar"},
                                           {"SubstituirNFSe", "substituir"}})
        ini += std::string(amb) + chave + "=" + base + caminho + "\r\n";
    GravarServicos(ini);
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    // The quote, "&" and "<" must reach the header unchanged; an escaped key would no longer be
    // the same text.
    cidade.nfse = "ChaveAutenticacao=AutorizQ7\"&<\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
};

TEST_F(NFSeBauhaus, EmitsQueriesAndCancelsAsJson) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(701) + ",1,3)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=77001\r\n"), std::string::npos) << r;
  // The assertion below stops the test when no such request was recorded, since converting the
  // missing "corpo" to a string would throw.
  auto p = Pedido("GerarNfse", "nfse_rest");
  ASSERT_FALSE(p.is_null()) << Operacoes("nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  // The record keeps the body as a string, so it is parsed a second time here.
  EXPECT_TRUE(nlohmann::json::parse(std::string(p["corpo"])).contains("DadosNota"));

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=77001"), std::string::npos) << r;
  // The whole path is compared: the series and the type given in the command must not appear in
  // it.
  EXPECT_EQ(Pedido("ConsultarNfsePorRps", "nfse_rest")["caminho"], "/nfse/rest/bauhaus/consultar?NumeroRps=701");

  r = Pedir(*c, "NFSE.ConsultarNFSeGenerico(\"[ConsultarNFSe]\r\ntpConsulta=1\r\nNumeroIniNFSe=77001\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_EQ(Pedido("ConsultarNfse", "nfse_rest")["caminho"], "/nfse/rest/bauhaus/consultar?NumeroNfse=77001");

  // A doubled quote inside the quoted parameter stands for one quote, so the reason arrives as
  // Erro "de" & <digitacao>.
  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=77001\r\nCodCancelamento=2\r\n"
                "MotCancelamento=Erro \"\"de\"\" & <digitacao>\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  p = Pedido("CancelarNfse", "nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  const auto nota = nlohmann::json::parse(std::string(p["corpo"])).at("DadosNota");
  // The number must be a JSON number; the string "77001" would not compare equal.
  EXPECT_EQ(nota.at("Numero"), 77001);
  EXPECT_EQ(nota.at("Cancelamento").at("Motivo"), "Erro \"de\" & <digitacao>");
  // No query of the note after the cancellation.
  EXPECT_EQ(Operacoes("nfse_rest"), "GerarNfse ConsultarNfsePorRps ConsultarNfse CancelarNfse ");
}

// The substitution command names no substitute note: the provider asks for
// it before sending anything.
TEST_F(NFSeBauhaus, SubstitutionWithoutTheSubstituteIsRefused) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_TRUE(Pedir(*c, "NFSE.AdicionarRPS(" + Rps(702) + ")").starts_with("OK: "));
  const std::string r = Pedir(*c, "NFSE.SubstituirNFSe(77001,A,2,Erro de valor,1,)");
  ConferirErro(r, "Codigo=X135");
  EXPECT_EQ(Operacoes("nfse_rest"), "");
}

// A page, an empty answer, a JSON error of another form and the service's
// error object: each command carries the error, and the monitor serves on.
TEST_F(NFSeBauhaus, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 710;
  for (const char* modo : {"html", "vazio", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse"}, modo, "nfse_rest");
    // A braced list is evaluated from left to right, so the query sees the number already
    // incremented: both commands use 711 in the first round, 712 in the second.
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=77001\r\nCodCancelamento=2\r\nMotCancelamento=Erro\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando));
    }
  }
  // With the failures lifted, the same client must get a good answer again.
  Sanar("nfse_rest");
  const std::string r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A,1)");
  EXPECT_NE(r.find("NumeroNota=77001"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
