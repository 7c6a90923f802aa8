#include <nlohmann/json.hpp>
#include <sstream>

#include "Monitor.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "services/tests/mail/ServidorSmtp.h"

namespace vero::monitor::caixapreta {
namespace {

using EMail = CaixaPreta;

// An e-mail composed command by command over TCP reaches a local SMTP
// server with the sender of the section "Email".
TEST_F(EMail, ComposedOverTCPReachesTheServer) {
  vero::services::teste::ServidorSmtp smtp(home_, {});
  ASSERT_GT(smtp.Porta(), 0);
  const int porta = IniTCP("[Email]\r\nEndereco=monitor@vero.test\r\nNomeExibicao=Monitor\r\nEmail=127.0.0.1\r\nPorta=" +
                           smtp.PortaTexto() + "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("EMAIL.AdicionaPara(cliente@vero.test)");
  EXPECT_EQ(c->Resposta(), "ERRO: E-mail não iniciado. Envie um comando EMAIL.Novo\x03");
  c->Comando("EMAIL.Novo");
  EXPECT_EQ(c->Resposta(), "OK: Novo E-mail iniciado!\x03");
  c->Comando("EMAIL.AdicionaPara(cliente@vero.test,\"Cliente\")");
  EXPECT_EQ(c->Resposta(), "OK: E-mail cliente@vero.test adicionado a lista \"Para\".\x03");
  c->Comando("EMAIL.AdicionaBCC(arquivo@vero.test)");
  EXPECT_EQ(c->Resposta(), "OK: E-mail arquivo@vero.test adicionado a lista \"BCC\".\x03");
  c->Comando("EMAIL.Assunto(\"Pedido 42\")");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("EMAIL.TextoAlternativo(\"Segue o pedido\")");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  c->Comando("EMAIL.Enviar");
  EXPECT_EQ(c->Resposta(std::chrono::milliseconds(30000)), "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(smtp.Recebida(1));
  const auto env = nlohmann::json::parse(smtp.Envelope(1));
  EXPECT_EQ(env["mail_from"], "monitor@vero.test");
  EXPECT_EQ(env["rcpt_tos"], nlohmann::json({"cliente@vero.test", "arquivo@vero.test"}));
  const std::string arvore = smtp.Arvore(1);
  EXPECT_NE(arvore.find("Subject: Pedido 42\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("texto='Segue o pedido\\r\\n'"), std::string::npos) << arvore;
  c->Comando("EMAIL.Enviar");
  EXPECT_EQ(c->Resposta(), "ERRO: E-mail não iniciado. Envie um comando EMAIL.Novo\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta

namespace vero::monitor::caixapreta {
namespace {

// A background send answers at once; its failure comes later as an answer
// of its own, and the steps go to the log.
TEST_F(EMail, BackgroundFailureArrivesAsItsOwnAnswer) {
  const int semServidor = PortaLivre();
  const int porta = IniTCP("Gravar_Log=1\r\nArquivo_Log=" + Home() + "LOG.TXT\r\n[Email]\r\nEndereco=monitor@vero.test\r\n"
                           "Email=127.0.0.1\r\nPorta=" + std::to_string(semServidor) +
                           "\r\nSegundoPlano=1\r\nAttemptsMail=1\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("EMAIL.Novo");
  EXPECT_EQ(c->Resposta(), "OK: Novo E-mail iniciado!\x03");
  c->Comando("EMAIL.AdicionaPara(cliente@vero.test)");
  ASSERT_TRUE(c->Resposta());
  c->Comando("EMAIL.Enviar");
  EXPECT_EQ(c->Resposta(), "OK: Enviando e-mail em segundo plano...\x03");
  const auto erro = c->Resposta(std::chrono::milliseconds(30000));
  ASSERT_TRUE(erro);
  EXPECT_TRUE(erro->starts_with("ERRO: Erro ao Enviar email: (SMTP Error: Unable to Login.\r\n")) << *erro;
  EXPECT_TRUE(erro->ends_with(")\x03")) << *erro;
  EXPECT_TRUE(Esperar([&] { return Programa().Log().find("Email: Logando no servidor de e-mail.") != std::string::npos; }));
}

}  // namespace
}  // namespace vero::monitor::caixapreta

namespace vero::monitor::caixapreta {
namespace {

// One client's EMAIL.Novo names another server and leaves the e-mail
// unsent: another client's e-mail still goes to the configured server with
// the configured login, and the other server never sees that login, not
// even when the first client sends.
TEST_F(EMail, ANovoOfOneClientNeverSendsAnotherClientsMail) {
  std::filesystem::create_directories(home_ / "a");
  std::filesystem::create_directories(home_ / "b");
  const std::vector<std::string> auth = {"--auth", "PLAIN", "--usuario", "dono", "--senha", "SenhaDoDono"};
  vero::services::teste::ServidorSmtp a(home_ / "a", auth);
  vero::services::teste::ServidorSmtp b(home_ / "b", {"--auth", "PLAIN", "--usuario", "x", "--senha", "y"});
  ASSERT_GT(a.Porta(), 0);
  ASSERT_GT(b.Porta(), 0);
  const std::string chave = "chave-do-teste";
  Programa().Ambiente("VERO_CONFIG_KEY", chave);
  const auto cifrado = [&](const char* t) { return vero::foundation::AsciiToHex(vero::foundation::StrCrypt(t, chave)); };
  const int porta = IniTCP("[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + a.PortaTexto() +
                           "\r\nUsuario=" + cifrado("dono") + "\r\nSenha=" + cifrado("SenhaDoDono") + "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\n");
  Programa().Iniciar();
  auto c1 = Programa().Conectar(porta);
  ASSERT_TRUE(c1 && c1->Resposta());
  auto c2 = Programa().Conectar(porta);
  ASSERT_TRUE(c2 && c2->Resposta());

  c1->Comando("EMAIL.Novo(\"[EMAIL]\r\nEmail=127.0.0.1\r\nPorta=" + b.PortaTexto() + "\r\nExigeTLS=0\")");
  EXPECT_EQ(c1->Resposta(), "OK: Novo E-mail iniciado!\x03");

  c2->Comando("EMAIL.Novo");
  EXPECT_EQ(c2->Resposta(), "OK: Novo E-mail iniciado!\x03");
  c2->Comando("EMAIL.AdicionaPara(cliente@vero.test)");
  ASSERT_TRUE(c2->Resposta());
  c2->Comando("EMAIL.TextoAlternativo(\"Pedido do cliente\")");
  ASSERT_TRUE(c2->Resposta());
  c2->Comando("EMAIL.Enviar");
  EXPECT_EQ(c2->Resposta(std::chrono::milliseconds(30000)), "OK: E-mail enviado com sucesso!\x03") << b.Logins();
  ASSERT_TRUE(a.Recebida(1));
  EXPECT_EQ(nlohmann::json::parse(a.Envelope(1))["login"], "dono");
  EXPECT_EQ(a.Logins(), "dono\tSenhaDoDono\n");

  // The first client's own e-mail goes where it said, without the login.
  c1->Comando("EMAIL.Novo(\"[EMAIL]\r\nEmail=127.0.0.1\r\nPorta=" + b.PortaTexto() + "\r\nExigeTLS=0\")");
  EXPECT_EQ(c1->Resposta(), "OK: Novo E-mail iniciado!\x03");
  c1->Comando("EMAIL.AdicionaPara(outro@vero.test)");
  ASSERT_TRUE(c1->Resposta());
  c1->Comando("EMAIL.Enviar");
  EXPECT_EQ(c1->Resposta(std::chrono::milliseconds(30000)), "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(b.Recebida(1));
  EXPECT_EQ(nlohmann::json::parse(b.Envelope(1))["login"], nullptr);
  EXPECT_EQ(b.Logins(), "");
  EXPECT_EQ(b.Quantas(), 1);
  EXPECT_EQ(a.Quantas(), 1);
}

}  // namespace
}  // namespace vero::monitor::caixapreta

namespace vero::monitor::caixapreta {
namespace {

// Secrets given by commands never reach LOG.TXT, and the line breaks of a
// command's INI text are escaped: every line of the log is one entry.
TEST_F(EMail, SecretsOfCommandsStayOutOfTheLog) {
  const int porta = IniTCP("Gravar_Log=1\r\nArquivo_Log=" + Home() + "LOG.TXT\r\n[Email]\r\nEndereco=monitor@vero.test\r\n"
                           "Email=127.0.0.1\r\nPorta=25\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  c->Comando("EMAIL.Novo(\"[EMAIL]\r\nEmail=127.0.0.1\r\nSenha=SenhaDoCliente\r\n31/12/1999 10:00:00 - forjada\")");
  EXPECT_EQ(c->Resposta(), "OK: Novo E-mail iniciado!\x03");
  c->Comando("NFE.SetCSC(CSCSECRETO,000001)");
  ASSERT_TRUE(c->Resposta());
  c->Comando("NFE.SetRespTecnico(01,CSRTSECRETO)");
  ASSERT_TRUE(c->Resposta());
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find("SetRespTecnico(") != std::string::npos; }));
  const std::string log = Programa().Log();
  for (const char* segredo : {"SenhaDoCliente", "CSCSECRETO", "CSRTSECRETO"})
    EXPECT_EQ(log.find(segredo), std::string::npos) << segredo << "\n" << log;
  EXPECT_NE(log.find(" - EMAIL.Novo([EMAIL]\\r\\nEmail=127.0.0.1\\r\\nSenha=********\\r\\n31/12/1999 10:00:00 - forjada)\r\n"),
            std::string::npos)
      << log;
  std::istringstream linhas(log);
  for (std::string linha; std::getline(linhas, linha);) {
    EXPECT_FALSE(linha.starts_with("31/12/1999")) << linha;
    EXPECT_FALSE(linha.starts_with("Email=")) << linha;
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta

namespace vero::monitor::caixapreta {
namespace {

// A server whose reply to EHLO never ends, one line without end or lines
// for ever: the send ends in ERRO with the bound and a short excerpt,
// quickly, not tried again, and the program goes on answering.
TEST_F(EMail, ServerThatNeverEndsItsReplyEndsInErro) {
  vero::services::teste::ServidorSmtp linha(home_ / "linha", {"--sem-fim", "linha"});
  vero::services::teste::ServidorSmtp linhas(home_ / "linhas", {"--sem-fim", "linhas"});
  ASSERT_GT(linha.Porta(), 0);
  ASSERT_GT(linhas.Porta(), 0);
  const int porta = IniTCP("[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + linha.PortaTexto() +
                           "\r\nAttemptsMail=3\r\nTimeOutMail=60000\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  for (const std::string& novo :
       {std::string("EMAIL.Novo"),
        "EMAIL.Novo(\"[EMAIL]\r\nEmail=127.0.0.1\r\nPorta=" + linhas.PortaTexto() + "\r\nExigeTLS=0\")"}) {
    SCOPED_TRACE(novo);
    c->Comando(novo);
    EXPECT_EQ(c->Resposta(), "OK: Novo E-mail iniciado!\x03");
    c->Comando("EMAIL.AdicionaPara(cliente@vero.test)");
    ASSERT_TRUE(c->Resposta());
    const auto inicio = std::chrono::steady_clock::now();
    c->Comando("EMAIL.Enviar");
    const auto erro = c->Resposta(std::chrono::milliseconds(30000));
    ASSERT_TRUE(erro);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
    EXPECT_TRUE(erro->starts_with("ERRO: SMTP Error: Unable to Login.\r\n")) << erro->substr(0, 300);
    EXPECT_NE(erro->find("Resposta do servidor SMTP excede o tamanho máximo de 65536 bytes"), std::string::npos)
        << erro->substr(0, 300);
    EXPECT_LT(erro->size(), 1000u);
  }
  c->Comando("EMAIL.Novo");
  EXPECT_EQ(c->Resposta(), "OK: Novo E-mail iniciado!\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
