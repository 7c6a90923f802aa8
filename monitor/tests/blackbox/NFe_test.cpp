#include <regex>

#include "Monitor.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

// The NFE family over TCP, against the stand-in of the tax authorities
// named by a service-table file; the certificate comes with
// NFE.SetCertificado, as a client would set it.
class NFe : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    servidor.Reiniciar();
    GravarArquivo(Home() + "servicos.ini", servidor.TabelaServicos());
    // The schema folder holds the family's sub-folder "NFe".
    std::filesystem::create_directories(Home() + "esquemas");
    std::filesystem::create_directory_symlink(vero::testsupport::PastaSchemasNFe(), Home() + "esquemas/NFe");
  }

  // The monitor on the TCP channel with the document settings of extra.
  std::unique_ptr<Cliente> Iniciar(const std::string& extra = "") {
    const int porta = IniTCP("[VozuNFeMonitor]\r\nArquivoWebServices=" + Home() +
                             "servicos.ini\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n"
                             "[Arquivos]\r\nPathSchemasDFe=" + Home() + "esquemas\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n"
                             "[Geral]\r\nPathSalvar=" + Home() + "salvos\r\n" + extra);
    // The stand-in's authority, trusted the way the TLS library is told.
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

  // The answer with the receipt time the stand-in gave replaced by a mark,
  // once its form is checked.
  static std::string SemHora(const std::string& texto) {
    static const std::regex hora(R"(\d{2}/\d{2}/\d{4} \d{2}:\d{2}:\d{2})");
    return std::regex_replace(texto, hora, "<hora>");
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
};

TEST_F(NFe, StatusServicoWithTheCertificateSetOverTCP) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  const std::string r = Pedir(*c, "NFE.StatusServico");
  EXPECT_EQ(SemHora(r), "OK: Servico em Operacao\r\n\r\n[Status]\r\nCStat=107\r\nCUF=35\r\nDhRecbto=<hora>\r\n"
                        "DhRetorno=\r\nMsg=Servico em Operacao\r\nTMed=1\r\nVerAplic=SP_NFE_PL009_V4\r\n"
                        "Versao=4.00\r\nXMotivo=Servico em Operacao\r\nXObs=\r\ntpAmb=2\r\n\x03")
      << r;
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_TRUE(servidor.Pedidos()[0]["valido"].get<bool>());
}

TEST_F(NFe, SettingsCommandsRefuseWhatIsOutOfRangeAndSaveTheRest) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::pair<std::string, std::string> casos[] = {
      {"NFE.SetAmbiente(3)", "ERRO: Ambiente Inválido: 3\x03"},
      {"NFE.SetformaEmissao(10)", "ERRO: Forma de Emissão Inválida: 10\x03"},
      {"NFE.SetVersaoDF(4)", "ERRO: Versão Inválida.\x03"},
      {"NFE.SetLogoMarca(" + Home() + "nao-existe.bmp)", "ERRO: Arquivo não encontrado.\x03"},
      {"NFE.SetAmbiente(1)", "OK: \x03"},
      {"NFE.SetformaEmissao", "OK: \x03"},
      {"NFE.SetVersaoDF(\"4.00\")", "OK: \x03"},
      {"NFE.SetLogoMarca()", "OK: \x03"},
      {"NFE.Foo", "ERRO: Comando inválido (foo)\x03"},
  };
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_NE(ini.find("Ambiente=0\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("Versao=4.00\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("FormaEmissaoNFe=0\r\n"), std::string::npos) << ini;
}

// Saving reloads the configuration into the component: after SetAmbiente(1)
// the status request is for production.
TEST_F(NFe, SetAmbienteReachesTheNextRequest) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "NFE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  ASSERT_EQ(Pedir(*c, "NFE.Ambiente := 1"), "OK: \x03");
  // The table names the stand-in for homologation only: the production
  // section is looked for, and nothing is sent.
  const std::string r = Pedir(*c, "NFE.StatusServico");
  EXPECT_TRUE(r.starts_with("ERRO: Sessão \"NFe_SP_P\", não encontrada no arquivo")) << r;
  EXPECT_TRUE(servidor.Pedidos().empty());
}

TEST_F(NFe, GenericDocumentCommandsReachTheComponent) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "VOZU.SetWebService(SP,3)"), "ERRO: Ambiente Inválido: 3\x03");
  EXPECT_EQ(Pedir(*c, "VOZU.SetWebService(MG,1)"), "OK: WebService configurado MG\x03");
  EXPECT_EQ(Pedir(*c, "NFE.SetTimeZone(2,-03:00)"), "OK: \x03");
  EXPECT_EQ(Pedir(*c, "NFE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  const std::string certificados = Pedir(*c, "NFE.ObterCertificados");
  EXPECT_TRUE(certificados.starts_with("OK: ")) << certificados;
  EXPECT_TRUE(certificados.starts_with("OK: 1082E117E4D7811FCA45E4EDA0D757DD498C3F85|06.157.250/0001-16|"))
      << certificados;
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_NE(ini.find("UF=MG\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("TimeZoneMode=2\r\nTimeZoneStr=-03:00\r\n"), std::string::npos) << ini;
  // The password is kept enciphered.
  EXPECT_EQ(ini.find(std::string("Senha=") + vero::testsupport::cSenhaClienteSefaz), std::string::npos) << ini;
  EXPECT_NE(ini.find("[Certificado]\r\n"), std::string::npos) << ini;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
