// The SAT family's receipts over TCP: PDFs of the report form judged by
// qpdf, pdftotext, zbarimg and pdfimages; the POS receipt read from the
// printer's file port; the logo the monitor keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "SATCaixaPreta.h"
#include "documents/sat/VozuSATExtratoClass.h"
#include "documents/sat/vknCFe.h"
#include "documents/sat/vknCFeCanc.h"
#include "foundation/text/VozuBase64.h"
#include "testsupport/CupsdPrivado.h"
#include "testsupport/Processo.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

namespace fs = std::filesystem;
using vero::documents::sat::TCFe;
using vero::documents::sat::TCFeCanc;

const char* kVendaIni =
    "[Produto001]\r\ncProd=7894321722016\r\nxProd=TODDYNHO 200 ML\r\nCFOP=5102\r\nuCom=UN\r\n"
    "Quantidade=2\r\nValorUnitario=1.5\r\nindRegra=A\r\n[ICMS001]\r\nOrigem=0\r\nCSOSN=102\r\n"
    "[PIS001]\r\nCST=49\r\n[COFINS001]\r\nCST=49\r\n[pag001]\r\ncMP=01\r\nvMP=5.00\r\n";

const std::string kAmostras = std::string(VERO_TESTDATA_DIR) + "/sat-cfe/base4sistemas+satcfe/tests/data/";
const std::string kLogo = std::string(VERO_TESTDATA_DIR) + "/escpos/mike42+escpos-php/example/resources/tux.png";

class SATExtrato : public SAT {
 protected:
  // Sales kept in the home's "cfe" folder, no subfolders; secoes adds the
  // receipt's sections.
  std::unique_ptr<Cliente> IniciarExtrato(const std::string& secoes = "") {
    auto c = Iniciar("NumeroCaixa=2\r\nversaoDadosEnt=0.07\r\nSalvarCFe=1\r\nSalvarCFeCanc=1\r\nSalvarEnvio=0\r\n"
                     "PrefixoArqCFe=AD\r\nPrefixoArqCFeCanc=ADC\r\nSepararPorCNPJ=0\r\nSepararPorMES=0\r\nPathCFe=" +
                         Home() + "cfe\r\nPathCFeCanc=" + Home() + "cfe\r\nPathCFeEnvio=" + Home() + "cfe\r\n",
                     "",
                     "IE=123456789012\r\nIM=987654\r\nRegTributario=1\r\nRegTribISSQN=2\r\nIndRatISSQN=1\r\n"
                     "[SATSwH]\r\nCNPJ=16716114000172\r\nAssinatura=ASSINATURA DA SW\r\n" + secoes);
    if (c) {
      EXPECT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
    }
    return c;
  }
  std::string Vendas() const { return Home() + "cfe/Vendas/"; }

