// The EMAIL command family over the mail component: the started state, the
// address check, the settings of Novo and their restoring after Enviar.

#include "monitor/email/VozuObjetoEMail.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/runtime/IniFile.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/tests/command/ExecutarComando.h"
#include "services/tests/mail/ServidorSmtp.h"

namespace vero::services {
namespace {

using namespace teste;

class EMailTeste : public ::testing::Test {
 protected:
  EMailTeste() : objeto_(nullptr, mail_, vero::monitor::CarregarIniDeTexto) {
    mail_.From = "monitor@vero.test";
    mail_.Host = "smtp.monitor.invalid";
    mail_.Port = "587";
  }
  std::string Executar(const std::string& linha) { return ExecutarComando(objeto_, linha); }
  std::string Erro(const std::string& linha) { return ErroDoComando(objeto_, linha); }

  TVozuMail mail_;
  TVozuObjetoEMail objeto_;
};

TEST_F(EMailTeste, ComandosAntesDoNovoSaoRecusados) {
  EXPECT_EQ(Erro("EMAIL.AdicionaPara(a@vero.test)"), "E-mail não iniciado. Envie um comando EMAIL.Novo");
  EXPECT_EQ(Executar("EMAIL.Novo"), "Novo E-mail iniciado!");
  EXPECT_EQ(Executar("EMAIL.AdicionaPara(a@vero.test,Ana)"), "E-mail a@vero.test adicionado a lista \"Para\".");
  EXPECT_EQ(Executar("EMAIL.AdicionaCC(b@vero.test)"), "E-mail b@vero.test adicionado a lista \"CC\".");
  EXPECT_EQ(Executar("EMAIL.AdicionaBCC(c@vero.test)"), "E-mail c@vero.test adicionado a lista \"BCC\".");
  EXPECT_EQ(Executar("EMAIL.AdicionaResponderA(d@vero.test)"), "E-mail d@vero.test adicionado a lista \"ReplyTo\".");
  EXPECT_EQ(mail_.Header().ToList[0], "\"Ana\" <a@vero.test>");
  EXPECT_EQ(Erro("EMAIL.Nada"), "Comando inválido (nada)");
}

TEST(EMailEndereco, ExpressaoDoEndereco) {
  struct {
    const char* endereco;
    bool valido;
  } const casos[] = {
      {"ana@vero.com.br", true},
      {"a.b-c_d@sub.dominio.online", true},  // a last label of six letters is real
      {"ana@[192.168.0.1]", true},
      {"ana@vero", false},
      {"ana@vero.c", false},
      {"ana@vero.com;bia@vero.com", false},
      {"ana vero@vero.com", false},
      {" ana@vero.com", false},
      {"", false},
  };
  for (const auto& c : casos) EXPECT_EQ(EmailValido(c.endereco), c.valido) << c.endereco;
}

TEST_F(EMailTeste, EnderecoInvalidoNaoEAdicionado) {
  Executar("EMAIL.Novo");
  EXPECT_EQ(Erro("EMAIL.AdicionaPara(\"a@x.com,b@x.com\")"), "a@x.com,b@x.com não é um E-mail válido.");
  EXPECT_EQ(mail_.Header().ToList.Count(), 0);
}

TEST_F(EMailTeste, ConversoesDosComandosDeValor) {
  Executar("EMAIL.Novo");
  Executar("EMAIL.SetPrioridade(Alta)");
  EXPECT_EQ(mail_.Priority(), TMessPriority::MP_normal);
  Executar("EMAIL.Prioridade := alta");
  EXPECT_EQ(mail_.Priority(), TMessPriority::MP_high);
  Executar("EMAIL.SetPrioridade(naodefinida)");
  EXPECT_EQ(mail_.Priority(), TMessPriority::MP_unknown);
  Executar("EMAIL.TentativasEnvio(256)");
  EXPECT_EQ(mail_.Attempts(), 1);
  Executar("EMAIL.TentativasEnvio(5)");
  EXPECT_EQ(mail_.Attempts(), 5);
  EXPECT_NE(Erro("EMAIL.TentativasEnvio(x)"), "(sem erro)");
  Executar("EMAIL.UsarHTML(1)");
  EXPECT_TRUE(mail_.IsHTML);
  Executar("EMAIL.UsarHTML(sim)");
  EXPECT_FALSE(mail_.IsHTML);
  Executar("EMAIL.ConfirmarLeitura(TRUE)");
  EXPECT_TRUE(mail_.ReadingConfirmation);
  EXPECT_EQ(Executar("EMAIL.SetCodificacao(iso-8859-15)"), "Codificação setada para iso-8859-15");
  EXPECT_EQ(objeto_.Mensagem().DefaultCharset, static_cast<TMimeChar>(12));
  Executar("EMAIL.SetCodificacao(nenhum)");
  EXPECT_EQ(objeto_.Mensagem().DefaultCharset, TMimeChar::ISO_8859_1);
  Executar("EMAIL.TextoMensagem(\"linha 1\")");
  Executar("EMAIL.TextoMensagem(\"linha 2\")");
  EXPECT_EQ(mail_.Body.Count(), 2);
  EXPECT_EQ(Erro("EMAIL.AdicionaAnexo(/nao/existe.pdf)"), "Add Attachment: File not Exists.");
}

TEST_F(EMailTeste, NovoSemParametroComRemetenteInvalido) {
  Executar("EMAIL.Novo");
  Executar("EMAIL.TextoMensagem(x)");
  mail_.From = "invalido";
  objeto_.SetIniciado(false);
  EXPECT_EQ(Erro("EMAIL.Novo"), "E-mail do remetente não informado ou inválido!");
  EXPECT_EQ(mail_.Body.Count(), 0);
  EXPECT_FALSE(objeto_.Iniciado());
  mail_.From = "monitor@vero.test";
  mail_.Port = "0";
  EXPECT_EQ(Erro("EMAIL.Novo"), "Porta SMTP não informada ou inválida!");
  mail_.Port = "25";
  mail_.Host = " ";
  EXPECT_EQ(Erro("EMAIL.Novo"), "Host SMTP não informado!");
}

// The INI of Novo is not checked: an SSL type outside its list or a name
// that is no charset keeps the saved setting.
TEST_F(EMailTeste, ValoresDeEnumeracaoForaDaFaixaMantemOsSalvos) {
  struct Caso {
    const char* ini;
    TSSLType ssl;
    TMimeChar charset;
  } const casos[] = {
      {"SSLType=6\nCodificacao=CP1252", TSSLType::LT_TLSv1_3, static_cast<TMimeChar>(15)},
      {"SSLType=9", TSSLType::LT_TLSv1_2, TMimeChar::UTF_8},
      {"SSLType=-1", TSSLType::LT_TLSv1_2, TMimeChar::UTF_8},
      {"SSLType=TLS", TSSLType::LT_TLSv1_2, TMimeChar::UTF_8},
      {"Codificacao=UTF8", TSSLType::LT_TLSv1_2, TMimeChar::UTF_8},
      {"SSLType=99\nCodificacao=nenhuma", TSSLType::LT_TLSv1_2, TMimeChar::UTF_8},
  };
  for (const auto& c : casos) {
    mail_.SSLType = TSSLType::LT_TLSv1_2;
    mail_.DefaultCharset = TMimeChar::UTF_8;
    objeto_.SetIniciado(false);
    EXPECT_EQ(Executar(std::string("EMAIL.Novo(\"[EMAIL]\n") + c.ini + "\n\")"), "Novo E-mail iniciado!") << c.ini;
    EXPECT_EQ(objeto_.Mensagem().SSLType, c.ssl) << c.ini;
    EXPECT_EQ(objeto_.Mensagem().DefaultCharset, c.charset) << c.ini;
  }
}

TEST_F(EMailTeste, NovoComIniEnviaComOutroRemetenteEDepoisRestaura) {
  Pasta pasta;
  ServidorSmtp s(pasta.Caminho(), {});
  ASSERT_GT(s.Porta(), 0);
  EXPECT_EQ(Executar("EMAIL.Novo(\"[EMAIL]\nEndereco=filial@vero.test\nNomeExibicao=Filial\nEmail=127.0.0.1\nPorta=" +
                     s.PortaTexto() + "\n\")"),
            "Novo E-mail iniciado!");
  EXPECT_EQ(objeto_.Mensagem().Host, "127.0.0.1");
  // The component keeps its own settings while the e-mail is composed.
  EXPECT_EQ(mail_.Host, "smtp.monitor.invalid");
  Executar("EMAIL.AdicionaPara(cliente@vero.test)");
  Executar("EMAIL.Assunto(\"Pedido 7\")");
  Executar("EMAIL.TextoAlternativo(\"Segue o pedido\")");
  EXPECT_EQ(Executar("EMAIL.Enviar"), "E-mail enviado com sucesso!");
  ASSERT_TRUE(s.Recebida(1));
  const auto env = nlohmann::json::parse(s.Envelope(1));
  EXPECT_EQ(env["mail_from"], "filial@vero.test");
  EXPECT_NE(s.Arvore(1).find("From: Filial <filial@vero.test>\n"), std::string::npos);
  EXPECT_EQ(mail_.From, "monitor@vero.test");
  EXPECT_EQ(mail_.Host, "smtp.monitor.invalid");
  EXPECT_EQ(mail_.Port, "587");
  EXPECT_EQ(Erro("EMAIL.Assunto(x)"), "E-mail não iniciado. Envie um comando EMAIL.Novo");
}

TEST_F(EMailTeste, FalhaNoEnvioRestauraETrazAMensagem) {
  Executar("EMAIL.Novo(\"[EMAIL]\nEmail=127.0.0.1\nPorta=1\n\")");
  Executar("EMAIL.TentativasEnvio(1)");
  Executar("EMAIL.AdicionaPara(cliente@vero.test)");
  const std::string erro = Erro("EMAIL.Enviar");
  EXPECT_TRUE(erro.starts_with("SMTP Error: Unable to Login.\r\n")) << erro;
  EXPECT_EQ(mail_.Host, "smtp.monitor.invalid");
  EXPECT_FALSE(objeto_.Iniciado());
}

// The component's user and password go only to its own host and port, and
// only with its own SSL and TLS settings; the settings of one e-mail are put
// back whatever ends the send, and a second Novo starts from the
// component's settings, not from the first e-mail's.
TEST_F(EMailTeste, ASenhaSalvaSoVaiAoServidorSalvo) {
  mail_.Host = "smtp.monitor.invalid";
  mail_.Port = "587";
  mail_.SetTLS = true;
  mail_.Username = "dono";
  mail_.Password = "SenhaDoDono";
  struct Caso {
    const char* ini;
    const char* usuario;
    const char* senha;
  } const casos[] = {
      {"Endereco=filial@vero.test", "dono", "SenhaDoDono"},
      {"Email=SMTP.MONITOR.INVALID\nPorta=587\nExigeTLS=1", "dono", "SenhaDoDono"},
      {"Email=127.0.0.1", "", ""},
      {"Porta=25", "", ""},
      {"ExigeTLS=0", "", ""},
      {"ExigeSSL=1", "", ""},
      {"SSLType=3", "", ""},
      {"Email=127.0.0.1\nUsuario=outro", "outro", ""},
      {"Email=127.0.0.1\nUsuario=outro\nSenha=dele", "outro", "dele"},
      {"Email=127.0.0.1\nSenha=", "dono", ""},
  };
  for (const auto& c : casos) {
    objeto_.SetIniciado(false);
    EXPECT_EQ(Executar(std::string("EMAIL.Novo(\"[EMAIL]\n") + c.ini + "\n\")"), "Novo E-mail iniciado!") << c.ini;
    EXPECT_EQ(objeto_.Mensagem().Username, c.usuario) << c.ini;
    EXPECT_EQ(objeto_.Mensagem().Password, c.senha) << c.ini;
    EXPECT_EQ(mail_.Host, "smtp.monitor.invalid") << c.ini;
  }
  // Two Novo in a row: the second starts from the component, not the first.
  Executar("EMAIL.Novo(\"[EMAIL]\nEmail=127.0.0.1\nPorta=1\nSenha=x\n\")");
  Executar("EMAIL.Novo");
  EXPECT_EQ(objeto_.Mensagem().Host, "smtp.monitor.invalid");
  EXPECT_EQ(objeto_.Mensagem().Password, "SenhaDoDono");

  // A failed check after the send still puts the component's settings back.
  Executar("EMAIL.Novo(\"[EMAIL]\nEndereco=invalido\nEmail=127.0.0.1\nPorta=1\n\")");
  Executar("EMAIL.TentativasEnvio(1)");
  Executar("EMAIL.AdicionaPara(cliente@vero.test)");
  EXPECT_EQ(Erro("EMAIL.Enviar"), "E-mail do remetente não informado ou inválido!");
  EXPECT_EQ(mail_.From, "monitor@vero.test");
  EXPECT_EQ(mail_.Host, "smtp.monitor.invalid");
  EXPECT_EQ(mail_.Port, "587");
  EXPECT_EQ(mail_.Password, "SenhaDoDono");
}

}  // namespace
}  // namespace vero::services
