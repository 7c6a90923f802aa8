// The NFE printing commands over TCP on notes, events and voidings the
// stand-in of the authorities answered: PDFs judged by qpdf and pdftotext,
// prints sent to a private CUPS scheduler and read back from its queue,
// the receipt printer's DANFC-e read from its file port.

#include <cctype>
#include <regex>
#include <sstream>

#include "NFeSefaz.h"
#include "services/tests/mail/ServidorSmtp.h"
#include "testsupport/CupsdPrivado.h"
#include "testsupport/Processo.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::testsupport::TToolSandbox;

class NFeImpressao : public NFeSefaz {
 protected:
  // A note made from the TXT sample and authorised by the stand-in: its
  // access key and the file the sending saved.
  struct TNota {
    std::string chave, arquivo;
  };
  std::optional<TNota> NotaAutorizada(Cliente& c, int nNF) {
    GravarArquivo(Home() + "nota.txt", NotaTXT(nNF));
    const std::string criada = Pedir(c, "NFE.CriarNFeSEFAZ(" + Home() + "nota.txt)");
    if (!criada.starts_with("OK: ")) {
      ADD_FAILURE() << criada;
      return std::nullopt;
    }
    const std::string arquivo = criada.substr(4, criada.size() - 5);
    const std::string k = std::filesystem::path(arquivo).filename().string().substr(0, 44);
    const std::string enviada = Pedir(c, "NFE.EnviarNFe(" + arquivo + ",0,0,0,,1)");
    if (enviada.find("CStat=100") == std::string::npos) {
      ADD_FAILURE() << enviada;
      return std::nullopt;
    }
    const std::string nota = Home() + "Arqs/71780456000160/NFe/201502/NFe/" + k + "-nfe.xml";
    if (!std::filesystem::exists(nota)) {
      ADD_FAILURE() << enviada;
      return std::nullopt;
    }
    return TNota{k, nota};
  }
  static std::string PDFDaResposta(const std::string& resposta) {
    const std::string prefixo = "OK: Arquivo criado em: ";
    if (!resposta.starts_with(prefixo)) return {};
    return resposta.substr(prefixo.size(), resposta.size() - prefixo.size() - 1);
  }
  // qpdf's verdict and the page text pdftotext reads, blanks collapsed.
  static bool PDFValido(const std::string& arquivo) {
    return Executar("qpdf --check '" + arquivo + "'") == 0;
  }
  std::string TextoPDF(const std::string& arquivo) {
    const std::string t = box.Run("pdftotext '" + arquivo + "' -").output;
    return std::regex_replace(t, std::regex("[ \t\r\n]+"), " ");
  }

  TToolSandbox box{"vero-nfeimpressao"};
};

constexpr const char* kEmitente = "PLASTFOAM IND. E COM DE PLASTICOS LTDA";

