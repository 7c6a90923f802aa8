#include <filesystem>
#include <regex>
#include <string>

#include "Monitor.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

// The emitter is the client certificate's CNPJ, which the batch checks.
const std::string kGuia =
    "[Emitente]\r\ntipo=1\r\nIE=123456789\r\nid=06157250000116\r\nRazaoSocial=Empresa Teste\r\nUF=PE\r\n"
    "[Complemento]\r\nIdentificadorGuia=4321\r\n[Referencia]\r\nufFavorecida=SP\r\nreceita=100099\r\n"
    "dataVencimento=15/07/2024\r\nValorPrincipal=10,5\r\n";

// The GNRE family over TCP against the authority's stand-in.
class GNRe : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/gnreWS/services/";
    std::string t = "[GNRE_PE_H]\n";
    for (const char* v : {"1.00", "2.00"})
      t += std::string("GnreRecepcao_") + v + "=" + base + "GnreLoteRecepcao\nGnreRetRecepcao_" + v + "=" + base +
           "GnreResultadoLote\nGnreConsultaConfigUF_" + v + "=" + base + "GnreConfigUF\n";
    GravarArquivo(Home() + "servicos-gnre.ini", t);
    std::filesystem::create_directories(Home() + "esquemas");
    std::filesystem::create_directory_symlink(
        std::string(VERO_TESTDATA_DIR) + "/xsd-gnre/nfephp-org+sped-gnre/xsd/v1", Home() + "esquemas/GNRe");
  }

  std::unique_ptr<Cliente> Iniciar(const std::string& geral = "") {
    const int porta = IniTCP(geral + "[VozuNFeMonitor]\r\nArquivoWebServicesGNRe=" + Home() +
                             "servicos-gnre.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\n"
                             "XmlSignLib=4\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\nAguardar=1000\r\n"
                             "Intervalo=1000\r\n[Geral]\r\nPathSalvar=" + Home() + "salvos\r\n[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\nPathNFe=" +
                             Home() + "guias\r\nPathArqTXT=" + Home() + "txt\r\n");
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    if (c && !c->Resposta()) return nullptr;
    return c;
  }

  std::string Pedir(Cliente& c, const std::string& comando) {
    c.Comando(comando);
    return c.Resposta().value_or("<sem resposta>");
  }

  bool Certificado(Cliente& c) {
    return Pedir(c, "BPE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                        vero::testsupport::cSenhaClienteSefaz + "\")") == "OK: \x03";
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

// The guide sent and the State's configuration in each answer format.
TEST_F(GNRe, GuideSentAndStateConfigurationInEachAnswerFormat) {
  struct TCaso {
    const char* tipo;
    std::string envio, status;
  };
  const TCaso casos[] = {
      {"0", "\\[ENVIO\\]\r\n(.*\r\n)*Codigo=402\r\n(.*\r\n)*\\[Retorno001\\]\r\n",
       "\\[STATUS\\]\r\n(.*\r\n)*Codigo=450\r\n(.*\r\n)*ExigeReceita=NÃO\r\n(.*\r\n)*ExigeUfFavorecida=SIM\r\n"},
      {"1", "<ENVIO>(.|\r|\n)*<Codigo>402</Codigo>(.|\r|\n)*<Retorno001>",
       "<STATUS>(.|\r|\n)*<Codigo>450</Codigo>(.|\r|\n)*<ExigeReceita>NÃO</ExigeReceita>"},
      {"2", "\"ENVIO\" : \\{(.|\r|\n)*\"Codigo\" : \"402\"(.|\r|\n)*\"Retorno001\"",
       "\"STATUS\" : \\{(.|\r|\n)*\"Codigo\" : \"450\"(.|\r|\n)*\"ExigeReceita\" : \"NÃO\""},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    auto c = Iniciar(std::string("TipoResposta=") + caso.tipo + "\r\n");
    ASSERT_TRUE(c);
    ASSERT_TRUE(Certificado(*c));
    const std::string envio = Pedir(*c, "GNRE.GerarGuia(\"" + kGuia + "\")");
    ASSERT_EQ(envio.rfind("OK: Arquivo guia gerado em: ", 0), 0u) << envio;
    EXPECT_TRUE(std::regex_search(envio, std::regex(caso.envio))) << envio;
    const std::string status = Pedir(*c, "GNRE.ConsultaConfig(SP,100099)");
    EXPECT_TRUE(std::regex_search(status, std::regex(caso.status))) << status;
    c->Comando("BPE.EncerrarMonitor");
    ASSERT_EQ(Programa().Aguardar(), std::optional<int>(0));
  }
}

// Failures answer "ERRO: " with their texts, and the monitor keeps serving.
TEST_F(GNRe, FailuresAnswerTheirTextsAndTheMonitorKeepsServing) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string xml = Pedir(*c, "GNRE.GerarXML(\"" + kGuia + "\",1)");
  ASSERT_EQ(xml.rfind("OK: Arquivo guia gerado em: " + Home() + "guias/", 0), 0u) << xml;
  EXPECT_NE(xml.find("4321-gnre.xml\r\nXML: <"), std::string::npos) << xml;
  EXPECT_EQ(Pedir(*c, "GNRE.SetFormaEmissao(X)"), "ERRO: Forma de Emissão Inválida: X\x03");
  EXPECT_EQ(Pedir(*c, "GNRE.SetFormaEmissao(5)"), "OK: \x03");
  EXPECT_NE(LerArquivo(Home() + "VeroRevaruz.ini").find("FormaEmissaoGNRe=4"), std::string::npos);
  EXPECT_EQ(Pedir(*c, "GNRE.ImprimirGNRe(\"<a>b</a>\")"), "ERRO: Erro ao carregar GNRe\x03");
  EXPECT_EQ(Pedir(*c, "GNRE.NaoExiste"), "ERRO: Comando inválido (naoexiste)\x03");
  EXPECT_EQ(Pedir(*c, "GNRE.GerarXML(\"[Emitente]\r\nid=1\r\n\")").rfind("ERRO: ", 0), 0u);
  EXPECT_EQ(Pedir(*c, "BPE.Ativo").rfind("OK:", 0), 0u);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