  static std::string Chave(const std::string& texto, const std::string& chave) {
    std::smatch m;
    if (!std::regex_search(texto, m, std::regex("\r\n" + chave + "=([^\r]*)\r\n"))) return "<sem>";
    return m[1];
  }
  // The signed document in the device's answer (seventh field, Base64).
  static std::string XMLDaResposta(const std::string& resposta) {
    std::string campo = resposta;
    for (int i = 0; i < 6; ++i) campo = campo.substr(campo.find('|') + 1);
    return vero::foundation::DecodeBase64(campo.substr(0, campo.find('|')));
  }
  static std::string Id(const std::string& xml) {
    std::smatch m;
    return std::regex_search(xml, m, std::regex("Id=\"CFe([0-9]{44})\"")) ? std::string(m[1]) : std::string();
  }
  static std::string Tag(const std::string& xml, const std::string& caminho) {
    std::smatch m;
    return std::regex_search(xml, m, std::regex(caminho)) ? std::string(m[1]) : std::string();
  }
  // A sale made by criarenviarcfe: its signed XML and the file it was saved to.
  struct Venda {
    std::string xml, chave, arquivo;
  };
  Venda Vender(Cliente& c, int sessao) {
    const std::string envio = NaSessao(c, sessao, std::string("SAT.criarenviarcfe(\"") + kVendaIni + "\")");
    Venda v;
    v.xml = XMLDaResposta(Chave(envio, "Resultado"));
    v.chave = Id(v.xml);
    v.arquivo = Chave(envio, "Arquivo");
    EXPECT_EQ(v.arquivo, Vendas() + "AD" + v.chave + ".xml") << envio;
    return v;
  }
  // What the receipt printers put in the QR code, by the component.
  static std::string QRVenda(const std::string& xml) {
    TCFe cfe;
    cfe.SetAsXMLString(xml);
    vero::documents::sat::TVozuSATExtratoClass extrato;
    return extrato.CalcularConteudoQRCode(cfe.infCFe.ID, cfe.ide.DataHora, cfe.Total.vCFe.ToDouble(),
                                          cfe.Dest.CNPJCPF, cfe.ide.assinaturaQRCODE);
  }
  static std::string QRCancelamento(const std::string& xml) {
    TCFeCanc canc;
    canc.SetAsXMLString(xml);
    vero::documents::sat::TVozuSATExtratoClass extrato;
    return extrato.CalcularConteudoQRCode(canc.infCFe.ID, canc.ide.DataHora, canc.Total.vCFe.ToDouble(),
                                          canc.Dest.CNPJCPF, canc.ide.assinaturaQRCODE);
  }

  vero::testsupport::TToolSandbox box{"vero_satextrato_bb"};
  bool PDFValido(const std::string& arquivo) {
    return box.Run("qpdf --check '" + arquivo + "' >/dev/null 2>&1").exitCode == 0;
  }
  std::string TextoPDF(const std::string& arquivo) { return box.Run("pdftotext -layout '" + arquivo + "' -").output; }
  // Every code zbarimg reads on the pages rendered at 300 dpi.
  std::string Codigos(const std::string& arquivo) {
    return box.Run("rm -f pg-*.png; pdftoppm -r 300 -png '" + arquivo + "' pg && zbarimg -q --raw pg-*.png").output;
  }
  // pdfimages' rows: page, number, type, width, height ...
  std::string Imagens(const std::string& arquivo) {
    return box.Run("pdfimages -list '" + arquivo + "' | tail -n +3 | awk '{print $3, $4, $5}'").output;
  }
  static std::string Total(const std::string& xml) {
    std::string t = Tag(xml, "<vCFe>([0-9.]+)</vCFe>");
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
  }
};

