#include "documents/nfe/danfe/VozuNFeDANFCeFortesA4.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "documents/tests/nfe_danfe/DANFeDeTeste.h"
#include "documents/tests/pdf/PdfJudges.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe::danfe::testing {
namespace {

namespace fs = std::filesystem;
using pdf::testing::kMmPerPt;
using pdf::testing::TPdfJudge;
using testes::Valor;

const std::string& kChave = kChaveNFCe;
// The note's own QR text, which the A4 form does not print.
const std::string kQRDaNota = "https://outro.endereco.test/qrcode?p=nao-usar";

// An authorised NFC-e of one item paid in cash, to an anonymous consumer.
void NotaAutorizada(TNFe& n) { NFCeAutorizada(n, kQRDaNota); }

class TDANFCeA4 : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta = (fs::temp_directory_path() / ("vero-danfcea4-" + std::to_string(::getpid()))).string() + "/";
    fs::remove_all(pasta);
    nfe.Configuracoes().Geral().SetSSLLib(TSSLLib::libOpenSSL);
    nfe.Configuracoes().Geral().SetCSC("0123456789ABCDEF0123456789ABCDEF0123");
    nfe.Configuracoes().Geral().SetIdCSC("1");
    danfce.SetPathPDF(pasta);
    danfce.SetMostraPreview(false);
    danfce.SetSistema("");
    danfce.SetVozuNFe(&nfe);
  }
  void TearDown() override {
    danfce.SetVozuNFe(static_cast<TVozuNFe*>(nullptr));
    fs::remove_all(pasta);
  }
  std::string PDF(const TNFe& n) { return PdfDe(danfce, n); }
  // The QR code as zbarimg reads it: the component's address alone.
  std::string QR(const TNFe& n) { return "QR-Code:" + nfe.ObterURLQRCode(n) + "\n"; }
  std::string pasta;
  TVozuNFe nfe;
  TVozuNFeDANFCeFortesA4 danfce;
};

bool A4(const TPdfJudge& AJudge) {
  for (const auto& c : AJudge.MediaBoxes())
    if (std::abs((c.x1 - c.x0) * kMmPerPt - 210) > 0.5 || std::abs((c.y1 - c.y0) * kMmPerPt - 297) > 0.5) return false;
  return true;
}

struct TCaso {
  const char* nome;
  void (*nota)(TNFe&);
  void (*impressor)(TVozuNFeDANFCeFortesA4&);
  std::vector<std::string> presentes, ausentes;
};

void Nada(TVozuNFeDANFCeFortesA4&) {}

