/*
 * Exercises a city whose services take the XML message inside a JSON object, and checks the
 * replies together with the recorded requests. SetUp writes the addresses and installs the
 * schemas, and Iniciar starts the monitor and hands it the user and password by command, so both
 * are set before a test sends its first request. The first test follows one note from emission to
 * cancellation. The second goes through three kinds of bad answer and ends with a normal emission
 * on the same client.
 */
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Centi city over TCP: each service a JSON object of the message, the
// user and the password, judged by the stand-in's REST row "centi" (the
// Centi schema, xmlsec1 on the signed RPS and cancellation).
class NFSeCenti : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string base = servidor.URLNFSe("rest/centi/");
    std::string ini = "[3000001]\r\nNome=Cidade Teste\r\nUF=GO\r\nProvedor=Centi\r\nVersao=2.02\r\n";
    // Each environment gets four lines, for example "HomConsultarNFSeRps=" with the base and
    // "ConsultarNfseRps". The general address and GerarNFSe both lead to the emission.
    for (const char* ambiente : {"Pro", "Hom"})
      ini += std::string(ambiente) + "Recepcionar=" + base + "GerarNfse\r\n" + ambiente + "GerarNFSe=" + base +
             "GerarNfse\r\n" + ambiente + "ConsultarNFSeRps=" + base + "ConsultarNfseRps\r\n" + ambiente +
             "CancelarNFSe=" + base + "CancelarNfse\r\n";
    GravarServicos(ini);
    const std::string para = Home() + "esquemas/NFSe/Centi/2.02/";
    std::filesystem::create_directories(para);
    // Without an overwrite option copy_file throws when the target exists, so the folder must not
    // hold these files yet.
    for (const char* arquivo : {"nfse.xsd", "xmldsig-core-schema20020212.xsd"})
      std::filesystem::copy_file(std::string(VERO_TESTDATA_DIR) + "/nfse-rest/centi/esquema/" + arquivo,
                                 para + arquivo);
  }
  std::unique_ptr<Cliente> Iniciar() {
    // The client may be null, and the credentials are sent only when it is not; each test asserts
    // it before use.
    auto c = NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("GO"));
    // The stand-in's user and password (a quote, "&" and "<" in it).
    if (c) {
      // The doubled quote stands for one, so the password is SenhaQ9"&<. EXPECT is needed because
      // the fatal ASSERT macros cannot be used in a function that returns a value.
      EXPECT_EQ(Pedir(*c, "NFSE.SetAutenticacaoNFSe(usuario,\"SenhaQ9\"\"&<\",,,)"), "OK: \x03");
    }
    return c;
  }
};

TEST_F(NFSeCenti, EmitsQueriesAndCancelsAsJsonWithUserAndPassword) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 3: the unit emission.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(9) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  // Without a line end in the search, a number such as 420 would pass too.
  EXPECT_NE(emissao.find("NumeroNota=42"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(9,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=42"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela = Pedir(
      *c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=42\r\nCodCancelamento=1\r\nCodVerificacao=AB12CD\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos("nfse_rest");
  // The loop indexes operacoes by request, so a fourth request must stop the test here. Three also
  // means that nothing is queried after the cancellation.
  ASSERT_EQ(pedidos.size(), 3u) << Operacoes("nfse_rest");
  const char* operacoes[] = {"GerarNfse", "ConsultarNfseRps", "CancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["valido"], true) << pedidos[i]["erro_xsd"];
    // Searching backwards from position 0 can match only at the start, so 0 means that the body
    // begins with exactly this text, its space included.
    EXPECT_EQ(std::string(pedidos[i]["corpo"]).rfind("{\"xml\": \"<", 0), 0u);
  }
  // Signatures are checked on the emission and the cancellation only; the query between them is
  // judged by the schema alone.
  EXPECT_EQ(pedidos[0]["assinado"], true) << pedidos[0]["erro_assinatura"];
  EXPECT_EQ(pedidos[2]["assinado"], true) << pedidos[2]["erro_assinatura"];
}

// A proxy's page, a plain-text error and an error status instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeCenti, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "http500"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfseRps", "CancelarNfse"}, modo, "nfse_rest");
    // The increment comes first in the list, so emission and query share a number: 201, then 202,
    // then 203.
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=42\r\nCodCancelamento=1\r\nCodVerificacao=AB12CD\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  Sanar("nfse_rest");
  // A normal emission after the failures shows that the client and the credentials set at the
  // start still serve.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(9) + ",1,3)");
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
