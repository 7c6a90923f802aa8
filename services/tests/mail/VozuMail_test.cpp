// The mail component against a local aiosmtpd server: the MIME tree of
// each kind of message, the envelope, TLS and AUTH, the step errors and the
// background send.

#include "services/mail/VozuMail.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>

#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/Exceptions.h"
#include "services/mail/SmtpCliente.h"
#include "services/tests/mail/ServidorSmtp.h"

namespace vero::services {
namespace {

using namespace teste;
using nlohmann::json;

std::string Status(const std::vector<TMailStatus>& v) {
  std::string r;
  for (TMailStatus s : v) r += std::to_string(static_cast<int>(s)) + " ";
  return r;
}

class MailTeste : public ::testing::Test {
 protected:
  void Configurar(TVozuMail& m, const ServidorSmtp& s) {
    m.Host = "127.0.0.1";
    m.Port = s.PortaTexto();
    m.From = "loja@vero.test";
    m.FromName = "Loja Vero";
    m.TimeOut = 20000;
    m.OnMailProcess = [this](const TVozuMail&, TMailStatus st) { status_.push_back(st); };
  }
  std::string Erro(TVozuMail& m) {
    try {
      m.Send(false);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
  std::string Arquivo(const std::string& nome, const std::string& conteudo) {
    const fs::path p = pasta_.Caminho() / nome;
    std::ofstream(p, std::ios::binary) << conteudo;
    return p.string();
  }

  Pasta pasta_;
  std::vector<TMailStatus> status_;
};

// The part layout of each kind of message, read back by Python.
struct CasoArvore {
  const char* nome;
  bool html;
  bool body;
  bool altBody;
  const char* arvore;
};

const CasoArvore kArvores[] = {
    {"so_texto", false, false, true,
     "multipart/mixed\n"
     "  text/plain disp=inline cte=base64 desc=Message text charset=utf-8 texto='Olá, texto\\r\\n'\n"
     "  image/png disp=inline cte=base64 desc=logo file=logo.png bytes=4 sha1=4effda12c261\n"},
    {"html_desligado_so_body", false, true, false,
     "multipart/mixed\n"
     "  image/png disp=inline cte=base64 desc=logo file=logo.png bytes=4 sha1=4effda12c261\n"},
    {"alternativa", true, true, true,
     "multipart/alternative\n"
     "  text/plain disp=inline cte=base64 desc=Message text charset=utf-8 texto='Olá, texto\\r\\n'\n"
     "  multipart/related\n"
     "    text/html disp=inline cte=base64 desc=HTML text charset=utf-8 texto='<p>Olá <img src=\"CID:Logo\"></p>\\r\\n'\n"
     "    image/png disp=inline cte=base64 desc=logo file=logo.png cid=<logo> bytes=4 sha1=4effda12c261\n"},
    {"html_sem_alternativo", true, true, false,
     "multipart/mixed\n"
     "  text/html disp=inline cte=base64 desc=HTML text charset=utf-8 texto='<p>Olá <img src=\"CID:Logo\"></p>\\r\\n'\n"
     "  image/png disp=inline cte=base64 desc=logo file=logo.png cid=<logo> bytes=4 sha1=4effda12c261\n"},
};

class ArvoreMime : public MailTeste, public ::testing::WithParamInterface<CasoArvore> {};

TEST_P(ArvoreMime, PartesComoAParteManda) {
  ServidorSmtp s(pasta_.Caminho(), {});
  ASSERT_GT(s.Porta(), 0);
  TVozuMail m;
  Configurar(m, s);
  const CasoArvore& c = GetParam();
  m.IsHTML = c.html;
  if (c.body) m.Body.Add("<p>Olá <img src=\"CID:Logo\"></p>");
  if (c.altBody) m.AltBody.Add("Olá, texto");
  m.AddTo("cliente@vero.test", "");
  m.Subject = "Nota fiscal nº 12";
  m.AddAttachment(Arquivo("logo.png", "\x89PNG"), "logo", adInline);
  m.Send(false);
  ASSERT_TRUE(s.Recebida(1));
  const std::string arvore = s.Arvore(1);
  EXPECT_NE(arvore.find("Subject: Nota fiscal nº 12\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("From: Loja Vero <loja@vero.test>\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("X-Mailer: Synapse - VozuMail\n"), std::string::npos) << arvore;
  EXPECT_EQ(arvore.substr(arvore.find("ordem:")), std::string("ordem: \n") + c.arvore);
  // A direct send leaves an empty message.
  EXPECT_EQ(m.Attachments.Count(), 0);
  EXPECT_EQ(m.Body.Count(), 0);
  EXPECT_EQ(m.Priority(), TMessPriority::MP_unknown);
}

INSTANTIATE_TEST_SUITE_P(Casos, ArvoreMime, ::testing::ValuesIn(kArvores),
                         [](const auto& i) { return std::string(i.param.nome); });


TEST_F(MailTeste, EnvelopeCabecalhoEStatusDeUmEnvioCompleto) {
  ServidorSmtp s(pasta_.Caminho(), {});
  TVozuMail m;
  Configurar(m, s);
  m.AltBody.Add("texto");
  m.AddTo("a@vero.test; b@vero.test");
  m.AddCC("gerente@vero.test", "José Gerente");
  m.AddBCC("oculto@vero.test");
  m.AddReplyTo("resposta@vero.test");
  m.SetPriority(TMessPriority::MP_high);
  bool depois = false;
  m.OnAfterMailProcess = [&](TVozuMail&) { depois = true; };
  m.Send(false);
  ASSERT_TRUE(s.Recebida(1));
  const json env = json::parse(s.Envelope(1));
  EXPECT_EQ(env["mail_from"], "loja@vero.test");
  EXPECT_EQ(env["rcpt_tos"], json({"a@vero.test", "b@vero.test", "gerente@vero.test", "oculto@vero.test"}));
  const std::string arvore = s.Arvore(1);
  EXPECT_NE(arvore.find("CC: José Gerente <gerente@vero.test>\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Reply-To: resposta@vero.test\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("X-Priority: 1\n"), std::string::npos) << arvore;
  EXPECT_EQ(s.Eml(1).string().empty(), false);
  EXPECT_EQ(Ler(s.Eml(1)).find("oculto"), std::string::npos);
  EXPECT_EQ(Status(status_), "0 1 2 3 4 5 6 7 9 10 11 ");
  EXPECT_TRUE(depois);
  EXPECT_EQ(m.Header().ToList.Count(), 0);
}

TEST_F(MailTeste, ConfirmacoesComDSN) {
  ServidorSmtp s(pasta_.Caminho(), {"--dsn"});
  TVozuMail m;
  Configurar(m, s);
  m.AltBody.Add("texto");
  m.AddTo("cliente@vero.test");
  m.ReadingConfirmation = true;
  m.DeliveryConfirmation = true;
  m.Send(false);
  ASSERT_TRUE(s.Recebida(1));
  const std::string arvore = s.Arvore(1);
  EXPECT_NE(arvore.find("ordem: Return-Receipt-To,Disposition-Notification-To\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Return-Receipt-To: \"Loja Vero\" <loja@vero.test>\n"), std::string::npos) << arvore;
  const json env = json::parse(s.Envelope(1));
  const auto& mo = env["mail_options"];
  EXPECT_NE(std::find(mo.begin(), mo.end(), "RET=FULL"), mo.end()) << mo.dump();
  const json ro = env["rcpt_options"][0];
  EXPECT_EQ(ro[0], "NOTIFY=SUCCESS,FAILURE");
  EXPECT_TRUE(ro[1].get<std::string>().starts_with("ORCPT=RFC822;CLIENTE@VERO.TEST")) << ro.dump();
}

TEST_F(MailTeste, SemDSNNoServidorFalhaAntesDoMailFrom) {
  ServidorSmtp s(pasta_.Caminho(), {});
  TVozuMail m;
  Configurar(m, s);
  m.AltBody.Add("texto");
  m.AddTo("cliente@vero.test");
  m.DeliveryConfirmation = true;
  EXPECT_EQ(Erro(m), "SMTP Error: The SMTP Server does not support Delivery Status Notification");
  EXPECT_EQ(Status(status_), "0 1 2 3 12 ");
  EXPECT_EQ(s.Quantas(), 0);
}

struct CasoTLS {
  const char* nome;
  std::vector<std::string> args;
  bool ssl;
  bool tls;
};

class MailTLS : public MailTeste, public ::testing::WithParamInterface<CasoTLS> {};

TEST_P(MailTLS, LoginCifradoEAutenticado) {
  CriarCertificado(pasta_.Caminho());
  DefinirCertificadosConfiaveis((pasta_.Caminho() / "cert.pem").string());
  std::vector<std::string> args = GetParam().args;
  args.insert(args.end(), {"--cert", (pasta_.Caminho() / "cert.pem").string(), "--key",
                           (pasta_.Caminho() / "chave.pem").string()});
  ServidorSmtp s(pasta_.Caminho(), args);
  TVozuMail m;
  Configurar(m, s);
  m.SetSSL = GetParam().ssl;
  m.SetTLS = GetParam().tls;
  m.Username = "vero";
  m.Password = "segredo";
  m.AltBody.Add("texto");
  m.AddTo("cliente@vero.test");
  m.Send(false);
  DefinirCertificadosConfiaveis("");
  ASSERT_TRUE(s.Recebida(1));
  const json env = json::parse(s.Envelope(1));
  EXPECT_EQ(env["login"], "vero");
  EXPECT_EQ(env["tls"], true);
}

INSTANTIATE_TEST_SUITE_P(Modos, MailTLS,
                         ::testing::Values(CasoTLS{"starttls_plain", {"--modo", "starttls", "--auth", "PLAIN"}, false, true},
                                           CasoTLS{"ssl_login", {"--modo", "ssl", "--auth", "LOGIN"}, true, false}),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST_F(MailTeste, ExigeTLSSemSTARTTLSNaoEntregaACredencial) {
  ServidorSmtp s(pasta_.Caminho(), {"--auth", "PLAIN"});
  TVozuMail m;
  Configurar(m, s);
  m.SetTLS = true;
  m.Username = "vero";
  m.Password = "segredo";
  m.SetAttempts(1);
  m.AltBody.Add("texto");
  m.AddTo("cliente@vero.test");
  const std::string erro = Erro(m);
  EXPECT_TRUE(erro.starts_with("SMTP Error: Unable to Login.\r\n")) << erro;
  EXPECT_EQ(s.Quantas(), 0);
}

TEST_F(MailTeste, SenhaErradaRepeteOLoginERelataUmaVez) {
  ServidorSmtp s(pasta_.Caminho(), {"--auth", "PLAIN"});
  TVozuMail m;
  Configurar(m, s);
  m.Username = "vero";
  m.Password = "errada";
  m.AltBody.Add("texto");
  m.AddTo("cliente@vero.test");
  const std::string erro = Erro(m);
  const std::string resposta = "535 5.7.8 Authentication credentials invalid";
  EXPECT_TRUE(erro.starts_with("SMTP Error: Unable to Login.\r\n" + resposta + "\r\n")) << erro;
  EXPECT_EQ(erro.find(resposta), erro.rfind(resposta)) << erro;
  EXPECT_EQ(m.LastSmtpError(), erro);
  EXPECT_EQ(Status(status_), "0 1 2 3 12 ");
  EXPECT_EQ(m.AltBody.Count(), 0);
}

TEST_F(MailTeste, LoginQueFalhaDuasVezesPassaNaTerceira) {
  ServidorSmtp s(pasta_.Caminho(), {"--auth", "LOGIN", "--falhas-auth", "2"});
  TVozuMail m;
  Configurar(m, s);
  m.Username = "vero";
  m.Password = "segredo";
  m.AltBody.Add("texto");
  m.AddTo("cliente@vero.test");
  EXPECT_EQ(Erro(m), "");
  EXPECT_TRUE(s.Recebida(1));
  EXPECT_EQ(m.LastSmtpError(), "");
}

struct CasoRecusa {
  const char* nome;
  const char* para;
  const char* cc;
  const char* bcc;
  const char* erro;
};

class MailRecusa : public MailTeste, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(MailRecusa, DestinatarioRecusadoNomeiaSuaLista) {
  ServidorSmtp s(pasta_.Caminho(), {"--recusar", "x@vero.test"});
  TVozuMail m;
  Configurar(m, s);
  m.AltBody.Add("texto");
  m.AddTo(GetParam().para);
  m.AddCC(GetParam().cc);
  m.AddBCC(GetParam().bcc);
  EXPECT_EQ(Erro(m), std::string(GetParam().erro) + "\r\n550 5.1.1 Destinatario recusado");
  EXPECT_EQ(s.Quantas(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Listas, MailRecusa,
    ::testing::Values(CasoRecusa{"para", "x@vero.test", "b@vero.test", "c@vero.test", "SMTP Error: Unable to send MailTo."},
                      CasoRecusa{"cc", "a@vero.test", "x@vero.test", "c@vero.test", "SMTP Error: Unable to send CC list."},
                      CasoRecusa{"bcc", "a@vero.test", "b@vero.test", "x@vero.test", "SMTP Error: Unable to send BCC list."}),
    [](const auto& i) { return std::string(i.param.nome); });

TEST_F(MailTeste, SemHostFalhaDepoisDeMontarAMensagem) {
  TVozuMail m;
  m.OnMailProcess = [this](const TVozuMail&, TMailStatus st) { status_.push_back(st); };
  bool antes = false;
  m.OnBeforeMailProcess = [&](TVozuMail&) { antes = true; };
  m.AltBody.Add("texto");
  m.AddTo("cliente@vero.test");
  EXPECT_EQ(Erro(m), "SMTP Error: Server not informed");
  EXPECT_TRUE(antes);
  EXPECT_EQ(Status(status_), "0 1 2 3 12 ");
  EXPECT_EQ(m.LastSmtpError(), "SMTP Error: Server not informed");
  EXPECT_EQ(m.AltBody.Count(), 0);
}

TEST_F(MailTeste, ServidorAusenteDaErroDeLoginComOErroDoSocket) {
  TVozuMail m;
  m.Host = "127.0.0.1";
  m.Port = "1";
  m.SetAttempts(1);
  m.AltBody.Add("texto");
  m.AddTo("cliente@vero.test");
  const std::string erro = Erro(m);
  EXPECT_TRUE(erro.starts_with("SMTP Error: Unable to Login.\r\n")) << erro;
  EXPECT_NE(erro.find("111 - Connection refused"), std::string::npos) << erro;
}

TEST_F(MailTeste, TratadorQueDesligaThrowItLevantaAbort) {
  TVozuMail m;
  m.OnMailException = [](const TVozuMail&, const std::exception&, bool& throwIt) { throwIt = false; };
  EXPECT_THROW(m.AddAttachment("/nao/existe.pdf", ""), vero::rtl::EAbort);
  m.OnMailException = nullptr;
  try {
    m.AddAttachment("/nao/existe.pdf", "");
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Add Attachment: File not Exists.");
  }
  EXPECT_EQ(m.Attachments.Count(), 0);
}

TEST_F(MailTeste, AnexoSoDeArquivoComumAteOLimite) {
  const std::string fila = (pasta_.Caminho() / "fila").string();
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  const std::string grande = Arquivo("grande.pdf", std::string(1001, 'g'));
  vero::rtl::DefinirLimiteArquivoComum(1000);
  const std::pair<std::string, std::string> casos[] = {
      {fila, "Arquivo " + fila + " não é um arquivo comum"},
      {"/dev/zero", "Arquivo /dev/zero não é um arquivo comum"},
      {grande, "Arquivo " + grande + " excede o tamanho máximo de 1000 bytes (TamanhoMaximoArquivo)"},
  };
  TVozuMail m;
  for (const auto& [arquivo, erro] : casos) {
    try {
      m.AddAttachment(arquivo, "");
      ADD_FAILURE() << arquivo;
    } catch (const std::exception& e) {
      EXPECT_EQ(e.what(), erro);
    }
  }
  vero::rtl::DefinirLimiteArquivoComum(0);
  EXPECT_EQ(m.Attachments.Count(), 0);
}

TEST_F(MailTeste, EnviosEmSegundoPlanoUmDepoisDoOutroComEventosNaThreadPrincipal) {
  ServidorSmtp s(pasta_.Caminho(), {});
  auto& loop = vero::rtl::EventLoop::Main();
  ASSERT_TRUE(loop.InLoopThread());
  TVozuMail m;
  Configurar(m, s);
  std::vector<std::string> eventos;
  bool foraDaPrincipal = false;
  m.OnMailProcess = [&](const TVozuMail& c, TMailStatus st) {
    if (!loop.InLoopThread()) foraDaPrincipal = true;
    if (st == TMailStatus::pmsDone) eventos.push_back("done:" + c.Subject);
    loop.WakeUp();
  };
  m.UseThread = true;
  for (const char* assunto : {"primeiro", "segundo"}) {
    m.Clear();
    m.Subject = assunto;
    m.AltBody.Add(std::string("texto ") + assunto);
    m.AddTo("cliente@vero.test");
    m.Send();
    // The caller's component keeps its message.
    EXPECT_EQ(m.AltBody.Count(), 1);
  }
  ASSERT_TRUE(loop.WaitFor([&] { return eventos.size() == 2; }, 30000ms));
  EXPECT_FALSE(foraDaPrincipal);
  EXPECT_EQ(eventos, (std::vector<std::string>{"done:primeiro", "done:segundo"}));
  ASSERT_TRUE(s.Recebida(2));
  EXPECT_NE(s.Arvore(1).find("Subject: primeiro\n"), std::string::npos);
  EXPECT_NE(s.Arvore(2).find("Subject: segundo\n"), std::string::npos);
}

TEST_F(MailTeste, ErroEmSegundoPlanoSoChegaPelosEventos) {
  auto& loop = vero::rtl::EventLoop::Main();
  TVozuMail m;
  m.AltBody.Add("texto");
  std::string erro;
  m.OnMailException = [&](const TVozuMail&, const std::exception& e, bool& throwIt) {
    erro = e.what();
    throwIt = true;
    loop.WakeUp();
  };
  EXPECT_NO_THROW(m.Send(true));
  ASSERT_TRUE(loop.WaitFor([&] { return !erro.empty(); }, 30000ms));
  EXPECT_EQ(erro, "SMTP Error: Server not informed");
}

TEST(MailUnidade, FormasDeEnderecoETentativas) {
  TVozuMail m;
  // Split at the semicolons only: the comma stays inside a piece.
  m.AddTo(" a@x.com ; b@x.com,g@x.com ", "");
  m.AddTo("c@x.com;d@x.com", " Nome ");
  m.AddBCC("e@x.com|f@x.com");
  // Trimmed, then split: the blanks around the separator stay.
  EXPECT_EQ(m.Header().ToList.Text(), "a@x.com \r\n b@x.com,g@x.com\r\n\" Nome \" <c@x.com;d@x.com>\r\n");
  EXPECT_EQ(m.BCC.Count(), 2);
  EXPECT_EQ(m.BCC[1], "f@x.com");
  m.SetAttempts(0);
  EXPECT_EQ(m.Attempts(), 1);
  m.SetAttempts(200);
  EXPECT_EQ(m.Attempts(), 200);
  EXPECT_EQ(EnderecoDeEntrada("\"Nome\" <c@x.com>"), "c@x.com");
}

// A separator inside a quoted display name does not split; a piece wholly
// in quotes is one address without them.
TEST(MailUnidade, NomesEntreAspasGuardamSeusSeparadores) {
  const struct {
    const char* entrada;
    const char* lista;
  } casos[] = {
      {"\"Fulano; Filho\" <a@x.com>", "\"Fulano; Filho\" <a@x.com>\r\n"},
      {"\"Fulano; Filho\" <a@x.com>;b@x.com", "\"Fulano; Filho\" <a@x.com>\r\nb@x.com\r\n"},
      {"\"Silva, Ana\" <a@x.com>", "\"Silva, Ana\" <a@x.com>\r\n"},
      {"\"Silva, Ana\" <a@x.com>,\"B|C\" <b@x.com>", "\"Silva, Ana\" <a@x.com>\r\n\"B|C\" <b@x.com>\r\n"},
      {"\"Fulano; Filho <a@x.com>\"", "Fulano; Filho <a@x.com>\r\n"},
      {"\"a@x.com\";b@x.com", "a@x.com\r\nb@x.com\r\n"},
      {"\"O \"\"Chefe\"\" <a@x.com>\"", "O \"Chefe\" <a@x.com>\r\n"},
  };
  for (const auto& c : casos) {
    TVozuMail m;
    m.AddCC(c.entrada);
    EXPECT_EQ(m.Header().CCList.Text(), c.lista) << c.entrada;
  }
}

TEST(MailUnidade, AnexoDeStreamEAssign) {
  TVozuMail m;
  const std::string bytes = "abc";
  m.AddAttachment(&bytes, "  ", adAttachment);
  ASSERT_EQ(m.Attachments.Count(), 1);
  EXPECT_TRUE(m.Attachments[0].FileName.starts_with("file_"));
  EXPECT_EQ(m.Attachments[0].FileName.size(), 14u);
  EXPECT_EQ(m.Attachments[0].Description, m.Attachments[0].FileName);
  EXPECT_THROW(m.AddAttachment(static_cast<const std::string*>(nullptr), "x"), vero::rtl::Exception);
  m.DeliveryConfirmation = true;
  m.TimeOut = 1234;
  m.SSLType = TSSLType::LT_TLSv1_3;
  TVozuMail copia;
  copia.Assign(&m);
  EXPECT_EQ(copia.Attachments.Count(), 1);
  EXPECT_EQ(copia.Attachments[0].Stream, "abc");
  EXPECT_TRUE(copia.DeliveryConfirmation);
  EXPECT_EQ(copia.TimeOut, 1234);
  EXPECT_EQ(copia.SSLType, TSSLType::LT_TLSv1_3);
  vero::rtl::TComponent outro;
  try {
    copia.Assign(&outro);
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_STREQ(e.what(), "Source must be TVozuMail");
  }
}

TEST(MailUnidade, QuebraDeLinhaNoCabecalhoERecusada) {
  for (const char* campo : {"Subject", "To"}) {
    TVozuMail m;
    m.AltBody.Add("x");
    if (std::string(campo) == "Subject") {
      m.Subject = "Oi\r\nBcc: alvo@x.com";
      m.AddTo("a@x.com");
    } else {
      m.AddTo("a@x.com\r\nBcc: alvo@x.com", "Nome");
    }
    EXPECT_THROW(m.BuildMessage(), vero::rtl::Exception) << campo;
    EXPECT_EQ(m.EncodedMessage().find("alvo"), std::string::npos);
  }
}

TEST(MailUnidade, CharsetsPorNome) {
  EXPECT_EQ(MimeCharName(TMimeChar::UTF_8), "UTF-8");
  EXPECT_EQ(MimeCharName(static_cast<TMimeChar>(15)), "WINDOWS-1252");
  EXPECT_EQ(MimeCharFromName("iso-8859-15"), static_cast<TMimeChar>(12));
  EXPECT_EQ(MimeCharFromName("nada"), TMimeChar::ISO_8859_1);
  TMimeChar c{};
  EXPECT_TRUE(TryMimeCharFromIdent("cp1252", c));
  EXPECT_EQ(static_cast<int>(c), 15);
  EXPECT_FALSE(TryMimeCharFromIdent("UTF8", c));
}

TEST_F(MailTeste, TextoConvertidoParaOCharsetDeclarado) {
  ServidorSmtp s(pasta_.Caminho(), {});
  TVozuMail m;
  Configurar(m, s);
  m.DefaultCharset = TMimeChar::ISO_8859_1;
  m.Subject = "Ação";
  m.AltBody.Add("Olá");
  m.AddTo("cliente@vero.test");
  m.Send(false);
  ASSERT_TRUE(s.Recebida(1));
  const std::string arvore = s.Arvore(1);
  EXPECT_NE(arvore.find("Subject: Ação\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("charset=iso-8859-1 texto='Olá\\r\\n'"), std::string::npos) << arvore;
  EXPECT_NE(Ler(s.Eml(1)).find("=?ISO-8859-1?B?"), std::string::npos);
}


// A field of /proc/self/status, in KiB.
long StatusKiB(const char* campo) {
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind(campo, 0) == 0) return std::stol(linha.substr(std::strlen(campo)));
  return -1;
}

// A server whose reply never ends is cut off: one line that never ends, or
// continuation lines for ever. Each ends in the login step's error with a
// short excerpt, without waiting for the time-out and without memory
// growing with what the server sends.
TEST_F(MailTeste, RespostaSemFimTerminaNoLimiteComUmTrecho) {
  struct Caso {
    const char* modo;
    bool ssl;
    const char* trecho;
  } casos[] = {{"linha", false, nullptr},
               {"linhas", false, "\r\n250-PIPELINING\r\n250-PIPELINING\r\n"},
               {"linhas", true, "\r\n250-PIPELINING\r\n250-PIPELINING\r\n"}};
  CriarCertificado(pasta_.Caminho());
  DefinirCertificadosConfiaveis((pasta_.Caminho() / "cert.pem").string());
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.modo) + (c.ssl ? ", TLS" : ""));
    std::vector<std::string> args = {"--sem-fim", c.modo};
    if (c.ssl)
      args.insert(args.end(), {"--modo", "ssl", "--cert", (pasta_.Caminho() / "cert.pem").string(), "--key",
                               (pasta_.Caminho() / "chave.pem").string()});
    ServidorSmtp s(pasta_.Caminho(), args);
    TVozuMail m;
    Configurar(m, s);
    m.SetSSL = c.ssl;
    m.TimeOut = 60000;
    m.AltBody.Add("texto");
    m.AddTo("cliente@vero.test");
    // The peak of resident memory starts again from here, where the kernel
    // lets it; else what is resident after is the measure.
    std::ofstream zerar("/proc/self/clear_refs");
    const bool comPico = static_cast<bool>(zerar << "5" << std::flush);
    const long antes = StatusKiB("VmRSS:");
    const auto inicio = std::chrono::steady_clock::now();
    const std::string erro = Erro(m);
    const auto gasto = std::chrono::steady_clock::now() - inicio;
    const long pico = comPico ? std::max(StatusKiB("VmHWM:"), StatusKiB("VmRSS:")) : StatusKiB("VmRSS:");
    EXPECT_TRUE(erro.starts_with("SMTP Error: Unable to Login.\r\n")) << erro.substr(0, 300);
    EXPECT_NE(erro.find("\r\nResposta do servidor SMTP excede o tamanho máximo de 65536 bytes"), std::string::npos)
        << erro.substr(0, 300);
    // The greeting is no part of the flooded reply; what libcurl kept of a
    // line without end never reaches the trace.
    EXPECT_EQ(erro.find("220 vero-teste"), std::string::npos) << erro.substr(0, 300);
    if (c.trecho) {
      EXPECT_NE(erro.find(c.trecho), std::string::npos) << erro.substr(0, 300);
    }
    EXPECT_LT(erro.size(), 2000u) << erro.substr(erro.size() > 300 ? erro.size() - 300 : 0);
    EXPECT_LT(gasto, std::chrono::seconds(20));
    EXPECT_LT(pico - antes, 48L * 1024) << antes << " KiB -> " << pico << " KiB";
    EXPECT_EQ(s.Quantas(), 0);
  }
  DefinirCertificadosConfiaveis("");
}

}  // namespace
}  // namespace vero::services
