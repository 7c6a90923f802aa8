// A published NFS-e through the NFSE print and mail commands over TCP: the
// DANFSe to a private scheduler's queue, to a PDF file and by mail to the
// local SMTP server; and the web-service secrets kept out of the log.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Monitor.h"
#include "services/tests/mail/ServidorSmtp.h"
#include "testsupport/CupsdPrivado.h"
#include "testsupport/Processo.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

const std::string kNFSe = std::string(VERO_TESTDATA_DIR) +
                          "/dfe-samples/nfse-nacional+nfse-php/tests/fixtures/xml/ExemploPrestadorPessoaFisica.xml";

class NFSeImpressaoEmail : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    GravarArquivo(Home() + "servicos.ini",
                  "[PadraoNacional]\r\nHomRecepcionar=https://127.0.0.1:9/nfse\r\n[3550308]\r\nNome=Sao Paulo\r\n"
                  "UF=SP\r\nProvedor=PadraoNacional\r\nVersao=1.01\r\n");
    nota = Home() + "nota-nfse.xml";
    std::filesystem::copy_file(kNFSe, nota);
  }
  std::unique_ptr<Cliente> Iniciar(const std::string& extra = "") {
    const int porta = IniTCP("Gravar_Log=1\r\nArquivo_Log=" + Home() + "LOG.TXT\r\n[VozuNFeMonitor]\r\n"
                             "ArquivoWebServicesNFSe=" + Home() + "servicos.ini\r\n[Arquivos]\r\nPathNFe=" + Home() +
                             "notas\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n[DANFE]\r\nPathPDF=" + Home() +
                             "pdf\r\n[NFSe]\r\nCodigoMunicipio=3550308\r\n" + extra);
    return IniciarConectado(porta);
  }
  // What pdftotext reads of a PDF, or "" when qpdf finds it damaged.
  std::string Texto(const std::string& pdf) {
    box.Write("julgado.pdf", pdf);
    if (box.Run("qpdf --check julgado.pdf").exitCode != 0) return {};
    return box.Run("pdftotext julgado.pdf -").output;
  }

  vero::testsupport::TToolSandbox box{"vero-bb-nfse-impressao"};
  std::string nota;
};

TEST_F(NFSeImpressaoEmail, CopiesOfTheDANFSeReachTheQueue) {
  if (!vero::testsupport::PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  vero::testsupport::TCupsdPrivado cupsd(box);
  const int porta = PortaLivre();
  vero::testsupport::TProcesso sink({"socat", "-u", "TCP-LISTEN:" + std::to_string(porta) + ",bind=127.0.0.1,reuseaddr,fork",
                                     "OPEN:" + box.Path("balcao.out") + ",creat,append"});
  ASSERT_TRUE(Esperar([&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(porta)).exitCode == 0; }));
  cupsd.Fila("Balcao", porta, true);
  Programa().Ambiente("CUPS_SERVER", cupsd.Socket);
  auto c = Iniciar();
  ASSERT_TRUE(c);

  EXPECT_EQ(Pedir(*c, "NFSE.ImprimirNFSe(" + nota + ",Balcao,2)"), "OK: \x03");
  std::vector<std::string> pdfs;
  Esperar([&] {
    const std::string tudo = box.Read("balcao.out");
    pdfs.clear();
    for (size_t p = tudo.find("%PDF-"); p != std::string::npos;) {
      const size_t q = tudo.find("%PDF-", p + 1);
      pdfs.push_back(tudo.substr(p, q == std::string::npos ? std::string::npos : q - p));
      p = q;
    }
    return pdfs.size() >= 2 && tudo.ends_with("%%EOF\n");
  });
  ASSERT_EQ(pdfs.size(), 2u) << box.Run(cupsd.Cliente("lpstat -W all -o")).output;
  EXPECT_EQ(pdfs[0], pdfs[1]);
  const std::string texto = Texto(pdfs[0]);
  EXPECT_NE(texto.find("NAGILA DE SOUSA FREITAS"), std::string::npos) << texto;
  EXPECT_NE(texto.find("FUNDO MUNICIPAL DE SAUDE"), std::string::npos) << texto;
}

