// The CF-e receipts on POS printers, judged as the tag text the printer
// receives (tags untranslated) and, for the QR code, as the dialect's bytes.

#include "documents/sat/extrato/VozuSATExtratoESCPOS.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CFeDeTeste.h"
#include "devices/tests/posprinter/EnviosGravados.h"
#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATErro.h"

namespace vero::documents::sat {
namespace {

using vero::devices::TVozuPosPaginaCodigo;
using vero::devices::TVozuPosPrinter;
using vero::devices::TVozuPosPrinterModelo;
using teste::kChaveCanc;
using teste::kChaveVenda;

// One printed line per element: the buffer's lines and the line breaks
// inside them.
std::vector<std::string> Linhas(std::string texto) {
  if (texto.rfind("\x1B" "2", 0) == 0) texto.erase(0, 2);  // the dialect's start-up
  std::vector<std::string> out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t lf = texto.find('\n', pos);
    std::string l = texto.substr(pos, lf == std::string::npos ? std::string::npos : lf - pos);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    out.push_back(l);
    if (lf == std::string::npos) return out;
    pos = lf + 1;
  }
}

using vero::devices::test::Contem;

int Indice(const std::vector<std::string>& linhas, const std::string& linha) {
  for (std::size_t i = 0; i < linhas.size(); ++i)
    if (linhas[i] == linha) return static_cast<int>(i);
  return -1;
}

class ExtratoESCPOS : public ::testing::Test {
 protected:
  void SetUp() override {
    p.SetModelo(TVozuPosPrinterModelo::ppEscPosEpson);
    vero::devices::test::GravarEnvios(p, enviados);
    p.SetControlePorta(true);
    teste::PreencherVenda(venda);
    teste::PreencherCancelamento(canc);
    extrato.SetPosPrinter(&p);
    extrato.SetVozuSAT(&sat);
    extrato.SetSistema("");
  }
  void SoTags(TVozuPosPrinterModelo AModelo = TVozuPosPrinterModelo::ppEscPosEpson, int AColunas = 48) {
    p.SetModelo(AModelo);
    p.SetTraduzirTags(false);
    p.SetPaginaDeCodigo(TVozuPosPaginaCodigo::pcUTF8);
    p.SetColunasFonteNormal(AColunas);
  }
  std::vector<std::string> Impresso() {
    EXPECT_EQ(enviados.size(), 1u);
    if (enviados.empty()) return {};
    return Linhas(enviados.back());
  }
  std::vector<std::string> Venda() {
    enviados.clear();
    extrato.ImprimirExtrato(&venda);
    return Impresso();
  }