TEST_F(NFeImpressao, DanfeEventAndVoidingAsPDF) {
  auto c = Iniciar("", "[DANFE]\r\nPathPDF=" + Home() + "pdf\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const auto nota = NotaAutorizada(*c, 44);
  ASSERT_TRUE(nota);
  // The PDF folder gets the saving folder's separation by issuer and month.
  const std::string pdf = Home() + "pdf/71780456000160/NFe/201502/NFe/";

  // The DANFE of the authorised note, by its file and by its bare key.
  for (const std::string& parametro : {nota->arquivo, nota->chave}) {
    const std::string r = Pedir(*c, "NFE.ImprimirDANFEPDF(" + parametro + ")");
    EXPECT_EQ(r, Ok("Arquivo criado em: " + pdf + nota->chave + "-nfe.pdf")) << parametro;
  }
  // The simplified layout asked for one command is gone at the next one.
  const std::string danfe = pdf + nota->chave + "-nfe.pdf";
  EXPECT_EQ(Pedir(*c, "NFE.ImprimirDANFEPDF(" + nota->arquivo + ",,,0,1)"), Ok("Arquivo criado em: " + danfe));
  EXPECT_NE(TextoPDF(danfe).find("Simplificado"), std::string::npos) << TextoPDF(danfe);
  EXPECT_EQ(Pedir(*c, "NFE.ImprimirDANFEPDF(" + nota->arquivo + ")"), Ok("Arquivo criado em: " + danfe));
  EXPECT_EQ(TextoPDF(danfe).find("Simplificado"), std::string::npos);
  ASSERT_TRUE(std::filesystem::exists(danfe));
  EXPECT_TRUE(PDFValido(danfe));
  std::string texto = TextoPDF(danfe);
  EXPECT_NE(texto.find(kEmitente), std::string::npos) << texto;
  EXPECT_NE(texto.find("DANFE"), std::string::npos) << texto;

  // The cancellation event with its note.
  const std::string cancelada = Pedir(*c, "NFE.CancelarNFe(" + nota->chave + ",\"Cancelamento por erro de digitacao\")");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(cancelada, m, std::regex("\r\nArquivo=([^\r]*)\r\n"))) << cancelada;
  const std::string evento = m[1];
  const std::string r = Pedir(*c, "NFE.ImprimirEventoPDF(" + evento + "," + nota->arquivo + ")");
  // Named after the event's identifier: type, key and sequence.
  EXPECT_EQ(r, Ok("Arquivo criado em: " + pdf + "110111" + nota->chave + "01-procEventoNFe.pdf"));
  const std::string pdfEvento = PDFDaResposta(r);
  ASSERT_TRUE(std::filesystem::exists(pdfEvento)) << r;
  EXPECT_TRUE(PDFValido(pdfEvento));
  texto = TextoPDF(pdfEvento);
  EXPECT_NE(texto.find(kEmitente), std::string::npos) << texto;
  EXPECT_NE(texto.find("Cancelamento por erro de digitacao"), std::string::npos) << texto;

  // A voided range: the answer is built from the voiding's identifier.
  const std::string inutilizada =
      Pedir(*c, "NFE.InutilizarNFe(\"06.157.250/0001-16\",\"Numeracao pulada por erro\",26,55,1,20,22)");
  ASSERT_TRUE(std::regex_search(inutilizada, m, std::regex("\r\nNomeArquivo=([^\r]*)\r\n"))) << inutilizada;
  const std::string proc = m[1];
  const std::string xml = LerArquivo(proc);
  ASSERT_TRUE(std::regex_search(xml, m, std::regex("<infInut Id=\"ID(\\d{41})\""))) << xml;
  const std::string id = m[1];
  const std::string ri = Pedir(*c, "NFE.ImprimirInutilizacaoPDF(" + proc + ")");
  EXPECT_EQ(ri, Ok("Arquivo criado em: " + Home() + "pdf/" + id + "-procInutNFe.pdf"));
  const std::string pdfInut = PDFDaResposta(ri);
  ASSERT_TRUE(std::filesystem::exists(pdfInut)) << ri;
  EXPECT_TRUE(PDFValido(pdfInut));
  texto = TextoPDF(pdfInut);
  EXPECT_NE(texto.find("Numeracao pulada por erro"), std::string::npos) << texto;

  // NFeToTxt: the count line and the note's records, in the file named
  // after the note's; the TXT channel's own reader makes the same note of it.
  const std::string txt = std::filesystem::path(nota->arquivo).replace_extension(".txt").string();
  EXPECT_EQ(Pedir(*c, "NFE.NFeToTxt(" + nota->arquivo + ")"), Ok(txt));
  const std::string conteudo = LerArquivo(txt);
  EXPECT_TRUE(conteudo.starts_with("NOTA FISCAL|1\r\nA|4.00|NFe" + nota->chave + "|\r\nB|35|")) << conteudo;
  EXPECT_TRUE(conteudo.ends_with("|\r\n")) << conteudo;
  const std::string recriada = Pedir(*c, "NFE.CriarNFeSEFAZ(" + txt + ")");
  ASSERT_TRUE(recriada.starts_with("OK: ")) << recriada;
  const std::string arquivoRecriado = recriada.substr(4, recriada.size() - 5);
  ASSERT_NE(arquivoRecriado, nota->arquivo);
  const auto infNFe = [](const std::string& xml) {
    const size_t i = xml.find("<infNFe"), f = xml.find("</infNFe>");
    return i == std::string::npos || f == std::string::npos ? std::string() : xml.substr(i, f - i);
  };
  const std::string original = infNFe(LerArquivo(nota->arquivo));
  ASSERT_FALSE(original.empty());
  EXPECT_EQ(infNFe(LerArquivo(arquivoRecriado)), original);

  // Refusals with their own texts, and no file left behind by them.
  const std::string salvos = Home() + "salvos/";
  const std::pair<std::string, std::string> casos[] = {
      {"NFE.ImprimirDANFEPDF(nao-ha)", Erro("Arquivo nao-ha nao encontrado.\r\nArquivo " + salvos +
                                           "nao-ha nao encontrado.\r\nArquivo " + salvos + "nao-ha-nfe.xml nao encontrado.")},
      {"NFE.ImprimirEventoPDF(nao-ha)", Erro("Arquivo nao-ha nao encontrado.\r\nArquivo " + salvos +
                                            "nao-ha nao encontrado.\r\nArquivo " + salvos + "nao-ha-eve.xml nao encontrado.")},
      {"NFE.ImprimirInutilizacaoPDF(<inutNFe>)", Erro("Erro ao carregar Nota Fiscal")},
      {"NFE.ImprimirRelatorio(texto)", Erro("Comando disponível apenas para o DANFe modelo DANFe ESCPOS")},
  };
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
}