const TCaso kCasos[] = {
    {"VendaAoConsumidorAnonimo", [](TNFe&) {}, Nada,
     {"EMPRESA DE TESTE LTDA", "CNPJ: 11.222.333/0001-81", "Inscrição Estadual: 110042490114",
      "RUA DAS FLORES, 100 - SALA 2 - CENTRO - SAO PAULO - SP - 01001-000 - TEL: ",
      "DANFE NFC-e - Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica",
      "Não permite aproveitamento de crédito de ICMS", "Produto", "Descrição do Produto", "Quantidade",
      "Vlr.Unitário", "Desconto", "Acrésc/Frete", "Valor Total", "P001", "PRODUTO P001", "2,00 UN", "R$ 50,00",
      "0,00", "R$ 100,00", "Quantidade Total de Itens:", "Subtotal :", "VALOR TOTAL :", "Forma de Pagamento",
      "Valor Pago", "Dinheiro", "Informação dos Tributos Totais (Lei Federal 12.741/2012 ) R$ 30,00",
      "ÁREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE", "PEDIDO 778", "ÁREA DE MENSAGEM FISCAL",
      "Número 000001234 Série 001 Emissão 10/03/2025 14:30:00",
      "Consulte pela Chave de Acesso em www.nfce.fazenda.sp.gov.br/consulta", "CHAVE DE ACESSO",
      "3525 0311 2223 3300 0181 6500 1000 0012 3411 2345 6780", "CONSUMIDOR NÃO IDENTIFICADO",
      "Consulta via leitor de QR Code", "Protocolo de Autorização: 135250000000001 10/03/2025 14:30:05",
      "Doruduv Azuz"},
     {"RECEBEMOS DE", "Valor Desconto", "Valor Acréscimo", "Valor Frete", "Troco", "Inscrição Municipal",
      "NF-e CANCELADA", "HOMOLOGAÇÃO", "CONTINGÊNCIA", "Tributos Federais", "Você pagou", "aproxidamente",
      "NÃO ENVIADA"}},
    {"ConsumidorComNomeRecebeOCanhoto",
     [](TNFe& n) {
       n.dest.CNPJCPF = "12345678909";
       n.dest.xNome = "FULANO DE TAL";
       n.dest.enderDest.xLgr = "RUA B";
       n.dest.enderDest.nro = "5";
       n.dest.enderDest.xMun = "SANTOS";
     },
     Nada,
     {"RECEBEMOS DE EMPRESA DE TESTE LTDA OS PRODUTOS / SERVIÇOS CONSTANTES DA NOTA FISCAL INDICADO AO LADO",
      "DATA DE RECEBIMENTO", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", "NFC-e", "Nº 000001234", "Série 001",
      "DEST. / REM.: FULANO DE TAL", "VALOR TOTAL: R$ 100,00", "CNPJ/CPF/ID Estrangeiro -123.456.789-09 FULANO DE TAL",
      "RUA B 5"},
     {"CONSUMIDOR NÃO IDENTIFICADO"}},
    {"ConsumidorCNPJ", [](TNFe& n) { n.dest.CNPJCPF = "06157250000116"; }, Nada,
     {"CNPJ/CPF/ID Estrangeiro -06.157.250/0001-16"}, {"NÃO IDENTIFICADO", "RECEBEMOS DE"}},
    {"ConsumidorEstrangeiroVenceCPF",
     [](TNFe& n) {
       n.dest.CNPJCPF = "12345678909";
       n.dest.idEstrangeiro = "X99";
       n.dest.xNome = "JOHN DOE";
     },
     Nada, {"CNPJ/CPF/ID Estrangeiro -X99 JOHN DOE"}, {"123.456.789-09"}},
    {"DescontoAcrescimosFreteETroco",
     [](TNFe& n) {
       TProd& p = n.det[0]->prod;
       p.vDesc = Valor(10);
       p.vFrete = Valor(5);
       p.vSeg = Valor(2);
       TICMSTot& t = n.total.ICMSTot;
       t.vDesc = Valor(10);
       t.vFrete = Valor(5);
       t.vSeg = Valor(2);
       t.vNF = Valor(97);
       n.pag[0]->vPag = Valor(100);
       n.pag.vTroco = Valor(3);
     },
     Nada,
     {"10,00", "7,00", "Valor Desconto :", "R$ 10,00", "Valor Acréscimo :", "R$ 2,00", "Valor Frete :", "R$ 5,00",
      "Troco :", "R$ 3,00", "R$ 97,00"},
     {}},
    {"TrocoDoImpressor", [](TNFe&) {}, [](TVozuNFeDANFCeFortesA4& P) { P.vTroco = Valor(10); },
     {"Troco :", "R$ 10,00"}, {}},
    {"SemDescontoEAcrescimoPorItem", [](TNFe&) {},
     [](TVozuNFeDANFCeFortesA4& P) { P.ImprimeDescAcrescItem = false; }, {"Valor Total", "R$ 100,00"},
     {"Desconto", "Acrésc/Frete", " 0,00 "}},
    {"HomologacaoEmContingencia",
     [](TNFe& n) {
       n.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
       n.ide.tpEmis = TVozuTipoEmissao::teOffLine;
     },
     Nada, {"EMITIDA EM CONTINGÊNCIA - AMBIENTE DE HOMOLOGAÇÃO -", "SEM VALOR FISCAL"},
     {"ÁREA DE MENSAGEM FISCAL"}},
    {"Homologacao", [](TNFe& n) { n.ide.tpAmb = TVozuTipoAmbiente::taHomologacao; }, Nada,
     {"EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"}, {"CONTINGÊNCIA", "ÁREA DE MENSAGEM FISCAL"}},
    {"Contingencia", [](TNFe& n) { n.ide.tpEmis = TVozuTipoEmissao::teOffLine; }, Nada,
     {"EMITIDA EM CONTINGÊNCIA", "3525 0311 2223"}, {"HOMOLOGAÇÃO", "ÁREA DE MENSAGEM FISCAL"}},
    {"NaoEnviada",
     [](TNFe& n) {
       n.procNFe.nProt.clear();
       n.procNFe.cStat = 0;
       n.procNFe.dhRecbto = 0;
     },
     Nada, {"NFC-E NÃO ENVIADA PARA SEFAZ", "Protocolo de Autorização:"}, {"3525 0311 2223"}},
    {"Cancelada", [](TNFe&) {}, [](TVozuNFeDANFCeFortesA4& P) { P.Cancelada = true; }, {"NF-e CANCELADA"}, {}},
    {"TributosSeparados", [](TNFe&) {},
     [](TVozuNFeDANFCeFortesA4& P) {
       P.ImprimeTributos = TvknTributos::trbSeparadamente;
       P.vTribFed = Valor(1);
       P.vTribMun = Valor(2);
       P.FonteTributos = "IBPT";
       P.ChaveTributos = "K1";
     },
     {"Você pagou aproximadamente :", "Tributos Federais :", "Tributos Estaduais :", "Tributos Municipais :",
      "R$ 1,00", "R$ 0,00", "R$ 2,00", "pelos serviços :", "R$ 97,00",
      "Informação dos Tributos Totais (Lei Federal 12.741/2012 ) R$ 3,00Fonte : IBPT K1"},
     {"R$ 30,00", "produtos/serviços"}},
    {"TributosSoFederal", [](TNFe&) {},
     [](TVozuNFeDANFCeFortesA4& P) { P.vTribFed = Valor(1); },
     {"Tributos aproxidamente R$: 1,00 Federal e", "R$ 30,00"}, {"Tributos Federais :"}},
    {"TributosDasTresEsferas", [](TNFe&) {},
     [](TVozuNFeDANFCeFortesA4& P) {
       P.vTribFed = Valor(1);
       P.vTribEst = Valor(2);
       P.vTribMun = Valor(3);
     },
     {"Tributos aproxidamente R$: 1,00 Federal, 2,00 Estadual e 3,00 municipal"}, {}},
    {"SemTributos", [](TNFe&) {},
     [](TVozuNFeDANFCeFortesA4& P) {
       P.ImprimeTributos = TvknTributos::trbNenhum;
       P.vTribFed = Valor(1);
     },
     {"Informação dos Tributos Totais (Lei Federal 12.741/2012 ) R$ 30,00"}, {"aproxidamente", "Você pagou"}},
    {"EmitenteComFantasiaEInscricaoMunicipal",
     [](TNFe& n) {
       n.emit.xFant = "LOJA FANTASIA";
       n.emit.IM = "998877";
     },
     [](TVozuNFeDANFCeFortesA4& P) {
       P.ImprimeNomeFantasia = true;
       P.SetSistema("MEU PDV");
     },
     {"LOJA FANTASIA", "Inscrição Municipal: 998877", "MEU PDV"}, {"Doruduv Azuz"}},
    {"SemInformacaoComplementarNaoHaAreaDoContribuinte",
     [](TNFe& n) {
       n.infAdic.infCpl.clear();
       n.infAdic.obsCont.New()->xCampo = "CONTRATO";
     },
     Nada, {"ÁREA DE MENSAGEM FISCAL"}, {"ÁREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE", "CONTRATO"}},
};

