// The Quattro tables read from the name registers at the printer's positions.

#include <gtest/gtest.h>

#include <algorithm>

#include "fiscal_printer/tests/drivers/QuattroFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TSimQuattro;

std::string Entrada(const std::string& indice, const std::string& taxa) {
  return indice + "     " + taxa + "    ";  // 16 characters: index, blanks, rate at 9..12
}

TEST(QuattroTabelas, RatesFromThreeRegisters) {
  QuattroFixture f;
  f.ecf.Ativar();
  // entries 1-4 in "293" from 49, entry 8 in "294" (its 4th, from 8 + 48)
  f.sim->SetResposta("293", TSimQuattro::Monta(".+T", 112,
                                               {{49, Entrada("T01", "1800")},
                                                {65, Entrada("S02", "0500")},
                                                {81, Entrada("T00", "1200")},
                                                {97, Entrada("X04", "0700")}}));
  f.sim->SetResposta("294", TSimQuattro::Monta(".+T", 119, {{56, Entrada("T08", "0250")}}));
  f.sim->SetResposta("295", TSimQuattro::Monta(".+T", 116, {}));
  auto& d = f.Driver();
  d.CarregaAliquotas();
  ASSERT_EQ(d.Aliquotas().Count(), 3);
  EXPECT_EQ(d.Aliquotas()[0]->Indice, "T01");
  EXPECT_DOUBLE_EQ(d.Aliquotas()[0]->Aliquota, 18.00);
  EXPECT_EQ(d.Aliquotas()[1]->Tipo(), 'S');
  EXPECT_EQ(d.Aliquotas()[2]->Indice, "T08");
  EXPECT_DOUBLE_EQ(d.Aliquotas()[2]->Aliquota, 2.50);

  struct {
    std::string texto, depois;
    bool acha;
  } casos[] = {{"T1", "T01", true}, {"TT01", "T01", true}, {"S2", "S02", true},
               {"FS1", "F  ", false}, {"I", "I  ", false}, {"T09", "T09", false}};
  for (auto c : casos) {
    TVozuECFAliquota* a = d.AchaICMSAliquota(c.texto);
    EXPECT_EQ(a != nullptr, c.acha) << c.depois;
    if (a) {
      EXPECT_EQ(a->Indice, c.depois);
    }
    if (!c.acha && c.depois.size() == 3 && c.depois[1] == ' ') {
      EXPECT_EQ(c.texto, c.depois);
    }
  }
}

TEST(QuattroTabelas, PaymentMethodsAndNonFiscalTypes) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetResposta("295", TSimQuattro::Monta(".+T", 116, {{72, "DINHEIRO"}, {87, "$CARTAO"}}));
  f.sim->SetResposta("296", TSimQuattro::Monta(".+T", 112, {{8 + 15, "CHEQUE"}}));
  f.sim->SetResposta("297", TSimQuattro::Monta(".+T", 127,
                                               {{8, "SANGRIA"}, {23, std::string(15, '-')}, {38, "SUPRIMENTO"}}));
  f.sim->SetResposta("298", ".-0001ERRO: 19}");
  f.sim->SetResposta("299", TSimQuattro::Monta(".+T", 67, {}));
  auto& d = f.Driver();
  d.CarregaFormasPagamento();
  ASSERT_EQ(d.FormasPagamento().Count(), 3);
  EXPECT_EQ(d.FormasPagamento()[0]->Indice, "01");
  EXPECT_FALSE(d.FormasPagamento()[0]->PermiteVinculado);
  EXPECT_EQ(d.FormasPagamento()[1]->Descricao, "$CARTAO");
  EXPECT_TRUE(d.FormasPagamento()[1]->PermiteVinculado);
  EXPECT_EQ(d.FormasPagamento()[2]->Indice, "05");
  // a refused register raises and leaves no half table behind
  EXPECT_THROW(d.CarregaComprovantesNaoFiscais(), EVozuECFErro);
  EXPECT_FALSE(d.TemComprovantesNaoFiscais());
  f.sim->SetResposta("298", TSimQuattro::Monta(".+T", 127, {}));
  d.CarregaComprovantesNaoFiscais();
  ASSERT_EQ(d.ComprovantesNaoFiscais().Count(), 2);
  EXPECT_EQ(d.ComprovantesNaoFiscais()[0]->Indice, "11");
  EXPECT_EQ(d.ComprovantesNaoFiscais()[1]->Indice, "13");
  EXPECT_EQ(d.ComprovantesNaoFiscais()[1]->Descricao, "SUPRIMENTO");
}

