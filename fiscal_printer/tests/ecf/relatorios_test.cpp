// Reports and linked receipts in blocks, the report reopened after the
// printer closed it, the formatting tags with and without translation,
// code pages in both directions and the table frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fiscal_printer/tests/ecf/EcfFalso.h"
#include "foundation/text/VozuUtilStrings.h"

namespace {

using namespace vero::fiscal_printer;
using namespace vero::fiscal_printer::teste;

class Relatorios : public ::testing::Test {
 protected:
  void SetUp() override {
    ecf.SetModelo(TVozuECFModelo::ecfBematech);
    ecf.SetPorta("/dev/null");
    ecf.Ativar();
    drv().Chamadas.clear();
  }
  TDriverFalso& drv() { return ecf.Falso(); }
  std::vector<std::string> Args(const std::string& ANome) {
    std::vector<std::string> r;
    for (const auto& c : drv().Chamadas)
      if (c.Nome == ANome) r.push_back(c.Args);
    return r;
  }
  TECFTeste ecf;
};

TEST_F(Relatorios, TextoLongoVaiEmBlocosDeMaxLinhasBuffer) {
  ecf.ECF().MaxLinhasBuffer = 3;
  ecf.LinhaRelatorioGerencial("1\n2\n3\n4\n5\n6\n7");
  EXPECT_EQ(Args("LinhaRelatorioGerencial"), (std::vector<std::string>{"1\n2\n3\n|0", "4\n5\n6\n|0", "7\n|0"}));
  ecf.LinhaCupomVinculado("1\n2\n3\n4\n5\n6\n7");
  EXPECT_EQ(Args("LinhaCupomVinculado"),
            (std::vector<std::string>{"1\r\n2\r\n3\r\n", "4\r\n5\r\n6\r\n", "7\r\n"}));
  EXPECT_EQ(drv().Ultima("LinhaCupomVinculado")->Log, "LinhaCupomVinculado( 7\r\n )");
}

TEST_F(Relatorios, RelatorioFechadoPelaImpressoraEReabertoComOUltimoIndice) {
  int aberturas = 0;
  ecf.OnAntesAbreRelatorioGerencial = [&](int32_t i) { aberturas += i; };
  ecf.AbreRelatorioGerencial(4);
  ecf.ECF().MaxLinhasBuffer = 2;
  drv().FalharLinhaUmaVez = true;
  ecf.SetTimeOut(2);
  ecf.LinhaRelatorioGerencial("a\nb\nc");
  EXPECT_EQ(aberturas, 8);
  EXPECT_EQ(Args("AbreRelatorioGerencial"), (std::vector<std::string>{"4", "4"}));
  EXPECT_EQ(Args("LinhaRelatorioGerencial"), (std::vector<std::string>{"a\nb\n", "a\nb\n|0", "c\n|0"}));
  EXPECT_EQ(ecf.TimeOut(), 2);
}

TEST_F(Relatorios, FalhaComImpressoraOcupadaDevolveAPrimeiraMensagem) {
  ecf.ECF().MaxLinhasBuffer = 2;
  ecf.SetTimeOut(1);
  drv().EstadoAtual = TVozuECFEstado::estRelatorio;
  drv().Falhar.insert("LinhaRelatorioGerencial");
  try {
    ecf.LinhaRelatorioGerencial("a");
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "falhou LinhaRelatorioGerencial");
  }
  EXPECT_EQ(drv().Quantas("AbreRelatorioGerencial"), 0);
  EXPECT_EQ(ecf.TimeOut(), 1);
}

TEST_F(Relatorios, VinculadoDeQuatroParametrosNaoDisparaEventos) {
  int eventos = 0;
  ecf.OnAntesAbreCupomVinculado = [&](TVozuECF&) { ++eventos; };
  ecf.OnDepoisAbreCupomVinculado = [&](TVozuECF&) { ++eventos; };
  ecf.AbreCupomVinculado("000123", " 02 ", " 01 ", 10.005);
  EXPECT_EQ(eventos, 0);
  EXPECT_EQ(drv().Ultima("AbreCupomVinculado")->Args, "000123|02|01|10");
  ecf.AbreCupomVinculado("000123", "02", 10);
  EXPECT_EQ(eventos, 2);
}

