#include <string>
#include <vector>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An Elmar city end to end over TCP: the stand-in's REST route takes the
// bare batch at the path of the user and the CNPJ with the bearer token,
// and the later requests at that path in the standard ABRASF 2 wrapper.
class NFSeElmar : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=Elmar\r\nVersao=2.02\r\nProRecepcionar=" +
                   servidor.URLNFSe("rest/elmar") + "\r\nHomRecepcionar=" + servidor.URLNFSe("rest/elmar") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade;
    cidade.cnpj = "11.222.333/0001-81";
    auto c = NFSeProvedorCaixaPreta::Iniciar(cidade);
    // A null client is passed on for the test's own ASSERT_TRUE to report. The reply check is an
    // EXPECT because a fatal assertion cannot be used in a function that returns a value.
    if (c) {
      EXPECT_EQ(Pedir(*c, "NFSE.SetAutenticacaoNFSe(usuario.elmar,,chave-elmar,,)"), "OK: \x03");
    }
    return c;
  }
  std::string Rps(int numero) {
    // Puts quotes and angle brackets in the service text, so the batch test can see how they are
    // escaped in the body.
    return NFSeProvedorCaixaPreta::Rps(numero, {{"Discriminacao=Suporte tecnico", "Discriminacao=Suporte \"tecnico\" <remoto>"}});
  }
  nlohmann::json Pedido(const std::string& operacao) const { return NFSeProvedorCaixaPreta::Pedido(operacao, "nfse_rest"); }
  std::vector<nlohmann::json> Pedidos() const { return NFSeProvedorCaixaPreta::Pedidos("nfse_rest"); }
};

TEST_F(NFSeElmar, BatchQueriesAndCancellationAtTheUsersPath) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(830) + ",12,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  auto p = Pedido("RecepcionarLoteRps");
  ASSERT_FALSE(p.is_null()) << r;
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  // The CNPJ keeps its punctuation, and its slash goes as %2F so that it stays a single path
  // segment: 11.222.333/0001-81 becomes 11.222.333%2F0001-81.
  EXPECT_EQ(p["caminho"], "/nfse/rest/elmar/usuario.elmar/api/Rps/Xml/11.222.333%2F0001-81");
  const std::string m = p["corpo"];
  // In element text the quotes stay as they are, while "<", ">" and "&" must be escaped exactly
  // once.
  EXPECT_NE(m.find("<Discriminacao>Suporte \"tecnico\" &lt;remoto&gt;</Discriminacao>"), std::string::npos) << m;
  EXPECT_NE(m.find("<RazaoSocial>Tomadora &amp; Filhos</RazaoSocial>"), std::string::npos) << m;

  r = Pedir(*c, "NFSE.ConsultarLote(202612290202,12)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=345\r\n"), std::string::npos) << r;
  EXPECT_EQ(Pedido("ConsultarLoteRps")["recusa"], "");

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(1,A1,1)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=345\r\n"), std::string::npos) << r;
  EXPECT_EQ(Pedido("ConsultarNfsePorRps")["recusa"], "");

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\r\n"
                "MotCancelamento=Erro & <digitacao>\")");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_FALSE(Pedido("CancelarNfse").is_null());
  EXPECT_EQ(Pedido("CancelarNfse")["recusa"], "");
}

// A page, a text or a JSON error instead of the answer: the send's one
// error, and the monitor serves on.
TEST_F(NFSeElmar, ABadAnswerIsTheSendsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // Incremented before each use, so the failing sends carry 841 to 843 and the final good one 844;
  // no number is sent twice.
  int rps = 840;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps"}, modo, "nfse_rest");
    const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",13,1)");
    EXPECT_TRUE(r.starts_with("OK: ")) << r;
    EXPECT_NE(r.find("Sucesso=0\r\n"), std::string::npos) << r;
    // The match ends at the prefix of the description, leaving the detail free to differ between
    // the three modes.
    EXPECT_NE(r.find("[Erro1]\r\nCodigo=X999\r\nCorrecao=\r\nDescricao=Erro de Conexão: "), std::string::npos) << r;
    // A failed send must leave no RPS behind in the batch list, or the next round would start with
    // it.
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  // The failure has to be lifted under the same log name before the last send, which shows that
  // the same connection still emits.
  Sanar("nfse_rest");
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",14,1)");
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