// Prints go to the scheduler as the PDF the forms made: a raw queue's
// device gets the document once per copy.
TEST_F(NFeImpressao, PrintsReachTheSchedulerQueue) {
  if (!vero::testsupport::PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  vero::testsupport::TCupsdPrivado cupsd(box);
  const int porta = PortaLivre();
  vero::testsupport::TProcesso sink({"socat", "-u", "TCP-LISTEN:" + std::to_string(porta) + ",bind=127.0.0.1,reuseaddr,fork",
                                     "OPEN:" + box.Path("balcao.out") + ",creat,append"});
  ASSERT_TRUE(Esperar([&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(porta)).exitCode == 0; }));
  cupsd.Fila("Balcao", porta, true);
  Programa().Ambiente("CUPS_SERVER", cupsd.Socket);
  auto c = Iniciar("", "[DANFE]\r\nPathPDF=" + Home() + "pdf\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const auto nota = NotaAutorizada(*c, 42);
  ASSERT_TRUE(nota);

  // The PDFs the queue's device got so far, one per copy.
  const auto impressos = [&](size_t quantos) {
    std::vector<std::string> pdfs;
    Esperar([&] {
      const std::string tudo = box.Read("balcao.out");
      pdfs.clear();
      for (size_t p = tudo.find("%PDF-"); p != std::string::npos;) {
        const size_t q = tudo.find("%PDF-", p + 1);
        pdfs.push_back(tudo.substr(p, q == std::string::npos ? std::string::npos : q - p));
        p = q;
      }
      return pdfs.size() >= quantos && tudo.ends_with("%%EOF\n");
    });
    return pdfs;
  };
  const auto julgar = [&](const std::string& pdf, const std::string& esperado) {
    box.Write("impresso.pdf", pdf);
    EXPECT_TRUE(PDFValido(box.Path("impresso.pdf")));
    const std::string texto = TextoPDF(box.Path("impresso.pdf"));
    EXPECT_NE(texto.find(esperado), std::string::npos) << texto;
  };

  // Name, copies, sides and media of the queue's jobs as the scheduler
  // keeps them, one CSV line each, oldest first.
  box.Write("trabalhos.test",
            "{\n NAME \"trabalhos\"\n OPERATION Get-Jobs\n GROUP operation-attributes-tag\n"
            " ATTR charset attributes-charset utf-8\n ATTR language attributes-natural-language en\n"
            " ATTR uri printer-uri $uri\n ATTR name requesting-user-name $user\n ATTR keyword which-jobs all\n"
            " ATTR keyword requested-attributes job-id,job-name,copies,sides,media\n STATUS successful-ok\n"
            " DISPLAY job-id\n DISPLAY job-name\n DISPLAY copies\n DISPLAY sides\n DISPLAY media\n}\n");
  const auto trabalhos = [&] {
    std::string socket;
    for (unsigned char ch : cupsd.Socket) {
      static const char* hex = "0123456789ABCDEF";
      if (std::isalnum(ch) || ch == '-' || ch == '.' || ch == '_') socket += static_cast<char>(ch);
      else socket += std::string("%") + hex[ch >> 4] + hex[ch & 15];
    }
    std::vector<std::string> linhas;
    std::istringstream in(box.Run("ipptool -c 'ipp://" + socket + "/printers/Balcao' trabalhos.test").output);
    for (std::string l; std::getline(in, l);)
      if (!l.empty() && std::isdigit(static_cast<unsigned char>(l[0]))) linhas.push_back(l.substr(l.find(',') + 1));
    return linhas;
  };

  EXPECT_EQ(Pedir(*c, "NFE.ImprimirDANFE(" + nota->arquivo + ",Balcao,2)"), Ok("DANFe Impresso com sucesso"));
  auto pdfs = impressos(2);
  ASSERT_EQ(pdfs.size(), 2u) << box.Run(cupsd.Cliente("lpstat -W all -o")).output;
  EXPECT_EQ(pdfs[0], pdfs[1]);
  julgar(pdfs[0], kEmitente);
  // The copies asked for, one-sided, on the form's paper, under the note's key.
  EXPECT_EQ(trabalhos(), std::vector<std::string>{nota->chave + ",2,one-sided,A4"});

  const std::string cancelada = Pedir(*c, "NFE.CancelarNFe(" + nota->chave + ",\"Cancelamento por erro de digitacao\")");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(cancelada, m, std::regex("\r\nArquivo=([^\r]*)\r\n"))) << cancelada;
  const std::string evento = m[1];
  EXPECT_EQ(Pedir(*c, "NFE.ImprimirEvento(" + evento + "," + nota->arquivo + ",Balcao,1)"),
            Ok("Evento Impresso com sucesso"));
  pdfs = impressos(3);
  ASSERT_EQ(pdfs.size(), 3u);
  julgar(pdfs[2], "Cancelamento por erro de digitacao");

  const std::string inutilizada =
      Pedir(*c, "NFE.InutilizarNFe(\"06.157.250/0001-16\",\"Numeracao pulada por erro\",26,55,1,23,25)");
  ASSERT_TRUE(std::regex_search(inutilizada, m, std::regex("\r\nNomeArquivo=([^\r]*)\r\n"))) << inutilizada;
  EXPECT_EQ(Pedir(*c, "NFE.ImprimirInutilizacao(" + std::string(m[1]) + ")"),
            Ok("Inutilização Impresso com sucesso"));
  pdfs = impressos(4);
  ASSERT_EQ(pdfs.size(), 4u);
  julgar(pdfs[3], "Numeracao pulada por erro");
  // The DANFE's two copies did not stay for the prints after it.
  EXPECT_EQ(trabalhos(), (std::vector<std::string>{nota->chave + ",2,one-sided,A4", "Relatorio,1,one-sided,A4",
                                                   "Inutilização,1,one-sided,A4"}));
}