TEST_F(Relatorios, CupomVinculadoInteiroAbreImprimeEFecha) {
  TStringList l;
  l.Add("linha 1");
  l.Add("linha 2");
  ecf.ECF().PausaRelatorio = 0;
  ecf.CupomVinculado("000123", "02", 15, l, 2);
  // Between the copies the driver base feeds and cuts through report lines.
  EXPECT_EQ(drv().Nomes(), (std::vector<std::string>{"AbreCupomVinculado", "LinhaCupomVinculado",
                                                     "LinhaRelatorioGerencial", "LinhaRelatorioGerencial",
                                                     "LinhaCupomVinculado", "FechaRelatorio"}));
  EXPECT_EQ(drv().Chamadas.front().Args, "000123|02||15");
  EXPECT_EQ(drv().Ultima("LinhaCupomVinculado")->Args, "linha 1\r\nlinha 2\r\n");
}

TEST_F(Relatorios, FechaRelatorioPoeORodapeDaBobinaSoQuandoOEstadoMuda) {
  std::vector<std::string> ops;
  ecf.OnBobinaAdicionaLinhas = [&](const std::string&, const std::string& op) { ops.push_back(op); };
  ecf.MemoLeParams();
  drv().EstadoAtual = TVozuECFEstado::estLivre;
  ecf.FechaRelatorio();
  EXPECT_TRUE(ops.empty());
  // The close frees the printer.
  drv().EstadoAtual = TVozuECFEstado::estRelatorio;
  ecf.OnAntesFechaRelatorio = [&](TVozuECF&) { drv().EstadoAtual = TVozuECFEstado::estLivre; };
  ecf.FechaRelatorio();
  EXPECT_EQ(ops, (std::vector<std::string>{"fecharelatorio"}));
}

TEST_F(Relatorios, TagsTraduzidasPeloDriverOuPeloComponente) {
  ecf.LinhaRelatorioGerencial("<n>x</n></linha_dupla><ce>ab</ce>");
  const std::string esperado =
      "\x1b" "Ex" "\x1b" "F" + std::string(48, '=') + vero::foundation::PadCenter("ab", 48) + "|0";
  EXPECT_EQ(drv().Ultima("LinhaRelatorioGerencial")->Args, esperado);
  ecf.ECF().IgnorarTagsFormatacao = true;
  ecf.LinhaRelatorioGerencial("<n>x</n></linha_simples><ad>ab</ad></pular_linhas><code128>123</code128>");
  EXPECT_EQ(drv().Ultima("LinhaRelatorioGerencial")->Args,
            "x" + std::string(48, '-') + vero::foundation::PadLeft("ab", 48) + std::string(7, '\n') + "123|0");
}

TEST_F(Relatorios, PaginaDeCodigoZeroTiraAcentosAoEnviar) {
  ecf.VendeItem("1", "Café Pão", "18", 1, 1);
  EXPECT_EQ(drv().Ultima("VendeItem")->Args, "1|Cafe Pao|01|1|1|0|UN|%|D|-1");
}

TEST_F(Relatorios, PaginaDeCodigoDoECFNosDoisSentidos) {
  ecf.ECF().PaginaDeCodigo = 850;
  std::string desc = "Cartão Crédito";
  ecf.ProgramaFormaPagamento(desc, true, "05");
  EXPECT_EQ(desc, "Cart\xC6o Cr\x82" "dito");
  EXPECT_EQ(drv().Ultima("ProgramaFormaPagamento")->Args, desc + "|1|05");
  EXPECT_EQ(drv().Ultima("ProgramaFormaPagamento")->Log, "ProgramaFormaPagamento( Cartão Crédito , -1 , 05 )");
  EXPECT_EQ(ecf.DecodificarPaginaDeCodigoECF(desc), "Cartão Crédito");
}

TEST_F(Relatorios, TabelasCarregadasDecodificamEAchadoresMantemOLog) {
  TECFTeste e;
  e.SetModelo(TVozuECFModelo::ecfBematech);
  e.ECF().PaginaDeCodigo = 850;
  e.Falso().FPGExtra = "Cart\xC6o";
  // The first use loads the table, through the component, decoded.
  EXPECT_EQ(e.FormasPagamento().Items(2)->Descricao, "Cartão");
  e.CarregaFormasPagamento();
  EXPECT_EQ(e.FormasPagamento().Items(2)->Descricao, "Cartão");
  ecf.SetComandoLOG("EfetuaPagamento( ... )");
  ASSERT_NE(ecf.AchaFPGIndice(" 02 "), nullptr);
  EXPECT_EQ(ecf.ComandoLOG(), "EfetuaPagamento( ... )");
  ecf.SetComandoLOG("");
  EXPECT_EQ(ecf.AchaCNFIndice(" 07 "), nullptr);
  EXPECT_EQ(ecf.ComandoLOG(), "AchaCNFIndice( 07 )");
}

}  // namespace
