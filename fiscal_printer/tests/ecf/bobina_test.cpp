// The tape image: item lines built from the mask, discounts, payments and
// change, cancellations, the HTML and text renderings and the template
// codes.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "fiscal_printer/base/VozuECFMascaraItem.h"
#include "fiscal_printer/tests/ecf/EcfFalso.h"
#include "foundation/text/VozuUtilStrings.h"

namespace {

using namespace vero::fiscal_printer;
using namespace vero::fiscal_printer::teste;

std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Plain text, no header or footer templates: the blocks show only what
// each operation adds.
void ParamsTexto(TVozuECF& e) {
  TStringList p;
  for (const char* l : {"[Formato]", "Colunas=48", "HTML=0", "[Cabecalho_Item]", "MascaraItem=III DDDDDDDDDD QQQQ VVVVVVV TTTTTTTT"})
    p.Add(l);
  e.SetMemoParams(p);
}

class Bobina : public ::testing::Test {
 protected:
  void SetUp() override {
    ecf.SetModelo(TVozuECFModelo::ecfBematech);
    ecf.SetPorta("/dev/null");
    ecf.OnBobinaAdicionaLinhas = [this](const std::string& l, const std::string& op) {
      blocos.push_back(l);
      ops.push_back(op);
    };
    ParamsTexto(ecf);
    ecf.Ativar();
    ecf.MemoLeParams();
    blocos.clear();
    ops.clear();
  }
  TDriverFalso& drv() { return ecf.Falso(); }
  TECFTeste ecf;
  std::vector<std::string> blocos, ops;
};

TEST_F(Bobina, ItemTruncadoOuArredondadoConformeOECF) {
  ecf.VendeItem("1", "CAFE", "18", 3, 1.999);
  EXPECT_EQ(blocos.back(), "001 CAFE          3 1,999       5,99");
  drv().Arredondar = true;
  ecf.VendeItem("1", "CAFE", "18", 3, 1.999);
  EXPECT_EQ(blocos.back(), "002 CAFE          3 1,999       6,00");
  EXPECT_EQ(ops.back(), "vendeitem");
}

TEST_F(Bobina, DescontoEAcrescimoDoItem) {
  ecf.VendeItem("1", "CAFE", "18", 2, 10, 10, "", "%", "D");
  EXPECT_EQ(blocos.back(), "DESCONTO -10,00%" + sp(11) + "-2,00" + sp(11) + "18,00");
  ecf.VendeItem("1", "CAFE", "18", 1, 20, 5, "", "$", "A");
  EXPECT_EQ(blocos.back(), "ACRESCIMO 25,00%" + sp(11) + "5,00" + sp(12) + "25,00");
}

TEST_F(Bobina, LinhaLongaCortadaNasColunas) {
  TStringList p;
  for (const char* l : {"[Formato]", "Colunas=10", "HTML=0", "[Cabecalho_Item]", "MascaraItem=III DDDDDDDDDDDDDDDD"})
    p.Add(l);
  ecf.SetMemoParams(p);
  ecf.MemoLeParams();
  ecf.VendeItem("1", "ABCDEFGHIJKLMNOP", "18", 1, 1);
  EXPECT_EQ(blocos.back(), "001 ABCDEF\r\nGHIJKLMNOP");
}

TEST_F(Bobina, PagamentosSomaETroco) {
  drv().SubTotal = 0;
  ecf.SubtotalizaCupom(0);
  ecf.MemoSubTotal = 30;
  EXPECT_EQ(blocos.back(), "TOTAL  R$" + sp(35) + "0,00");
  blocos.clear();
  drv().Pago = 0;
  ecf.EfetuaPagamento("01", 10);
  EXPECT_EQ(blocos, (std::vector<std::string>{"DINHEIRO" + sp(35) + "10,00"}));
  blocos.clear();
  drv().Pago = 10;
  ecf.EfetuaPagamento("02", 20, "autorizacao 123");
  EXPECT_EQ(blocos, (std::vector<std::string>{"CARTAO" + sp(37) + "20,00", "autorizacao 123",
                                              "S O M A  R$" + sp(32) + "30,00"}));
  blocos.clear();
  drv().Pago = 30;
  ecf.EfetuaPagamento("01", 5.5);
  EXPECT_EQ(blocos, (std::vector<std::string>{"DINHEIRO" + sp(36) + "5,50",
                                              "S O M A  R$" + sp(32) + "35,50",
                                              "TROCO  R$" + sp(35) + "5,50"}));
  EXPECT_EQ(ops.back(), "efetuapagamento");
}

TEST_F(Bobina, LeiturasParaABobinaNaoTrocamOTextoDeLogDaOperacao) {
  ecf.SubtotalizaCupom(0, "m");
  EXPECT_EQ(drv().Ultima("SubtotalizaCupom")->Log, "SubtotalizaCupom( 0 , m )");
  ecf.EfetuaPagamento("01", 1);
  EXPECT_EQ(drv().Ultima("EfetuaPagamento")->Log, "EfetuaPagamento( 01 , 1 , , 0, 0 )");
  ecf.CancelaCupom();
  EXPECT_EQ(drv().Ultima("CancelaCupom")->Log, "CancelaCupom");
  ecf.CancelaNaoFiscal();
  EXPECT_EQ(drv().Ultima("CancelaNaoFiscal")->Log, "CancelaNaoFiscal");
  ecf.EstornaCCD(false);
  EXPECT_EQ(drv().Ultima("EstornaCCD")->Log, "EstornaCCD( 0 )");
  ecf.FechaRelatorio();
  EXPECT_EQ(drv().Ultima("FechaRelatorio")->Log, "FechaRelatorio");
}

TEST_F(Bobina, PagamentoUnicoExatoNaoSomaNemTroco) {
  ecf.MemoSubTotal = 10;
  drv().Pago = 0;
  ecf.MemoItens = 0;
  ecf.EfetuaPagamento("01", 10);
  EXPECT_EQ(blocos.size(), 1u);
}

TEST_F(Bobina, CancelamentoDepoisDoCupomFechadoMostraOCOO) {
  drv().EstadoAtual = TVozuECFEstado::estLivre;
  drv().Cupom = "123";
  drv().SubTotal = 45.5;
  ecf.CancelaCupom();
  ASSERT_GE(blocos.size(), 2u);
  EXPECT_EQ(blocos[blocos.size() - 1],
            "COO do Cupom Cancelado:" + sp(19) + "000123\r\n\r\nValor da Operacao  R$:" + sp(21) + "45,50\r\n");
  blocos.clear();
  drv().EstadoAtual = TVozuECFEstado::estVenda;
  ecf.CancelaCupom();
  EXPECT_EQ(blocos, (std::vector<std::string>{sp(12) + "*** CUPOM CANCELADO ***" + sp(13), "TOTAL R$" + sp(35) + "45,50"}));
}

TEST_F(Bobina, ConsumidorNoRodapeDoDriverSoNaBobina) {
  drv().IdentificaConsumidorRodape = true;
  ecf.IdentificaConsumidor("123", "José", "Rua Ü");
  EXPECT_EQ(ecf.Consumidor().Nome, "Jose");  // code page 0: accents go before the printer
  ecf.FechaCupom("fim");
  EXPECT_EQ(drv().Ultima("FechaCupom")->Args, "fim\n|0");
  ASSERT_GE(blocos.size(), 2u);
  EXPECT_EQ(blocos[0], "CPF/CNPJ consumidor: 123\r\nNome: Jose\r\nEndereco: Rua U");
}

TEST_F(Bobina, EstornoDeCCDListaOsCOOsParaTras) {
  drv().Cupom = "000100";
  drv().Estornados = 2;
  EXPECT_EQ(ecf.EstornaCCD(), 2);
  std::vector<std::string> coos;
  for (const auto& b : blocos)
    if (b.find("COO:") != std::string::npos) coos.push_back(b);
  EXPECT_EQ(coos, (std::vector<std::string>{"       COO: 000100", "       COO: 000099"}));
}

TEST_F(Bobina, EstornoTratadoComErroNaoEcoa) {
  drv().Falhar.insert("EstornaCCD");
  ecf.OnErrorCancelaNaoFiscal = [](bool& t) { t = true; };
  EXPECT_EQ(ecf.EstornaCCD(), 0);
  EXPECT_TRUE(blocos.empty());
}

TEST_F(Bobina, CancelaNaoFiscalAbertoSoTitulos) {
  drv().EstadoAtual = TVozuECFEstado::estNaoFiscal;
  ecf.CancelaNaoFiscal();
  EXPECT_EQ(blocos, (std::vector<std::string>{sp(11) + "* COMPROVANTE NÃO-FISCAL *" + sp(11), sp(11) + "***      CANCELADO     ***" + sp(11)}));
}

TEST_F(Bobina, ItemNaoFiscalComObservacaoNaLinhaSeguinte) {
  ecf.MemoOperacao = "antes";
  ecf.RegistraItemNaoFiscal("01", 12.3, "ref. 55");
  EXPECT_EQ(blocos.back(), "001" + sp(14) + "RECEBIMENTO" + sp(15) + "12,30\r\nref. 55");
  EXPECT_EQ(ops.back(), "antes");
}

TEST_F(Bobina, TextoComTabelaEspalhaOsCamposNasColunas) {
  drv().Cupom = "4321";
  ecf.MemoAdicionaLinha(
      "<table width=100%><tr><td align=left><code>NumCupom</code> X</td><td align=right>COO: "
      "<b><code>NumCupom</code></b></td></tr></table>");
  EXPECT_EQ(blocos.back(), "4321 X" + sp(33) + "COO: 4321");
  EXPECT_EQ(blocos.back().size(), 48u);
  ecf.MemoAdicionaLinha("<hr>");
  EXPECT_EQ(blocos.back(), std::string(48, '-'));
  ecf.MemoAdicionaLinha("a <b>negrito</b> e <sem fim");
  EXPECT_EQ(blocos.back(), "a negrito e <sem fim");
}

TEST_F(Bobina, CodigoDesconhecidoViraAPalavraEmMinusculas) {
  EXPECT_EQ(ecf.MemoTraduzCode("x<code>FooBar</code>y<code>VOZU</code>"), "xfoobary0.9.0a");
  EXPECT_EQ(ecf.MemoTraduzCode("</code>sem<code>"), "</code>sem<code>");
}

TEST(BobinaHTML, QuebraSoOndeALinhaNaoTerminaEmTag) {
  TECFTeste e;
  std::vector<std::string> blocos;
  e.OnBobinaAdicionaLinhas = [&](const std::string& l, const std::string&) { blocos.push_back(l); };
  e.MemoLeParams();
  e.MemoAdicionaLinha("<center>Ola</center>\n texto  livre");
  EXPECT_EQ(blocos.back(),
            "<font size=\"2\" face=\"Lucida Console\"><center>Ola</center>&nbsp;texto&nbsp;&nbsp;livre<br></font>");
}

TEST(BobinaParametros, PadraoSecoesEFimDeSecao) {
  TECFTeste e;
  e.MemoLeParams();
  EXPECT_EQ(e.MemoColunas, 48);
  EXPECT_TRUE(e.MemoHTML);
  EXPECT_EQ(e.MemoCabecalhoItem,
            "ITEM   CODIGO      DESCRICAO\r\nQTD         x UNITARIO       Aliq     VALOR (R$)\r\n<hr>\r\n");
  EXPECT_EQ(e.MemoRodape.substr(0, 6), "<hr>\r\n");
  TStringList p;
  for (const char* l : {"[Rodape]", "LIN001=sem a primeira", "[Cabecalho]", "LIN000=a", "LIN001=*FIM*", "LIN002=b",
                        "[Formato]", "HTML=0"})
    p.Add(l);
  e.SetMemoParams(p);
  e.MemoLeParams();
  EXPECT_EQ(e.MemoRodape, "");
  EXPECT_EQ(e.MemoCabecalho, "a\r\n");
  EXPECT_FALSE(e.MemoHTML);
  EXPECT_EQ(e.MemoColunas, 48);  // a missing key keeps the value
}

// The lines of a section are counted with three digits: LIN1000 would be
// cut onto LIN100, so reading ends at LIN999.
TEST(BobinaParametros, LinhasTerminamEmLIN999) {
  for (const int ultima : {999, 1000}) {
    SCOPED_TRACE(ultima);
    TECFTeste e;
    TStringList p;
    p.Add("[Cabecalho]");
    char linha[32];
    for (int n = 0; n <= ultima; ++n) {
      std::snprintf(linha, sizeof linha, "LIN%03d=x", n);
      p.Add(linha);
    }
    e.SetMemoParams(p);
    const auto inicio = std::chrono::steady_clock::now();
    e.MemoLeParams();
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
    std::string esperado;
    for (int n = 0; n <= 999; ++n) esperado += "x\r\n";
    EXPECT_EQ(e.MemoCabecalho, esperado);
  }
}

TEST(BobinaParametros, CabecalhoPadraoEmTextoTemDataHoraECOONa48Colunas) {
  TECFTeste e;
  e.SetModelo(TVozuECFModelo::ecfBematech);
  e.Falso().Cupom = "000777";
  std::vector<std::string> blocos;
  e.OnBobinaAdicionaLinhas = [&](const std::string& l, const std::string&) { blocos.push_back(l); };
  TStringList p;
  p.Assign(e.MemoParams());
  p.SetStrings(p.IndexOf("HTML=1"), "HTML=0");
  e.SetMemoParams(p);
  e.MemoInicializaCupom();
  ASSERT_EQ(blocos.size(), 1u);
  TStringList linhas;
  linhas.SetText(blocos[0]);
  ASSERT_EQ(linhas.Count(), 6);
  const std::string l = linhas[4];
  EXPECT_EQ(l.size(), 48u);
  EXPECT_EQ(l.substr(l.size() - 11), "COO: 000777");
  EXPECT_EQ(l[2], '/');
  EXPECT_EQ(l[13], ':');
  EXPECT_EQ(linhas[0], vero::foundation::PadCenter("Nome da Empresa", 48));
}

TEST(BobinaMemo, ControleRecebeBlocosEEsquecidoQuandoLiberado) {
  TECFTeste e;
  auto memo = std::make_unique<TVozuECFMemoBobina>();
  e.SetMemoBobina(memo.get());
  EXPECT_TRUE(e.MemoAssigned());
  e.MemoAdicionaLinha("oi");
  EXPECT_EQ(memo->Lines.Count(), 1);
  {
    TVozuECFMemoBobina outro;  // another memo going away changes nothing
  }
  EXPECT_EQ(e.MemoBobina(), memo.get());
  memo.reset();
  EXPECT_EQ(e.MemoBobina(), nullptr);
  EXPECT_FALSE(e.MemoAssigned());
}

TEST(MascaraItem, PreencheDaEsquerdaOuDaDireitaPelaMascara) {
  EXPECT_EQ(StuffMascaraItem("IIIQQQ", "IIIQQQ", 'Q', "12", true), "III 12");
  EXPECT_EQ(StuffMascaraItem("IIIQQQ", "IIIQQQ", 'I', "ABCDE"), "ABCQQQ");
  EXPECT_EQ(StuffMascaraItem("xx", "IIxQQ", 'Q', "Q1"), "xx Q1");
  EXPECT_EQ(StuffMascaraItem("IIQ", "IIQ", 'I', "Q"), "Q Q");
  // The result is always as long as the mask.
  EXPECT_EQ(StuffMascaraItem("abcdef", "IIQ", 'Q', "9"), "ab9");
}

}  // namespace