TEST_F(SATExtrato, PDFDaVendaEDoCancelamento) {
  auto c = IniciarExtrato();
  ASSERT_TRUE(c);
  const Venda v = Vender(*c, 6101);
  ASSERT_EQ(v.chave.size(), 44u) << v.xml;
  const std::string emitente = Tag(v.xml, "<emit>.*?<xNome>([^<]+)</xNome>");
  ASSERT_FALSE(emitente.empty()) << v.xml;

  // Without a name: the key with ".pdf" in the sales folder.
  const std::string pdf = Vendas() + v.chave + ".pdf";
  const std::string r = Pedir(*c, "SAT.gerarpdfextratovenda(\"" + v.arquivo + "\")");
  EXPECT_EQ(r, Ok("\r\n[CFe]\r\nArquivo=" + pdf + "\r\nXML=" + Chave(r, "XML") + "\r\n"));
  EXPECT_EQ(Id(Chave(r, "XML")), v.chave) << r;
  ASSERT_TRUE(fs::exists(pdf)) << r;
  EXPECT_TRUE(PDFValido(pdf));
  const std::string texto = TextoPDF(pdf);
  EXPECT_NE(texto.find(emitente), std::string::npos) << texto;
  EXPECT_NE(texto.find(Total(v.xml)), std::string::npos) << texto;
  EXPECT_NE(Codigos(pdf).find(QRVenda(v.xml)), std::string::npos);

  // The cancellation, under a name of the command's: it lands in the
  // sales folder and the answer carries the cancellation's XML.
  const std::string canc = NaSessao(*c, 6102, "SAT.cancelarcfe(\"" + v.arquivo + "\")");
  const std::string xmlCanc = XMLDaResposta(Chave(canc, "Resultado"));
  const std::string arquivoCanc = Chave(canc, "Arquivo");
  ASSERT_TRUE(fs::exists(arquivoCanc)) << canc;
  const std::string rc =
      Pedir(*c, "SAT.gerarpdfextratocancelamento(\"" + v.arquivo + "\",\"" + arquivoCanc + "\",cancelado.pdf)");
  EXPECT_EQ(rc, Ok("\r\n[CFe]\r\nArquivo=cancelado.pdf\r\nXML=" + Chave(rc, "XML") + "\r\n"));
  EXPECT_NE(Chave(rc, "XML").find("chCanc=\"CFe" + v.chave + "\""), std::string::npos) << rc;
  const std::string pdfCanc = Vendas() + "cancelado.pdf";
  ASSERT_TRUE(fs::exists(pdfCanc)) << rc;
  EXPECT_TRUE(PDFValido(pdfCanc));
  const std::string textoCanc = TextoPDF(pdfCanc);
  EXPECT_NE(textoCanc.find(emitente), std::string::npos) << textoCanc;
  EXPECT_NE(textoCanc.find(Total(v.xml)), std::string::npos) << textoCanc;
  const std::string codigos = Codigos(pdfCanc);
  EXPECT_NE(codigos.find(QRVenda(v.xml)), std::string::npos) << codigos;
  EXPECT_NE(codigos.find(QRCancelamento(xmlCanc)), std::string::npos) << codigos;
}

TEST_F(SATExtrato, Recusas) {
  auto c = IniciarExtrato();
  ASSERT_TRUE(c);
  const Venda v = Vender(*c, 6201);
  const std::string semAssinatura = std::regex_replace(v.xml, std::regex("<DigestValue>[^<]*</DigestValue>"),
                                                       "<DigestValue></DigestValue>");
  const std::string faltando = Home() + "nao-existe.xml";
  struct Caso {
    std::string comando, erro;
  };
  const Caso casos[] = {
      {"SAT.gerarpdfextratovenda(\"  \")", "Nenhum arquivo informado como parâmetro! "},
      {"SAT.gerarpdfextratovenda(" + faltando + ")", "Diretório ou XML: " + faltando + " inválido! "},
      {"SAT.imprimirextratovenda(" + faltando + ")", "Diretório ou XML: " + faltando + " inválido! "},
      {"SAT.gerarpdfextratovenda(\"" + semAssinatura + "\")",
       "Arquivo XML inválido, verifique se está passando o XML de retorno Assinado pelo SAT! "},
      {"SAT.imprimirextratoresumido(\"" + semAssinatura + "\")",
       "Arquivo XML inválido, verifique se está passando o XML de retorno Assinado pelo SAT! "},
      {"SAT.gerarpdfextratocancelamento(\"" + v.arquivo + "\",\"\")", "Nenhum arquivo informado como parâmetro! "},
      {"SAT.setlogomarca(" + faltando + ")", "Arquivo não encontrado."},
      // A name outside the sales folder is never written.
      {"SAT.gerarpdfextratovenda(\"" + v.arquivo + "\"," + Home() + "fora.pdf)",
       "Erro ao gerar PDF. Arquivo: " + Home() + "fora.pdf fora da pasta de PDF: " + Vendas()},
  };
  for (const Caso& k : casos) EXPECT_EQ(Pedir(*c, k.comando), Erro(k.erro)) << k.comando;
  EXPECT_FALSE(fs::exists(Home() + "fora.pdf"));
  EXPECT_EQ(LerArquivo(Home() + "VeroRevaruz.ini").find("LogoMarcaNFCeSAT=" + faltando), std::string::npos);
}

