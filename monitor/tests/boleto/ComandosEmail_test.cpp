// The BOLETO e-mail commands delivered to the local SMTP server: recipient,
// subject and message from the configuration, the PDF attached as written.

#include <nlohmann/json.hpp>

#include <string>

#include "BoletoTeste.h"
#include "services/mail/VozuMail.h"
#include "services/tests/mail/ServidorSmtp.h"

namespace vero::monitor::boleto::teste {
namespace {

using vero::services::teste::ServidorSmtp;

// Adds a mail component and two registered titles to the BOLETO fixture. Each test only has to set
// the port and run a command.
class ComandosEmail : public ComandosBoleto {
 protected:
  void SetUp() override {
    ComandosBoleto::SetUp();
    config->BOLETO.EmailAssuntoBoleto = "Seu boleto";
    // The backslashes are doubled, so the configuration holds the escapes as plain characters, not
    // as a line break. The message test below expects the sent text to contain a real CR LF in
    // their place.
    config->BOLETO.EmailMensagemBoleto = "Linha 1\\x0D\\x0ALinha 2";
    mail.Host = "127.0.0.1";
    mail.From = "cobranca@vero.test";
    boleto.SetMAIL(&mail);
    // The first call also carries the assignor's INI, and the second adds only a title. The order
    // fixes the indexes used later: NF-10 is 0 and NF-20 is 1.
    Executar("BOLETO.IncluirTitulos(" + Param(kIniCedente + IniTitulo("NF-10", "primeiro@vero.test")) + ")");
    Executar("BOLETO.IncluirTitulos(" + Param(IniTitulo("NF-20", "segundo@vero.test")) + ")");
  }
  void TearDown() override {
    // The mail member is destroyed before anything the base class holds, so the pointer is cleared
    // while it is still valid.
    boleto.SetMAIL(nullptr);
    ComandosBoleto::TearDown();
  }
  vero::services::TVozuMail mail;
};

TEST_F(ComandosEmail, TodosOsTitulosAoPrimeiroPagador) {
  ServidorSmtp smtp(caixa.Dir(), {});
  mail.Port = smtp.PortaTexto();
  EXPECT_EQ(Executar("BOLETO.EnviarEmail"), "OK: E-mail enviado com sucesso!");
  ASSERT_TRUE(smtp.Recebida(1));
  const auto env = nlohmann::json::parse(smtp.Envelope(1));
  // The whole recipient list is compared, so a copy sent to the second payer as well would fail
  // here.
  EXPECT_EQ(env["rcpt_tos"], nlohmann::json({"primeiro@vero.test"}));
  const std::string arvore = smtp.Arvore(1);
  EXPECT_NE(arvore.find("Subject: Seu boleto\n"), std::string::npos) << arvore;
  // The tree prints the body with its line breaks escaped, hence the doubled backslashes. The text
  // arrives with one more CR LF at its end than the configuration gave.
  EXPECT_NE(arvore.find("texto='Linha 1\\r\\nLinha 2\\r\\n'"), std::string::npos) << arvore;
  // The attachment is the PDF of both titles, byte for byte.
  const std::string pdf = caixa.Read("saida/boleto.pdf");
  EXPECT_NE(arvore.find("application/pdf"), std::string::npos) << arvore;
  // The tree shows the first 12 hex digits of the hash. The command cuts sha1sum to the same
  // length and drops its newline so that the text can be searched as one piece.
  EXPECT_NE(arvore.find("file=boleto.pdf bytes=" + std::to_string(pdf.size()) + " sha1=" +
                         caixa.Must("sha1sum saida/boleto.pdf | cut -c1-12 | tr -d '\\n'")),
            std::string::npos)
      << arvore;
  EXPECT_EQ(caixa.Must("pdfinfo saida/boleto.pdf | grep Pages"), "Pages:           2\n");
}

TEST_F(ComandosEmail, UmTituloAoSeuPagador) {
  ServidorSmtp smtp(caixa.Dir(), {});
  mail.Port = smtp.PortaTexto();
  // The index counts from zero, so 1 is NF-20, and the file takes the 20 of that number.
  EXPECT_EQ(Executar("BOLETO.EnviarEmailBoleto(1)"), "OK: E-mail enviado com sucesso!");
  ASSERT_TRUE(smtp.Recebida(1));
  EXPECT_EQ(nlohmann::json::parse(smtp.Envelope(1))["rcpt_tos"], nlohmann::json({"segundo@vero.test"}));
  const std::string arvore = smtp.Arvore(1);
  EXPECT_NE(arvore.find("Subject: Seu boleto\n"), std::string::npos) << arvore;
  const std::string pdf = caixa.Read("saida/boleto_20.pdf");
  EXPECT_NE(arvore.find("file=boleto_20.pdf bytes=" + std::to_string(pdf.size())), std::string::npos) << arvore;
  // Given recipient, subject, message and password.
  EXPECT_EQ(Executar("BOLETO.EnviarEmailBoleto(0,outro@vero.test,Aviso,Texto proprio,s3nha)"),
            "OK: E-mail enviado com sucesso!");
  ASSERT_TRUE(smtp.Recebida(2));
  EXPECT_EQ(nlohmann::json::parse(smtp.Envelope(2))["rcpt_tos"], nlohmann::json({"outro@vero.test"}));
  const std::string segunda = smtp.Arvore(2);
  EXPECT_NE(segunda.find("Subject: Aviso\n"), std::string::npos) << segunda;
  EXPECT_NE(segunda.find("texto='Texto proprio\\r\\n'"), std::string::npos) << segunda;
  // The two exit codes together prove the encryption: the file opens with the password and cannot
  // be read without it.
  EXPECT_EQ(caixa.Run("qpdf --check --password=s3nha saida/boleto_10.pdf >/dev/null 2>&1").exitCode, 0);
  EXPECT_NE(caixa.Run("pdftotext saida/boleto_10.pdf - >/dev/null 2>&1").exitCode, 0);
}

TEST_F(ComandosEmail, FalhaDoEnvio) {
  // Nothing is expected to listen on port 1, so the connection fails. Only the start of the answer
  // is compared, because the detail after the line break depends on the system.
  mail.Port = "1";
  const std::string r = Executar("BOLETO.EnviarEmail(cliente@vero.test)");
  EXPECT_TRUE(r.starts_with("ERRO: Erro ao enviar email\r\n")) << r;
  const std::string um = Executar("BOLETO.EnviarEmailBoleto(0)");
  EXPECT_TRUE(um.starts_with("ERRO: Erro ao enviar email\r\n")) << um;
}

TEST_F(ComandosEmail, EmSegundoPlano) {
  ServidorSmtp smtp(caixa.Dir(), {});
  mail.Port = smtp.PortaTexto();
  mail.UseThread = true;
  config->Email.SegundoPlano = true;
  EXPECT_EQ(Executar("BOLETO.EnviarEmail"), "OK: Enviando e-mail em segundo plano...");
  // The title has no address of its own, and the final E makes the same command send the mail
  // after including it.
  EXPECT_EQ(Executar("BOLETO.IncluirTitulos(" + Param(IniTitulo("NF-30")) + ",E)"),
            "OK: Enviando e-mail em segundo plano...");
  // The answers only say that sending has begun, so delivery is proved at the server, before it
  // goes out of scope.
  ASSERT_TRUE(smtp.Recebida(1));
  ASSERT_TRUE(smtp.Recebida(2));
}

}  // namespace
}  // namespace vero::monitor::boleto::teste
