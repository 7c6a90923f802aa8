#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// A Governa city over TCP, on the stand-in's port that asks for no client
// certificate: each "tc" message escaped in "pArquivoXML", opened by the
// registration, the city's file version and the access key.
class NFSeGoverna : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=Governa\r\nParams=VersaoArquivo:3\r\n"
                   "ProRecepcionar=" + URLSemCertificado("wsdl/governa") +
                   "\r\nHomRecepcionar=" + URLSemCertificado("wsdl/governa/hom") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade;
    cidade.nfse = "ChaveAcesso=Chave&1\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
};

TEST_F(NFSeGoverna, SendsQueriesAndCancelsWithTheAccessKey) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=302"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(10,A1,1,AAA1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=301"), std::string::npos) << r;

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=301\r\nCodVerificacao=AAA1\r\n"
                "MotCancelamento=Erro \"grave\" na nota\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;

  for (const char* op : {"RecepcionarLoteRps", "RecepcionarConsultaRPS", "RecepcionarLoteNotasCanceladas"}) {
    SCOPED_TRACE(op);
    const auto p = Pedido(op);
    ASSERT_FALSE(p.is_null()) << Operacoes();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    // The stand-in decoded "pArquivoXML" once and parsed the message: the
    // key's "&" arrives as text.
    ASSERT_EQ(p["partes"].size(), 1u);
    const std::string m = p["partes"][0]["xml"];
    EXPECT_NE(m.find("<tsCodCadBic>12345</tsCodCadBic><tsVrsArq>3</tsVrsArq><tsChvAcs>"), std::string::npos)
        << m.substr(0, 800);
    EXPECT_EQ(TextoLido(m, "tsChvAcs"), "Chave&1") << m.substr(0, 800);
  }
  EXPECT_EQ(TextoLido(Pedido("RecepcionarLoteRps")["partes"][0]["xml"], "tsNomTmd"), "Tomadora & Filhos");
}

// A page, a text or a fault instead of the answer: the command's error,
// and the monitor serves on.
TEST_F(NFSeGoverna, ABadAnswerIsTheCommandsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 300;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps", "RecepcionarLoteNotasCanceladas"}, modo);
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",13,1)"), "[Erro1]\r\nCodigo=X999\r\n");
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
    ConferirErro(Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=301\r\nCodVerificacao=A\r\n"
                           "MotCancelamento=M\")"),
                 "[Erro1]\r\nCodigo=X999\r\n");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