TEST_F(SATExtrato, LogomarcaNoPDF) {
  auto c = IniciarExtrato();
  ASSERT_TRUE(c);
  const Venda v = Vender(*c, 6301);
  const std::string semLogo = Home() + "cfe/Vendas/sem-logo.pdf";
  ASSERT_EQ(Pedir(*c, "SAT.gerarpdfextratovenda(\"" + v.arquivo + "\",sem-logo.pdf)").rfind("OK: ", 0), 0u);
  EXPECT_EQ(Pedir(*c, "SAT.setlogomarca(" + kLogo + ")"), Ok(""));
  // Kept in the configuration file, so it survives the program.
  EXPECT_NE(LerArquivo(Home() + "VeroRevaruz.ini").find("LogoMarcaNFCeSAT=" + kLogo), std::string::npos);
  const std::string comLogo = Home() + "cfe/Vendas/com-logo.pdf";
  ASSERT_EQ(Pedir(*c, "SAT.gerarpdfextratovenda(\"" + v.arquivo + "\",com-logo.pdf)").rfind("OK: ", 0), 0u);
  ASSERT_TRUE(PDFValido(comLogo));
  // The 125x148 logo, with its alpha channel as a soft mask, beside what the
  // receipt draws without it.
  EXPECT_EQ(Imagens(comLogo), "image 125 148\nsmask 125 148\n" + Imagens(semLogo));
}

TEST_F(SATExtrato, ExtratoNaImpressoraPOS) {
  const std::string porta = Home() + "cupom.prn";
  auto c = IniciarExtrato("[SATFortes]\r\nUsarFortes=0\r\n[PosPrinter]\r\nModelo=1\r\nPorta=" + porta +
                          "\r\nColunas=48\r\n");
  ASSERT_TRUE(c);
  // A device's own receipt: the fake signs its QR data with a key longer
  // than a device's, past what the printer's QR code holds.
  Venda v;
  v.arquivo = kAmostras + "enviardadosvenda/cfe-autorizado.xml";
  v.xml = LerArquivo(v.arquivo);
  v.chave = Id(v.xml);
  ASSERT_EQ(v.chave.size(), 44u);
  EXPECT_EQ(Pedir(*c, "SAT.imprimirextratovenda(\"" + v.arquivo + "\")"), Ok(""));
  const std::string qr = QRVenda(v.xml);
  // The QR code's data as the printer's store-data command carries it.
  const size_t n = qr.size() + 3;
  const std::string comando = std::string("\x1D(k") + char(n & 0xFF) + char(n >> 8) + "1P0" + qr;
  std::string impresso;
  ASSERT_TRUE(Esperar([&] {
    impresso = LerArquivo(porta);
    return impresso.find(comando) != std::string::npos;
  })) << impresso;
  std::string agrupada;
  for (size_t i = 0; i < v.chave.size(); i += 4) agrupada += (i ? " " : "") + v.chave.substr(i, 4);
  EXPECT_NE(impresso.find(agrupada), std::string::npos) << impresso;
  // The cancellation receipt carries the cancellation's own QR data; the
  // MF-e print is the sale receipt again.
  const std::string xmlCanc = LerArquivo(kAmostras + "cancelarultimavenda/cfecanc-autorizado.xml");
  const std::string qrCanc = QRCancelamento(xmlCanc);
  const size_t nc = qrCanc.size() + 3;
  const std::string comandoCanc = std::string("\x1D(k") + char(nc & 0xFF) + char(nc >> 8) + "1P0" + qrCanc;
  EXPECT_EQ(Pedir(*c, "SAT.imprimirextratocancelamento(\"" + v.arquivo + "\",\"" + kAmostras +
                          "cancelarultimavenda/cfecanc-autorizado.xml\")"),
            Ok(""));
  EXPECT_TRUE(Esperar([&] { return LerArquivo(porta).find(comandoCanc) != std::string::npos; }));
  auto vendasImpressas = [&] {
    size_t n = 0;
    const std::string p = LerArquivo(porta);
    for (size_t i = p.find(comando); i != std::string::npos; i = p.find(comando, i + 1)) ++n;
    return n;
  };
  const size_t vendas = vendasImpressas();
  EXPECT_EQ(Pedir(*c, "SAT.gerarimpressaofiscalmfe(\"" + v.arquivo + "\")"), Ok(""));
  EXPECT_TRUE(Esperar([&] { return vendasImpressas() > vendas; }));

  // A PDF still comes from the report form, whatever the printer chosen,
  // and the print after it is back on the POS printer.
  const std::string r = Pedir(*c, "SAT.gerarpdfextratovenda(\"" + v.arquivo + "\")");
  EXPECT_TRUE(PDFValido(Chave(r, "Arquivo"))) << r;
  const size_t antes = LerArquivo(porta).size();
  EXPECT_EQ(Pedir(*c, "SAT.imprimirextratoresumido(\"" + v.arquivo + "\")"), Ok(""));
  EXPECT_TRUE(Esperar([&] { return LerArquivo(porta).size() > antes; }));
  // With the POS receipt current the logo is still kept.
  EXPECT_EQ(Pedir(*c, "SAT.setlogomarca(" + kLogo + ")"), Ok(""));
  EXPECT_NE(LerArquivo(Home() + "VeroRevaruz.ini").find("LogoMarcaNFCeSAT=" + kLogo), std::string::npos);
}

