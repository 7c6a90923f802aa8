#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Monitor.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

// An Elmar city end to end over TCP: the stand-in's REST route takes the
// bare batch at the path of the user and the CNPJ with the bearer token,
// and the later requests at that path in the standard ABRASF 2 wrapper.
class NFSeElmar : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    pastaServidor = std::filesystem::path(servidor.ArquivoAC()).parent_path().string();
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"})
      std::filesystem::remove(pastaServidor + "/" + arq);
    GravarArquivo(Home() + "servicos.ini",
                  "[3000001]\r\nNome=Cidade Teste\r\nUF=PR\r\nProvedor=Elmar\r\nVersao=2.02\r\nProRecepcionar=" +
                      servidor.URLNFSe("rest/elmar") + "\r\nHomRecepcionar=" + servidor.URLNFSe("rest/elmar") + "\r\n");
  }

  std::unique_ptr<Cliente> Iniciar() {
    const int porta = IniTCP("TipoResposta=0\r\n[VozuNFeMonitor]\r\nArquivoWebServicesNFSe=" + Home() +
                             "servicos.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                             "[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\nPathNFe=" + Home() +
                             "notas\r\n[WebService]\r\nUF=PR\r\nAmbiente=1\r\n[Geral]\r\nPathSalvar=" + Home() +
                             "salvos\r\n[NFSe]\r\nCodigoMunicipio=3000001\r\nMontarAutoPathSchema=1\r\n"
                             "CNPJEmitente=11.222.333/0001-81\r\nIMEmitente=12345\r\n");
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    auto c = IniciarConectado(porta);
    if (c) {
      EXPECT_EQ(Pedir(*c, "NFSE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                              vero::testsupport::cSenhaClienteSefaz + "\")"),
                "OK: \x03");
    }
    if (c) { EXPECT_EQ(Pedir(*c, "NFSE.SetAutenticacaoNFSe(usuario.elmar,,chave-elmar,,)"), "OK: \x03");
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
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  std::string pastaServidor;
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
  EXPECT_EQ(p["caminho"], "/nfse/rest/elmar/usuario.elmar/api/Rps/Xml/11.222.333%2F0001-81");
  const std::string m = p["corpo"];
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
  int rps = 840;
  for (const char* modo : {"html", "texto", "fault"}) {
    SCOPED_TRACE(modo);
    std::ofstream(pastaServidor + "/nfse_rest_falhas.json")
        << nlohmann::json{{"RecepcionarLoteRps", {{"modo", modo}}}}.dump();
    const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",13,1)");
    EXPECT_TRUE(r.starts_with("OK: ")) << r;
    EXPECT_NE(r.find("Sucesso=0\r\n"), std::string::npos) << r;
    EXPECT_NE(r.find("[Erro1]\r\nCodigo=X999\r\nCorrecao=\r\nDescricao=Erro de Conexão: "), std::string::npos) << r;
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
  std::filesystem::remove(pastaServidor + "/nfse_rest_falhas.json");
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + Rps(++rps) + ",14,1)");
  EXPECT_NE(r.find("Sucesso=1\r\n"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