// With the receipt printer as the NFC-e's printing mode, the DANFC-e is
// printed on it; its PDF still comes from the roll form.
TEST_F(NFeImpressao, NFCeOnTheReceiptPrinterAndAsPDF) {
  const std::string porta = Home() + "cupom.prn";
  auto c = Iniciar("[PosPrinter]\r\nModelo=1\r\nPorta=" + porta + "\r\nColunas=48\r\n",
                   "[NFCe]\r\nModelo=1\r\nModoImpressaoEvento=1\r\n[DANFE]\r\nPathPDF=" + Home() + "pdf\r\n");
  ASSERT_TRUE(c);
  const std::string nfce =
      std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/tests/fixtures/xml/nfce_com_qrcode.xml";
  const std::string chave = "29181033657677000156650010001654399001654399";
  const std::string url =
      "http://hnfe.sefaz.ba.gov.br/servicos/nfce/modulos/geral/NFCEC_consulta_chave_acesso.aspx?p=" + chave +
      "|2|2|01|150.00|6d395a7251544b4d7876374131426c6e662f6e6d4e4756582b4e383d|1|9C886E1A36ADC68CAFDF114F3424CD30E8371631";
  EXPECT_EQ(Pedir(*c, "NFE.ImprimirDANFE(" + nfce + ")"), Ok("DANFe Impresso com sucesso"));
  std::string impresso;
  ASSERT_TRUE(Esperar([&] {
    impresso = LerArquivo(porta);
    return impresso.find(url) != std::string::npos;
  })) << impresso;
  // The key in groups of four, and the QR code's data as the printer's
  // store-data command carries it: its length, then the URL alone.
  std::string agrupada;
  for (size_t i = 0; i < chave.size(); i += 4) agrupada += (i ? " " : "") + chave.substr(i, 4);
  EXPECT_NE(impresso.find(agrupada), std::string::npos) << impresso;
  const size_t n = url.size() + 3;
  const std::string qr = std::string("\x1D(k") + char(n & 0xFF) + char(n >> 8) + "1P0" + url;
  EXPECT_NE(impresso.find(qr), std::string::npos) << impresso;

  // A note without protocol names its copy: the consumer's only when asked
  // for, and the watermark parameter is the NF-e's alone.
  EXPECT_NE(impresso.find("Via Empresa"), std::string::npos) << impresso;
  const std::pair<std::string, std::string> vias[] = {{",,COPIA,1", "Via Consumidor"}, {",,COPIA,0", "Via Empresa"}};
  for (const auto& [parametros, via] : vias) {
    const std::string r = Pedir(*c, "NFE.ImprimirDANFEPDF(" + nfce + parametros + ")");
    const std::string pdf = PDFDaResposta(r);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << r;
    EXPECT_TRUE(pdf.ends_with(chave + "-nfe.pdf")) << r;
    EXPECT_TRUE(PDFValido(pdf));
    const std::string texto = TextoPDF(pdf);
    EXPECT_NE(texto.find(via), std::string::npos) << parametros << texto;
    EXPECT_EQ(texto.find("COPIA"), std::string::npos) << texto;
  }
  const size_t tamanho = LerArquivo(porta).size();
  EXPECT_EQ(Pedir(*c, "NFE.ImprimirDANFE(" + nfce + ",,,,,,1)"), Ok("DANFe Impresso com sucesso"));
  ASSERT_TRUE(Esperar([&] { return LerArquivo(porta).find("Via Consumidor") != std::string::npos; }))
      << LerArquivo(porta).substr(tamanho);

  // A free report on the same printer, "\x0A" breaking the line.
  // The report's own printer opens the port afresh.
  EXPECT_EQ(Pedir(*c, "NFE.ImprimirRelatorio(\"PRIMEIRA\\x0ASEGUNDA\")"), Ok(""));
  std::string relatorio;
  ASSERT_TRUE(Esperar([&] {
    relatorio = LerArquivo(porta);
    return relatorio.find("SEGUNDA") != std::string::npos;
  })) << relatorio;
  EXPECT_NE(relatorio.find("PRIMEIRA\n"), std::string::npos) << relatorio;

  // An NFC-e voiding goes to the receipt printer too, on a printer of its
  // own made for the command.
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const std::string inutilizada =
      Pedir(*c, "NFE.InutilizarNFe(\"06.157.250/0001-16\",\"Numeracao pulada por erro\",26,65,1,30,32)");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(inutilizada, m, std::regex("\r\nNomeArquivo=([^\r]*)\r\n"))) << inutilizada;
  EXPECT_EQ(Pedir(*c, "NFE.ImprimirInutilizacao(" + std::string(m[1]) + ")"), Ok("Inutilização Impresso com sucesso"));
  std::string voiding;
  ASSERT_TRUE(Esperar([&] {
    voiding = LerArquivo(porta);
    return voiding.find("30 a 32") != std::string::npos;
  })) << voiding;
  EXPECT_TRUE(std::regex_search(voiding, std::regex("MODELO: +65"))) << voiding;

  // The NFC-e's report is linked now: the print type is the NF-e's and
  // stays as it was.
  EXPECT_EQ(Pedir(*c, "NFE.ImprimirDANFEPDF(" + nfce + ")").substr(0, 23), "OK: Arquivo criado em: ");
  EXPECT_EQ(Pedir(*c, "NFE.SetTipoImpressao(2)"), Ok(""));
  EXPECT_EQ(ValorIni(LerArquivo(Home() + "VeroRevaruz.ini"), "Geral", "DANFE"), "0");
  EXPECT_EQ(relatorio.find("PRIMEIRA SEGUNDA"), std::string::npos) << relatorio;
}