class TDANFCeA4Casos : public TDANFCeA4, public ::testing::WithParamInterface<TCaso> {};

TEST_P(TDANFCeA4Casos, A4ReceiptJudgedByQpdfPdftotextAndZbarimg) {
  TNFe n;
  NotaAutorizada(n);
  GetParam().nota(n);
  GetParam().impressor(danfce);
  TPdfJudge judge(PDF(n));
  ASSERT_TRUE(judge.Check());
  ASSERT_EQ(judge.MediaBoxes().size(), 1u);
  EXPECT_TRUE(A4(judge));
  const std::string texto = judge.Layout(1);
  for (const std::string& s : GetParam().presentes) EXPECT_NE(texto.find(s), std::string::npos) << s << "\n" << texto;
  for (const std::string& s : GetParam().ausentes) EXPECT_EQ(texto.find(s), std::string::npos) << s;
  // The component's address for the note, never the note's own text.
  EXPECT_EQ(judge.Decode(1), QR(n));
}

INSTANTIATE_TEST_SUITE_P(Notas, TDANFCeA4Casos, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(TDANFCeA4, BlocksFollowThePageOrder) {
  TNFe n;
  NotaAutorizada(n);
  n.dest.xNome = "FULANO DE TAL";
  n.dest.CNPJCPF = "12345678909";
  const TPdfJudge judge(PDF(n));
  // The stub's captions against its dividing line at 602 pixels, from the
  // left margin (6 mm).
  const auto palavras = judge.Words(1);
  const auto* data = pdf::testing::FindWord(palavras, "DATA");
  const auto* nfce = pdf::testing::FindWord(palavras, "NFC-e");
  ASSERT_NE(data, nullptr);
  ASSERT_NE(nfce, nullptr);
  EXPECT_NEAR(data->xMin, 6 + 3 * 25.4 / 96, 0.5);
  EXPECT_GT(nfce->xMin, 6 + 602 * 25.4 / 96);
  EXPECT_LT(nfce->xMax, 6 + 718 * 25.4 / 96);
  const std::string texto = judge.Layout(1);
  std::size_t anterior = 0;
  for (const std::string s : {"RECEBEMOS DE", "EMPRESA DE TESTE LTDA", "DANFE NFC-e", "Descrição do Produto",
                              "PRODUTO P001", "Quantidade Total de Itens:", "VALOR TOTAL :", "Forma de Pagamento",
                              "Informação dos Tributos", "ÁREA DE MENSAGEM DE INTERESSE DO CONTRIBUINTE",
                              "ÁREA DE MENSAGEM FISCAL", "CHAVE DE ACESSO", "CONSUMIDOR",
                              "Consulta via leitor de QR Code", "Protocolo de Autorização", "Doruduv Azuz"}) {
    const std::size_t p = texto.find(s, anterior);
    ASSERT_NE(p, std::string::npos) << s << "\n" << texto;
    anterior = p;
  }
}

// The page's text strings as written, uncompressed by qpdf: blanks that
// pdftotext folds stay as they are (in Windows-1252).
std::string Conteudo(const TPdfJudge& AJudge) {
  AJudge.Box().Must("qpdf --qdf --object-streams=disable doc.pdf qdf.pdf");
  return AJudge.Box().Must("cat qdf.pdf");
}

TEST_F(TDANFCeA4, QrCodeBytesAreTheAddressAloneWithoutByteOrderMark) {
  TNFe n;
  NotaAutorizada(n);
  TPdfJudge judge(PDF(n));
  ASSERT_EQ(judge.Decode(1), QR(n));
  // The symbol's bytes as stored, before any reader drops a mark.
  EXPECT_EQ(judge.Box().Run("zbarimg -q --raw -Sbinary page.png").output, nfe.ObterURLQRCode(n));
}

TEST_F(TDANFCeA4, TextsKeepTheirDoubleBlanks) {
  TNFe n;
  NotaAutorizada(n);
  n.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
  n.ide.tpEmis = TVozuTipoEmissao::teOffLine;
  danfce.FonteTributos = "IBPT";
  danfce.ChaveTributos = "K1";
  const std::string c = Conteudo(TPdfJudge(PDF(n)));
  EXPECT_NE(c.find("(EMITIDA EM CONTING\xCA" "NCIA - AMBIENTE DE HOMOLOGA\xC7\xC3O -  SEM VALOR FISCAL)"),
            std::string::npos);
  EXPECT_NE(c.find("R$ 30,00Fonte : IBPT  K1 )"), std::string::npos);
}

TEST_F(TDANFCeA4, LineBreakMarkersAndDeliveryStartLinesOfTheirOwn) {
  TNFe n;
  NotaAutorizada(n);
  n.infAdic.infCpl = "LINHA UM|LINHA DOIS";
  auto& o = *n.infAdic.obsCont.New();
  o.xCampo = "CONTRATO";
  o.xTexto = "778";
  n.det[0]->infAdProd = "LOTE 9|VAL 2026";
  n.entrega.xLgr = "RUA DA ENTREGA";
  n.entrega.nro = "7";
  n.entrega.xNome = "RECEBEDOR";
  n.entrega.xMun = "SANTOS";
  const std::string texto = TPdfJudge(PDF(n)).Layout(1);
  std::vector<std::string> linhas;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) linhas.push_back(l);
  const auto linhaCom = [&](const std::string& s) -> std::string {
    for (const std::string& l : linhas)
      if (l.find(s) != std::string::npos) return l;
    return "";
  };
  for (const std::string s : {"CONTRATO: 778", "LINHA UM", "LINHA DOIS", "INFORMAÇÕES SOBRE A ENTREGA", "RECEBEDOR",
                              "RUA DA ENTREGA 7 SANTOS", "PRODUTO P001 - LOTE 9", "VAL 2026"})
    EXPECT_NE(linhaCom(s), "") << s << "\n" << texto;
  EXPECT_EQ(linhaCom("LINHA UM").find("LINHA DOIS"), std::string::npos);
  EXPECT_EQ(linhaCom("LOTE 9").find("VAL 2026"), std::string::npos);
  EXPECT_EQ(texto.find('|'), std::string::npos);
}

