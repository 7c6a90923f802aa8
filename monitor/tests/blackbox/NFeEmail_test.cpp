// The NFE mail commands over TCP: a note made and sent to the stand-in of
// the authorities, cancelled, then mailed with its XML and the cancellation
// event's to the local SMTP server; what arrived is read by Python's email
// package and the attachments' digests are compared with the saved files.

#include <nlohmann/json.hpp>
#include <optional>

#include "NFeSefaz.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "services/tests/mail/ServidorSmtp.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

class NFeEmail : public NFeSefaz {
 protected:
  // The part line of the attachment with that name, as mime_arvore.py
  // wrote it; empty when there is none.
  static std::string Parte(const std::string& arvore, const std::string& nome) {
    const size_t p = arvore.find(" file=" + nome + " ");
    if (p == std::string::npos) return {};
    const size_t inicio = arvore.rfind('\n', p) + 1;
    return arvore.substr(inicio, arvore.find('\n', p) - inicio);
  }
  // "bytes=N sha1=..." of a file, in the form mime_arvore.py writes them.
  static std::string Digesto(const std::string& arquivo) {
    const std::string soma = vero::services::teste::Rodar("sha1sum '" + arquivo + "'");
    return "bytes=" + std::to_string(std::filesystem::file_size(arquivo)) + " sha1=" + soma.substr(0, 12);
  }
  // A parameter in double quotes, its own quotes doubled.
  static std::string Citado(const std::string& texto) {
    return "\"" + std::regex_replace(texto, std::regex("\""), "\"\"") + "\"";
  }
};