// On the report form the receipt goes to the printer the command names,
// else to the one of [SATPrinter], as the PDF the form made.
TEST_F(SATExtrato, ExtratoNoFormularioVaiParaAFila) {
  if (!vero::testsupport::PodeRodarCupsd()) GTEST_SKIP() << "cupsd needs root to start (it drops to lp)";
  vero::testsupport::TCupsdPrivado cupsd(box);
  std::vector<std::unique_ptr<vero::testsupport::TProcesso>> sinks;
  for (const char* fila : {"Balcao", "Caixa2"}) {
    const int porta = PortaLivre();
    sinks.push_back(std::make_unique<vero::testsupport::TProcesso>(std::vector<std::string>{
        "socat", "-u", "TCP-LISTEN:" + std::to_string(porta) + ",bind=127.0.0.1,reuseaddr,fork",
        "OPEN:" + box.Path(std::string(fila) + ".out") + ",creat,append"}));
    ASSERT_TRUE(Esperar([&] { return box.Run("nc -z 127.0.0.1 " + std::to_string(porta)).exitCode == 0; }));
    cupsd.Fila(fila, porta, false);
  }
  Programa().Ambiente("CUPS_SERVER", cupsd.Socket);
  auto c = IniciarExtrato("[SATFortes]\r\nPreview=0\r\n[SATPrinter]\r\nName=Balcao\r\n");
  ASSERT_TRUE(c);
  const Venda v = Vender(*c, 6501);
  const std::string emitente = Tag(v.xml, "<emit>.*?<xNome>([^<]+)</xNome>");
  // The document a queue's device got, once it is whole.
  const auto impresso = [&](const std::string& fila) {
    std::string tudo;
    Esperar([&] {
      tudo = box.Read(fila + ".out");
      return tudo.find("%PDF-") != std::string::npos && tudo.ends_with("%%EOF\n");
    });
    box.Write(fila + ".pdf", tudo.substr(std::min(tudo.find("%PDF-"), tudo.size())));
    return box.Path(fila + ".pdf");
  };
  EXPECT_EQ(Pedir(*c, "SAT.imprimirextratovenda(\"" + v.arquivo + "\")"), Ok(""));
  const std::string balcao = impresso("Balcao");
  EXPECT_TRUE(PDFValido(balcao));
  EXPECT_NE(TextoPDF(balcao).find(emitente), std::string::npos);
  EXPECT_EQ(Pedir(*c, "SAT.imprimirextratoresumido(\"" + v.arquivo + "\",Caixa2)"), Ok(""));
  const std::string caixa2 = impresso("Caixa2");
  EXPECT_TRUE(PDFValido(caixa2));
  EXPECT_NE(Codigos(caixa2).find(QRVenda(v.xml)), std::string::npos);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