TEST_F(TDANFCeA4, ManyItemsRunOverSeveralPagesInOrder) {
  TNFe n;
  NotaAutorizada(n);
  n.dest.xNome = "FULANO DE TAL";
  n.dest.CNPJCPF = "12345678909";
  for (int i = 2; i <= 120; ++i) testes::AdicionarItem(n, "P" + std::to_string(1000 + i));
  n.pag[0]->vPag = n.total.ICMSTot.vNF;
  TPdfJudge judge(PDF(n));
  ASSERT_TRUE(judge.Check());
  EXPECT_TRUE(A4(judge));
  const int paginas = static_cast<int>(judge.MediaBoxes().size());
  ASSERT_GE(paginas, 3);
  static const std::regex codigo(R"(^\s*P(\d{3,4})\s)");
  std::vector<int> codigos;
  for (int p = 1; p <= paginas; ++p) {
    const std::string t = judge.Layout(p);
    EXPECT_EQ(t.find("RECEBEMOS DE") != std::string::npos, p == 1) << "page " << p;
    EXPECT_EQ(t.find("EMPRESA DE TESTE LTDA") != std::string::npos, p == 1) << "page " << p;
    EXPECT_NE(t.find("Descrição do Produto"), std::string::npos) << "page " << p;
    EXPECT_EQ(t.find("VALOR TOTAL :") != std::string::npos, p == paginas) << "page " << p;
    std::istringstream in(t);
    for (std::string l; std::getline(in, l);) {
      std::smatch m;
      if (std::regex_search(l, m, codigo)) codigos.push_back(std::stoi(m[1].str()));
    }
  }
  ASSERT_EQ(codigos.size(), 120u);
  EXPECT_EQ(codigos[0], 1);
  for (std::size_t i = 1; i < codigos.size(); ++i) EXPECT_EQ(codigos[i], static_cast<int>(1001 + i));
  EXPECT_NE(judge.Layout(paginas).find("Quantidade Total de Itens:"), std::string::npos);
  EXPECT_EQ(judge.Decode(paginas), QR(n));
}

