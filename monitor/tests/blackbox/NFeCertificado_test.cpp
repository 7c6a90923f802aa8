// The certificate as a new user sets it: a monitor whose INI names only its
// TCP port, the shared test certificate given with NFE.SetCertificado, the
// note signed and judged by xmlsec1. A certificate that does not open
// leaves the one that worked, also across a restart.

#include "NFeSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

namespace fs = std::filesystem;

class NFeCertificado : public NFeSefaz {
 protected:
  // The default schema folder of the family, with every published schema
  // or only the basic types.
  void Schemas(bool todos) {
    fs::create_directories(Home() + "Schemas/NFe");
    for (const auto& e : fs::directory_iterator(vero::testsupport::PastaSchemasNFe())) {
      const std::string nome = e.path().filename().string();
      if (todos || nome.starts_with("tiposBasico"))
        fs::copy_file(e.path(), Home() + "Schemas/NFe/" + nome, fs::copy_options::overwrite_existing);
    }
  }

  // The INI names the TCP port and, for the requests, the stand-in's
  // service table and state; nothing of [Certificado].
  std::unique_ptr<Cliente> Iniciar() {
    if (porta_ == 0)
      porta_ = IniTCP("[VozuNFeMonitor]\r\nArquivoWebServices=" + Home() +
                      "servicos.ini\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n");
    Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
    Programa().Iniciar();
    auto c = Programa().Conectar(porta_);
    if (c && !c->Resposta()) return nullptr;
    return c;
  }

  std::string Certificado(Cliente& c, const std::string& pfx, const std::string& senha) {
    return Pedir(c, "NFE.SetCertificado(\"" + pfx + "\",\"" + senha + "\")");
  }

  // A note made from the TXT sample, signed and saved: its file, after the
  // signature held for xmlsec1; empty (with the failure) otherwise.
  std::string NotaAssinada(Cliente& c, int nNF) {
    const std::string txt = Home() + "nota" + std::to_string(nNF) + ".txt";
    GravarArquivo(txt, NotaTXT(nNF));
    const std::string r = Pedir(c, "NFE.CriarNFeSEFAZ(" + txt + ")");
    std::smatch m;
    if (!std::regex_match(r, m, std::regex("OK: (" + Home() + "\\S*35\\d{42}-nfe\\.xml)\x03"))) {
      ADD_FAILURE() << r;
      return "";
    }
    const std::string arquivo = m[1];
    if (Executar("xmlsec1 --verify --insecure --id-attr:Id infNFe '" + arquivo + "'") != 0) {
      ADD_FAILURE() << "xmlsec1 refuses " << arquivo << "\n" << LerArquivo(arquivo);
      return "";
    }
    return arquivo;
  }

  const std::string pfx_ = vero::testsupport::CertificadoClienteSefaz();
  const std::string senha_ = vero::testsupport::cSenhaClienteSefaz;
  int porta_ = 0;
};

// Nothing in [Certificado]: the default libraries load the PFX, sign, and
// send with it as the client certificate.
TEST_F(NFeCertificado, TheDefaultsLoadTheCertificateSignAndSend) {
  Schemas(true);
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c, pfx_, senha_), "OK: \x03");
  const std::string arquivo = NotaAssinada(*c, 21);
  ASSERT_FALSE(arquivo.empty());
  EXPECT_NE(LerArquivo(arquivo).find("<X509Certificate>"), std::string::npos);
  const std::string status = Pedir(*c, "NFE.StatusServico");
  EXPECT_TRUE(status.starts_with("OK: Servico em Operacao\r\n")) << status;
  ASSERT_EQ(servidor.Pedidos().size(), 1u);
  EXPECT_TRUE(servidor.Pedidos()[0]["valido"].get<bool>());
  // The certificate was kept: the INI names it, with the password
  // enciphered.
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_EQ(ValorIni(ini, "Certificado", "ArquivoPFX"), pfx_) << ini;
  const std::string senha = ValorIni(ini, "Certificado", "Senha");
  EXPECT_NE(senha, "(ausente)") << ini;
  EXPECT_EQ(senha.find(senha_), std::string::npos) << ini;
}

// A file that is not there is named as such, not looked for as a serial
// number; and nothing of it is kept.
TEST_F(NFeCertificado, AMissingFileIsNamed) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string ausente = Home() + "nao-ha.pfx";
  EXPECT_EQ(Certificado(*c, ausente, "x"), Erro("Arquivo: " + ausente + " não encontrado"));
  EXPECT_EQ(ValorIni(LerArquivo(Home() + "VeroRevaruz.ini"), "Certificado", "ArquivoPFX"), "(ausente)");
}

// A wrong password answers the error and changes nothing: the certificate
// that worked signs the next note, and again after a restart.
TEST_F(NFeCertificado, AWrongPasswordKeepsTheSettingsThatWorked) {
  Schemas(true);
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c, pfx_, senha_), "OK: \x03");
  const std::string antes = LerArquivo(Home() + "VeroRevaruz.ini");
  const std::string errada = Certificado(*c, pfx_, "errada");
  EXPECT_TRUE(errada.starts_with("ERRO: ") && errada.find("enha") != std::string::npos) << errada;
  EXPECT_EQ(Certificado(*c, Home() + "outro.pfx", senha_), Erro("Arquivo: " + Home() + "outro.pfx não encontrado"));
  EXPECT_EQ(LerArquivo(Home() + "VeroRevaruz.ini"), antes);
  EXPECT_FALSE(NotaAssinada(*c, 22).empty());

  c.reset();
  Programa().Matar();
  c = Iniciar();
  ASSERT_TRUE(c);
  EXPECT_FALSE(NotaAssinada(*c, 23).empty());
}

// No schema folder at the start, then one that lacks the note's schema:
// once the schemas are where the first error said, the next note is
// validated, without a restart.
TEST_F(NFeCertificado, SchemasPlacedAfterAFailedValidationAreFound) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c, pfx_, senha_), "OK: \x03");
  GravarArquivo(Home() + "nota.txt", NotaTXT(24));
  const std::string criar = "NFE.CriarNFeSEFAZ(" + Home() + "nota.txt)";
  EXPECT_EQ(Pedir(*c, criar), Erro("Nenhum arquivo de Schema encontrado na pasta: \r\n" + Home() + "Schemas/NFe/"));
  Schemas(false);
  const std::string r = Pedir(*c, criar);
  EXPECT_TRUE(r.starts_with("ERRO: ")) << r;
  Schemas(true);
  EXPECT_FALSE(NotaAssinada(*c, 24).empty());
}

}  // namespace
}  // namespace vero::monitor::caixapreta