  TVozuPosPrinter p;
  TVozuSAT sat;
  TVozuSATExtratoESCPOS extrato;
  TCFe venda;
  TCFeCanc canc;
  std::vector<std::string> enviados;
};

const std::string kQRVenda = kChaveVenda + "|20150718154423|10.00||QRSIG==";
const std::string kTagQR = "<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode>";

// The whole sale on 48 columns (64 condensed), logo and QR code below the
// texts.
TEST_F(ExtratoESCPOS, VendaLinhaPorLinha) {
  SoTags();
  extrato.ImprimeQRCodeLateral = false;
  extrato.ImprimeLogoLateral = false;
  const std::vector<std::string> esperado = {
      "</zera></ce></logo>",
      "<n>TANCA</n>",
      "<c>TANCA INFORMATICA EIRELI",
      "RUA ENGENHEIRO JORGE OLIVA, 73 VILA MASCOTE SAO PAULO-SP ",
      "04362-060",
      "</ce><c>CNPJ:08.723.218/0001-86 IE:149626224113 IM:123123",
      "</ce><c><n>EXTRATO No. <e>000021</e> do CUPOM FISCAL ELETRÔNICO - SAT</n>",
      "</ae><c></linha_simples>",
      "CPF/CNPJ do Consumidor: CONSUMIDOR NÃO IDENTIFICADO",
      "</linha_simples>",
      "</ae><c>#   COD   DESC   QTD   UN   VL UN R$   (VL TR R$)*    VL ITEM R$",
      "</linha_simples>",
      "</ae><c>001 7894321722016 TODDYNHO 200 ML               1 UN X 2,00 2,00",
      "</ae><c>002 P2 GASOLINA COMUM                 1,50 L X 5,499 (1,10) 8,25",
      "</ae><c>desconto sobre item                                        -0,25",
      "</ae><c> ",
      "Total Bruto de Itens                                       10,25",
      "Total de descontos/acréscimos sobre item                   -0,25",
      "</ae></fn><e>TOTAL R$           10,00</e>",
      "</ae></fn> ",
      "Dinheiro                                   20,00",
      "Troco R$                                   10,00",
      // The sale's observation is in the document-level list only, which
      // opens no block of its own.
      "xCampo1-xTexto1",
      "</ae></fn> ",
      "OBSERVAÇÕES DO CONTRIBUINTE",
      "<c>Obrigado",
      "Volte sempre",
      "<c>*Valor aproximado dos tributos do item",
      "<c>Valor aproximado dos tributos deste cupom R$         <n>1,10</n>",
      "(conforme Lei Fed. 12.741/2012)",
      "</fn></linha_simples>",
      "</ce></fn>SAT No. <n>900.004.019</n>",
      "18/07/2015 - 15:44:23",
      "</ce><c>3515 0708 7232 1800 0186 5990 0004 0190 0002 1513 3408",
      "<code128c>" + kChaveVenda + "</code128c>",
      kTagQR + kQRVenda + "</qrcode>",
      "</ce><c>Consulte o QR Code pelo aplicativo  \"De olho na nota\", ",
      "disponível na AppStore (Apple) e PlayStore (Android)",
      "</corte>",
      "</reset>",
  };
  EXPECT_EQ(Venda(), esperado);
  EXPECT_EQ(p.Buffer().Count(), 0);
}

// The key and its barcode follow the columns and the dialect.
struct CasoLargura {
  const char* nome;
  TVozuPosPrinterModelo modelo;
  int colunas;
  TAutoSimNao umaLinha;
  std::vector<std::string> chave;   // the lines after the date
  std::vector<std::string> barras;  // the lines after those
};

const std::string kAgrupada = "3515 0708 7232 1800 0186 5990 0004 0190 0002 1513 3408";
const std::string kMetade1 = kChaveVenda.substr(0, 22), kMetade2 = kChaveVenda.substr(22);
const auto E = TVozuPosPrinterModelo::ppEscPosEpson;
const auto B = TVozuPosPrinterModelo::ppEscBematech;
const auto A = TAutoSimNao::rAuto;

const CasoLargura kLarguras[] = {
    {"Epson48", E, 48, A, {"</ce><c>" + kAgrupada}, {"<code128c>" + kChaveVenda + "</code128c>"}},
    {"Epson46UmaLinhaNoLimite", E, 46, A, {"</ce><c>" + kAgrupada}, {"<code128c>" + kChaveVenda + "</code128c>"}},
    {"Epson45DuasLinhas", E, 45, A, {"</ce><c>" + kAgrupada},
     {"<code128c>" + kMetade1 + "</code128c>", "<code128c>" + kMetade2 + "</code128c>"}},
    {"Epson40SoDigitos", E, 40, A, {"</ce><c>" + kChaveVenda},
     {"<code128c>" + kMetade1 + "</code128c>", "<code128c>" + kMetade2 + "</code128c>"}},
    {"Epson32EmMetades", E, 32, A, {kMetade1, kMetade2},
     {"<code128c>" + kMetade1 + "</code128c>", "<code128c>" + kMetade2 + "</code128c>"}},
    {"Epson48NaoPedido", E, 48, TAutoSimNao::rNao, {"</ce><c>" + kAgrupada},
     {"<code128c>" + kMetade1 + "</code128c>", "<code128c>" + kMetade2 + "</code128c>"}},
    {"BematechSemCode128C", B, 48, A, {"</ce><c>" + kAgrupada},
     {"<code128>" + kMetade1 + "</code128>", "<code128>" + kMetade2 + "</code128>"}},
    {"BematechSimPedido", B, 48, TAutoSimNao::rSim, {"</ce><c>" + kAgrupada},
     {"<code128>" + kChaveVenda + "</code128>"}},
};

class Larguras : public ExtratoESCPOS, public ::testing::WithParamInterface<CasoLargura> {};

TEST_P(Larguras, ChaveECodigoDeBarras) {
  const CasoLargura& c = GetParam();
  SoTags(c.modelo, c.colunas);
  extrato.ImprimeQRCodeLateral = false;
  extrato.ImprimeChaveEmUmaLinha = c.umaLinha;
  const auto l = Venda();
  const int data = Indice(l, "18/07/2015 - 15:44:23");
  ASSERT_GE(data, 0);
  std::vector<std::string> esperado = c.chave;
  esperado.insert(esperado.end(), c.barras.begin(), c.barras.end());
  esperado.push_back(kTagQR + kQRVenda + "</qrcode>");
  const std::vector<std::string> obtido(l.begin() + data + 1, l.begin() + data + 1 + long(esperado.size()));
  EXPECT_EQ(obtido, esperado);
}

INSTANTIATE_TEST_SUITE_P(Colunas, Larguras, ::testing::ValuesIn(kLarguras),
                         [](const auto& info) { return std::string(info.param.nome); });

// With page mode the logo sits beside the issuer and the QR code beside
// the consumer, series and date texts; the header carries no consumer.
TEST_F(ExtratoESCPOS, ModoPaginaLogoEQRCodeAoLado) {
  SoTags();
  extrato.AjusteDeAlturaLogoLateral = true;
  const auto l = Venda();
  ASSERT_GE(l.size(), 10u);
  // Five lines of issuer text: 5 x 62 dots, above the 230 minimum.
  // Four line feeds lower the logo.
  EXPECT_EQ(l[0], "</zera><mp>" + p.ConfigurarRegiaoModoPagina(0, 0, 310, 290));
  const std::vector<std::string> emitente = {
      "", "", "", "</logo>",
      p.ConfigurarRegiaoModoPagina(290, 0, 310, 325) + "</ae><c><n>TANCA</n>",
      "<n>TANCA</n> INFORMATICA EIRELI",
      "RUA ENGENHEIRO JORGE OLIVA, 73 ",
      "VILA MASCOTE SAO PAULO-SP ",
      "04362-060</mp>",
  };
  EXPECT_EQ(std::vector<std::string>(l.begin() + 1, l.begin() + 10), emitente);
  EXPECT_FALSE(Contem(l, "CPF/CNPJ do Consumidor"));
  EXPECT_FALSE(Contem(l, "SAT No."));
  EXPECT_LT(Indice(l, "<c>*Valor aproximado dos tributos do item"), 0);

  // QR code of 344 dots beside eleven lines (682 dots); its region starts
  // at (290 - 344 / 2) / 2.
  const int qr = Indice(l, "<mp>" + p.ConfigurarRegiaoModoPagina(59, 0, 682, 231) + kTagQR + kQRVenda + "</qrcode>");
  ASSERT_GE(qr, 0);
  const std::vector<std::string> lateral = {
      p.ConfigurarRegiaoModoPagina(290, 0, 682, 325) + "</ce><c><n>Consumidor:</n> NÃO IDENTIFICADO",
      "<n>No.Série do SAT:</n>900.004.019",
      "18/07/2015 - 15:44:23",
      "",
      "Consulte o QR Code pelo ",
      "aplicativo  \"De olho na nota\", ",
      "disponível na AppStore (Apple) ",
      "e PlayStore (Android)",
      "",
      "*Valor aproximado dos tributos ",
      "do item",
      "</mp>",
      "</corte>",
      "</reset>",
  };
  EXPECT_EQ(std::vector<std::string>(l.begin() + qr + 1, l.end()), lateral);
  EXPECT_EQ(l[qr - 3], " ") << "a blank line replaces the series and date";
}

// A dialect without page mode never gets "<mp>", whatever the settings.
TEST_F(ExtratoESCPOS, SemModoPaginaTudoAbaixo) {
  SoTags(TVozuPosPrinterModelo::ppEscBematech);
  venda.Dest.CNPJCPF = "12345678909";
  venda.Dest.xNome = "FULANO DE TAL";
  const auto l = Venda();
  EXPECT_FALSE(Contem(l, "<mp>"));
  // After the dialect's start-up bytes.
  EXPECT_TRUE(l[0].ends_with("</zera></ce></logo>")) << l[0];
  const int cpf = Indice(l, "CPF/CNPJ do Consumidor: 123.456.789-09");
  ASSERT_GE(cpf, 1);
  EXPECT_EQ(l[cpf - 1], "</ae><c></linha_simples>");
  EXPECT_EQ(l[cpf + 1], "Razão Social/Nome: FULANO DE TAL");
  EXPECT_EQ(l[cpf + 2], "</linha_simples>");
  EXPECT_GE(Indice(l, kTagQR + kChaveVenda + "|20150718154423|10.00|12345678909|QRSIG==</qrcode>"), 0);
  EXPECT_GE(Indice(l, "<c>*Valor aproximado dos tributos do item"), 0);
}

// The QR code's data as the Epson dialect stores it (GS ( k, function 80)
// is the receipt's QR text.
TEST_F(ExtratoESCPOS, QRCodeDosBytesDoDialeto) {
  p.SetModelo(TVozuPosPrinterModelo::ppEscPosEpson);
  venda.Dest.CNPJCPF = " 12345678909 ";
  Venda();
  ASSERT_EQ(enviados.size(), 1u);
  const std::string& bytes = enviados[0];
  const std::string armazenar = std::string("\x1D(k", 3);
  std::string dados;
  for (std::size_t pos = bytes.find(armazenar); pos != std::string::npos; pos = bytes.find(armazenar, pos + 1)) {
    if (pos + 7 > bytes.size() || bytes.compare(pos + 5, 2, "1P") != 0) continue;
    const std::size_t n = static_cast<unsigned char>(bytes[pos + 3]) + 256u * static_cast<unsigned char>(bytes[pos + 4]);
    dados = bytes.substr(pos + 8, n - 3);
  }
  EXPECT_EQ(dados, extrato.CalcularConteudoQRCode(venda.infCFe.ID, venda.ide.DataHora, venda.Total.vCFe.ToDouble(),
                                                  venda.Dest.CNPJCPF, venda.ide.assinaturaQRCODE));
  EXPECT_EQ(dados, kChaveVenda + "|20150718154423|10.00|12345678909|QRSIG==");
}

TEST_F(ExtratoESCPOS, Cancelamento) {
  SoTags(TVozuPosPrinterModelo::ppEscPosEpson, 40);
  extrato.ImprimeQRCodeLateral = false;
  extrato.ImprimeLogoLateral = false;
  enviados.clear();
  extrato.ImprimirExtratoCancelamento(&venda, &canc);
  const auto l = Impresso();
  const std::vector<std::string> esperado = {
      "</ce><c><n>EXTRATO No. <e>000022</e> do CUPOM FISCAL ELETRÔNICO - SAT</n>",
      "</ce></fn><n>CANCELAMENTO</n>",
      "<c><n>DADOS DO CUPOM FISCAL ELETRÔNICO CANCELADO</n>",
      "</ae><c></linha_simples>",
      "CPF/CNPJ do Consumidor: CONSUMIDOR NÃO IDENTIFICADO",
      "</ae></fn><n>TOTAL R$</n> 10,00",
      "</ce></fn>SAT No. <n>900.004.019</n>",
      "18/07/2015 - 15:44:23",
      "</ce><c>" + kChaveVenda,
      "<code128c>" + kMetade1 + "</code128c>",
      "<code128c>" + kMetade2 + "</code128c>",
      kTagQR + kQRVenda + "</qrcode>",
      "</fn></linha_simples>",
      "</ce><n>DADOS DO CUPOM FISCAL ELETRÔNICO DE CANCELAMENTO</n>",
      "SAT No. <n>900.004.019</n>",
      "18/07/2015 - 16:00:05",
      "<c>" + kChaveCanc,
      // one line whenever the dialect has Code 128 C
      "<code128c>" + kChaveCanc + "</code128c>",
      kTagQR + kChaveCanc + "|20150718160005|10.00||CANCSIG==</qrcode>",
      "</ce><c>Consulte o QR Code pelo aplicativo  \"De olho na ",
      "nota\", disponível na AppStore (Apple) e PlayStore ",
      "(Android)",
      "</corte>",
      "</reset>",
  };
  const int inicio = Indice(l, esperado[0]);
  ASSERT_GE(inicio, 0);
  EXPECT_EQ(std::vector<std::string>(l.begin() + inicio, l.end()), esperado);
  EXPECT_FALSE(Contem(l, "#   COD"));
}

// The summary has no legend nor items but the full totals; its taxpayer
// block drops the item-tax note, the text beside the QR code keeps it.
TEST_F(ExtratoESCPOS, Resumido) {
  SoTags();
  enviados.clear();
  extrato.ImprimirExtratoResumido(&venda);
  const auto l = Impresso();
  EXPECT_FALSE(Contem(l, "COD"));
  EXPECT_FALSE(Contem(l, "TODDYNHO"));
  EXPECT_FALSE(Contem(l, "desconto sobre item"));
  EXPECT_TRUE(Contem(l, "Total Bruto de Itens"));
  EXPECT_TRUE(Contem(l, "<e>TOTAL R$           10,00</e>"));
  EXPECT_TRUE(Contem(l, "Troco R$"));
  EXPECT_TRUE(Contem(l, "xCampo1-xTexto1"));
  EXPECT_LT(Indice(l, "<c>*Valor aproximado dos tributos do item"), 0);
  EXPECT_GE(Indice(l, "*Valor aproximado dos tributos "), 0);
}

TEST_F(ExtratoESCPOS, HomologacaoComBlocoDeTeste) {
  SoTags(TVozuPosPrinterModelo::ppEscPosEpson, 32);
  extrato.ImprimeLogoLateral = false;
  venda.ide.tpAmb = cnv::TvknTipoAmbiente::taHomologacao;
  const auto l = Venda();
  const int titulo = Indice(l, "</ce><c><n>EXTRATO No. <e>000000</e> do CUPOM FISCAL ELETRÔNICO - SAT</n>");
  ASSERT_GE(titulo, 0);
  const std::string setas(32, '>');
  const std::vector<std::string> teste = {"</ce></fn>", " = T E S T E =", " ", setas, setas, setas, " "};
  EXPECT_EQ(std::vector<std::string>(l.begin() + titulo + 1, l.begin() + titulo + 8), teste);
}

// What opens the fiscal observations block: observations in infAdic (the
// layouts up to 0.07) or the Simples Nacional regime; the lines printed are
// those of the document-level list, also when nothing opened the block.
struct CasoObsFisco {
  const char* nome;
  bool simples;
  bool observacao;  // in the document-level list
  bool emInfAdic;   // in infAdic too
  std::vector<std::string> bloco;  // empty: no block
};

const CasoObsFisco kObsFisco[] = {
    {"ObservacaoSoNaListaDoDocumento", false, true, false, {"xCampo1-xTexto1", "</ae></fn> "}},
    {"ObservacaoTambemEmInfAdic", false, true, true, {"</ae><c> ", "xCampo1-xTexto1", "</ae></fn> "}},
    {"SimplesSemObservacao", true, false, false,
     {"</ae><c> ", "ICMS a ser recolhido conforme LC 123/2006 - Simples Nacional", "</ae></fn> "}},
    {"SimplesComObservacao", true, true, false,
     {"</ae><c> ", "ICMS a ser recolhido conforme LC 123/2006 - Simples Nacional", "xCampo1-xTexto1",
      "</ae></fn> "}},
    {"NadaANotar", false, false, false, {}},
};

class ObsFisco : public ExtratoESCPOS, public ::testing::WithParamInterface<CasoObsFisco> {};

TEST_P(ObsFisco, Bloco) {
  const CasoObsFisco& c = GetParam();
  SoTags();
  venda.Emit.cRegTrib = c.simples ? cnv::TvknRegTrib::RTSimplesNacional : cnv::TvknRegTrib::RTRegimeNormal;
  ASSERT_EQ(venda.InfAdic.obsFisco.Count(), 0);
  if (c.emInfAdic) {
    auto& o = venda.InfAdic.obsFisco.New();
    o.xCampo = "xCampo1";
    o.xTexto = "xTexto1";
  }
  if (!c.observacao) venda.obsFisco.Clear();
  const auto l = Venda();
  const int troco = Indice(l, "Troco R$                                   10,00");
  ASSERT_GE(troco, 0);
  if (c.bloco.empty()) {
    EXPECT_EQ(l[troco + 1], "</ae></fn> ");
    EXPECT_EQ(l[troco + 2], "OBSERVAÇÕES DO CONTRIBUINTE");
  } else {
    EXPECT_EQ(std::vector<std::string>(l.begin() + troco + 1, l.begin() + troco + 1 + long(c.bloco.size())), c.bloco);
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, ObsFisco, ::testing::ValuesIn(kObsFisco),
                         [](const auto& info) { return std::string(info.param.nome); });

// Item lines over widths and layouts.
struct CasoItem {
  const char* nome;
  int colunas;
  bool umaLinha;
  std::function<void(TDetCollectionItem&)> ajustar;
  std::vector<std::string> linhas;  // from the first item's line on
};

const CasoItem kItens[] = {
    {"QuantidadeInteiraSemMascara", 48, true, [](TDetCollectionItem& d) { d.Prod.qCom = 2; },
     {"</ae><c>001 7894321722016 TODDYNHO 200 ML               2 UN X 2,00 2,00"}},
    {"PecasFixasMaioresQueALinha", 32, true,
     [](TDetCollectionItem& d) { d.Prod.cProd = "CODIGO-MUITO-LONGO-DO-PRODUTO-1234"; },
     {"</ae><c>001 CODIGO-MUITO-LONGO-DO-PRODUTO-1234  1 UN X 2,00 2,00"}},
    {"DuasLinhasEstreita", 32, false, [](TDetCollectionItem&) {},
     {"</ae><c>001 7894321722016 TODDYNHO 200 ML", "</ae><c>1             UN X 2,00               2,00",
      "</ae><c>002 P2 GASOLINA COMUM", "</ae><c>1,50        L X 5,499          (1,10) 8,25"}},
    {"DuasLinhasLarga", 48, false, [](TDetCollectionItem& d) { d.infAdProd = "nao impresso"; },
     {"</ae><c>001 7894321722016 TODDYNHO 200 ML",
      "</ae><c>1               UN     X 2,00                               2,00"}},
    {"DeducaoISSQNSemDescAcresc", 48, true,
     [](TDetCollectionItem& d) {
       d.Imposto.ISSQN.vDeducISSQN = teste::M(1);
       d.Imposto.ISSQN.vBC = teste::M(1);
     },
     {"</ae><c>001 7894321722016 TODDYNHO 200 ML               1 UN X 2,00 2,00",
      "</ae><c>dedução para ISSQN                                         -1,00",
      "</ae><c>base de cálculo ISSQN                                       1,00", " ",
      "</ae><c>002 P2 GASOLINA COMUM                 1,50 L X 5,499 (1,10) 8,25"}},
};

class Itens : public ExtratoESCPOS, public ::testing::WithParamInterface<CasoItem> {};

TEST_P(Itens, Linhas) {
  const CasoItem& c = GetParam();
  SoTags(TVozuPosPrinterModelo::ppEscPosEpson, c.colunas);
  extrato.ImprimeEmUmaLinha = c.umaLinha;
  extrato.ImprimeDescAcrescItem = c.nome != std::string("DeducaoISSQNSemDescAcresc");
  c.ajustar(venda.Det.Item(0));
  const auto l = Venda();
  const int primeiro = Indice(l, c.linhas[0]);
  ASSERT_GE(primeiro, 0) << c.linhas[0];
  EXPECT_EQ(std::vector<std::string>(l.begin() + primeiro, l.begin() + primeiro + long(c.linhas.size())), c.linhas);
}

INSTANTIATE_TEST_SUITE_P(Casos, Itens, ::testing::ValuesIn(kItens),
                         [](const auto& info) { return std::string(info.param.nome); });

// The extra lines of the last item get no blank line after them.
TEST_F(ExtratoESCPOS, SemLinhaEmBrancoAposUltimoItem) {
  SoTags();
  const auto l = Venda();
  const int desconto = Indice(l, "</ae><c>desconto sobre item                                        -0,25");
  ASSERT_GE(desconto, 0);
  EXPECT_EQ(l[desconto + 1], "</ae><c> ");
  EXPECT_EQ(l[desconto + 2], "Total Bruto de Itens                                       10,25");
}

TEST_F(ExtratoESCPOS, EntregaSoftwareHouseESemCorte) {
  SoTags();
  p.SetCortaPapel(false);
  extrato.SetSistema("  MEU PDV ");
  extrato.SetSite("www.exemplo.com.br");
  venda.Entrega.xLgr = "RUA B";
  venda.Entrega.nro = "5";
  venda.Entrega.xMun = "SANTOS";
  venda.Entrega.UF = "SP";
  const auto l = Venda();
  const int entrega = Indice(l, "<n>ENDEREÇO DE ENTREGA:</n> RUA B , 5 SANTOS-SP");
  ASSERT_GE(entrega, 1);
  EXPECT_EQ(l[entrega - 1], "</ae><c> ");
  const std::vector<std::string> fim = {"</linha_simples>", "</ce><c>MEU PDV - www.exemplo.com.br", "</pular_linhas>",
                                        "</reset>"};
  EXPECT_EQ(std::vector<std::string>(l.end() - 4, l.end()), fim);
}

TEST_F(ExtratoESCPOS, Falhas) {
  auto mensagem = [](const std::function<void()>& f) -> std::string {
    try {
      f();
    } catch (const EVozuSATErro& e) {
      return "SAT: " + e.Message();
    } catch (const vero::rtl::Exception& e) {
      return e.Message();
    }
    return "<nada>";
  };
  std::ostringstream s;
  const std::string stream = "SAT: Este componente de impressão não da suporte a impressão em Stream";
  EXPECT_EQ(mensagem([&] { extrato.ImprimirExtrato(s, &venda); }), stream);
  EXPECT_EQ(mensagem([&] { extrato.ImprimirExtratoResumido(s, &venda); }), stream);
  EXPECT_EQ(mensagem([&] { extrato.ImprimirExtratoCancelamento(s, &venda, &canc); }), stream);

  {
    TVozuSATExtratoESCPOS sozinho;
    sozinho.SetPosPrinter(&p);
    EXPECT_EQ(mensagem([&] { sozinho.ImprimirExtrato(&venda); }), "Componente VozuSAT não atribuído");
  }
  {
    TVozuSATExtratoESCPOS semImpressora;
    semImpressora.SetVozuSAT(&sat);
    EXPECT_EQ(mensagem([&] { semImpressora.ImprimirExtrato(&venda); }), "Componente PosPrinter não associado");
    auto outra = std::make_unique<TVozuPosPrinter>();
    semImpressora.SetPosPrinter(outra.get());
    outra.reset();
    EXPECT_EQ(semImpressora.PosPrinter(), nullptr);
    // Linking another receipt took the SAT component from the first.
    EXPECT_EQ(extrato.VozuSAT(), nullptr);
  }
  EXPECT_TRUE(enviados.empty());
  extrato.SetVozuSAT(&sat);

  // A QR code too big for the printer ends the print; the lines already
  // generated leave the buffer with it.
  SoTags();
  p.Buffer().Add("linha anterior");
  venda.ide.assinaturaQRCODE = std::string(600, 'A');
  EXPECT_EQ(mensagem([&] { extrato.ImprimirExtrato(&venda); }), "QRCode muito grande");
  ASSERT_EQ(p.Buffer().Count(), 1);
  EXPECT_EQ(p.Buffer().Strings(0), "linha anterior");
  EXPECT_TRUE(enviados.empty());
}

// The SAT component prints its own sale through the linked POS receipt.
TEST_F(ExtratoESCPOS, PeloComponenteSAT) {
  SoTags();
  sat.SetExtrato(&extrato);
  teste::PreencherVenda(sat.CFe());
  sat.CFe().Dest.CNPJCPF = "08723218000186";
  sat.ImprimirExtratoResumido();
  const auto l = Impresso();
  EXPECT_EQ(extrato.CFe(), &sat.CFe());
  EXPECT_EQ(extrato.TipoExtrato(), 1);
  // Page mode puts the consumer beside the QR code.
  EXPECT_GE(Indice(l, p.ConfigurarRegiaoModoPagina(290, 0, 682, 325) +
                          "</ce><c><n>Consumidor:</n> 08.723.218/0001-86"),
            0);
  EXPECT_TRUE(Contem(l, kChaveVenda + "|20150718154423|10.00|08723218000186|QRSIG==</qrcode>"));
}

}  // namespace
}  // namespace vero::documents::sat