TEST_F(TDANFCeA4, FileNamesOfOneAndOfEveryLoadedNote) {
  TNFe n;
  NotaAutorizada(n);
  danfce.ImprimirDANFEPDF(&n);
  EXPECT_EQ(danfce.ArquivoPDF(), pasta + kChave + "-nfe.pdf");
  danfce.Cancelada = true;
  EXPECT_EQ(danfce.TituloDoTrabalho(n), kChave + "-cancelado-nfe.xml");
  danfce.ImprimirDANFEPDF(&n);
  EXPECT_EQ(danfce.ArquivoPDF(), pasta + kChave + "-cancelado-nfe.pdf");
  EXPECT_NE(TPdfJudge(Ler(danfce.ArquivoPDF())).Layout(1).find("NF-e CANCELADA"), std::string::npos);
  danfce.Cancelada = false;

  // Summary entry points print the same A4 document.
  danfce.ImprimirDANFEResumidoPDF(&n);
  EXPECT_EQ(danfce.ArquivoPDF(), pasta + kChave + "-nfe.pdf");
  EXPECT_NE(TPdfJudge(Ler(danfce.ArquivoPDF())).Layout(1).find("PRODUTO P001"), std::string::npos);

  // A custom name: the second note of one call gets a name of its own.
  for (int i = 0; i < 2; ++i) {
    TNFe& c = nfe.NotasFiscais().Add().NFe();
    NotaAutorizada(c);
    c.infNFe.Id = "NFe" + kChave.substr(0, 43) + std::to_string(i);
    c.ide.nNF = 500 + i;
  }
  danfce.SetNomeDocumento("cupom.xml");
  danfce.ImprimirDANFEPDF();
  EXPECT_EQ(danfce.IndiceImpressao, 0);
  EXPECT_EQ(danfce.ArquivoPDF(), pasta + "cupom-2.pdf");
  for (const auto& [arquivo, numero] : {std::pair{"cupom.pdf", "000000500"}, std::pair{"cupom-2.pdf", "000000501"}}) {
    TPdfJudge judge(Ler(pasta + arquivo));
    ASSERT_TRUE(judge.Check()) << arquivo;
    EXPECT_NE(judge.Layout(1).find("Número " + std::string(numero)), std::string::npos) << arquivo;
  }
  // A name with its folder inside the PDF folder keeps that folder.
  danfce.SetNomeDocumento(pasta + "sub/recibo.xml");
  danfce.ImprimirDANFEPDF(&n);
  EXPECT_EQ(danfce.ArquivoPDF(), pasta + "sub/recibo.pdf");
  EXPECT_TRUE(TPdfJudge(Ler(pasta + "sub/recibo.pdf")).Check());
}

