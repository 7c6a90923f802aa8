/*
 * Checks what the ESC/POS class sends to a receipt printer for sales, summaries, voidings and
 * cancellations. A filled note goes to a print method, the printer object sends the result, and
 * the recorded sends are split into lines and compared whole or searched. Printer settings have to
 * be in place before the print call. Voiding and event data are read from the linked NFe
 * component, while the note itself may be passed in or taken from that component. Each copy
 * appears as a send of its own.
 */
#include "documents/nfe/danfe/VozuNFeDANFeESCPOS.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "devices/tests/posprinter/EnviosGravados.h"
#include "documents/nfe/InutNFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe::danfe {
namespace {

using vero::devices::TVozuPosPaginaCodigo;
using vero::devices::TVozuPosPrinter;
using vero::devices::TVozuPosPrinterModelo;
using vero::rtl::Currency;

// The digits agree with the note filled in below: State 35, May 2024, the issuer's CNPJ, model 65,
// series 001 and number 000000123.
const char* kChave = "35240512345678000195650010000001231000001234";
const char* kURL = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35240512345678000195650010000001231000001234|2|2|1|ABCDEF";

Currency C(double v) { return Currency::FromDouble(v); }

// An authorised sale of two items paid in cash.
void PreencherNota(TNFe& n) {
  // The Id is the key with a prefix; the receipts print the key without it.
  n.infNFe.Id = std::string("NFe") + kChave;
  n.infNFe.versao = 4.0;
  n.ide.cUF = 35;
  n.ide.mod = 65;
  n.ide.serie = 1;
  n.ide.nNF = 123;
  n.ide.dEmi = vero::rtl::EncodeDateTime(2024, 5, 10, 14, 30, 0, 0);
  n.emit.CNPJCPF = "12345678000195";
  n.emit.xNome = "LOJA EXEMPLO LTDA";
  n.emit.xFant = "LOJINHA";
  n.emit.IE = "ISENTO";
  n.emit.enderEmit.xLgr = "RUA A";
  n.emit.enderEmit.nro = "10";
  n.emit.enderEmit.xBairro = "CENTRO";
  n.emit.enderEmit.xMun = "SAO PAULO";
  n.emit.enderEmit.UF = "SP";
  // Stored as a number, so the leading zero is lost here; the receipt restores it and prints
  // 01001-000.
  n.emit.enderEmit.CEP = 1001000;
  auto* i1 = n.det.New();
  i1->prod.nItem = 1;
  i1->prod.cProd = "P1";
  i1->prod.xProd = "CAFE";
  i1->prod.qCom = C(2);
  i1->prod.uCom = "UN";
  i1->prod.vUnCom = 5;
  i1->prod.vProd = C(10);
  auto* i2 = n.det.New();
  i2->prod.nItem = 2;
  i2->prod.cProd = "P2";
  i2->prod.xProd = "PAO";
  i2->prod.qCom = C(1);
  i2->prod.uCom = "KG";
  i2->prod.vUnCom = 8.5;
  i2->prod.vProd = C(8.5);
  // The totals are typed in, not summed from the items, and have to be kept in step with them: 10
  // + 8.5 = 18.5. The payment fits too: 20 in cash less 18.5 leaves the 1.5 of change below.
  n.total.ICMSTot.vProd = C(18.5);
  n.total.ICMSTot.vNF = C(18.5);
  auto* p = n.pag.New();
  p->tPag = TvknFormaPagamento::fpDinheiro;
  p->vPag = C(20);
  n.pag.vTroco = C(1.5);
  n.procNFe.nProt = "135240000000001";
  n.procNFe.dhRecbto = vero::rtl::EncodeDateTime(2024, 5, 10, 14, 30, 5, 0);
  n.infNFeSupl.qrCode = kURL;
  n.infNFeSupl.urlChave = "www.nfce.fazenda.sp.gov.br/consulta";
}

// Splits at LF. The text after the last LF is also returned, even when empty, so "a\n" gives two
// entries and an empty text gives one.
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t lf = texto.find('\n', pos);
    if (lf == std::string::npos) {
      out.push_back(texto.substr(pos));
      return out;
    }
    out.push_back(texto.substr(pos, lf - pos));
    pos = lf + 1;
  }
}

// The lines of a send without the dialect's start-up command (ESC 2).
std::vector<std::string> Sem(const std::string& envio) {
  std::vector<std::string> l = Linhas(envio);
  // The literal is split so that the digit 2 is not read as part of the hex escape. Searching
  // backwards from position 0 finds a match at the very start or none.
  if (!l.empty() && l[0].rfind("\x1B" "2", 0) == 0) l[0].erase(0, 2);
  return l;
}

// The whole line has to be equal, tags and trailing blanks included. The Contem calls below look
// for fragments instead.
bool Tem(const std::vector<std::string>& linhas, const std::string& linha) {
  for (const auto& l : linhas)
    if (l == linha) return true;
  return false;
}

using vero::devices::test::Contem;

