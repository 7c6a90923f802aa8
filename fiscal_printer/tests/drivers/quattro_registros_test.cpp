// The Quattro registers: fields at the printer's positions, the state rules
// and the owner records.

#include <gtest/gtest.h>

#include "fiscal_printer/tests/drivers/QuattroFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TSimQuattro;

// A "28" answer with its "!" and the fields the driver reads.
std::string R28(char f18, char f124, const std::string& sub, const std::string& falta, char verao = 'N') {
  return TSimQuattro::Monta(".+0003", 130,
                            {{10, "!"}, {18, std::string(1, f18)}, {19, sub}, {54, std::string(1, verao)},
                             {100, falta}, {124, std::string(1, f124)}});
}

TEST(QuattroRegistros, CountersAndTotalsAtTheirPositions) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetResposta("5609", ".+090123}");
  f.sim->SetResposta("5602", ".+020007}");
  f.sim->SetResposta("5601", ".+01  12}");
  f.sim->SetResposta("5603", ".+03AB123 }");
  f.sim->SetResposta("27", ".+C015}");
  f.sim->SetResposta("271", TSimQuattro::Monta(".+C", 130,
                                               {{14, "0042"},
                                                {20, "00000000001234567"},
                                                {45, "000000010050"},
                                                {61, "000000000100"},
                                                {77, "000000000025"},
                                                {93, "000000000300"},
                                                {121, "0033"}}));
  f.sim->SetResposta("272", TSimQuattro::Monta(".+C", 120,
                                               {{19, "000000000111"}, {31, "000000000222"}, {43, "000000000333"}}));
  f.sim->SetResposta("279", TSimQuattro::Monta(".+C", 90, {{76, "000000000099"}}));
  EXPECT_EQ(f.ecf.NumCupom(), "000123");
  EXPECT_EQ(f.ecf.NumCRO(), "0007");
  EXPECT_EQ(f.ecf.NumCRZ(), "0012");
  EXPECT_EQ(f.ecf.NumSerie(), "AB123");
  EXPECT_EQ(f.ecf.NumECF(), "0015");
  EXPECT_EQ(f.Driver().GetNumCOOInicial(), "0042");
  EXPECT_EQ(f.Driver().GetNumCCF(), "000033");
  EXPECT_DOUBLE_EQ(f.Driver().GetGrandeTotal(), 12345.67);
  EXPECT_DOUBLE_EQ(f.Driver().GetVendaBruta(), 100.50);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalCancelamentos(), 1.25);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalDescontos(), 3.00);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalAcrescimos(), 0.99);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalIsencao(), 1.11);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalNaoTributado(), 2.22);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalSubstituicaoTributaria(), 3.33);
}

TEST(QuattroRegistros, ShortFieldsRaiseMoneyThatIsNoNumberReadsZero) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetResposta("271", ".+C0000}");
  EXPECT_THROW(f.Driver().GetGrandeTotal(), EVozuECFErro);
  f.sim->SetResposta("272", TSimQuattro::Monta(".+C", 60, {{19, "00000A000111"}}));
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalIsencao(), 0);
  f.sim->SetResposta("272", TSimQuattro::Monta(".+C", 60, {{19, "000000000111"}}));
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalIsencao(), 1.11);
  // a blank field is a zero
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalNaoTributado(), 0);
}

