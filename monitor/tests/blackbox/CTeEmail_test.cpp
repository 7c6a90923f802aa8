// The CTE mail commands over TCP to the local SMTP server: a published CT-e
// with the configured subject and body, its variables filled from the
// document; a published event handed over as XML text, written as the
// event's file and attached as it was given.

#include <nlohmann/json.hpp>
#include <filesystem>
#include <optional>
#include <regex>

#include "Monitor.h"
#include "services/tests/mail/ServidorSmtp.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::monitor::caixapreta {
namespace {

const std::string kAmostras = std::string(VERO_TESTDATA_DIR) + "/dfe-samples/akretion+nfelib/nfelib/cte/samples/v4_0/";

class CTeEmail : public CaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar(const std::string& extra) {
    const int porta = IniTCP("[Geral]\r\nPathSalvar=" + Home() + "salvos\r\n[Arquivos]\r\nPathEvento=" + Home() +
                             "eventos\r\n[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n" + extra);
    return IniciarConectado(porta);
  }
  // The part line of the attachment with that name; empty when none.
  static std::string Parte(const std::string& arvore, const std::string& nome) {
    const size_t p = arvore.find(" file=" + nome + " ");
    if (p == std::string::npos) return {};
    const size_t inicio = arvore.rfind('\n', p) + 1;
    return arvore.substr(inicio, arvore.find('\n', p) - inicio);
  }
  static std::string Digesto(const std::string& arquivo) {
    const std::string soma = vero::services::teste::Rodar("sha1sum '" + arquivo + "'");
    return "bytes=" + std::to_string(std::filesystem::file_size(arquivo)) + " sha1=" + soma.substr(0, 12);
  }
};

TEST_F(CTeEmail, DocumentAndEventTextMailed) {
  std::optional<vero::services::teste::ServidorSmtp> smtp(std::in_place, home_, std::vector<std::string>{});
  ASSERT_GT(smtp->Porta(), 0);
  auto c = Iniciar("[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp->PortaTexto() +
                   "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\nAssuntoCTe=Seu CT-e [NumeroCTe]\r\n"
                   "MensagemCTe=Segue o CT-e de [EmitNome].\\x0D\\x0AObrigado\r\n");
  ASSERT_TRUE(c);
  const std::string cte = kAmostras + "51160624686092000173570010000000031000000020-cte.XML";
  EXPECT_EQ(Pedir(*c, "CTE.EnviarEmail(cliente@vero.test," + cte + ",0,,copia@vero.test)"),
            "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(smtp->Recebida(1));
  auto env = nlohmann::json::parse(smtp->Envelope(1));
  EXPECT_EQ(env["rcpt_tos"], nlohmann::json({"cliente@vero.test", "copia@vero.test"}));
  std::string arvore = smtp->Arvore(1);
  EXPECT_NE(arvore.find("Subject: Seu CT-e 000000003\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("texto='Segue o CT-e de "), std::string::npos) << arvore;
  EXPECT_EQ(arvore.find("[EmitNome]"), std::string::npos) << arvore;

  // The event as text: the file written is the text given, whole, in the
  // events' folder of the certificate's CNPJ.
  ASSERT_EQ(Pedir(*c, "CTE.SetCertificado(\"" + vero::testsupport::CertificadoClienteSefaz() + "\",\"" +
                          vero::testsupport::cSenhaClienteSefaz + "\")"),
            "OK: \x03");
  std::string evento = LerArquivo(kAmostras + "cce35150107565416000104570000000012301000012300-ped-eve.xml");
  evento = std::regex_replace(evento, std::regex("[\r\n]+\\s*"), "");
  EXPECT_EQ(Pedir(*c, "CTE.EnviarEmailEvento(cliente@vero.test,\"" + evento + "\"," + cte + ",0,Carta,,,)"),
            "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(smtp->Recebida(2));
  arvore = smtp->Arvore(2);
  EXPECT_NE(arvore.find("Subject: Carta\n"), std::string::npos) << arvore;
  std::string escrito;
  for (const auto& e : std::filesystem::recursive_directory_iterator(Home() + "eventos"))
    if (e.is_regular_file()) escrito = e.path().string();
  ASSERT_FALSE(escrito.empty());
  EXPECT_EQ(LerArquivo(escrito), evento);
  const std::string parte = Parte(arvore, std::filesystem::path(escrito).filename().string());
  EXPECT_NE(parte.find(Digesto(escrito)), std::string::npos) << parte << "\n" << arvore;

  // A voiding whose Id would lead out of its folder writes nothing.
  const std::string inut = "<inutCTe versao=\"4.00\"><infInut Id=\"../../fora\"><tpAmb>2</tpAmb><xServ>INUTILIZAR</xServ>"
                           "<cUF>35</cUF><ano>24</ano><CNPJ>06157250000116</CNPJ><mod>57</mod><serie>1</serie>"
                           "<nCTIni>1</nCTIni><nCTFin>2</nCTFin><xJust>Justificativa de teste</xJust></infInut></inutCTe>";
  EXPECT_EQ(Pedir(*c, "CTE.EnviarEmailInutilizacao(cliente@vero.test,\"" + inut + "\")"),
            "ERRO: Identificador inválido para nome de arquivo: ../../fora\x03");
  EXPECT_FALSE(std::filesystem::exists(home_.parent_path() / "fora-procInutCTe.xml"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