// The printer writes to the null port; the sends are recorded. Without tag
// translation and code page the sends are the receipt's tag text, its line
// breaks turned into the dialect's LF.
class DANFeESCPOSTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The model decides the command dialect, on which the start-up command removed by Sem and the
    // byte checks of the QR code test depend.
    p.SetModelo(TVozuPosPrinterModelo::ppEscPosEpson);
    vero::devices::test::GravarEnvios(p, enviados);
    p.SetControlePorta(true);
    PreencherNota(nota);
    danfe.SetPosPrinter(&p);
  }
  // Call it before printing in tests that read tag text. The test of the final bytes leaves it
  // out, so that tags are translated there. The column count is that of the normal font; 48
  // columns with condensed print make the lines of 64 expected below.
  void SoTags(int colunas = 48, bool condensado = false) {
    p.SetTraduzirTags(false);
    p.SetPaginaDeCodigo(TVozuPosPaginaCodigo::pcUTF8);
    p.SetColunasFonteNormal(colunas);
    danfe.SuportaCondensado = condensado;
  }
  // The dialect's start-up command goes before the first send.
  std::vector<std::string> Impresso() {
    // Exactly one send is expected, so tests with copies read the recorded list directly. ASSERT
    // cannot be used in a function that returns a value, hence the separate check for an empty
    // list.
    EXPECT_EQ(enviados.size(), 1u);
    if (enviados.empty()) return {};
    return Sem(enviados.back());
  }
  // Returns the message of the exception, or an empty text when nothing was thrown, so comparing
  // with "" means that the call succeeded.
  std::string Erro(const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }

  // Declared before danfe, which points to it, so it is destroyed after danfe.
  TVozuPosPrinter p;
  TVozuNFeDANFeESCPOS danfe;
  TNFe nota;
  std::vector<std::string> enviados;
};

// The whole tag text of the sale on a 32-column printer without condensed
// font (no big font, no side columns).
TEST_F(DANFeESCPOSTest, VendaNormalTagPorTag) {
  SoTags(32);
  danfe.SetSistema("");
  danfe.ImprimirDANFE(&nota);
  // Tags do not count towards the width. CNPJ, number and LOJA take 30 columns with the blank
  // after them, so EXEMPLO moves to the next line. A text without blanks, such as the consultation
  // address, is cut at exactly 32. Amounts are pushed to the right edge: 14 characters of label,
  // 13 blanks and 5 of value.
  const std::vector<std::string> esperado = {
      "</zera></ce></lf></logo>",
      "</ce>CNPJ: 12.345.678/0001-95 <n>LOJA ",
      "EXEMPLO LTDA</n>",
      "RUA A, 10  CENTRO SAO PAULO-SP ",
      "01001-000",
      "</ce></fn>I.E.: ISENTO",
      "</ce><n>Documento Auxiliar da Nota ",
      "Fiscal de Consumidor Eletrônica</n>",
      // the heading is cut at the width before it is laid out
      "</ae># Código Descrição  Qtde  Un  Va",
      "</ae>001 P1 CAFE",
      "</ae>2        UN X 5,00         10,00",
      "</ae>002 P2 PAO",
      "</ae>1         KG X 8,50         8,50",
      "Qtde. total de itens         002",
      "</ae>Valor total R$             18,50",
      "FORMA DE PAGAMENTO    VALOR PAGO",
      "Dinheiro                   20,00",
      "Troco R$                    1,50",
      "</ce><n>Consulte pela Chave de Acesso em</n>",
      "</ce>www.nfce.fazenda.sp.gov.br/consu",
      "lta",
      "</ce>3524 0512 3456 7800 0195 6500 ",
      "1000 0001 2310 0000 1234",
      "CONSUMIDOR NÃO IDENTIFICADO",
      "",
      "</ce><n>NFC-e nº 000000123 Série 001 ",
      "10/05/2024 14:30:00</n>",
      "<n>Protocolo de Autorização:</n> ",
      "135240000000001",
      "<n>Data de Autorização</n> ",
      "10/05/2024 14:30:05",
      "</fn>",
      "<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode_largura>4</qrcode_largura>"
      "<qrcode>" + std::string(kURL) + "</qrcode>",
      "</corte>",
  };
  // Comparing the whole list also fixes the order and number of the lines, so a line added to the
  // receipt has to be added here.
  EXPECT_EQ(Impresso(), esperado);
}

struct CasoTotais {
  const char* nome;
  double vDesc, vFrete, vOutro;
  // Lines in presentes must match whole, while texts in ausentes are fragments that no line may
  // contain.
  std::vector<std::string> presentes, ausentes;
};

// On 48 columns condensed (64): the adjustment lines and where the net
// value of an item stands.
class TotaisTest : public DANFeESCPOSTest, public ::testing::WithParamInterface<CasoTotais> {};