TEST(QuattroRegistros, StateRules) {
  struct {
    std::string r28, r5608, r5606, r5605;
    TVozuECFEstado estado;
  } casos[] = {
      {R28('F', ' ', "", ""), ".+08SS}", "", "", TVozuECFEstado::estRequerZ},
      {R28(' ', 'N', "", ""), "", "", "", TVozuECFEstado::estRequerX},
      {R28('S', ' ', "", ""), "", "", "", TVozuECFEstado::estBloqueada},
      {R28(' ', ' ', "", ""), ".+08 S}", "", "", TVozuECFEstado::estPagamento},
      {R28(' ', ' ', "", ""), ".+08NN}", ".+06SS}", "", TVozuECFEstado::estVenda},
      {R28(' ', ' ', "", ""), ".+08NN}", ".+06SNS}", "", TVozuECFEstado::estRelatorio},
      {R28(' ', ' ', "", ""), ".+08NN}", ".+06N}", ".+05S}", TVozuECFEstado::estRelatorio},
      {R28(' ', ' ', "", ""), ".+08NN}", ".+06N}", ".+05N}", TVozuECFEstado::estLivre},
  };
  for (const auto& c : casos) {
    QuattroFixture f;
    f.ecf.Ativar();
    f.sim->SetResposta("28", c.r28);
    for (auto [cmd, r] : {std::pair{"5608", c.r5608}, {"5606", c.r5606}, {"5605", c.r5605}})
      if (!r.empty()) f.sim->SetResposta(cmd, r);
    EXPECT_EQ(f.Driver().GetEstado(), c.estado) << c.r28 << " " << c.r5608 << c.r5606 << c.r5605;
  }
}

TEST(QuattroRegistros, InactiveSendsNothing) {
  QuattroFixture f;
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estNaoInicializada);
  EXPECT_TRUE(f.sim->Comandos().empty());
}

TEST(QuattroRegistros, AmountPaidOnlyInThePaymentPhase) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetResposta("28", R28(' ', ' ', "000000001000", "000000000250", 'S'));
  f.sim->SetResposta("5608", ".+08NN}");
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 0);
  f.sim->SetResposta("5608", ".+08SN}");
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 7.50);
  EXPECT_DOUBLE_EQ(f.Driver().GetSubTotal(), 10.00);
  EXPECT_TRUE(f.Driver().GetHorarioVerao());
  f.sim->SetResposta("28", R28(' ', ' ', "000000000100", "000000000250"));
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 0);
  EXPECT_FALSE(f.Driver().GetHorarioVerao());
}

TEST(QuattroRegistros, FlagsAndRoundingReadOnce) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetResposta("22", ".+G000}");
  f.sim->SetResposta("23", ".+0005}");
  f.sim->SetResposta("5610", ".+10S}");
  EXPECT_FALSE(f.Driver().GetGavetaAberta());
  EXPECT_TRUE(f.Driver().GetPoucoPapel());
  EXPECT_TRUE(f.Driver().GetArredonda());
  EXPECT_TRUE(f.Driver().GetArredonda());
  int n = 0;
  for (const auto& c : f.sim->Comandos()) n += c == "5610";
  EXPECT_EQ(n, 1);
  f.sim->SetResposta("22", ".+G001}");
  EXPECT_TRUE(f.Driver().GetGavetaAberta());
}

TEST(QuattroRegistros, OwnerRegisteredLast) {
  QuattroFixture f;
  f.ecf.Ativar();
  const std::string livreC(22, '-'), livreI(21, '-');
  f.sim->SetResposta("29A", TSimQuattro::Monta(".+T", 103, {{8, "11.111.111/0001-11"}, {30, "IE-UM"},
                                                           {61, "22.222.222/0001-22"}, {83, "IE-DOIS"}}));
  f.sim->SetResposta("29B", TSimQuattro::Monta(".+T", 103, {{8, "33.333.333/0001-33"}, {30, "IE-TRES"},
                                                           {61, livreC}, {83, livreI}}));
  EXPECT_EQ(f.ecf.CNPJ(), "33.333.333/0001-33");
  EXPECT_EQ(f.ecf.IE(), "IE-TRES");
  for (const auto& c : f.sim->Comandos()) EXPECT_NE(c, "29C");
}

TEST(QuattroRegistros, ClockAndMovementDate) {
  QuattroFixture f;
  f.ecf.Ativar();
  f.sim->SetResposta("28", TSimQuattro::Monta(".+0000", 130, {{10, "!2712261745"}}));
  f.sim->SetResposta("271", TSimQuattro::Monta(".+C", 130, {{8, "261226"}}));
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", f.ecf.DataHora()), "27/12/2026 17:45:00");
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy", f.Driver().GetDataMovimento()), "26/12/2026");
  f.sim->SetResposta("271", TSimQuattro::Monta(".+C", 130, {{8, "321326"}}));
  EXPECT_THROW(f.Driver().GetDataMovimento(), EVozuECFErro);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
