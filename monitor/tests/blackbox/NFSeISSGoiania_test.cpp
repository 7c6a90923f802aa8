#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An ISSGoiania city over TCP: one RPS at a time, the message escaped in
// "ArquivoXML", the emission's signature moved inside its RPS; each
// request judged by the stand-in's "issgoiania" row (xmlsec1 over the
// message as sent). The system has no cancellation.
class NFSeISSGoiania : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=GO\r\nProvedor=ISSGoiania\r\nVersao=2.00\r\nProRecepcionar=" +
                   servidor.URLNFSe("wsdl/issgoiania") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/issgoiania/hom") + "\r\n");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("GO")); }
};

TEST_F(NFSeISSGoiania, EmitsOneRpsWithItsSignatureInsideAndQueriesIt) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 3: the unit emission, the system's only one.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(701) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Protocolo=GYN2026"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(701,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  // No cancellation: refused before anything is sent.
  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  EXPECT_EQ(cancela.find("Sucesso=1"), std::string::npos) << cancela;
  EXPECT_TRUE(cancela.starts_with("ERRO: ") || cancela.find("[Erro1]") != std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 2u) << Operacoes();
  EXPECT_EQ(pedidos[0]["operacao"], "GerarNfse");
  EXPECT_EQ(pedidos[1]["operacao"], "ConsultarNfseRps");
  for (const auto& p : pedidos) {
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["nome"], "ArquivoXML");
  }
  // The signature verifies where it was moved: right after the
  // declaration, inside the RPS, the taker's "&" as text.
  const auto& parte = pedidos[0]["partes"][0];
  EXPECT_EQ(parte["assinado"], true) << parte["erro_assinatura"];
  const std::string xml = parte["xml"];
  EXPECT_NE(xml.find("</InfDeclaracaoPrestacaoServico><Signature"), std::string::npos) << xml;
  EXPECT_TRUE(xml.ends_with("</Signature></Rps></GerarNfseEnvio>"))
      << xml.substr(xml.size() > 200 ? xml.size() - 200 : 0);
  EXPECT_NE(xml.find("Tomadora &amp; Filhos"), std::string::npos);
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeISSGoiania, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfseRps"}, modo);
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)",
                                    "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      ConferirErro(r, "[Erro1]\r\nCodigo=X999\r\n");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