// The adjustments go both on the first item, whose lines show its net value, and on the note's
// totals, which feed the closing lines. Filling just one side would leave the receipt
// inconsistent.
TEST_P(TotaisTest, LinhasDeAjuste) {
  const CasoTotais& c = GetParam();
  SoTags(48, true);
  auto* item = nota.det.Items(0);
  item->prod.vDesc = C(c.vDesc);
  item->prod.vFrete = C(c.vFrete);
  item->prod.vOutro = C(c.vOutro);
  nota.total.ICMSTot.vDesc = C(c.vDesc);
  nota.total.ICMSTot.vFrete = C(c.vFrete);
  nota.total.ICMSTot.vOutro = C(c.vOutro);
  // The amount payable is adjusted by hand as well: with a discount of 1 and freight of 2 it is
  // 18.5 - 1 + 2 = 19.5.
  nota.total.ICMSTot.vNF = C(18.5 - c.vDesc + c.vFrete + c.vOutro);
  danfe.ImprimirDANFE(&nota);
  const auto linhas = Impresso();
  for (const auto& l : c.presentes) EXPECT_TRUE(Tem(linhas, l)) << l;
  for (const auto& l : c.ausentes) EXPECT_FALSE(Contem(linhas, l)) << l;
}

// A store of 64 blanks, enough for the widest line; Ln cuts its padding from it.
const std::string kPad64 = "                                                                ";
// Characters, not bytes, of a UTF-8 text.
std::size_t Car(const std::string& s) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so an accented letter of two
  // bytes counts once. Counting bytes would make the padding of lines with "Cartão" too short.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}
// A line of that width with the texts at both ends.
std::string Ln(std::size_t largura, const std::string& esq, const std::string& dir) {
  return esq + kPad64.substr(0, largura - Car(esq) - Car(dir)) + dir;
}
std::string L64(const std::string& esq, const std::string& dir) { return Ln(64, esq, dir); }
// For the lines in the big tag <e>, which are laid out over half of the 64 columns.
std::string L32(const std::string& esq, const std::string& dir) { return Ln(32, esq, dir); }

// The net value of the item stands on its last adjustment line: 10 - 1 = 9,00 with a discount, 10
// - 1 + 2 = 11,00 with freight added, 10 + 2 + 3 = 15,00 with freight and surcharge. Earlier
// adjustment lines leave that column blank. Without adjustments the total itself is in the big
// tag; with a discount the big tag moves to the amount payable, 18.5 - 1 = 17,50.
INSTANTIATE_TEST_SUITE_P(
    Casos, TotaisTest,
    ::testing::Values(
        CasoTotais{"SemAjustes", 0, 0, 0, {"</ae><c><e>" + L32("Valor total R$", "18,50") + "</e>"},
                   {"Valor a Pagar", "Desconto"}},
        CasoTotais{"SoDesconto", 1, 0, 0,
                   {"</ae><c>" + L64("Desconto           -1,00", "9,00"), "<c>" + L64("Desconto total", "-1,00"),
                    "<c>" + L64("Valor total R$", "18,50"), "</ae><c><e>" + L32("Valor a Pagar R$", "17,50") + "</e>"},
                   {"Frete"}},
        CasoTotais{"DescontoEFrete", 1, 2, 0,
                   {"</ae><c>" + L64("Desconto           -1,00", ""), "</ae><c>" + L64("Frete" + std::string(11, ' ') + "+2,00", "11,00"),
                    "<c>" + L64("Frete total", "+2,00")},
                   {}},
        CasoTotais{"FreteEOutros", 0, 2, 3,
                   {"</ae><c>" + L64("Frete" + std::string(11, ' ') + "+2,00", ""), "</ae><c>" + L64("Acréscimo" + std::string(11, ' ') + "+3,00", "15,00"),
                    "<c>" + L64("Acréscimo total", "+3,00"), "<c>" + L64("Frete total", "+2,00")},
                   {}}),
    [](const auto& info) { return std::string(info.param.nome); });

// An offline sale in the test environment without a protocol, which brings together the test
// notice, the contingency notice and the pending authorisation banner.
TEST_F(DANFeESCPOSTest, ContingenciaEHomologacao) {
  SoTags(48, true);
  nota.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
  nota.ide.tpEmis = TVozuTipoEmissao::teOffLine;
  // Number and date are both removed, as PreencherNota fills in an authorised sale.
  nota.procNFe.nProt.clear();
  nota.procNFe.dhRecbto = 0;
  // Selects the consumer's copy, named at the end of the number line; the name itself wraps to a
  // line of its own and is checked separately.
  danfe.ViaConsumidor = true;
  danfe.ImprimirDANFE(&nota);
  const auto l = Impresso();
  const std::string homolog = "</ce><c><n>EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL</n>";
  int vezes = 0;
  for (const auto& x : l) vezes += x == homolog;
  EXPECT_EQ(vezes, 2);  // under the title and in the QR section
  EXPECT_TRUE(Tem(l, "</ce></fn><e><n>EMITIDA EM CONTINGÊNCIA</n></e>"));
  // With its outer blanks this text has 25 characters, which leaves 39 of the 64 columns: 19 go to
  // the left and the odd one to the right, making 20. The line of blanks above or below the banner
  // uses the same split.
  const std::string pend = " Pendente de autorização ";
  EXPECT_TRUE(Tem(l, "<c><n>" + std::string(19, '=') + pend + std::string(20, '=') + "</n>"));
  EXPECT_TRUE(Tem(l, "<c><n>" + std::string(19, ' ') + pend + std::string(20, ' ') + "</n>"));
  EXPECT_TRUE(Tem(l, "</ce><c><n>NFC-e nº 000000123 Série 001 10/05/2024 14:30:00</n> Via "));
  EXPECT_TRUE(Tem(l, "Consumidor"));
  // an offline note without protocol prints no protocol line
  EXPECT_FALSE(Contem(l, "Protocolo de Autorização"));
}