// The NFC-e's page follows [NFCe] ModoImpressaoEvento: 0 an A4 sheet,
// 1 the 80 mm roll; either way the QR code reads as the note's URL alone.
class NFCePagina : public NFeImpressao {
 protected:
  // The first page's MediaBox from qpdf's JSON (inherited from the page
  // tree when the page has none): width and height in points.
  std::pair<double, double> Caixa(const std::string& pdf) {
    box.Write("caixa.py",
              "import json,sys\n"
              "d=json.load(sys.stdin)\n"
              "o={k[4:]:v.get('value') for k,v in d['qpdf'][1].items() if k.startswith('obj:')}\n"
              "p=o[d['pages'][0]['object']]\n"
              "while '/MediaBox' not in p: p=o[p['/Parent']]\n"
              "b=p['/MediaBox']\n"
              "print(b[2]-b[0], b[3]-b[1])\n");
    std::istringstream in(
        box.Run("qpdf --json=2 --json-key=pages --json-key=qpdf '" + pdf + "' | " VERO_PYTHON3 " caixa.py").output);
    double largura = 0, altura = 0;
    in >> largura >> altura;
    return {largura, altura};
  }
  std::string QR(const std::string& pdf) {
    box.Run("rm -f '" + box.Path("pg.png") + "'");
    box.Run("pdftoppm -r 300 -png -singlefile -f 1 -l 1 '" + pdf + "' '" + box.Path("pg") + "'");
    return box.Run("zbarimg --nodbus -q --raw '" + box.Path("pg.png") + "'").output;
  }
  // The PDF the command made with that setting.
  std::string PDF(int modo) {
    // The state's QR address, as the component's own table has it.
    GravarArquivo(Home() + "servicos.ini", LerArquivo(Home() + "servicos.ini") + "\r\n[NFCe_BA_H]\r\nURL-QRCode=" +
                                               kQRCodeBA + "\r\nURL-QRCode_2.00=" + kQRCodeBA + "\r\n");
    auto c = Iniciar("[WebService]\r\nVersaoQRCode=2\r\n", "[NFCe]\r\nModelo=0\r\nModoImpressaoEvento=" + std::to_string(modo) +
                             "\r\nIdToken=000001\r\nToken=" + kCSC + "\r\n[DANFE]\r\nPathPDF=" + Home() + "pdf\r\n");
    if (!c) return {};
    const std::string r = Pedir(*c, "NFE.ImprimirDANFEPDF(" + kNFCe + ")");
    const std::string pdf = PDFDaResposta(r);
    EXPECT_TRUE(pdf.ends_with(kChave + "-nfe.pdf")) << r;
    EXPECT_TRUE(std::filesystem::exists(pdf)) << r;
    return pdf;
  }

