#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Giap city over TCP: the stand-in's REST row for the monitor's issuer
// takes the plain XML only under the registration-and-key header and the
// key's own.
class NFSeGiap : public NFSeProvedorCaixaPreta {
 protected:
  // SetUp calls these three after construction, so the overrides of a derived fixture take effect
  // there. A constructor could not use them that way.
  virtual std::string Provedor() const { return "Giap"; }
  virtual std::string Versao() const { return "1.00"; }
  virtual std::string Rota() const { return "giap_12345"; }
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string base = URLSemCertificado("rest/" + Rota() + "/");
    // Both environments get the same addresses, while each operation has its own path under the
    // route.
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=" + Provedor() +
                   "\r\nVersao=" + Versao() + "\r\nProRecepcionar=" +
                   base + "enviar\r\nHomRecepcionar=" + base + "enviar\r\nProConsultarNFSeRps=" + base +
                   "consultar\r\nHomConsultarNFSeRps=" + base + "consultar\r\nProCancelarNFSe=" + base +
                   "cancelar\r\nHomCancelarNFSe=" + base + "cancelar\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    // The key holds a quote, an ampersand and a less-than sign, characters that XML would escape,
    // so a key altered on its way would no longer be the configured one.
    cidade.nfse = "ChaveAutenticacao=AutorizQ7\"&<\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  std::string RpsGiap(int ANumero) {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/giap-siappa-rps.ini");
    // 13 is the length of "Numero=000123", so 701 gives "Numero=701" without the zeros. If the
    // text is missing, replace throws. Each call writes to the same path, so a file must be sent
    // before the next one is made.
    ini.replace(ini.find("Numero=000123"), 13, "Numero=" + std::to_string(ANumero));
    const std::string caminho = Home() + "rps-giap.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
};

TEST_F(NFSeGiap, SendsQueriesByCodeAndCancels) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsGiap(701) + ",12,0)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  // Gives a null value when the operation was not logged; the assertion then prints the operations
  // that were.
  auto p = Pedido("RecepcionarLoteRps", "nfse_rest");
  ASSERT_FALSE(p.is_null()) << Operacoes("nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  // rfind limited to position 0 can match only at the start, so nothing may precede the message,
  // neither an envelope nor an XML declaration.
  EXPECT_EQ(std::string(p["corpo"]).rfind("<nfe><notaFiscal", 0), 0u);

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A,1,GP-901)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=901"), std::string::npos) << r;
  p = Pedido("ConsultarNfsePorRps", "nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  // The command's fourth argument must arrive as the verification code.
  EXPECT_NE(std::string(p["corpo"]).find("<codigoVerificacao>GP-901</codigoVerificacao>"), std::string::npos);

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=901\r\nCodCancelamento=2\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  // The log must hold exactly these operations in this order, each followed by a space, so an
  // extra request would fail too.
  EXPECT_EQ(Operacoes("nfse_rest"), "RecepcionarLoteRps ConsultarNfsePorRps CancelarNfse ");
}

// A page and a bare text instead of the reply: each command's record
// carries the error, the monitor serves on.
TEST_F(NFSeGiap, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 710;
  for (const char* modo : {"html", "texto"}) {
    SCOPED_TRACE(modo);
    // One call sets the fault for the three operations, so each command below meets it.
    Falhar({"RecepcionarLoteRps", "ConsultarNfsePorRps", "CancelarNfse"}, modo, "nfse_rest");
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsGiap(++rps) + ",12,0)"));
    ConferirErro(Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A,1,GP-901)"));
    ConferirErro(Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=901\r\nCodCancelamento=2\")"));
  }
  // With the fault removed, the same connection must again get a normal answer.
  Sanar("nfse_rest");
  const std::string r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A,1,GP-901)");
  EXPECT_NE(r.find("NumeroNota=901"), std::string::npos) << r;
}

// An Intertec city: Giap's messages on the same route, whatever its
// version; a refused access with its message is the record's error, twice.
class NFSeIntertec : public NFSeGiap {
 protected:
  std::string Provedor() const override { return "Intertec"; }
};

TEST_F(NFSeIntertec, SendsQueriesAndCancelsAsGiap) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsGiap(701) + ",12,0)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A,1,GP-901)");
  EXPECT_NE(r.find("NumeroNota=901"), std::string::npos) << r;
  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=901\r\nCodCancelamento=2\")");
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_EQ(Operacoes("nfse_rest"), "RecepcionarLoteRps ConsultarNfsePorRps CancelarNfse ");
  // Runs before the refusal below is set, so it covers the three ordinary requests only.
  for (const auto& p : Pedidos("nfse_rest")) EXPECT_EQ(p["recusa"], "") << p["recusa"];

  // Makes the route answer the send with a stored reply. The stream closes with the statement,
  // before the command is sent.
  std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
      << nlohmann::json{{"RecepcionarLoteRps", {{"modo", "resposta"}, {"arquivo", "Erro401"}}}}.dump();
  r = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsGiap(702) + ",13,0)");
  // One refusal fills two error entries with the same code, and both are checked.
  ConferirErro(r, "[Erro2]\r\nCodigo=401\r\n");
  EXPECT_NE(r.find("[Erro1]\r\nCodigo=401\r\n"), std::string::npos) << r;
}

// Giap's layout 1.01: the batch a signed ABRASF 1.00 message the route
// judges by schema and signature; query and cancellation as 1.00's.
class NFSeGiap101 : public NFSeGiap {
 protected:
  std::string Versao() const override { return "1.01"; }
  std::string Rota() const override { return "giap101_12345"; }
  // A nature the ABRASF schema takes.
  std::string RpsAbrasf(int ANumero) {
    const std::string caminho = RpsGiap(ANumero);
    std::string ini = LerArquivo(caminho);
    // Rewrites the file RpsGiap has just saved. 18 is the length of "NaturezaOperacao=1", so the
    // whole pair is exchanged and the value becomes 51.
    ini.replace(ini.find("NaturezaOperacao=1"), 18, "NaturezaOperacao=51");
    GravarArquivo(caminho, ini);
    return caminho;
  }
};

TEST_F(NFSeGiap101, SendsASignedBatchQueriesAndCancels) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsAbrasf(701) + ",12,0)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  auto p = Pedido("RecepcionarLoteRps", "nfse_rest");
  ASSERT_FALSE(p.is_null()) << Operacoes("nfse_rest");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  // This layout's batch is also checked against the schema and for its signature, so an empty
  // "recusa" alone is not enough.
  EXPECT_EQ(p["valido"], true) << p["erro_xsd"];
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  EXPECT_EQ(std::string(p["corpo"]).find("<ns3:EnviarLoteRpsEnvio"), 0u);

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A,1,GP-901)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=901"), std::string::npos) << r;

  // Affects only the cancellation. The stored reply carries two errors, E10 and E11, which must
  // appear in that order as Erro1 and Erro2.
  std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
      << nlohmann::json{{"CancelarNfse", {{"modo", "resposta"}, {"arquivo", "ErrosAtributos"}}}}.dump();
  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=901\r\nCodCancelamento=2\")");
  ConferirErro(r, "[Erro2]\r\nCodigo=E11\r\n");
  EXPECT_NE(r.find("[Erro1]\r\nCodigo=E10\r\n"), std::string::npos) << r;
  Sanar("nfse_rest");
  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=901\r\nCodCancelamento=2\")");
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  // The cancellation appears twice because the refused attempt is logged as well as the one that
  // succeeded.
  EXPECT_EQ(Operacoes("nfse_rest"), "RecepcionarLoteRps ConsultarNfsePorRps CancelarNfse CancelarNfse ");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