TEST_F(DANFeESCPOSTest, ContingenciaEmQuarentaEDuasColunas) {
  SoTags(42, true);
  nota.ide.tpEmis = TVozuTipoEmissao::teOffLine;
  nota.procNFe.nProt.clear();
  danfe.ImprimirDANFE(&nota);
  const auto l = Impresso();
  // At 42 columns the contingency notice is printed without the big tag <e> that it has at 48.
  EXPECT_TRUE(Tem(l, "</ce></fn><n>EMITIDA EM CONTINGÊNCIA</n>"));
  // ViaConsumidor keeps its initial value here, which names the shop's copy.
  EXPECT_TRUE(Tem(l, "Empresa"));
}

// Each case fills either cnpjcpf or estrangeiro and leaves the other empty; linha is the whole
// line expected, including its trailing blank.
struct CasoConsumidor {
  const char* nome;
  std::string cnpjcpf, estrangeiro, linha;
};

class ConsumidorTest : public DANFeESCPOSTest, public ::testing::WithParamInterface<CasoConsumidor> {};

TEST_P(ConsumidorTest, Documento) {
  const auto& c = GetParam();
  SoTags(48, true);
  nota.dest.CNPJCPF = c.cnpjcpf;
  nota.dest.idEstrangeiro = c.estrangeiro;
  nota.dest.xNome = "FULANO";
  nota.dest.enderDest.xLgr = "RUA B";
  nota.dest.enderDest.nro = "5";
  nota.dest.enderDest.xMun = "SANTOS";
  nota.dest.enderDest.UF = "SP";
  danfe.ImprimirDANFE(&nota);
  const auto l = Impresso();
  EXPECT_TRUE(Tem(l, c.linha));
  EXPECT_FALSE(Contem(l, "NÃO IDENTIFICADO"));
  EXPECT_TRUE(Tem(l, "FULANO"));
  // The parts of the address that were not filled keep their separating blanks, hence three of
  // them between the number and the city.
  EXPECT_TRUE(Tem(l, "<c>RUA B 5   SANTOS SP"));
}