  const std::string kNFCe =
      std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/tests/fixtures/xml/nfce_com_qrcode.xml";
  const std::string kChave = "29181033657677000156650010001654399001654399";
  const std::string kQRCodeBA = "http://hnfe.sefaz.ba.gov.br/servicos/nfce/qrcode.aspx";
  const std::string kCSC = "0123456789ABCDEF0123456789ABCDEF";
  // The URL the note carries.
  const std::string kURL =
      "http://hnfe.sefaz.ba.gov.br/servicos/nfce/modulos/geral/NFCEC_consulta_chave_acesso.aspx?p=" + kChave +
      "|2|2|01|150.00|6d395a7251544b4d7876374131426c6e662f6e6d4e4756582b4e383d|1|9C886E1A36ADC68CAFDF114F3424CD30E8371631";
};

// The A4 form builds the note's URL itself from the state's address and the
// configured CSC (offline form 2: day, total and the digest in hex, then
// the token id and the SHA-1 of all that with the CSC).
TEST_F(NFCePagina, A4SettingGivesAnA4Sheet) {
  const std::string pdf = PDF(0);
  ASSERT_FALSE(pdf.empty());
  EXPECT_TRUE(PDFValido(pdf));
  const auto [largura, altura] = Caixa(pdf);
  EXPECT_NEAR(largura, 595.28, 0.5);
  EXPECT_NEAR(altura, 841.89, 0.5);
  const std::string p = kChave + "|2|2|01|150.00|6D395A7251544B4D7876374131426C6E662F6E6D4E4756582B4E383D|";
  const std::string hash =
      box.Run("printf '%s' '" + p + "1" + kCSC + "' | sha1sum | cut -c1-40 | tr a-f A-F").output;
  EXPECT_EQ(QR(pdf), kQRCodeBA + "?p=" + p + "1|" + hash);
}

TEST_F(NFCePagina, RollSettingGivesAn80mmStrip) {
  const std::string pdf = PDF(1);
  ASSERT_FALSE(pdf.empty());
  EXPECT_TRUE(PDFValido(pdf));
  const auto [largura, altura] = Caixa(pdf);
  EXPECT_NEAR(largura, 80 * 72 / 25.4, 0.5);
  EXPECT_GT(altura, largura);
  EXPECT_GT(std::abs(altura - 841.89), 1.0);
  EXPECT_EQ(QR(pdf), kURL + "\n");
}

