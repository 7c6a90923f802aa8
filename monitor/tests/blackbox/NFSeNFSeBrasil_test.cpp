#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Monitor.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

// A city on an RPC-encoded SOAP service (NFSeBrasil) end to end: the
// batch, the query by RPS and the cancellation reach the stand-in's route
// for that service, which refuses a wrong action, method element or
// parameter list; every call carries the city, the CNPJ and the hash.
class NFSeNFSeBrasil : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    // It calls without the client certificate.
    GravarArquivo(Home() + "servicos.ini", "[NFSeBrasil]\r\nVersao=1.00\r\n[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\n"
                                           "Provedor=NFSeBrasil\r\nProRecepcionar=https://127.0.0.1:" +
                                               std::to_string(servidor.PortaCertificadoOpcional()) +
                                               "/nfse/wsdl/nfsebrasil\r\n");
  }

  std::unique_ptr<Cliente> Iniciar() {
    const int porta = IniTCP("TipoResposta=0\r\n[VozuNFeMonitor]\r\nArquivoWebServicesNFSe=" + Home() +
                             "servicos.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                             "[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\nPathNFe=" + Home() +
                             "notas\r\n[WebService]\r\nUF=PR\r\nAmbiente=0\r\n[Geral]\r\nPathSalvar=" + Home() +
                             "salvos\r\n[NFSe]\r\nCodigoMunicipio=3000001\r\nMontarAutoPathSchema=1\r\n"
                             "CNPJEmitente=11222333000181\r\nIMEmitente=12345\r\nChaveAcesso=HashDoPrestador9\r\n");
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    auto c = IniciarConectado(porta);
    if (c) {
      EXPECT_EQ(Pedir(*c, "NFSE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                              vero::testsupport::cSenhaClienteSefaz + "\")"),
                "OK: \x03");
    }
    return c;
  }
  // The RPS the stand-in's replies name (number 10).
  std::string Rps() const {
    std::string ini = LerArquivo(std::string(VERO_BLACKBOX_DADOS) + "/rps-gestaoiss.ini");
    const std::string de = "Numero=555";
    ini.replace(ini.find(de), de.size(), "Numero=10");
    const std::string caminho = Home() + "rps.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  std::string pastaServidor;
};

TEST_F(NFSeNFSeBrasil, BatchQueryByRpsAndCancellationOverRpcSoap) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string envio = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps() + ",12,0)");
  ASSERT_TRUE(envio.starts_with("OK: ")) << envio;
  EXPECT_NE(envio.find("Sucesso=1\r\n"), std::string::npos) << envio;
  EXPECT_NE(envio.find("Protocolo=000123\r\n"), std::string::npos) << envio;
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
    EXPECT_NE(p["corpo"].get<std::string>().find("<hashValidador xsi:type=\"xsd:string\">hashdoprestador9</hashValidador>"),
              std::string::npos)
        << p["corpo"];
    operacoes.push_back(p["operacao"]);
  }
  EXPECT_EQ(operacoes.front(), "tm_lote_rps_service.importarLoteRPS");
  EXPECT_NE(std::find(operacoes.begin(), operacoes.end(), "tm_lote_rps_service.consultarRPS"), operacoes.end());
  EXPECT_NE(std::find(operacoes.begin(), operacoes.end(), "tm_lote_rps_service.cancelarNFSE"), operacoes.end());
}

// A fault, a proxy's page or a plain-text error instead of the reply: the
// record carries the send's one error and the monitor serves on.
TEST_F(NFSeNFSeBrasil, ABadAnswerIsTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  for (const char* modo : {"fault", "html", "texto"}) {
    SCOPED_TRACE(modo);
    std::ofstream(pastaServidor + "/nfse_wsdl_falhas.json")
        << nlohmann::json{{"tm_lote_rps_service.importarLoteRPS", {{"modo", modo}}}}.dump();
    const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps() + ",12,0)");
    EXPECT_TRUE(r.starts_with("OK: ")) << r;
    EXPECT_NE(r.find("Sucesso=0\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("[Erro1]\r\nCodigo=X999\r\n"), std::string::npos) << r;
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  std::filesystem::remove(pastaServidor + "/nfse_wsdl_falhas.json");
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps() + ",12,0)");
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