TEST(QuattroTabelas, TotalsInTheOrderOfTheTables) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetResposta("293", TSimQuattro::Monta(".+T", 112, {{49, Entrada("T01", "1800")}, {65, Entrada("S02", "0500")}}));
  f.sim->SetResposta("294", TSimQuattro::Monta(".+T", 119, {}));
  f.sim->SetResposta("295", TSimQuattro::Monta(".+T", 116, {{72, "DINHEIRO"}, {87, "CHEQUE"}}));
  f.sim->SetResposta("296", TSimQuattro::Monta(".+T", 112, {}));
  // rate blocks of 15 from "272" character 95; amounts at 4..15 of each
  f.sim->SetResposta("272", TSimQuattro::Monta(".+C", 109, {{98, "000000001050"}}));
  f.sim->SetResposta("273", TSimQuattro::Monta(".+C", 122, {{11, "000000000200"}}));
  f.sim->SetResposta("274", TSimQuattro::Monta(".+C", 122, {}));
  // payment blocks of 16 from "275" character 8; amounts at 5..16 of each
  f.sim->SetResposta("275", TSimQuattro::Monta(".+C", 126, {{12, "000000003000"}, {28, "000000000001"}}));
  f.sim->SetResposta("276", TSimQuattro::Monta(".+C", 119, {}));
  auto& d = f.Driver();
  d.LerTotaisAliquota();
  ASSERT_EQ(d.Aliquotas().Count(), 2);
  EXPECT_DOUBLE_EQ(d.Aliquotas()[0]->Total, 10.50);
  EXPECT_DOUBLE_EQ(d.Aliquotas()[1]->Total, 2.00);
  d.LerTotaisFormaPagamento();
  EXPECT_DOUBLE_EQ(d.FormasPagamento()[0]->Total, 30.00);
  EXPECT_DOUBLE_EQ(d.FormasPagamento()[1]->Total, 0.01);
}

TEST(QuattroTabelas, ProgrammingTakesTheFirstFreePlaceAndReadsBack) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetResposta("293", TSimQuattro::Monta(".+T", 112, {{49, Entrada("T01", "1800")}, {65, Entrada("S02", "0500")}}));
  f.sim->SetResposta("294", TSimQuattro::Monta(".+T", 119, {}));
  f.sim->SetResposta("295", TSimQuattro::Monta(".+T", 116, {{72, "DINHEIRO"}, {102, "$CARTAO"}}));
  f.sim->SetResposta("296", TSimQuattro::Monta(".+T", 112, {}));
  auto& d = f.Driver();
  d.ProgramaAliquota(7, 't', "0");
  auto c = f.sim->Comandos();
  EXPECT_NE(std::find(c.begin(), c.end(), "33T030700"), c.end());
  ASSERT_NE(d.AchaICMSIndice("T03"), nullptr);
  EXPECT_THROW(d.ProgramaAliquota(100, 'T'), EVozuECFCMDInvalido);

  std::string nome = "CARTAO";
  d.ProgramaFormaPagamento(nome, true);
  c = f.sim->Comandos();
  EXPECT_NE(std::find(c.begin(), c.end(), "37$CARTAO        "), c.end());
  auto* fp = d.AchaFPGDescricao("$CARTAO");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(fp->Indice, "03");  // the printer's place, not the list's count of 2

  std::string cnf = "X";
  EXPECT_THROW(d.ProgramaComprovanteNaoFiscal(cnf, "*"), EVozuECFErro);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
