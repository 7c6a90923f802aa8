// The software printer's table programming, operator and PAF
// identification, summer time and tags.

#include <gtest/gtest.h>

#include "VirtualTeste.h"

namespace vero::fiscal_printer::teste {
namespace {

struct VirtualTabelas : ::testing::Test {
  ImpressoraVirtual p;
  TECFVirtualTeste& ecf = p.ecf;
  int escritas = 0;

  void SetUp() override {
    ecf.Ativar();
    ecf.QuandoGravarArqINI = [this](vero::rtl::TStringList&, bool&) { ++escritas; };
  }
};

TEST_F(VirtualTabelas, RatesAreProgrammedOnceByPercentageAndKind) {
  ecf.ProgramaAliquota(18, 't');
  EXPECT_EQ(escritas, 1);
  ASSERT_EQ(ecf.Aliquotas().Count(), 7);
  EXPECT_EQ(ecf.Aliquotas()[6]->Indice, "07");
  EXPECT_EQ(ecf.Aliquotas()[6]->Tipo(), 'T');
  ecf.ProgramaAliquota(18, 'T');
  EXPECT_EQ(escritas, 1) << "an existing rate writes nothing";
  ecf.ProgramaAliquota(18, 'S');
  EXPECT_EQ(ecf.Aliquotas()[7]->Indice, "08");
  EXPECT_EQ(ecf.Aliquotas().Count(), 8);
  EXPECT_EQ(MensagemDe([&] { ecf.ProgramaAliquota(12, 'X'); }),
            "Valores válidos para TVozuECFAliquota.Tipo: \"T\" - ICMS ou \"S\" - ISS");
  EXPECT_EQ(ecf.Aliquotas().Count(), 8);
  auto outra = p.Reinicia();
  EXPECT_EQ(outra->Driver().Aliquotas().Count(), 8);
}

TEST_F(VirtualTabelas, PaymentMethodsAreTrimmedCutAndFoundIgnoringCase) {
  std::string d = "  CARTAO  ";
  ecf.ProgramaFormaPagamento(d, false);
  EXPECT_EQ(d, "CARTAO") << "the trimmed text goes back to the caller";
  ASSERT_EQ(ecf.FormasPagamento().Count(), 3);
  EXPECT_EQ(ecf.FormasPagamento()[2]->Indice, "02");
  EXPECT_FALSE(ecf.FormasPagamento()[2]->PermiteVinculado);
  std::string outra = "cartao";
  ecf.ProgramaFormaPagamento(outra);
  EXPECT_EQ(ecf.FormasPagamento().Count(), 3);
  EXPECT_EQ(escritas, 1);

  std::string longa = "VALE ALIMENTACAO EXTRA";  // 22 characters
  ecf.ProgramaFormaPagamento(longa);
  EXPECT_EQ(longa, "VALE ALIMENTACAO EXT");
  std::string acentos = "CRÉDITO À VISTA PARCELADO";  // 25 characters, some of two bytes
  ecf.ProgramaFormaPagamento(acentos);
  EXPECT_EQ(acentos, "CRÉDITO À VISTA PARC");
  std::string barra = "A|B";
  EXPECT_EQ(MensagemDe([&] { ecf.ProgramaFormaPagamento(barra); }),
            "Descrição não pode conter \"|\" ou quebra de linha");
  EXPECT_EQ(ecf.FormasPagamento().Count(), 5);
}

TEST_F(VirtualTabelas, ReportsAndNonFiscalTypesNumberAfterTheirEntries) {
  std::string rg = "FECHAMENTO";
  ecf.ProgramaRelatoriosGerenciais(rg);
  EXPECT_EQ(ecf.RelatoriosGerenciais()[1]->Indice, "02");

  struct Caso {
    const char* descricao;
    const char* tipo;
    bool vinculado;
    const char* indice;
  };
  const Caso casos[] = {
      {"TAXA", "", true, "03"},
      {"DEPOSITO", "v", true, "04"},
      {"ENTRADA", "+", false, "05"},
  };
  for (const auto& c : casos) {
    std::string d = c.descricao;
    ecf.ProgramaComprovanteNaoFiscal(d, c.tipo);
    auto* cnf = ecf.ComprovantesNaoFiscais().Last();
    EXPECT_EQ(cnf->Descricao, c.descricao);
    EXPECT_EQ(cnf->PermiteVinculado, c.vinculado) << c.descricao;
    EXPECT_EQ(cnf->Indice, c.indice) << c.descricao;
  }
  std::string repetido = "taxa";
  ecf.ProgramaComprovanteNaoFiscal(repetido, "V");
  EXPECT_EQ(ecf.ComprovantesNaoFiscais().Count(), 5);
}

TEST_F(VirtualTabelas, PafIdentificationAndOperatorAreSavedWithTheNextWrite) {
  struct Caso {
    const char* nome;
    const char* md5;
    const char* esperado;
  };
  const Caso casos[] = {{"", "ABC123", "ABC123"}, {"PDV 1.0", "ABC123", "PDV 1.0|ABC123"}, {"PDV 1.0", "", "PDV 1.0"}};
  for (const auto& c : casos) {
    ecf.IdentificaPAF(c.nome, c.md5);
    EXPECT_EQ(ecf.GetPAF(), c.esperado);
  }
  ecf.IdentificaOperador("JOSE");
  EXPECT_EQ(escritas, 0);
  ecf.AbreCupom();
  auto outra = p.Reinicia();
  EXPECT_EQ(outra->Driver().Operador, "JOSE");
  EXPECT_EQ(outra->Driver().PAF, "PDV 1.0");
}

TEST_F(VirtualTabelas, TextsThatWouldBreakTheirMemoryLineAreRefused) {
  EXPECT_EQ(MensagemDe([&] { ecf.IdentificaOperador("ANA\r\nEstado=6"); }),
            "Operador não pode conter quebra de linha");
  EXPECT_EQ(MensagemDe([&] { ecf.IdentificaPAF("PDV", "AB\nNumCupom=9"); }), "PAF não pode conter quebra de linha");
  EXPECT_TRUE(ecf.Operador.empty());
  ecf.Cupom().ChaveCupom = "K\nGrandeTotal=1000";
  const std::string antes = p.Memoria();
  EXPECT_EQ(MensagemDe([&] { ecf.AbreCupom(); }), "ChaveCupom não pode conter quebra de linha");
  EXPECT_EQ(p.Memoria(), antes);
  EXPECT_DOUBLE_EQ(ecf.GrandeTotal, 0);
}

TEST_F(VirtualTabelas, SummerTimeFlipsOnlyWhenItDiffers) {
  ecf.MudaHorarioVerao(false);
  EXPECT_EQ(escritas, 0);
  ecf.MudaHorarioVerao(true);
  EXPECT_TRUE(ecf.GetHorarioVerao());
  EXPECT_EQ(escritas, 1);
  ecf.MudaHorarioVerao();
  EXPECT_FALSE(ecf.HorarioVerao);
  ecf.QuandoGravarArqINI = [](vero::rtl::TStringList&, bool&) { throw vero::rtl::Exception("disco cheio"); };
  EXPECT_EQ(MensagemDe([&] { ecf.MudaHorarioVerao(); }), "disco cheio");
  EXPECT_FALSE(ecf.HorarioVerao) << "a failed write flips it back";
}

TEST_F(VirtualTabelas, TagsStayAsText) {
  EXPECT_EQ(ecf.TraduzirTag("<n>"), "<n>");
  EXPECT_EQ(ecf.TraduzirTagBloco("<ean13>", "789123456789"), "<ean13>789123456789</ean13>");
}

TEST_F(VirtualTabelas, LoadingReadsTheWholeMemoryAgain) {
  ecf.NumCupom = 99;
  ecf.Aliquotas()[0]->Total = 5;
  ecf.CarregaFormasPagamento();
  EXPECT_EQ(ecf.NumCupom, 0);
  EXPECT_DOUBLE_EQ(ecf.Aliquotas()[0]->Total, 0);
}

}  // namespace
}  // namespace vero::fiscal_printer::teste