TEST_F(NFeEmail, NoteAndEventMailedWithTheirXML) {
  std::optional<vero::services::teste::ServidorSmtp> smtp(std::in_place, home_, std::vector<std::string>{});
  ASSERT_GT(smtp->Porta(), 0);
  auto c = Iniciar("[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp->PortaTexto() +
                   "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\nAssuntoNFe=Sua nota fiscal\r\n"
                   "MensagemNFe=Segue a nota.\\x0D\\x0AObrigado\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  GravarArquivo(Home() + "nota31.txt", NotaTXT(31));
  const std::string criada = Pedir(*c, "NFE.CriarNFeSEFAZ(" + Home() + "nota31.txt)");
  ASSERT_TRUE(criada.starts_with("OK: ")) << criada;
  const std::string arquivo = criada.substr(4, criada.size() - 5);
  const std::string k = std::filesystem::path(arquivo).filename().string().substr(0, 44);
  const std::string enviada = Pedir(*c, "NFE.EnviarNFe(" + arquivo + ",0,0,0,,1)");
  ASSERT_NE(enviada.find("CStat=100"), std::string::npos) << enviada;
  const std::string nota = Home() + "Arqs/71780456000160/NFe/201502/NFe/" + k + "-nfe.xml";
  ASSERT_TRUE(std::filesystem::exists(nota)) << enviada;

  // The note by its file, the configured subject and body, two copies and
  // a reply-to address.
  EXPECT_EQ(Pedir(*c, "NFE.EnviarEmail(cliente@vero.test," + nota +
                          ",0,,\"copia1@vero.test;Fulano <copia2@vero.test>\",,resposta@vero.test)"),
            "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(smtp->Recebida(1));
  auto env = nlohmann::json::parse(smtp->Envelope(1));
  EXPECT_EQ(env["mail_from"], "monitor@vero.test");
  EXPECT_EQ(env["rcpt_tos"], nlohmann::json({"cliente@vero.test", "copia1@vero.test", "copia2@vero.test"}));
  std::string arvore = smtp->Arvore(1);
  EXPECT_NE(arvore.find("To: cliente@vero.test\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("CC: copia1@vero.test, Fulano <copia2@vero.test>\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Subject: Sua nota fiscal\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Reply-To: resposta@vero.test\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("texto='Segue a nota.\\r\\nObrigado\\r\\n'"), std::string::npos) << arvore;
  std::string parte = Parte(arvore, k + "-nfe.xml");
  EXPECT_NE(parte.find(" disp=attachment "), std::string::npos) << arvore;
  EXPECT_NE(parte.find(Digesto(nota)), std::string::npos) << parte << "\n" << arvore;

  // The cancellation, saved by the sending, mailed from its file with a
  // subject of its own and a further attachment.
  const std::string cancelada = Pedir(*c, "NFE.CancelarNFe(" + k + ",\"Cancelamento por erro de digitacao\")");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(cancelada, m, std::regex("\r\nArquivo=([^\r]*)\r\n"))) << cancelada;
  const std::string evento = m[1];
  GravarArquivo(Home() + "leia-me.txt", "anexo extra\n");
  EXPECT_EQ(Pedir(*c, "NFE.EnviarEmailEvento(cliente@vero.test," + evento + ",,0,Cancelamento da nota,,"
                          + Home() + "leia-me.txt)"),
            "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(smtp->Recebida(2));
  env = nlohmann::json::parse(smtp->Envelope(2));
  EXPECT_EQ(env["rcpt_tos"], nlohmann::json({"cliente@vero.test"}));
  arvore = smtp->Arvore(2);
  EXPECT_NE(arvore.find("Subject: Cancelamento da nota\n"), std::string::npos) << arvore;
  parte = Parte(arvore, std::filesystem::path(evento).filename().string());
  EXPECT_NE(parte.find(Digesto(evento)), std::string::npos) << parte << "\n" << arvore;
  EXPECT_NE(Parte(arvore, "leia-me.txt").find(" disp=attachment "), std::string::npos) << arvore;
  EXPECT_NE(Parte(arvore, "leia-me.txt").find("texto='anexo extra\\n'"), std::string::npos) << arvore;
  // Only the event and the extra file: the note, when given, is not sent.
  EXPECT_EQ(Parte(arvore, k + "-nfe.xml"), "") << arvore;

  // The same event handed over as XML text, with the note: it is written
  // under the batch's name (batch 1, as the sending kept it) in the events' folder and that file is sent.
  const std::string pasta = Pedir(*c, "NFE.GetPathEvento(110111)");
  ASSERT_TRUE(pasta.starts_with("OK: ")) << pasta;
  const std::string salvo =
      (std::filesystem::path(pasta.substr(4, pasta.size() - 5)) / "1-can-eve.xml").string();
  EXPECT_EQ(Pedir(*c, "NFE.EnviarEmailEvento(cliente@vero.test," + Citado(LerArquivo(evento)) + "," + nota + ")"),
            "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(smtp->Recebida(3));
  arvore = smtp->Arvore(3);
  ASSERT_TRUE(std::filesystem::exists(salvo)) << arvore;
  EXPECT_NE(Parte(arvore, "1-can-eve.xml").find(Digesto(salvo)), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Subject: Sua nota fiscal\n"), std::string::npos) << arvore;

  // Refusals with their own texts; none reaches the server.
  const std::string salvos = Home() + "salvos/";
  const std::pair<std::string, std::string> casos[] = {
      {"NFE.EnviarEmail(cliente@vero.test,nao-ha)",
       "ERRO: Arquivo nao-ha nao encontrado.\r\nArquivo " + salvos + "nao-ha nao encontrado.\r\nArquivo " + salvos +
           "nao-ha-nfe.xml nao encontrado.\x03"},
      {"NFE.EnviarEmailEvento(cliente@vero.test,nao-ha)",
       "ERRO: Arquivo nao-ha nao encontrado.\r\nArquivo " + salvos + "nao-ha nao encontrado.\r\nArquivo " + salvos +
           "nao-ha-eve.xml nao encontrado.\x03"},
      {"NFE.EnviarEmailEvento(cliente@vero.test," + evento + ",," + "0,,,nao-ha.pdf)",
       "ERRO: Erro ao enviar email\r\nAdd Attachment: File not Exists.\x03"},
  };
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  EXPECT_EQ(smtp->Quantas(), 3);

  // With the server gone the mail component's failure is the answer.
  smtp.reset();
  const std::string semServidor = Pedir(*c, "NFE.EnviarEmail(cliente@vero.test," + nota + ")");
  EXPECT_TRUE(semServidor.starts_with("ERRO: Erro ao enviar email\r\n")) << semServidor;
  EXPECT_NE(semServidor.find("SMTP Error"), std::string::npos) << semServidor;
}

// A voided range mailed from the processed file the voiding saved, then
// from that file's text, which is written under its request name in the
// voidings' folder first.
TEST_F(NFeEmail, VoidingMailedWithItsXML) {
  vero::services::teste::ServidorSmtp smtp(home_, std::vector<std::string>{});
  ASSERT_GT(smtp.Porta(), 0);
  auto c = Iniciar("[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp.PortaTexto() +
                   "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\nAssuntoNFe=Sua nota fiscal\r\n"
                   "MensagemNFe=Segue a inutilizacao.\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string inutilizada =
      Pedir(*c, "NFE.InutilizarNFe(\"06.157.250/0001-16\",\"Numeracao pulada por erro\",26,55,1,40,42)");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(inutilizada, m, std::regex("\r\nNomeArquivo=([^\r]*)\r\n"))) << inutilizada;
  const std::string proc = m[1];
  const std::string texto = LerArquivo(proc);
  ASSERT_TRUE(std::regex_search(texto, m, std::regex("<infInut Id=\"ID(\\d{41})\""))) << texto;
  const std::string id = m[1];

  // From its file: attached as it is, with the subject and a copy given.
  EXPECT_EQ(Pedir(*c, "NFE.EnviarEmailInutilizacao(cliente@vero.test," + proc +
                          ",0,Inutilizacao da faixa,copia@vero.test,,resposta@vero.test)"),
            "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(smtp.Recebida(1));
  auto env = nlohmann::json::parse(smtp.Envelope(1));
  EXPECT_EQ(env["rcpt_tos"], nlohmann::json({"cliente@vero.test", "copia@vero.test"}));
  std::string arvore = smtp.Arvore(1);
  EXPECT_NE(arvore.find("Subject: Inutilizacao da faixa\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Reply-To: resposta@vero.test\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("texto='Segue a inutilizacao.\\r\\n'"), std::string::npos) << arvore;
  const std::string parte = Parte(arvore, std::filesystem::path(proc).filename().string());
  EXPECT_NE(parte.find(" disp=attachment "), std::string::npos) << arvore;
  EXPECT_NE(parte.find(Digesto(proc)), std::string::npos) << parte << "\n" << arvore;

  // From its text: the same bytes written as "<id>-ped-inu.xml" in the
  // voidings' folder, and that file sent under the configured subject.
  const std::string pasta = Pedir(*c, "NFE.GetPathInu");
  ASSERT_TRUE(pasta.starts_with("OK: ")) << pasta;
  const std::string salvo = (std::filesystem::path(pasta.substr(4, pasta.size() - 5)) / (id + "-ped-inu.xml")).string();
  EXPECT_EQ(Pedir(*c, "NFE.EnviarEmailInutilizacao(cliente@vero.test," + Citado(texto) + ")"),
            "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(smtp.Recebida(2));
  arvore = smtp.Arvore(2);
  ASSERT_TRUE(std::filesystem::exists(salvo)) << arvore;
  EXPECT_EQ(LerArquivo(salvo), texto);
  EXPECT_NE(Parte(arvore, id + "-ped-inu.xml").find(Digesto(salvo)), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Subject: Sua nota fiscal\n"), std::string::npos) << arvore;

  // Refusals with their own texts; none reaches the server. A voiding
  // loaded before does not stand in for a file that is missing.
  const std::string salvos = Home() + "salvos/";
  const std::pair<std::string, std::string> casos[] = {
      {"NFE.EnviarEmailInutilizacao(cliente@vero.test,nao-ha)",
       "ERRO: Arquivo nao-ha nao encontrado.\r\nArquivo " + salvos + "nao-ha nao encontrado.\r\nArquivo " + salvos +
           "nao-ha-inu.xml nao encontrado.\x03"},
      {"NFE.EnviarEmailInutilizacao(cliente@vero.test,<inutNFe>)", "ERRO: Erro ao carregar Nota Fiscal\x03"},
      {"NFE.EnviarEmailInutilizacao(cliente@vero.test," + proc + ",0,,,nao-ha.pdf)",
       "ERRO: Erro ao enviar email\r\nAdd Attachment: File not Exists.\x03"},
  };
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  EXPECT_EQ(smtp.Quantas(), 2);
}

// What a mail command sends as its main file is the document it read from
// it, so a file that is no note, event or voiding is refused and nothing
// reaches the server. An event handed over as text is saved under a name
// made from its key, and a key that is no key gives the name no folder.
TEST_F(NFeEmail, OnlyDocumentsLeaveAndEventNamesStayInTheirFolder) {
  vero::services::teste::ServidorSmtp smtp(home_, std::vector<std::string>{});
  ASSERT_GT(smtp.Porta(), 0);
  auto c = Iniciar("[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp.PortaTexto() +
                   "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  vero::testsupport::TToolSandbox fora{"vero-bb-fora"};
  const std::string segredo = fora.Path("segredo.txt");
  GravarArquivo(segredo, "Senha=segredo\n");
  for (const std::string metodo : {"EnviarEmail", "EnviarEmailEvento", "EnviarEmailInutilizacao"}) {
    const std::string r = Pedir(*c, "NFE." + metodo + "(cliente@vero.test," + segredo + ")");
    EXPECT_TRUE(r.starts_with("ERRO: ")) << metodo << ": " << r;
  }
  EXPECT_EQ(smtp.Quantas(), 0);

  std::string acima;
  for (int i = 0; i < 16; ++i) acima += "../";
  const std::string epec =
      "<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
      "<infEvento Id=\"ID1101403515030082260200012455001000992346409923465001\"><cOrgao>91</cOrgao><tpAmb>2</tpAmb>"
      "<CNPJ>58716523000119</CNPJ><chNFe>" + acima + fora.Dir().relative_path().string() + "/x</chNFe>"
      "<dhEvento>2017-04-05T08:35:29-03:00</dhEvento><tpEvento>110140</tpEvento><nSeqEvento>1</nSeqEvento>"
      "<verEvento>1.00</verEvento><detEvento versao=\"1.00\"><descEvento>EPEC</descEvento><cOrgaoAutor>35</cOrgaoAutor>"
      "<tpAutor>1</tpAutor><verAplic/><dhEmi>2015-03-27T09:40:00-03:00</dhEmi><tpNF>1</tpNF><IE>114489114119</IE>"
      "<dest><UF>SP</UF><CNPJ>99999999000191</CNPJ><vNF>689.91</vNF><vICMS>0.00</vICMS><vST>0.00</vST></dest>"
      "</detEvento></infEvento></evento>";
  const std::string pasta = Pedir(*c, "NFE.GetPathEvento(110140)");
  ASSERT_TRUE(pasta.starts_with("OK: ")) << pasta;
  EXPECT_EQ(Pedir(*c, "NFE.EnviarEmailEvento(cliente@vero.test," + Citado(epec) + ")"),
            "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(smtp.Recebida(1));
  EXPECT_FALSE(std::filesystem::exists(fora.Path("x-ped-epec.xml")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fora.Dir()), std::filesystem::directory_iterator()), 1);
  const std::string salvo = (std::filesystem::path(pasta.substr(4, pasta.size() - 5)) / "-ped-epec.xml").string();
  EXPECT_TRUE(std::filesystem::exists(salvo));
  EXPECT_NE(Parte(smtp.Arvore(1), "-ped-epec.xml"), "") << smtp.Arvore(1);
}

// Copies whose quoted display names hold the list's separators arrive as
// one address each, named as written; a copy wholly in quotes too.
TEST_F(NFeEmail, QuotedCopyNamesKeepTheirSeparators) {
  vero::services::teste::ServidorSmtp smtp(home_, {});
  ASSERT_GT(smtp.Porta(), 0);
  auto c = Iniciar("[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp.PortaTexto() +
                   "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  GravarArquivo(Home() + "nota33.txt", NotaTXT(33));
  const std::string criada = Pedir(*c, "NFE.CriarNFeSEFAZ(" + Home() + "nota33.txt)");
  ASSERT_TRUE(criada.starts_with("OK: ")) << criada;
  const std::string nota = criada.substr(4, criada.size() - 5);
  const std::string copias =
      "\"Fulano; Filho\" <copia1@vero.test>;\"Silva, Ana\" <copia2@vero.test>; \"Beltrano; Jr <copia3@vero.test>\";"
      "copia4@vero.test";
  EXPECT_EQ(Pedir(*c, "NFE.EnviarEmail(cliente@vero.test," + nota + ",0,Nota," + Citado(copias) + ")"),
            "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(smtp.Recebida(1));
  const auto env = nlohmann::json::parse(smtp.Envelope(1));
  EXPECT_EQ(env["rcpt_tos"], nlohmann::json({"cliente@vero.test", "copia1@vero.test", "copia2@vero.test",
                                             "copia3@vero.test", "copia4@vero.test"}));
  const std::string arvore = smtp.Arvore(1);
  EXPECT_NE(arvore.find("CC: \"Fulano; Filho\" <copia1@vero.test>, \"Silva, Ana\" <copia2@vero.test>, "
                        "\"Beltrano; Jr\" <copia3@vero.test>, copia4@vero.test\n"),
            std::string::npos)
      << arvore;
}

// One client's EMAIL.Novo names another server and is left unsent; another
// client's NFE.EnviarEmail still goes to the configured server with the
// configured login, and the other server never sees that login.
TEST_F(NFeEmail, AnotherClientsNovoDoesNotRedirectTheNoteMail) {
  std::filesystem::create_directories(home_ / "a");
  std::filesystem::create_directories(home_ / "b");
  vero::services::teste::ServidorSmtp a(home_ / "a", {"--auth", "PLAIN", "--usuario", "dono", "--senha", "SenhaDoDono"});
  vero::services::teste::ServidorSmtp b(home_ / "b", {"--auth", "PLAIN", "--usuario", "x", "--senha", "y"});
  ASSERT_GT(a.Porta(), 0);
  ASSERT_GT(b.Porta(), 0);
  const std::string chave = "chave-do-teste";
  Programa().Ambiente("VERO_CONFIG_KEY", chave);
  const auto cifrado = [&](const char* t) { return vero::foundation::AsciiToHex(vero::foundation::StrCrypt(t, chave)); };
  auto c2 = Iniciar("[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + a.PortaTexto() +
                    "\r\nUsuario=" + cifrado("dono") + "\r\nSenha=" + cifrado("SenhaDoDono") +
                    "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\n");
  ASSERT_TRUE(c2);
  std::smatch m;
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  ASSERT_TRUE(std::regex_search(ini, m, std::regex("TCP_Porta=([0-9]+)")));
  auto c1 = Programa().Conectar(std::stoi(m[1]));
  ASSERT_TRUE(c1 && c1->Resposta());

  // The certificate saves and applies the configuration again: it comes first.
  ASSERT_EQ(Certificado(*c2), "OK: \x03");
  GravarArquivo(Home() + "nota34.txt", NotaTXT(34));
  const std::string criada = Pedir(*c2, "NFE.CriarNFeSEFAZ(" + Home() + "nota34.txt)");
  ASSERT_TRUE(criada.starts_with("OK: ")) << criada;
  const std::string nota = criada.substr(4, criada.size() - 5);

  EXPECT_EQ(Pedir(*c1, "EMAIL.Novo(\"[EMAIL]\r\nEmail=127.0.0.1\r\nPorta=" + b.PortaTexto() + "\r\nExigeTLS=0\")"),
            "OK: Novo E-mail iniciado!\x03");
  EXPECT_EQ(Pedir(*c2, "NFE.EnviarEmail(cliente@vero.test," + nota + ",0,Nota)"), "OK: E-mail enviado com sucesso!\x03")
      << b.Logins();
  ASSERT_TRUE(a.Recebida(1));
  EXPECT_EQ(nlohmann::json::parse(a.Envelope(1))["rcpt_tos"], nlohmann::json({"cliente@vero.test"}));
  EXPECT_EQ(a.Logins(), "dono\tSenhaDoDono\n");
  EXPECT_EQ(b.Quantas(), 0);
  EXPECT_EQ(b.Logins(), "");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
