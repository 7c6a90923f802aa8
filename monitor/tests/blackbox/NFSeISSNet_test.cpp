#include <algorithm>
#include <string>
#include <vector>

#include "NFSeProvedorCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// An ISSNet ABRASF 1.00 city over TCP: each message, with its
// declaration, escaped in the operation's "xml" element; the stand-in's
// row of ISSNet's shared description refuses a wrong action or element
// and judges every message with ISSNet's per-message schemas.
class NFSeISSNet : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[ISSNet]\r\nVersao=1.00\r\n[3000001]\r\nNome=Cidade Teste\r\nUF=GO\r\nProvedor=ISSNet\r\n"
                   "ProRecepcionar=" + servidor.URLNFSe("wsdl/issnet") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/issnet/hom") + "\r\n");
    CopiarEsquemas("ISSNET", "ISSNet/1.00",
                   {"servico_enviar_lote_rps_envio.xsd", "servico_consultar_situacao_lote_rps_envio.xsd",
                    "servico_consultar_lote_rps_envio.xsd", "servico_consultar_nfse_rps_envio.xsd",
                    "servico_consultar_nfse_envio.xsd", "servico_cancelar_nfse_envio.xsd", "tipos_complexos.xsd",
                    "tipos_simples.xsd", "xmldsig-core-schema20020212.xsd"});
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("GO")); }
};

TEST_F(NFSeISSNet, BatchQueryByRpsAndCancellationInTheEscapedXml) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string envio = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,0)");
  ASSERT_TRUE(envio.starts_with("OK: ")) << envio;
  EXPECT_NE(envio.find("Sucesso=1\r\n"), std::string::npos) << envio;
  EXPECT_NE(envio.find("Protocolo=100202612290001\r\n"), std::string::npos) << envio;
  EXPECT_EQ(envio.find("[Erro1]"), std::string::npos) << envio;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(10,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=201\r\n"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=201\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_NE(cancela.find("DataHora=29/12/2026 11:00:00\r\n"), std::string::npos) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u);
  std::vector<std::string> operacoes;
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p["operacao"].dump());
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["soapaction"], "http://www.issnetonline.com.br/webservice/nfd/" + std::string(p["operacao"]));
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
    operacoes.push_back(p["operacao"]);
  }
  EXPECT_EQ(operacoes.front(), "RecepcionarLoteRps");
  EXPECT_NE(std::find(operacoes.begin(), operacoes.end(), "ConsultarNFSePorRPS"), operacoes.end());
  EXPECT_NE(std::find(operacoes.begin(), operacoes.end(), "CancelarNfse"), operacoes.end());
}

// A fault, a proxy's page, an empty answer or a plain-text error instead
// of the reply: the record carries the error and the monitor serves on.
TEST_F(NFSeISSNet, ABadAnswerIsTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  for (const char* modo : {"fault", "html", "vazio", "texto"}) {
    SCOPED_TRACE(modo);
    Falhar({"RecepcionarLoteRps", "ConsultarNFSePorRPS", "CancelarNfse"}, modo);
    ConferirErro(Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,0)"), "[Erro1]\r\nCodigo=X999\r\n");
    // The batch sent is not kept for another.
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
    for (const char* comando : {"NFSE.ConsultarNFSeporRPS(10,A1,1)",
                                "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=201\r\nCodCancelamento=1\")"}) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando), "[Erro1]\r\nCodigo=X999\r\n");
    }
  }
  Sanar();
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(10) + ",12,0)");
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
}

// An ISSNet 2.04 city over TCP: header and message as XML in the nfse:
// operation elements, judged by ISSNet's 2.04 schema, which the program
// also reads as its "nfse.xsd". The unit emission and the cancellation
// (that schema has no "Pedido" around the queries' content, which the
// system's queries carry: the program's own check refuses those).
class NFSeISSNet204 : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=GO\r\nProvedor=ISSNet\r\nVersao=2.04\r\n"
                   "ProRecepcionar=" + servidor.URLNFSe("wsdl/issnet204") + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/issnet204/hom") + "\r\n");
    CopiarEsquema("ISSNET", "ISSNet/2.04", "nfse_v2-04.xsd", "nfse.xsd");
    CopiarEsquema("ISSNET", "ISSNet/2.04", "xmldsig-core-schema20020212.xsd", "xmldsig-core-schema20020212.xsd");
  }
  std::unique_ptr<Cliente> Iniciar() { return NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("GO")); }
};

TEST_F(NFSeISSNet204, UnitEmissionAndCancellationAsXmlInTheOperation) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(17) + ",1,3)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("NumeroNota=345\r\n"), std::string::npos) << emissao;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=345\r\nCodCancelamento=1\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("Codigo=X8"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 2u) << Operacoes();
  EXPECT_EQ(pedidos[0]["operacao"], "GerarNfse");
  EXPECT_EQ(pedidos[1]["operacao"], "CancelarNfse");
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(pedidos[i]["operacao"].dump());
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i]["recusa"];
    EXPECT_EQ(pedidos[i]["soapaction"], "http://nfse.abrasf.org.br/" + std::string(pedidos[i]["operacao"]));
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("<nfseCabecMsg><cabecalho versao=\"1.00\""), std::string::npos) << corpo.substr(0, 600);
    for (const auto& parte : pedidos[i]["partes"]) {
      EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
      EXPECT_NE(parte["assinado"], false) << parte["erro_assinatura"];
    }
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
