#include <set>
#include <string>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An SSInformatica city over TCP: the standard ABRASF 2 wrapper with a
// WS-Security UsernameToken made for every call, whose Id the stand-in's
// "ssinformatica" row recomputes from nonce, creation time and password
// (the CNPJ in Base64) before it judges the messages.
class NFSeSSInformatica : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=SSInformatica\r\nVersao=2.03\r\n"
                   "ProRecepcionar=" + servidor.URLNFSe("wsdl/ssinformatica") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/ssinformatica/hom") + "\r\n");
    CopiarEsquema("ABRASF", "SSInformatica/2.03", "nfse_v2_02.xsd", "nfse.xsd");
    CopiarEsquema("ABRASF", "SSInformatica/2.03", "xmldsig-core-schema20020212.xsd", "xmldsig-core-schema20020212.xsd");
  }
  std::unique_ptr<Cliente> Iniciar() {
    TCidadeNFSe cidade;
    cidade.nfse = "Usuario=usu\"&<ario\r\n";
    return NFSeProvedorCaixaPreta::Iniciar(cidade);
  }
};

TEST_F(NFSeSSInformatica, EmitsQueriesAndCancelsWithAFreshTokenEachCall) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 3: the unit emission, its answer one element deeper.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345\r\n"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=345"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u) << Operacoes();
  const char* operacoes[] = {"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse"};
  std::set<std::string> ids;
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(pedidos[i]["operacao"].get<std::string>());
    if (i < 3) {
      EXPECT_EQ(pedidos[i]["operacao"], operacoes[i]);
    }
    // Served: the token's Id held, every part valid.
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["token"]["usuario"], "usu\"&<ario");
    EXPECT_EQ(pedidos[i]["token"]["senha"], "MTEyMjIzMzMwMDAxODE=");
    ids.insert(pedidos[i]["token"]["id"].get<std::string>());
    for (const auto& parte : pedidos[i]["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
  EXPECT_EQ(ids.size(), pedidos.size());
  // The system signs its RPS in batches only.
  EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], nullptr);

  // 2: the synchronous batch, its RPS signed.
  const std::string lote = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(102) + ",12,2)");
  ASSERT_TRUE(lote.starts_with("OK: ")) << lote;
  EXPECT_NE(lote.find("Sucesso=1\r\n"), std::string::npos) << lote;
  const auto sincrono = Pedido("RecepcionarLoteRpsSincrono");
  EXPECT_EQ(sincrono["recusa"], "") << sincrono.dump().substr(0, 600);
  EXPECT_EQ(sincrono["partes"][1]["assinado"], true) << sincrono["partes"][1]["erro_assinatura"];
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeSSInformatica, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    Falhar({"GerarNfse", "ConsultarNfsePorRps", "CancelarNfse", "ConsultarNfsePorFaixa"}, modo);
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",1,3)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")"};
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