// SetTipoImpressao changes the NF-e DANFE's layout and the stored choice.
TEST_F(NFeImpressao, SetTipoImpressaoStoresTheChoice) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFE.SetTipoImpressao(2)"), Ok(""));
  EXPECT_EQ(ValorIni(LerArquivo(Home() + "VeroRevaruz.ini"), "Geral", "DANFE"), "1");
  EXPECT_EQ(Pedir(*c, "NFE.TipoImpressao := 1"), Ok(""));
  EXPECT_EQ(ValorIni(LerArquivo(Home() + "VeroRevaruz.ini"), "Geral", "DANFE"), "0");
}

// The PDFs the mail commands attach: made with the monitor's settings,
// mailed beside the XML and whole on arrival.
TEST_F(NFeImpressao, MailedWithThePDF) {
  vero::services::teste::ServidorSmtp smtp(home_, std::vector<std::string>{});
  ASSERT_GT(smtp.Porta(), 0);
  auto c = Iniciar("[Email]\r\nEndereco=monitor@vero.test\r\nEmail=127.0.0.1\r\nPorta=" + smtp.PortaTexto() +
                       "\r\nAttemptsMail=1\r\nTimeOutMail=20000\r\nAssuntoNFe=Sua nota fiscal\r\nMensagemNFe=Segue.\r\n",
                   "[DANFE]\r\nPathPDF=" + Home() + "pdf\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  const auto nota = NotaAutorizada(*c, 43);
  ASSERT_TRUE(nota);
  // The bytes of the attachment of that name in mail n.
  const auto extrair = [&](int n, const std::string& nome) {
    box.Write("extrair.py",
              "import email,sys\nm=email.message_from_binary_file(open(sys.argv[1],'rb'))\n"
              "for p in m.walk():\n  if p.get_filename()==sys.argv[2]: sys.stdout.buffer.write(p.get_payload(decode=True))\n");
    return box.Run(std::string(VERO_PYTHON3) + " extrair.py '" + smtp.Eml(n).string() + "' '" + nome + "'").output;
  };
  const auto julgar = [&](const std::string& bytes, const std::string& esperado) {
    EXPECT_TRUE(bytes.starts_with("%PDF")) << bytes.substr(0, 40);
    box.Write("anexo.pdf", bytes);
    EXPECT_TRUE(PDFValido(box.Path("anexo.pdf")));
    const std::string texto = TextoPDF(box.Path("anexo.pdf"));
    EXPECT_NE(texto.find(esperado), std::string::npos) << texto;
  };

  EXPECT_EQ(Pedir(*c, "NFE.EnviarEmail(cliente@vero.test," + nota->arquivo + ",1)"), Ok("E-mail enviado com sucesso!"));
  ASSERT_TRUE(smtp.Recebida(1));
  julgar(extrair(1, nota->chave + "-nfe.pdf"), kEmitente);
  EXPECT_FALSE(extrair(1, nota->chave + "-nfe.xml").empty());

  const std::string cancelada = Pedir(*c, "NFE.CancelarNFe(" + nota->chave + ",\"Cancelamento por erro de digitacao\")");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(cancelada, m, std::regex("\r\nArquivo=([^\r]*)\r\n"))) << cancelada;
  EXPECT_EQ(Pedir(*c, "NFE.EnviarEmailEvento(cliente@vero.test," + std::string(m[1]) + "," + nota->arquivo + ",1)"),
            Ok("E-mail enviado com sucesso!"));
  ASSERT_TRUE(smtp.Recebida(2));
  julgar(extrair(2, "110111" + nota->chave + "01-procEventoNFe.pdf"), "Cancelamento por erro de digitacao");

  const std::string inutilizada =
      Pedir(*c, "NFE.InutilizarNFe(\"06.157.250/0001-16\",\"Numeracao pulada por erro\",26,55,1,26,28)");
  ASSERT_TRUE(std::regex_search(inutilizada, m, std::regex("\r\nNomeArquivo=([^\r]*)\r\n"))) << inutilizada;
  const std::string proc = m[1];
  const std::string xml = LerArquivo(proc);
  ASSERT_TRUE(std::regex_search(xml, m, std::regex("<infInut Id=\"ID(\\d{41})\""))) << xml;
  EXPECT_EQ(Pedir(*c, "NFE.EnviarEmailInutilizacao(cliente@vero.test," + proc + ",1)"), Ok("E-mail enviado com sucesso!"));
  ASSERT_TRUE(smtp.Recebida(3));
  julgar(extrair(3, std::string(m[1]) + "-procInutNFe.pdf"), "Numeracao pulada por erro");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
