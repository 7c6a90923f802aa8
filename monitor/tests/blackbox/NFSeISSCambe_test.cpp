#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An ISSCambe city over TCP, on the port that asks for no certificate: the
// stand-in's "isscambe" row takes the request element as the message; the
// user and password travel in the SOAP header as XML text.
class NFSeISSCambe : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    const std::string base = URLSemCertificado("wsdl/isscambe");
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=ISSCambe\r\nProRecepcionar=" + base +
                   "\r\nHomRecepcionar=" + base + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("PR");
    cidade.nfse = "Usuario=usu\"&<ario\r\nSenha=Se\"n&h<a\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
};

TEST_F(NFSeISSCambe, OneRpsAndARangeQueryWithTheAuthenticationHeader) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 3: one RPS, as the system takes them.
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(17) + ",1,3)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=1207\r\n"), std::string::npos) << r;
  auto p = Pedido("GeracaoNFSe");
  ASSERT_FALSE(p.is_null()) << Operacoes();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("<auth:username>usu&quot;&amp;&lt;ario</auth:username>"
                       "<auth:password>Se&quot;n&amp;h&lt;a</auth:password>"
                       "<auth:CNPJ>11222333000181</auth:CNPJ>"),
            std::string::npos)
      << corpo.substr(0, 600);

  r = Pedir(*c, "NFSE.ConsultarNFSeporFaixa(1200,1210)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  p = Pedido("ConsultarNFSe");
  ASSERT_FALSE(p.is_null()) << Operacoes();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_NE(std::string(p["corpo"]).find("<numeroInicial>1200</numeroInicial><numeroFinal>1210</numeroFinal>"),
            std::string::npos);
}

// A page, a text or a fault instead of the answer: the command's error,
// and the monitor serves on.
TEST_F(NFSeISSCambe, ABadAnswerIsTheCommandsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GeracaoNFSe", "ConsultarNFSe"}, modo);
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(17) + ",1,3)"), "[Erro1]\r\nCodigo=X999\r\n");
    ConferirErro(Pedir(*c, "NFSE.ConsultarNFSeporFaixa(1200,1210)"), "[Erro1]\r\nCodigo=X999\r\n");
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
