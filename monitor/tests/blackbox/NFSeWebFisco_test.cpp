#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {

namespace {

// A WebFisco city over TCP: the system's rpc operations (the stand-in's
// rows on the service's description), no client certificate, the issuer's
// login and password and the city hall's CNPJ in every query and
// cancellation.
class NFSeWebFisco : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=WebFisco\r\nVersao=1.00\r\nProRecepcionar=" +
                   URLSemCertificado("wsdl/webfisco") + "\r\nHomRecepcionar=" + URLSemCertificado("wsdl/webfiscohom") +
                   "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade("SP");
    cidade.nfse = "Usuario=login1\r\nSenha=Se\"n&<ha\r\nCNPJPrefeitura=46523015000135\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
  // The parameter's text in the request (escaped as it travels).
  static std::string Parametro(const nlohmann::json& p, const std::string& nome) {
    const std::string corpo = p["corpo"];
    const std::string abre = "<" + nome + " xsi:type=\"xsd:string\">";
    const size_t i = corpo.find(abre);
    if (i == std::string::npos) return "?";
    const size_t f = corpo.find("</" + nome + ">", i);
    return corpo.substr(i + abre.size(), f - i - abre.size());
  }
  // The writer takes the service from the first item.
  static std::string Item() {
    return "[Itens001]\r\nDescricao=Suporte\r\nItemListaServico=01.07\r\nValorUnitario=1000\r\nAliquota=5\r\n";
  }
};

TEST_F(NFSeWebFisco, EmitsQueriesAndCancelsThroughTheSystemsOperations) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101, {}, Item()) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(15,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=4412"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=4412\r\nMotCancelamento=Valor & <errado>\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;
  EXPECT_NE(cancela.find("Sucesso=SIM"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  // The component queries the cancelled note after the cancellation.
  ASSERT_EQ(pedidos.size(), 4u) << Operacoes();
  const char* operacoes[] = {"EnvNfe", "ConsultaNfe", "CancelaNfe", "ConsultaNfe"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
  }
  EXPECT_EQ(Parametro(pedidos[1], "usuario"), "login1");
  EXPECT_EQ(Parametro(pedidos[1], "pass"), "Se&quot;n&amp;&lt;ha");
  EXPECT_EQ(Parametro(pedidos[1], "prf"), "46523015000135");
  EXPECT_EQ(Parametro(pedidos[1], "ctr"), "15");
  EXPECT_EQ(Parametro(pedidos[1], "tipo"), "2");
  EXPECT_EQ(Parametro(pedidos[2], "ctr"), "4412");
  EXPECT_EQ(Parametro(pedidos[2], "tipo"), "1");
  EXPECT_EQ(Parametro(pedidos[2], "obs"), "Valor &amp; &lt;errado&gt;");
}

// A proxy's page, a plain-text error, a SOAP fault or nothing instead of
// the reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeWebFisco, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"EnvNfe", "ConsultaNfe", "CancelaNfe"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps, {}, Item()) + ",1,3)", "NFSE.ConsultarNFSeporRPS(15,A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=4412\r\nMotCancelamento=motivo\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X");
      EXPECT_EQ(r.find("NumeroNota=4412"), std::string::npos) << r.substr(0, 800);
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  Sanar();
  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(15,A1,1)");
  EXPECT_NE(consulta.find("NumeroNota=4412"), std::string::npos) << consulta;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
