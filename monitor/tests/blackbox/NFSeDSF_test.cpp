#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Monitor.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

// A DSF 1.00 city (São José dos Campos) end to end over TCP: the stand-in's
// WSDL-driven route takes header and message from the CDATA arguments of
// the "V3" operations, judges the message with the city's schema and
// checks its signature before it answers.
class NFSeDSF : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    pastaServidor = std::filesystem::path(servidor.ArquivoAC()).parent_path().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"})
      std::filesystem::remove(pastaServidor + "/" + arq);
    GravarArquivo(Home() + "servicos.ini",
                  "[DSF]\r\nVersao=1.00\r\n[3549904]\r\nNome=Sao Jose dos Campos\r\nUF=SP\r\nProvedor=DSF\r\n"
                  "ProRecepcionar=" + servidor.URLNFSe("wsdl/dsf") + "\r\nHomRecepcionar=" +
                      servidor.URLNFSe("wsdl/dsf/hom") + "\r\n");
    const std::string xsd = Home() + "esquemas/NFSe/DSF/1.00/";
    std::filesystem::create_directories(xsd);
    const std::string sjc =
        std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/DSF/SJCSP/";
    std::filesystem::copy_file(sjc + "nfse.xsd", xsd + "nfse.xsd");
    std::filesystem::copy_file(sjc + "xmldsig-core-schema20020212.xsd", xsd + "xmldsig-core-schema20020212.xsd");
  }

  std::unique_ptr<Cliente> Iniciar() {
    const int porta = IniTCP("TipoResposta=0\r\n[VozuNFeMonitor]\r\nArquivoWebServicesNFSe=" + Home() +
                             "servicos.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                             "[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\nPathNFe=" + Home() +
                             "notas\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n[Geral]\r\nPathSalvar=" + Home() +
                             "salvos\r\n[NFSe]\r\nCodigoMunicipio=3549904\r\nMontarAutoPathSchema=1\r\n"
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
    for (const auto& [de, para] : {std::pair<std::string, std::string>{"Numero=555", "Numero=" + std::to_string(numero)},
                                   {"Discriminacao=Suporte tecnico", "Discriminacao=Suporte \"tecnico\" <remoto>"}})
      ini.replace(ini.find(de), de.size(), para);
    const std::string caminho = Home() + "rps.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
  // The last request of that operation.
  nlohmann::json Pedido(const std::string& operacao) const {
    nlohmann::json achado;
    for (const auto& p : Pedidos())
      if (p["operacao"] == operacao) achado = p;
    return achado;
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

TEST_F(NFSeDSF, BatchQueriesAndCancellationThroughTheV3Operations) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // 1: the asynchronous batch, the only one 1.00 sends.
  std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(810) + ",12,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("Protocolo=202612290077\r\n"), std::string::npos) << r;
  // The component asks for the batch by itself after the send.
  auto p = Pedido("RecepcionarLoteRpsV3");
  ASSERT_FALSE(p.is_null());
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  ASSERT_EQ(p["partes"].size(), 2u);
  EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
  const std::string m = p["partes"][1]["xml"];
  EXPECT_NE(m.find("<Discriminacao>Suporte \"tecnico\" &lt;remoto&gt;</Discriminacao>"), std::string::npos) << m;
  EXPECT_NE(m.find("<RazaoSocial>Tomadora &amp; Filhos</RazaoSocial>"), std::string::npos) << m;

  r = Pedir(*c, "NFSE.ConsultarLote(202612290077,12)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=201\r\n"), std::string::npos) << r;
  EXPECT_EQ(Pedido("ConsultarLoteRpsV3")["recusa"], "");

  r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(10,A1,1)");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  EXPECT_NE(r.find("NumeroNota=201\r\n"), std::string::npos) << r;
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "ConsultarNfsePorRpsV3");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];

  r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=201\r\nCodCancelamento=1\r\n"
                "MotCancelamento=Erro & <digitacao>\")");
  EXPECT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_NE(r.find("[RetCancelamento]\r\nDataHora=29/12/2026 10:00:00\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("Sucesso=true\r\n"), std::string::npos) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  p = Pedido("CancelarNfseV3");
  ASSERT_FALSE(p.is_null());
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
}

// A page, a text or a fault instead of the answer: the send's one error,
// and the monitor serves on.
TEST_F(NFSeDSF, ABadAnswerIsTheSendsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 820;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    std::ofstream(pastaServidor + "/nfse_wsdl_falhas.json")
        << nlohmann::json{{"RecepcionarLoteRpsV3", {{"modo", modo}}}}.dump();
    const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",13,1)");
    EXPECT_TRUE(r.starts_with("OK: ")) << r;
    EXPECT_NE(r.find("Sucesso=0\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("[Erro1]\r\nCodigo=X999\r\nCorrecao=\r\nDescricao=Erro de Conexão: "), std::string::npos) << r;
    EXPECT_EQ(r.find("[Erro2]"), std::string::npos) << r;
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  std::filesystem::remove(pastaServidor + "/nfse_wsdl_falhas.json");
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",14,1)");
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