TEST_F(NFSeImpressaoEmail, ThePdfIsWrittenAndTheNoteMailedWithItsXmlAndPdf) {
  std::optional<vero::services::teste::ServidorSmtp> smtp(std::in_place, Home(), std::vector<std::string>{});
  ASSERT_GT(smtp->Porta(), 0);
  auto c = Iniciar("[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp->PortaTexto() +
                   "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\nAssuntoNFSe=Sua NFS-e\r\n"
                   "MensagemNFSe=Segue a NFS-e.\r\n");
  ASSERT_TRUE(c);

  const std::string pdf = Pedir(*c, "NFSE.ImprimirPDFNFSe(" + nota + ")");
  ASSERT_TRUE(pdf.starts_with("OK: ") && pdf.ends_with(".pdf\x03")) << pdf;
  const std::string arquivo = pdf.substr(4, pdf.size() - 5);
  EXPECT_NE(Texto(LerArquivo(arquivo)).find("NAGILA DE SOUSA FREITAS"), std::string::npos) << arquivo;

  EXPECT_EQ(Pedir(*c, "NFSE.EnviarEmailNFSe(cliente@vero.test," + nota + ",1,,copia@vero.test)"),
            "OK: E-mail enviado com sucesso!\x03");
  ASSERT_TRUE(smtp->Recebida(1));
  const auto env = nlohmann::json::parse(smtp->Envelope(1));
  EXPECT_EQ(env["mail_from"], "monitor@vero.test");
  EXPECT_EQ(env["rcpt_tos"], nlohmann::json({"cliente@vero.test", "copia@vero.test"}));
  const std::string arvore = smtp->Arvore(1);
  EXPECT_NE(arvore.find("Subject: Sua NFS-e\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Segue a NFS-e."), std::string::npos) << arvore;
  // The XML attached is the note's file byte for byte; a PDF beside it.
  const std::string soma = box.Run("sha1sum '" + nota + "'").output.substr(0, 12);
  EXPECT_NE(arvore.find("bytes=" + std::to_string(std::filesystem::file_size(nota)) + " sha1=" + soma),
            std::string::npos)
      << arvore;
  EXPECT_NE(arvore.find(".pdf "), std::string::npos) << arvore;
}

// The national DANFSe is drawn only from a national NFS-e: the issued
// sample shows its issuer's CNPJ and city; another city's layout (an ABRASF
// note) and a DPS not yet authorised are refused by every command that
// would draw it, naming the file, and leave no PDF.
TEST_F(NFSeImpressaoEmail, OnlyANationalNoteBecomesTheNationalDANFSe) {
  const std::string emitida = Home() + "emitida.xml", abrasf = Home() + "abrasf.xml", dps = Home() + "dps.xml";
  std::filesystem::copy_file(std::string(VERO_TESTDATA_DIR) +
                                 "/dfe-samples/akretion+nfelib/nfelib/nfse/samples/v1_0/ConsultarNFSeEnvio-ped-sitnfse.xml",
                             emitida);
  std::filesystem::copy_file(std::string(VERO_TESTDATA_DIR) + "/nfse-abrasf2/CompNfse-normal.xml", abrasf);
  std::filesystem::copy_file(std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfse-nacional+nfse-php/references/dps_example.xml",
                             dps);
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string esperado = "o DANFSe do padrão nacional imprime o XML da NFS-e autorizada (NFSe com infNFSe)";
  const std::string naoNacional = "ERRO: O arquivo " + abrasf + " não é uma NFS-e do padrão nacional: " + esperado + "\x03";
  const std::string eDps = "ERRO: O arquivo " + dps + " é uma DPS, ainda não uma NFS-e: " + esperado + "\x03";
  const std::pair<std::string, std::string> recusas[] = {
      {"NFSE.ImprimirPDFNFSe(" + abrasf + ")", naoNacional},
      {"NFSE.ImprimirNFSe(" + abrasf + ")", naoNacional},
      {"NFSE.EnviarEmailNFSe(cliente@vero.test," + abrasf + ",1)", naoNacional},
      {"NFSE.ImprimirPDFNFSe(" + dps + ")", eDps},
      {"NFSE.ImprimirNFSe(" + dps + ")", eDps},
  };
  auto pdfs = [this] {
    int n = 0;
    if (std::filesystem::exists(Home() + "pdf"))
      for (const auto& f : std::filesystem::recursive_directory_iterator(Home() + "pdf")) n += f.is_regular_file();
    return n;
  };
  for (const auto& [comando, resposta] : recusas) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
  EXPECT_EQ(pdfs(), 0);

  const std::string pdf = Pedir(*c, "NFSE.ImprimirPDFNFSe(" + emitida + ")");
  ASSERT_TRUE(pdf.starts_with("OK: ") && pdf.ends_with(".pdf\x03")) << pdf;
  const std::string texto = Texto(LerArquivo(pdf.substr(4, pdf.size() - 5)));
  // The issuer's CNPJ in its band, its city (the place of issue) in the
  // header.
  EXPECT_NE(texto.find("PRESTADOR / FORNECEDOR"), std::string::npos) << texto;
  EXPECT_NE(texto.find("01.761.135/0001-32", texto.find("PRESTADOR / FORNECEDOR")), std::string::npos) << texto;
  EXPECT_NE(texto.find("Município: Bonfim/"), std::string::npos) << texto;
  EXPECT_EQ(pdfs(), 1);
}

TEST_F(NFSeImpressaoEmail, WebServiceSecretsNeverReachTheLog) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFSE.SetAutenticacaoNFSe(usuario7,SenhaSecreta1,ChaveSecreta2,AutorizSecreta3,FraseSecreta4)"),
            "OK: \x03");
  EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find("TotalRPSLote") != std::string::npos; }));
  const std::string log = Programa().Log();
  EXPECT_NE(log.find(" - NFSE.SETAUTENTICACAONFSE(usuario7, ********, ********, ********, ********)\r\n"),
            std::string::npos)
      << log;
  for (const char* segredo : {"SenhaSecreta1", "ChaveSecreta2", "AutorizSecreta3", "FraseSecreta4"})
    EXPECT_EQ(log.find(segredo), std::string::npos) << segredo << "\n" << log;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
