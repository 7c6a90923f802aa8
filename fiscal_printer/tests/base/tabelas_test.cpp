// The tables: their one-line text form and the look-ups that turn what a
// caller gives into the printer's index.

#include <gtest/gtest.h>

#include "EcfFakes.h"
#include "fiscal_printer/base/VozuECFClass.h"
#include "fiscal_printer/base/VozuECFTabelas.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer {
namespace {

using testing::TDonoFalso;

// A driver whose printer reports a fixed set of tables.
class TDriverTabelas : public TVozuECFClass {
 public:
  using TVozuECFClass::TVozuECFClass;
  // Counts the loads, so a test can tell a table that is kept from one that is read again at each
  // look-up.
  int cargasAliquotas = 0;
  void CarregaAliquotas() override {
    ++cargasAliquotas;
    // The base call comes before the table is used. Aliquotas() loads on first use, and the count
    // ending at 1 shows that calling it from here on starts no second load.
    TVozuECFClass::CarregaAliquotas();
    Nova("01", 18.00, 'T');
    // Differs from 18 only beyond the second decimal, so it is found by "18S" only if rates are
    // compared rounded.
    Nova("02", 17.999, 'S');
    Nova("03", 12.00, 'T');
    // A second 18% rate of type S, never returned for "18S": the first match in table order, "02",
    // wins.
    Nova("04", 18.00, 'S');
  }
  void CarregaFormasPagamento() override {
    TVozuECFClass::CarregaFormasPagamento();
    // The accents and the trailing blanks are there for the description look-ups, which must be
    // able to see past both.
    for (auto [i, d] : {std::pair{"01", "Dinheiro"}, {"02", "Cartão Crédito"}, {"03", "CHEQUE  "}}) {
      auto* f = FormasPagamento().New();
      f->Indice = i;
      f->Descricao = d;
    }
  }
  void CarregaComprovantesNaoFiscais() override {
    TVozuECFClass::CarregaComprovantesNaoFiscais();
    for (auto [i, d, fp] : {std::tuple{"01", "SANGRIA", "01"}, {"02", "SUPRIMENTO", "02"}}) {
      auto* c = ComprovantesNaoFiscais().New();
      c->Indice = i;
      c->Descricao = d;
      c->FormaPagamento = fp;
    }
  }
  void CarregaUnidadesMedida() override {
    TVozuECFClass::CarregaUnidadesMedida();
    auto* u = UnidadesMedida().New();
    u->Indice = "1";
    // Blanks on both sides and a capital: the look-up for "kg" has to ignore them all.
    u->Descricao = " Kg ";
  }
  // Printers with more than one totalizer of a kind number them.
  void CarregaTotalizadoresNaoTributados() override {
    TVozuECFClass::CarregaTotalizadoresNaoTributados();
    // Appended after the six entries the base load brings, so "I2" sits at position 6 and the
    // table holds ten.
    for (const char* i : {"I2", "I3", "NS2", "FS3"}) TotalizadoresNaoTributados().New()->Indice = i;
  }
  double GetTotalSubstituicaoTributaria() override { return 1.5; }
  double GetTotalIsencao() override { return 2.25; }
  double GetTotalNaoTributado() override { return 3; }
  double GetTotalIsencaoISSQN() override { return 7; }