// The number of digits picks the label and the mask: 11 for a CPF, 14 for a CNPJ. The foreign id
// is printed when there is no such number.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConsumidorTest,
    ::testing::Values(CasoConsumidor{"CPF", "12345678909", "", "</ce><c><n>CONSUMIDOR - CPF 123.456.789-09</n> "},
                      CasoConsumidor{"CNPJ", "11222333000181", "", "</ce><c><n>CONSUMIDOR - CNPJ 11.222.333/0001-81</n> "},
                      CasoConsumidor{"Estrangeiro", "", "X123", "</ce><c><n>CONSUMIDOR - Id. Estrangeiro X123</n> "}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(DANFeESCPOSTest, VariosPagamentosETrocoDaImpressora) {
  SoTags(48, true);
  // The cash payment of the prepared note has to go first, or it would be printed along with the
  // two below. The change is a separate field and is reset on its own line.
  nota.pag.Clear();
  nota.pag.vTroco = Currency();
  auto* a = nota.pag.New();
  a->tPag = TvknFormaPagamento::fpDinheiro;
  a->vPag = C(10);
  auto* b = nota.pag.New();
  b->tPag = TvknFormaPagamento::fpCartaoCredito;
  b->tBand = TvknBandeiraCartao::bcVisa;
  b->cAut = "999";
  b->vPag = C(13.5);
  // The note has no change of its own now, so the printing class's value is printed. It fits the
  // payments: 10 + 13.5 - 18.5 = 5.
  danfe.vTroco = C(5);
  danfe.ImprimirDANFE(&nota);
  const auto l = Impresso();
  EXPECT_TRUE(Tem(l, "<c>" + L64("FORMA DE PAGAMENTO", "VALOR PAGO R$")));
  EXPECT_TRUE(Tem(l, "<c>" + L64("Dinheiro", "10,00")));
  // the authorisation is left out unless asked for
  EXPECT_TRUE(Tem(l, "<c>Cartão de Crédito Visa" + std::string(64 - 22 - 5, ' ') + "13,50"));
  EXPECT_TRUE(Tem(l, "<c>" + L64("Troco R$", "5,00")));
}

// Final bytes for the Epson dialect: the QR code's store command carries
// the address alone, without the byte-order mark and blanks of the note.
TEST_F(DANFeESCPOSTest, QRCodeLevaSoAURL) {
  nota.infNFeSupl.qrCode = std::string("\xEF\xBB\xBF ") + kURL + " ";
  danfe.ImprimirDANFE(&nota);
  ASSERT_EQ(enviados.size(), 1u);
  const std::string url = kURL;
  // The length in the store command counts the three bytes "1P0" as well as the address.
  const std::size_t n = url.size() + 3;
  std::string armazenar = "\x1D(k";
  // The length goes low byte first, then high byte; 300 would be sent as 2C 01.
  armazenar += char(n & 0xFF);
  armazenar += char(n >> 8);
  // The start of the next command is part of the search text, which proves that the address ends
  // there, without the trailing blank of the note.
  armazenar += "1P0" + url + "\x1D(k";
  EXPECT_NE(enviados[0].find(armazenar), std::string::npos);
  EXPECT_EQ(enviados[0].find("\xEF\xBB\xBF"), std::string::npos);
  // model 2, module 4, error level L, then print
  EXPECT_NE(enviados[0].find(std::string("\x1D(k\x04\x00" "1A2\x00", 9)), std::string::npos);
  // The explicit length of 8 is needed because the command contains a zero byte, at which a plain
  // literal would end. The literal is split so that the digit 1 is not drawn into the hex escape.
  EXPECT_NE(enviados[0].find(std::string("\x1D(k\x03\x00" "1C\x04", 8)), std::string::npos);
  EXPECT_NE(enviados[0].find(std::string("\x1D(k\x03\x00" "1Q0", 8)), std::string::npos);
}

// Each call lacks one thing, and the message names it. A print without a note needs the component
// to supply one, and voiding needs the component even when a note is passed.
TEST_F(DANFeESCPOSTest, Falhas) {
  TVozuNFeDANFeESCPOS semImpressora;
  EXPECT_EQ(Erro([&] { semImpressora.ImprimirDANFE(&nota); }), "Componente PosPrinter não associado");
  EXPECT_EQ(Erro([&] { danfe.ImprimirDANFE(); }), "Componente VozuNFe não atribuído");
  EXPECT_EQ(Erro([&] { danfe.ImprimirDANFEPDF(&nota); }), "ImprimirDANFEPDF não implementado em: TVozuNFeDANFeESCPOS");
  // the voiding record is the component's, also when a note is given
  EXPECT_EQ(Erro([&] { danfe.ImprimirINUTILIZACAO(&nota); }), "Componente VozuNFe não atribuído");
  TVozuNFe nfe;
  // With the component linked, the missing printer becomes the error reported for the same kind of
  // call.
  semImpressora.SetVozuNFe(&nfe);
  EXPECT_EQ(Erro([&] { semImpressora.ImprimirINUTILIZACAO(&nota); }), "Componente PosPrinter não associado");
  EXPECT_EQ(Erro([&] { danfe.ImprimirINUTILIZACAOPDF(&nota); }),
            "ImprimirINUTILIZACAOPDF não implementado em: TVozuNFeDANFeESCPOS");
  // None of the failing calls may leave a partial receipt behind.
  EXPECT_TRUE(enviados.empty());
}

TEST_F(DANFeESCPOSTest, NotaDoComponente) {
  SoTags(48, true);
  TVozuNFe nfe;
  danfe.SetVozuNFe(&nfe);
  // Linking works in both directions: the component also learns which DANFE class it uses.
  EXPECT_EQ(nfe.DANFE(), &danfe);
  // no note loaded: the list's index error, nothing printed
  EXPECT_THROW(danfe.ImprimirDANFE(), std::exception);
  EXPECT_TRUE(enviados.empty());
}

TEST_F(DANFeESCPOSTest, ResumidoSemItensERestauraAOpcao) {
  SoTags(48, true);
  // The short receipt leaves out the item lines and their heading but still counts the items.
  danfe.ImprimirDANFEResumido(&nota);
  const auto l = Impresso();
  EXPECT_FALSE(Contem(l, "CAFE"));
  EXPECT_FALSE(Contem(l, "Código"));
  EXPECT_TRUE(Contem(l, "Qtde. total de itens"));
  // The short print works with the item option switched off for its duration, so the caller's
  // setting has to be back afterwards.
  EXPECT_TRUE(danfe.ImprimeItens);
  // also when the print fails
  danfe.ImprimeItens = true;
  p.SetControlePorta(false);
  p.Desativar();
  EXPECT_EQ(Erro([&] { danfe.ImprimirDANFEResumido(&nota); }), "");  // activates itself
  TVozuNFeDANFeESCPOS semImpressora;
  // The missing printer makes this print throw; the check below shows that the option is restored
  // on that path as well.
  EXPECT_NE(Erro([&] { semImpressora.ImprimirDANFEResumido(&nota); }), "");
  EXPECT_TRUE(semImpressora.ImprimeItens);
}

TEST_F(DANFeESCPOSTest, CopiasNaoPassamParaOCupomVerde) {
  SoTags(48, true);
  // Applies to the sale print, which goes out twice. The setting stays at 2 for the green receipt
  // below, which is still sent once.
  danfe.SetNumCopias(2);
  danfe.ImprimirDANFE(&nota);
  EXPECT_EQ(enviados.size(), 2u);
  // Empties the record so that the count below covers the green receipt alone.
  enviados.clear();
  danfe.ImprimirCupomVerde("https://exemplo/qr", "Obrigado", &nota);
  ASSERT_EQ(enviados.size(), 1u);
  const auto l = Sem(enviados[0]);
  EXPECT_EQ(l[0], std::string("<n>") + kChave + "</n>");
  EXPECT_EQ(l[1], " ");
  EXPECT_TRUE(Contem(l, "<qrcode>https://exemplo/qr</qrcode>"));
  EXPECT_TRUE(Tem(l, "</ce><c>Obrigado"));
  EXPECT_EQ(l.back(), "</corte>");
}

// Number, code, description, quantity and values share one line; the description gets the columns
// that the rest leaves free.
TEST_F(DANFeESCPOSTest, ItemEmUmaLinha) {
  SoTags(32);
  danfe.SetImprimeEmUmaLinha(true);
  danfe.ImprimeDescAcrescItem = false;
  nota.det.Items(0)->prod.xProd = "CAFE TORRADO E MOIDO EXTRA FORTE";
  nota.det.Items(1)->prod.xProd = "PAO";
  // The extra text is carried as part of the description and lands on a continuation line indented
  // by 7, the width of "002 P2 ".
  nota.det.Items(1)->infAdProd = "FRANCES";
  danfe.ImprimirDANFE(&nota);
  const auto l = Impresso();
  // 32 - len("001 P1  2 UN X 5,00 10,00") = 7 columns for the description
  EXPECT_TRUE(Tem(l, "</ae>001 P1 CAFE TO 2 UN X 5,00 10,00"));
  // The figures of this item are one character shorter, so its description gets 8 columns: PAO and
  // five blanks, then the blank before the quantity.
  EXPECT_TRUE(Tem(l, "</ae>002 P2 PAO      1 KG X 8,50 8,50"));
  // the rest of the description under its column
  EXPECT_TRUE(Tem(l, "       FRANCES"));
}

// The voiding of numbers 10 to 20 of series 1, homologated.
class InutilizacaoTest : public DANFeESCPOSTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because it links the printer and starts the recording that the
    // steps below rely on.
    DANFeESCPOSTest::SetUp();
    SoTags(48);
    danfe.SetSistema("");
    danfe.SetVozuNFe(&nfe);
    // The answer record of the component is filled in directly, so the receipt can be tested
    // without calling the web service.
    TRetInutNFe& r = nfe.InutNFe().RetInutNFe;
    r.tpAmb = TVozuTipoAmbiente::taHomologacao;
    r.cStat = 102;
    r.xMotivo = "Inutilizacao de numero homologado";
    r.cUF = 35;
    r.ano = 24;
    r.mod = 55;
    r.serie = 1;
    r.nNFIni = 10;
    r.nNFFin = 20;
    r.dhRecbto = vero::rtl::EncodeDateTime(2024, 5, 10, 9, 15, 0, 0);
    r.nProt = "135240000000099";
    p.Ativar();  // the caller's part
  }
  TVozuNFe nfe;
};

