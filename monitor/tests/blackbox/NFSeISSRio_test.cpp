#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Monitor.h"
#include "testsupport/PedidosGravados.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

// Rio de Janeiro over TCP: the escaped message in "inputXML" of the city's
// published service description, the batch, the query by RPS and the
// signed cancellation, each judged by the stand-in's row for the city (its
// ABRASF 1.00 schema, xmlsec1).
class NFSeISSRio : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    std::filesystem::remove(servidor.Pasta() / "nfse_wsdl.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_wsdl_falhas.json");
    GravarArquivo(Home() + "servicos.ini",
                  "[3000001]\r\nNome=Cidade Teste\r\nUF=RJ\r\nProvedor=ISSRio\r\nVersao=1.00\r\nProRecepcionar=" +
                      servidor.URLNFSe("wsdl/rio") + "\r\nHomRecepcionar=" + servidor.URLNFSe("wsdl/rio/hom") + "\r\n");
    // The city's ABRASF 1.00 schema as the provider's "nfse.xsd".
    const std::string xsd = Home() + "esquemas/NFSe/ISSRio/1.00/";
    std::filesystem::create_directories(xsd);
    const std::string origem = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/CARIOCA/";
    std::filesystem::copy_file(origem + "tipos_nfse_v01.xsd", xsd + "nfse.xsd");
    std::filesystem::copy_file(origem + "xmldsig-core-schema_v01.xsd", xsd + "xmldsig-core-schema_v01.xsd");
  }

  std::unique_ptr<Cliente> Iniciar() {
    const int porta = IniTCP("TipoResposta=0\r\n[VozuNFeMonitor]\r\nArquivoWebServicesNFSe=" + Home() +
                             "servicos.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                             "[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\nPathNFe=" + Home() +
                             "notas\r\n[WebService]\r\nUF=RJ\r\nAmbiente=1\r\n[Geral]\r\nPathSalvar=" + Home() +
                             "salvos\r\n[NFSe]\r\nCodigoMunicipio=3000001\r\nMontarAutoPathSchema=1\r\n"
                             "CNPJEmitente=11222333000181\r\nIMEmitente=12345\r\n");
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    auto c = IniciarConectado(porta);
    if (c) {
      EXPECT_EQ(Pedir(*c, "NFSE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                              vero::testsupport::cSenhaClienteSefaz + "\")"),
                "OK: \x03");
    }
    return c;
  }
  std::string Rps(int numero) {
    std::string ini = LerArquivo(std::string(VERO_BLACKBOX_DADOS) + "/rps-gestaoiss.ini");
    const std::string de = "Numero=555";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(numero));
    const std::string caminho = Home() + "rps.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
  std::vector<nlohmann::json> Pedidos() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_wsdl.jsonl");
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

TEST_F(NFSeISSRio, EmitsQueriesAndCancelsThroughTheCitysOperations) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 1: a batch.
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(101) + ",51,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_NE(emissao.find("Protocolo=RJ202612290001\r\n"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(101,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_NE(consulta.find("NumeroNota=8001"), std::string::npos) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;

  const std::string cancela =
      Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=8001\r\nCodCancelamento=2\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;
  EXPECT_NE(cancela.find("\r\nSucesso=true\r\n"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  ASSERT_GE(pedidos.size(), 3u);
  bool recepcionou = false, consultou = false, cancelou = false;
  for (const auto& p : pedidos) {
    const std::string op = p["operacao"];
    SCOPED_TRACE(op);
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("Request xmlns=\"http://notacarioca.rio.gov.br/\"><inputXML>&lt;"), std::string::npos)
        << corpo.substr(0, 600);
    for (const auto& parte : p["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
    recepcionou |= op == "RecepcionarLoteRps";
    consultou |= op == "ConsultarNfsePorRps";
    if (op == "CancelarNfse") {
      cancelou = true;
      EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
    }
  }
  EXPECT_TRUE(recepcionou && consultou && cancelou);
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeISSRio, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    nlohmann::json falhas = nlohmann::json::object();
    for (const char* op : {"RecepcionarLoteRps", "ConsultarSituacaoLoteRps", "ConsultarLoteRps", "ConsultarNfsePorRps",
                           "ConsultarNfse", "CancelarNfse"})
      falhas[op] = {{"modo", modo}};
    std::ofstream(servidor.Pasta() / "nfse_wsdl_falhas.json") << falhas.dump();
    const std::string comandos[] = {
        "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",51,1)", "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
        "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=8001\r\nCodCancelamento=2\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      const std::string r = Pedir(*c, comando);
      const bool erro = r.starts_with("ERRO: ") || r.find("[Erro1]\r\nCodigo=X999\r\n") != std::string::npos;
      EXPECT_TRUE(erro) << r.substr(0, 800);
      EXPECT_EQ(r.find("Sucesso=1"), std::string::npos) << r.substr(0, 800);
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