 private:
  void Nova(const char* AIndice, double AAliquota, char ATipo) {
    auto* a = Aliquotas().New();
    a->Indice = AIndice;
    a->Aliquota = AAliquota;
    a->SetTipo(ATipo);
  }
};

// dono is declared before d, so it is built first and destroyed last, and the pointer d holds to
// it stays valid throughout.
class TabelasTest : public ::testing::Test {
 protected:
  TabelasTest() : d(&dono) {
    dono.driver = &d;
    // Needed for the ISSQN totalizers: without it a text such as "IS" is refused as invalid.
    d.MFD = true;
  }
  TDonoFalso dono;
  TDriverTabelas d;
};

TEST_F(TabelasTest, TaxRateTextsResolve) {
  // The look-up takes its text by reference and rewrites it, so each case gives the text before,
  // the text after and the index of the rate found.
  struct Caso {
    const char* entrada;
    const char* depois;
    const char* indice;  // nullptr: no rate (a totalizer)
  };
  // A totalizer gets a number within the loaded range: "I" and "I0" become I1, "I5" drops to I3.
  // Swapped letters are put in order, "SN2" to NS2. A letter after the number selects by value and
  // type ("18S"), a letter before it selects by index ("S02"), and a bare value finds the T rate.
  const Caso casos[] = {
      {"I", "I1", nullptr},     {"I5", "I3", nullptr},    {"I0", "I1", nullptr},  {"F", "F1", nullptr},
      {"NS", "NS1", nullptr},   {"SN2", "NS2", nullptr},  {"SF", "FS1", nullptr}, {"FS7", "FS3", nullptr},
      {"18T", "01", "01"},      {"18", "01", "01"},       {"18,00", "01", "01"},  {"18.00", "01", "01"},
      {"18S", "02", "02"},  /* 17.999 rounds to 18 */ {"18.001", "01", "01"},   {"T03", "03", "03"},    {"S02", "02", "02"},
  };
  for (const auto& c : casos) {
    std::string texto = c.entrada;
    TVozuECFAliquota* a = d.AchaICMSAliquota(texto);
    EXPECT_EQ(texto, c.depois) << c.entrada;
    if (c.indice)
      ASSERT_NE(a, nullptr) << c.entrada;
    else
      EXPECT_EQ(a, nullptr) << c.entrada;
    if (a) {
      EXPECT_EQ(a->Indice, c.indice) << c.entrada;
    }
  }
  // Loaded once, on first use, through the component.
  EXPECT_EQ(d.cargasAliquotas, 1);
  // Holds although the first case, "I", ends as a totalizer and not as a rate.
  EXPECT_EQ(dono.chamadas.front(), "CarregaAliquotas");
}

TEST_F(TabelasTest, TaxRateTextsThatMatchNothing) {
  struct Caso {
    const char* entrada;
    const char* mensagem;
  };
  // Totalizer letters must be capitals, and 12% exists only as type T, so "12S" does not fall back
  // to it. The message quotes the text as the caller gave it.
  const Caso casos[] = {{"f1", "Aliquota não encontrada: f1"},
                        {"25", "Aliquota não encontrada: 25"},
                        {"12S", "Aliquota não encontrada: 12S"},
                        {"x", "Aliquota não encontrada: x"}};
  for (const auto& c : casos) {
    std::string texto = c.entrada;
    try {
      d.AchaICMSAliquota(texto);
      // Reached only when the look-up did not throw.
      ADD_FAILURE() << c.entrada;
    } catch (const EVozuECFCMDInvalido& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
  }
  // Without a detail memory there are no ISSQN totalizers.
  TDonoFalso outroDono;
  TDriverTabelas semMFD(&outroDono);
  outroDono.driver = &semMFD;
  std::string texto = "IS";
  try {
    semMFD.AchaICMSAliquota(texto);
    ADD_FAILURE();
  } catch (const EVozuECFCMDInvalido& e) {
    // The text is completed before it is refused, hence IS1 in the message and not IS.
    EXPECT_EQ(e.Message(), "Aliquota inválida: IS1");
  }
  // An index that is not there is no error.
  texto = "T09";
  // Unlike an unknown value such as "25", which raises, a missing index just gives nullptr.
  EXPECT_EQ(d.AchaICMSAliquota(texto), nullptr);
  texto = "";
  EXPECT_EQ(d.AchaICMSAliquota(texto), nullptr);
  EXPECT_EQ(texto, "");
}

TEST_F(TabelasTest, RatesAreNumberedInTheOrderAdded) {
  ASSERT_EQ(d.Aliquotas().Count(), 4);
  // Sequencia counts from 1 while the table is indexed from 0.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.Aliquotas()[i]->Sequencia, i + 1);
}

TEST_F(TabelasTest, DescriptionLookUps) {
  // The flags are, in order, exact match, ignore case and, where given, ignore accents.
  EXPECT_EQ(d.AchaFPGDescricao("dinheiro", true, true)->Indice, "01");
  EXPECT_EQ(d.AchaFPGDescricao("dinheiro", true, false), nullptr);
  EXPECT_EQ(d.AchaFPGDescricao("Cartao Credito", true, true, false), nullptr);
  EXPECT_EQ(d.AchaFPGDescricao("Cartao Credito", true, true, true)->Indice, "02");
  // A prefix search when not exact; trailing blanks never count.
  EXPECT_EQ(d.AchaFPGDescricao("Car", false, false)->Indice, "02");
  EXPECT_EQ(d.AchaFPGDescricao("Car", true, false), nullptr);
  EXPECT_EQ(d.AchaFPGDescricao("cheque", true, true)->Indice, "03");
  EXPECT_EQ(d.AchaFPGIndice("02")->Descricao, "Cartão Crédito");
  // Indexes are compared as text, so "2" is not "02".
  EXPECT_EQ(d.AchaFPGIndice("2"), nullptr);
  EXPECT_EQ(d.AchaCNFDescricao("sangria", true, true)->Indice, "01");
  EXPECT_EQ(d.AchaCNFFormaPagamento("02")->Descricao, "SUPRIMENTO");
  EXPECT_EQ(d.AchaUMDescricao("kg")->Indice, "1");
  // This driver adds no management reports, and searching a table without the entry gives nullptr.
  EXPECT_EQ(d.AchaRGIndice("01"), nullptr);
}

TEST_F(TabelasTest, NonTaxedTotalsReadAndSummed) {
  d.LerTotaisTotalizadoresNaoTributados();
  // A reference to the driver's own table: entries added and totals changed through it count in
  // the sums below.
  auto& t = d.TotalizadoresNaoTributados();
  ASSERT_EQ(t.Count(), 10);
  EXPECT_EQ(t[0]->Indice, "F1");
  EXPECT_DOUBLE_EQ(t[0]->Total, 1.5);
  EXPECT_EQ(t[4]->Indice, "IS1");
  EXPECT_EQ(t[4]->Tipo(), 'S');
  EXPECT_DOUBLE_EQ(t[4]->Total, 7);
  auto* f2 = t.New();
  f2->Indice = "F2";
  f2->Total = 0.005;
  // F sums F1 and F2, not FS1; the sum rounds with ties to even.
  EXPECT_DOUBLE_EQ(d.SomaTotalizadoresNaoTributados("F"), 1.5);
  t[6]->Total = 1;  // I2
  // I1 holds 2.25 from GetTotalIsencao and I2 now holds 1; the 7 of IS1 stays out. The lower-case
  // letter is accepted here, though not by AchaICMSAliquota.
  EXPECT_DOUBLE_EQ(d.SomaTotalizadoresNaoTributados("i"), 3.25);
  EXPECT_DOUBLE_EQ(d.SomaTotalizadoresNaoTributados("IS"), 7);
}

TEST(TabelaRegistroTest, TipoRules) {
  TVozuECFAliquota a;
  a.SetTipo('s');
  EXPECT_EQ(a.Tipo(), 'S');
  a.SetTipo(' ');
  // A blank type means T for a rate.
  EXPECT_EQ(a.Tipo(), 'T');
  try {
    a.SetTipo('X');
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(e.Message(), "Valores válidos para TVozuECFAliquota.Tipo: \"T\" - ICMS ou \"S\" - ISS");
  }
  TVozuECFTotalizadorNaoTributado t;
  // Stricter than the rate: neither a lower-case letter nor a blank is converted.
  EXPECT_THROW(t.SetTipo('s'), EVozuECFErro);
  EXPECT_THROW(t.SetTipo(' '), EVozuECFErro);
}

TEST(TabelaRegistroTest, OneLineTextsRoundTrip) {
  TVozuECFAliquota a;
  a.Sequencia = 3;
  a.Indice = "T03";
  a.Aliquota = 17.5;
  a.SetTipo('S');
  a.Total = 10.125;
  // Totals are written with two decimals and ties to even, so 10.125 becomes 10.12.
  EXPECT_EQ(a.GetAsString(), "3|T03|17.5|S|10.12|");
  TVozuECFAliquota b;
  // Reading takes a comma or a point as decimal separator; writing uses the point.
  b.SetAsString("3|T03|17,5|S|10.12|");
  EXPECT_EQ(b.GetAsString(), "3|T03|17.5|S|10.12|");

  // Four fields change nothing; a bad number raises and changes nothing.
  TVozuECFAliquota c;
  c.SetAsString("1|01|18|T");
  EXPECT_EQ(c.GetAsString(), "0||0|T|0|");
  EXPECT_THROW(c.SetAsString("1|01|dezoito|T|0|"), vero::rtl::EConvertError);
  EXPECT_EQ(c.GetAsString(), "0||0|T|0|");
  // The empty fourth field still counts as a field, so the line is accepted and the type falls
  // back to T.
  c.SetAsString("1|01|18||0|");
  EXPECT_EQ(c.Tipo(), 'T');

  TVozuECFFormaPagamento f;
  f.SetAsString("05|Cartão|0|99.995|01/02/2026 10:20:30|CC");
  EXPECT_EQ(f.Indice, "05");
  EXPECT_FALSE(f.PermiteVinculado);
  // Reading keeps the full value; only the text rounds it, where 99.995 becomes 100 with no
  // trailing zeros.
  EXPECT_DOUBLE_EQ(f.Total, 99.995);
  // The day comes first: 01/02 is the first of February.
  EXPECT_DOUBLE_EQ(f.Data, vero::rtl::EncodeDateTime(2026, 2, 1, 10, 20, 30, 0));
  EXPECT_EQ(f.GetAsString(), "05|Cartão|0|100|01/02/2026 10:20:30|CC|");

  TVozuECFComprovanteNaoFiscal n;
  n.SetAsString("02|SUPRIMENTO|-1|01|1,5|7|");
  EXPECT_EQ(n.GetAsString(), "02|SUPRIMENTO|-1|01|1.5|7|");
  TVozuECFRelatorioGerencial r;
  r.SetAsString("01|TEF|12|");
  EXPECT_EQ(r.GetAsString(), "01|TEF|12|");
  r.SetAsString("02|X");
  // Two fields are too few, so the record keeps what the previous line gave it.
  EXPECT_EQ(r.Indice, "01");
}

}  // namespace
}  // namespace vero::fiscal_printer