// With neither a note passed nor one loaded in the component the receipt is still printed, just
// without the issuer's header.
TEST_F(InutilizacaoTest, SemNotaTagPorTag) {
  nfe.InutNFe().RetInutNFe.xJust = "FALHA NA NUMERACAO DO SISTEMA";
  danfe.ImprimirINUTILIZACAO();
  // The opening notices are sent unwrapped although they are longer than 48 columns. Labels are
  // padded to 18 columns, the length of "NUM. INUTILIZADA: ", so that the values line up.
  const std::vector<std::string> esperado = {
      "</ce><n>INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E</n>",
      "</ae> Não possui valor fiscal, simples representação do fato indicado abaixo.",
      "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA",
      "</linha_simples>",
      // no note: no issuer header
      "</fn></ce><n>INUTILIZAÇÃO</n>",
      "</fn></ae>ÓRGÃO:            35",
      "AMBIENTE:         HOMOLOGAÇÃO - SEM VALOR FISCAL",
      "ANO:              24",
      "MODELO:           55",
      "SERIE:            1",
      "NUM. INUTILIZADA: 10 a 20",
      "STATUS:           102 - Inutilizacao de numero homologado",
      "NÚM. PROTOCOLO:   135240000000099 10/05/2024 09:15:00",
      "</linha_simples>",
      "</fn></ce><n>JUSTIFICATIVA</n>",
      "</fn></ae>FALHA NA NUMERACAO DO SISTEMA",
      "</linha_simples>",
      "</corte>",
  };
  EXPECT_EQ(Impresso(), esperado);
}