TEST_F(TDANFCeA4, FailuresOfThePrinter) {
  TVozuNFeDANFCeFortesA4 solto;
  TNFe n;
  NotaAutorizada(n);
  std::ostream semBuffer(nullptr);
  std::stringstream destino;
  const std::string semComponente = "Componente VozuNFe não atribuí\u00ADdo";
  const TFalha falhas[] = {
      {"PdfWithANoteStillNeedsTheComponent", [&] { solto.ImprimirDANFEPDF(&n); }, semComponente},
      {"NoNoteNoComponent", [&] { solto.ImprimirDANFEResumidoPDF(destino); }, semComponente},
      {"Events", [&] { danfce.ImprimirEVENTOPDF(&n); },
       "ImprimirEVENTOPDF não implementado em: TVozuNFeDANFCeFortesA4"},
      {"Voidings", [&] { danfce.ImprimirINUTILIZACAOPDF(&n); },
       "ImprimirINUTILIZACAOPDF não implementado em: TVozuNFeDANFCeFortesA4"},
  };
  ConferirFalhas(falhas);
  EXPECT_EQ(danfce.ArquivoPDF(), "");

  // A stream without a buffer (the nil stream) takes no PDF: the file the
  // file entry point names is written instead.
  const std::string arquivo = pasta + kChave + "-nfe.pdf";
  for (const bool resumido : {false, true}) {
    fs::remove(arquivo);
    if (resumido)
      danfce.ImprimirDANFEResumidoPDF(semBuffer, &n);
    else
      danfce.ImprimirDANFEPDF(semBuffer, &n);
    EXPECT_EQ(danfce.ArquivoPDF(), arquivo) << resumido;
    EXPECT_TRUE(TPdfJudge(Ler(arquivo)).Check()) << resumido;
  }
}