TEST_F(InutilizacaoTest, NotaDoComponenteLevaOCabecalhoECopias) {
  PreencherNota(nfe.NotasFiscais().Add().NFe());
  // A name of its own shows that the header comes from the note loaded in the component.
  nfe.NotasFiscais().Items(0).NFe().emit.xNome = "EMIT CARREGADO";
  nfe.InutNFe().RetInutNFe.tpAmb = TVozuTipoAmbiente::taProducao;
  danfe.SetNumCopias(2);
  danfe.ImprimirINUTILIZACAO();
  ASSERT_EQ(enviados.size(), 2u);
  const auto l = Sem(enviados[0]);
  // Each copy is a complete receipt. Sem removes the start-up command where it is present, so the
  // first send can be compared with the second.
  EXPECT_EQ(Sem(enviados[1]), l);
  // Six lines cover the fixed notices and the start of the issuer's header, which follows them
  // when there is a note.
  const std::vector<std::string> inicio(l.begin(), l.begin() + 6);
  const std::vector<std::string> esperado = {
      "</ce><n>INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E</n>",
      "</ae> Não possui valor fiscal, simples representação do fato indicado abaixo.",
      "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA",
      "</linha_simples>",
      "</zera></ce></lf></logo>",
      "</ce>CNPJ: 12.345.678/0001-95 <n>EMIT CARREGADO</n>",
  };
  EXPECT_EQ(inicio, esperado);
  EXPECT_TRUE(Tem(l, "AMBIENTE:         PRODUÇÃO"));
  // without a justification its block is left out
  EXPECT_FALSE(Contem(l, "JUSTIFICATIVA"));
  EXPECT_EQ(l[l.size() - 2], "</linha_simples>");
  EXPECT_EQ(l.back(), "</corte>");
}

TEST_F(InutilizacaoTest, NotaDadaEmVezDaDoComponente) {
  // A second issuer is loaded in the component so that the test can tell which note was used: the
  // one passed in wins.
  nfe.NotasFiscais().Add().NFe().emit.xNome = "OUTRO EMITENTE";
  danfe.ImprimirINUTILIZACAO(&nota);
  const auto l = Impresso();
  EXPECT_TRUE(Contem(l, "<n>LOJA EXEMPLO"));
  EXPECT_FALSE(Contem(l, "OUTRO EMITENTE"));
}

// The cancellation of the sale, registered in homologation.
class CancelamentoTest : public DANFeESCPOSTest {
 protected:
  void SetUp() override {
    DANFeESCPOSTest::SetUp();
    SoTags(32);
    danfe.SetSistema("");
    danfe.SetVozuNFe(&nfe);
  }
  // Appends one event with its request and its answer to the component's batch and returns a
  // reference to it, so that a test can alter it before printing. Calling it twice would leave two
  // events.
  TInfEventoCollectionItem& Evento() {
    TInfEventoCollectionItem& e = *nfe.EventoNFe().Evento.New();
    e.InfEvento.chNFe = kChave;
    e.InfEvento.tpEvento = TVozuTipoEvento::teCancelamento;
    e.InfEvento.dhEvento = vero::rtl::EncodeDateTime(2024, 5, 10, 15, 0, 0, 0);
    e.InfEvento.nSeqEvento = 1;
    e.InfEvento.versaoEvento = "1.00";
    e.InfEvento.detEvento.xJust = "Venda desfeita a pedido do cliente";
    e.RetInfEvento.tpAmb = TVozuTipoAmbiente::taHomologacao;
    e.RetInfEvento.xMotivo = "Evento registrado";
    e.RetInfEvento.nProt = "135240000000077";
    // Three seconds after the event itself, so the two times can be told apart on the receipt.
    e.RetInfEvento.dhRegEvento = vero::rtl::EncodeDateTime(2024, 5, 10, 15, 0, 3, 0);
    return e;
  }
  TVozuNFe nfe;
};

// The issuer's header wrapped for 32 columns, the same lines that open the sale receipt above.
const std::vector<std::string> kCabecalho32 = {
    "</zera></ce></lf></logo>",
    "</ce>CNPJ: 12.345.678/0001-95 <n>LOJA ",
    "EXEMPLO LTDA</n>",
    "RUA A, 10  CENTRO SAO PAULO-SP ",
    "01001-000",
    "</ce></fn>I.E.: ISENTO",
};

// The seven lines that close a cancellation receipt. JustificativaTest removes them by that count,
// so a line added here changes its arithmetic too.
std::vector<std::string> QRComProtocolo() {
  return {
      "</fn></linha_simples>",
      "</ce>Consulta via leitor de QR Code",
      "<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode_largura>4</qrcode_largura>"
      "<qrcode>" + std::string(kURL) + "</qrcode>",
      "Protocolo de Autorização",
      "135240000000001 10/05/2024 14:30:05</fn>",
      "</linha_simples>",
      "</corte>",
  };
}

// Joins the blocks in the order given; an empty block adds nothing.
std::vector<std::string> Concat(std::vector<std::vector<std::string>> partes) {
  std::vector<std::string> out;
  for (const auto& p : partes) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(CancelamentoTest, EventoTagPorTag) {
  Evento();
  danfe.ImprimirEVENTO(&nota);
  // The event block stands between header and QR code: note data, event data, consumer, then
  // justification. Labels are padded to 11 columns. The access key is sent on one line here
  // although its 54 characters exceed the 32 columns, whereas the sale receipt wraps it.
  const std::vector<std::string> evento = {
      "</fn></ce><n>Nota Fiscal para Consumidor Final</n>",
      "Número: 000000123 Série: 001",
      "Emissão: 10/05/2024 14:30:00</n>",
      "Valor Documento: R$ 18,50</n>",
      " ",
      "CHAVE ACESSO",
      "3524 0512 3456 7800 0195 6500 1000 0001 2310 0000 1234",
      "</linha_simples>",
      "</fn><n>EVENTO</n>",
      "</fn></ae>Evento:    110111",
      "Descrição: Cancelamento",
      "Orgão:     35",  // none stored: the key's State
      "Ambiente:  HOMOLOGAÇÃO - SEM VALOR FISCAL",
      "Emissão:   10/05/2024 15:00:00",
      "Sequencia: 1",
      "Versão:    1.00",
      "Status:    Evento registrado",
      "Protocolo: 135240000000077",
      "Registro:  10/05/2024 15:00:03",
      "</linha_simples>",
      "CONSUMIDOR NÃO IDENTIFICADO",
      "",
      "</linha_simples>",
      "</fn></ce><n>JUSTIFICATIVA</n>",
      "</fn></ae>Venda desfeita a pedido do cliente",
  };
  EXPECT_EQ(Impresso(), Concat({kCabecalho32, evento, QRComProtocolo()}));
}

// The batch empty: header, consumer, QR code and closing lines alone.
TEST_F(CancelamentoTest, SemEventoNemJustificativa) {
  // The note comes from the component this time, as the print call below is given none.
  PreencherNota(nfe.NotasFiscais().Add().NFe());
  danfe.ImprimirDANFECancelado();
  EXPECT_EQ(Impresso(), Concat({kCabecalho32, {"CONSUMIDOR NÃO IDENTIFICADO", ""}, QRComProtocolo()}));
}

// One case of free text on the event and the lines it should produce between the consumer and the
// QR code.
struct CasoJustificativa {
  const char* xJust;
  const char* xCorrecao;
  std::vector<std::string> bloco;
};

class JustificativaTest : public CancelamentoTest, public ::testing::WithParamInterface<CasoJustificativa> {};

TEST_P(JustificativaTest, Bloco) {
  TInfEventoCollectionItem& e = Evento();
  e.InfEvento.detEvento.xJust = GetParam().xJust;
  e.InfEvento.detEvento.xCorrecao = GetParam().xCorrecao;
  // Replaces the environment set by Evento, so the line checked below carries the wording for
  // production.
  e.RetInfEvento.tpAmb = TVozuTipoAmbiente::taProducao;
  danfe.SetNumCopias(2);
  // Cancelada sends the sale print to the cancellation receipt.
  danfe.Cancelada = true;
  danfe.ImprimirDANFE(&nota);
  ASSERT_EQ(enviados.size(), 2u);
  const auto l = Sem(enviados[0]);
  EXPECT_EQ(Sem(enviados[1]), l);
  EXPECT_TRUE(Tem(l, "Ambiente:  PRODUCAO"));
  const auto consumidor = std::find(l.begin(), l.end(), "CONSUMIDOR NÃO IDENTIFICADO");
  // Has to stop the test on failure, since the next step moves on from this position.
  ASSERT_NE(consumidor, l.end());
  // Skips the consumer line and the empty one after it, and drops the seven closing lines; what
  // remains is the justification block, or nothing.
  const std::vector<std::string> entre(consumidor + 2, l.end() - 7);
  EXPECT_EQ(entre, GetParam().bloco);
}

// A justification takes precedence over a correction, the correction is printed when there is no
// justification, and without either the whole block is missing, its rule line included.
INSTANTIATE_TEST_SUITE_P(
    Cancelamento, JustificativaTest,
    ::testing::Values(
        CasoJustificativa{"", "Troca do CFOP", {"</linha_simples>", "</fn></ce><n>CORREÇÃO</n>", "</fn></ae>Troca do CFOP"}},
        CasoJustificativa{"Erro de digitacao",
                          "Troca do CFOP",
                          {"</linha_simples>", "</fn></ce><n>JUSTIFICATIVA</n>", "</fn></ae>Erro de digitacao"}},
        CasoJustificativa{"", "", {}}));

// Events need the component even when a note is passed. With the component linked but no note
// passed or loaded, the message asks for the note's XML instead, and a missing printer is reported
// once both are there.
TEST_F(CancelamentoTest, Falhas) {
  TVozuNFeDANFeESCPOS semComponente;
  semComponente.SetPosPrinter(&p);
  EXPECT_EQ(Erro([&] { semComponente.ImprimirEVENTO(); }), "Componente VozuNFe não atribuído");
  EXPECT_EQ(Erro([&] { semComponente.ImprimirDANFECancelado(&nota); }), "Componente VozuNFe não atribuído");
  EXPECT_EQ(Erro([&] { danfe.ImprimirEVENTO(); }), "XML da NFe não informado, obrigatório para o modelo ESCPOS");
  TVozuNFeDANFeESCPOS semImpressora;
  semImpressora.SetVozuNFe(&nfe);
  EXPECT_EQ(Erro([&] { semImpressora.ImprimirEVENTO(&nota); }), "Componente PosPrinter não associado");
  EXPECT_TRUE(enviados.empty());
}

}  // namespace
}  // namespace vero::documents::nfe::danfe