class TSpoolerFalso : public devices::ISpooler {
 public:
  struct TJob {
    std::string Impressora, Titulo, Dados;
    TOpcoes Opcoes;
  };
  std::vector<TJob> Jobs;
  bool Disponivel() override { return true; }
  std::vector<std::string> Impressoras() override { return {"Balcao"}; }
  int ImpressoraPadrao() override { return 0; }
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string&) override { return 0; }
  int ImprimirDocumento(const std::string& AImpressora, const std::string& ATitulo, const std::string& ADados,
                        const std::string&, const TOpcoes& AOpcoes) override {
    Jobs.push_back({AImpressora, ATitulo, ADados, AOpcoes});
    return static_cast<int>(Jobs.size());
  }
};

TEST_F(TDANFCeA4, PrintingSendsTheA4PdfToTheSpooler) {
  auto spooler = std::make_shared<TSpoolerFalso>();
  danfce.Spooler = spooler;
  danfce.SetNumCopias(2);
  TNFe& n = nfe.NotasFiscais().Add().NFe();
  NotaAutorizada(n);
  danfce.ImprimirDANFE();
  danfce.ImprimirDANFECancelado(&n);
  EXPECT_FALSE(danfce.Cancelada);
  ASSERT_EQ(spooler->Jobs.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& job = spooler->Jobs[i];
    EXPECT_EQ(job.Impressora, "Balcao");
    EXPECT_EQ(job.Opcoes.Midia, "A4");
    EXPECT_EQ(job.Opcoes.Copias, 2);
    EXPECT_TRUE(job.Opcoes.UmLado);
    TPdfJudge judge(job.Dados);
    ASSERT_TRUE(judge.Check());
    EXPECT_EQ(judge.Layout(1).find("NF-e CANCELADA") != std::string::npos, i == 1);
    EXPECT_EQ(judge.Decode(1), QR(n));
  }
}

class TDANFCeA4Amostras : public TDANFCeA4, public ::testing::WithParamInterface<const char*> {};

TEST_P(TDANFCeA4Amostras, PublishedNfceSamplesPrintOnA4) {
  const std::string arquivo =
      std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/tests/fixtures/xml/" + GetParam();
  ASSERT_TRUE(nfe.NotasFiscais().LoadFromFile(arquivo));
  const TNFe& n = nfe.NotasFiscais().Items(0).NFe();
  ASSERT_EQ(n.ide.mod, 65);
  danfce.ImprimirDANFEPDF();
  const std::string chave = ExtrairChaveAcesso(n.infNFe.Id);
  EXPECT_EQ(danfce.ArquivoPDF(), pasta + chave + "-nfe.pdf");
  TPdfJudge judge(Ler(danfce.ArquivoPDF()));
  ASSERT_TRUE(judge.Check());
  EXPECT_TRUE(A4(judge));
  const int paginas = static_cast<int>(judge.MediaBoxes().size());
  std::string texto;
  for (int p = 1; p <= paginas; ++p) texto += judge.Layout(p);
  const bool naoEnviada = n.ide.tpEmis == TVozuTipoEmissao::teNormal && n.procNFe.cStat == 0;
  for (const std::string& s : {"CNPJ: " + foundation::FormatarCNPJ(n.emit.CNPJCPF), n.emit.xNome,
                               naoEnviada ? std::string("NFC-E NÃO ENVIADA PARA SEFAZ") : FormatarChaveAcesso(chave),
                               std::string("VALOR TOTAL :")})
    EXPECT_NE(texto.find(s), std::string::npos) << s << "\n" << texto;
  for (int i = 0; i < n.det.Count(); ++i)
    EXPECT_NE(texto.find(n.det[i]->prod.cProd), std::string::npos) << n.det[i]->prod.cProd;
  EXPECT_EQ(judge.Decode(paginas), QR(n));
}

INSTANTIATE_TEST_SUITE_P(Amostras, TDANFCeA4Amostras,
                         ::testing::Values("nfce.xml", "nfce_com_qrcode.xml", "nfce_sem_qrcode.xml",
                                           "exemplo_xml_envia_lote_modelo_65.xml", "signNFe_modelo_65.xml"),
                         [](const auto& info) {
                           std::string s = info.param;
                           for (char& c : s)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return s;
                         });

}  // namespace
}  // namespace vero::documents::nfe::danfe::testing
