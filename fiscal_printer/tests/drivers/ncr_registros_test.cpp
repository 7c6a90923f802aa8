// The NCR readings against the simulated printer: identification,
// counters and money registers, the clock and summer time, the state of
// the printer through the day, and the three tables read and programmed.

#include <gtest/gtest.h>

#include "fiscal_printer/tests/drivers/NCRFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TData;
using sim::TEstadoFiscal;
using vero::rtl::EncodeDateTime;

void Relogio(NCRFixture& f, TData d) {
  f.sim->ComEstado([&](TEstadoFiscal& e) {
    e.SetRelogio(d);
    return 0;
  });
}

TEST(NCRRegistros, IdentificationAndCounters) {
  NCRFixture f;
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.COO = 123, e.CCF = 45, e.CRO = 3, e.CRZ = 17, e.NumECF = 7;
    e.Z.COO = 99;
    return 0;
  });
  f.ecf.Ativar();
  f.Todos();
  EXPECT_EQ(f.ecf.NumSerie(), "BE091010100011223344");
  EXPECT_EQ(f.ecf.NumECF(), "007");
  EXPECT_EQ(f.ecf.NumVersao(), "01.02.03");
  EXPECT_EQ(f.ecf.NumCupom(), "000123");
  EXPECT_EQ(f.ecf.NumCCF(), "000045");
  EXPECT_EQ(f.ecf.NumCRO(), "000003");
  EXPECT_EQ(f.ecf.NumCRZ(), "000017");
  EXPECT_EQ(f.ecf.NumCOOInicial(), "000099");
  EXPECT_EQ(f.Todos(), (Cmds{"1", "7", "189|0", "220|02", "220|05", "220|01", "220|03", "221|02"}));
  // The store record: one command for the three, kept until the next activation.
  EXPECT_EQ(f.ecf.CNPJ(), "11.222.333/0001-81");
  EXPECT_EQ(f.ecf.IE(), "110.042.490.114");
  EXPECT_EQ(f.ecf.NumLoja(), "001");
  EXPECT_EQ(f.Todos(), (Cmds{"3|0"}));
  f.ecf.Desativar();
  f.ecf.Ativar();
  f.Todos();
  EXPECT_EQ(f.ecf.IE(), "110.042.490.114");
  EXPECT_EQ(f.Todos(), (Cmds{"3|0"}));
}

TEST(NCRRegistros, MoneyRegistersAreCentsOfTheDay) {
  NCRFixture f;
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.GT = 1234567;
    e.GTInicial = 1000000;
    e.Dia.Acrescimos = 150, e.Dia.Cancelamentos = 275, e.Dia.Descontos = 99;
    e.Dia.F = 1000, e.Dia.N = 2001, e.Dia.I = 3002;
    return 0;
  });
  f.ecf.Ativar();
  EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), 12345.67);
  EXPECT_DOUBLE_EQ(f.ecf.VendaBruta(), 2345.67);
  EXPECT_DOUBLE_EQ(f.ecf.TotalAcrescimos(), 1.50);
  EXPECT_DOUBLE_EQ(f.ecf.TotalCancelamentos(), 2.75);
  EXPECT_DOUBLE_EQ(f.ecf.TotalDescontos(), 0.99);
  EXPECT_DOUBLE_EQ(f.ecf.TotalSubstituicaoTributaria(), 10.00);
  EXPECT_DOUBLE_EQ(f.ecf.TotalNaoTributado(), 20.01);
  EXPECT_DOUBLE_EQ(f.ecf.TotalIsencao(), 30.02);
  // Outside a receipt the printer refuses the subtotal: that is no value.
  EXPECT_DOUBLE_EQ(f.ecf.Subtotal(), 0);
  EXPECT_DOUBLE_EQ(f.ecf.TotalPago(), 0);
  // A day-start total above the grand total still gives a positive sale.
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.GTInicial = 1300000;
    return 0;
  });
  EXPECT_DOUBLE_EQ(f.ecf.VendaBruta(), 654.33);
  // Another refusal of the subtotal is an error.
  f.sim->ErroNoProximo(12, 4);
  EXPECT_THROW(f.ecf.Subtotal(), EVozuECFSemResposta);
}

TEST(NCRRegistros, ClockAndSummerTime) {
  NCRFixture f;
  Relogio(f, {7, 11, 2026, 23, 4, 5});
  f.ecf.Ativar();
  EXPECT_DOUBLE_EQ(f.ecf.DataHora(), EncodeDateTime(2026, 11, 7, 23, 4, 5, 0));
  EXPECT_FALSE(f.ecf.HorarioVerao());
  f.Todos();
  f.Driver().MudaHorarioVerao();
  EXPECT_EQ(f.Todos(), (Cmds{"11|1"}));
  // The flag is the clock's: it changes when the clock is read again.
  EXPECT_FALSE(f.ecf.HorarioVerao());
  f.ecf.DataHora();
  EXPECT_TRUE(f.ecf.HorarioVerao());
  f.ecf.MudaHorarioVerao(false);
  EXPECT_EQ(f.sim->ComEstado([](TEstadoFiscal& e) { return e.HorarioVerao; }), false);
  // The printer refuses to leave summer time twice.
  EXPECT_THROW(f.ecf.MudaHorarioVerao(false), EVozuECFSemResposta);
  EXPECT_DOUBLE_EQ(f.ecf.DataMovimento(), EncodeDateTime(2026, 3, 15, 0, 0, 0, 0));
}

TEST(NCRRegistros, StateThroughTheDay) {
  NCRFixture f;
  f.ecf.Ativar();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
  f.ecf.AbreCupom();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estVenda);
  f.ecf.VendeItem("1", "Pao", "18", 1, 10);
  f.ecf.SubtotalizaCupom();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estPagamento);
  f.ecf.EfetuaPagamento("01", 10);
  f.ecf.FechaCupom();
  f.ecf.AbreRelatorioGerencial();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estRelatorio);
  f.ecf.FechaRelatorio();
  f.ecf.AbreNaoFiscal();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estNaoFiscal);
  f.ecf.CancelaNaoFiscal();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);

  // A Z late in the day closes it until 2 o'clock of the next one.
  Relogio(f, {15, 3, 2026, 22, 0, 0});
  f.ecf.ReducaoZ();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estBloqueada);
  Relogio(f, {16, 3, 2026, 1, 59, 0});
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estBloqueada);
  Relogio(f, {16, 3, 2026, 2, 0, 1});
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estRequerX);
  f.ecf.LeituraX();  // opens the day
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
  EXPECT_DOUBLE_EQ(f.ecf.DataMovimento(), EncodeDateTime(2026, 3, 16, 0, 0, 0, 0));

  // The next day past 2 o'clock, the day still open: a Z is due, even
  // with a receipt in progress.
  f.ecf.AbreCupom();
  Relogio(f, {17, 3, 2026, 2, 0, 1});
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estRequerZ);

  f.ecf.Desativar();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estNaoInicializada);
}

TEST(NCRRegistros, Sensors) {
  NCRFixture f;
  f.ecf.Ativar();
  EXPECT_FALSE(f.ecf.PoucoPapel());
  EXPECT_FALSE(f.ecf.GavetaAberta());
  EXPECT_FALSE(f.ecf.ChequePronto());
  f.sim->SetPoucoPapel(true);
  f.sim->SetCheque(true, true);
  f.ecf.AbreGaveta();
  EXPECT_TRUE(f.ecf.PoucoPapel());
  EXPECT_TRUE(f.ecf.GavetaAberta());
  EXPECT_TRUE(f.ecf.ChequePronto());
}

TEST(NCRTabelas, TaxRatesWithTheirTotals) {
  NCRFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Pao", "12", 2, 3.25);
  f.ecf.SubtotalizaCupom();
  f.ecf.EfetuaPagamento("01", 10);
  f.ecf.FechaCupom();
  f.Todos();
  f.ecf.LerTotaisAliquota();
  auto& a = f.ecf.Aliquotas();
  ASSERT_EQ(a.Count(), 2);  // the printer's ICMS rates
  EXPECT_EQ(a[0]->Indice, "01");
  EXPECT_DOUBLE_EQ(a[0]->Aliquota, 18.00);
  EXPECT_EQ(a[0]->Tipo(), 'T');
  EXPECT_DOUBLE_EQ(a[0]->Total, 0);
  EXPECT_EQ(a[1]->Indice, "02");
  EXPECT_DOUBLE_EQ(a[1]->Aliquota, 12.00);
  EXPECT_DOUBLE_EQ(a[1]->Total, 6.50);
  EXPECT_EQ(f.Todos(), (Cmds{"160|1", "161|1|01", "72|1|18", "161|1|02", "72|1|12"}));

  f.ecf.ProgramaAliquota(7.5, 't');
  EXPECT_EQ(f.Todos()[0], "100|1|7,5");
  ASSERT_EQ(f.ecf.Aliquotas().Count(), 3);
  EXPECT_DOUBLE_EQ(f.ecf.Aliquotas()[2]->Aliquota, 7.5);

  // No rate: nothing beyond the count.
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.Aliquotas.clear();
    return 0;
  });
  f.ecf.CarregaAliquotas();
  EXPECT_EQ(f.ecf.Aliquotas().Count(), 0);
  EXPECT_EQ(f.Todos(), (Cmds{"160|1"}));
}

TEST(NCRTabelas, PaymentMethodsReadAndProgrammed) {
  NCRFixture f;
  f.ecf.Ativar();
  f.ecf.CarregaFormasPagamento();
  auto& fp = f.ecf.FormasPagamento();
  ASSERT_EQ(fp.Count(), 2);
  EXPECT_EQ(fp[0]->Indice, "01");
  EXPECT_EQ(fp[0]->Descricao, "Dinheiro       ");
  EXPECT_FALSE(fp[0]->PermiteVinculado);
  EXPECT_EQ(fp[1]->Indice, "02");
  EXPECT_TRUE(fp[1]->PermiteVinculado);
  // A load that fails leaves no list, so the next use reads it again.
  f.sim->ErroNoProximo(17, 11);
  EXPECT_THROW(f.ecf.CarregaFormasPagamento(), EVozuECFSemResposta);
  EXPECT_FALSE(f.Driver().TemFormasPagamento());
  f.sim->ErroNoProximo(17, 2);
  EXPECT_THROW(f.ecf.CarregaAliquotas(), EVozuECFSemResposta);
  EXPECT_FALSE(f.Driver().TemAliquotas());
  EXPECT_EQ(f.ecf.FormasPagamento().Count(), 2);
  f.Todos();

  // Positions 01 and 02 are taken, as the printer writes them: the search
  // compares numbers and takes 3.
  std::string d = "Cheque pre-datado longo";
  f.ecf.ProgramaFormaPagamento(d, true);
  EXPECT_EQ(f.Todos(), (Cmds{"109|3|1|Cheque pre-data"}));
  ASSERT_EQ(f.ecf.FormasPagamento().Count(), 3);
  EXPECT_EQ(f.ecf.FormasPagamento()[2]->Indice, "3");
  // A position given is used as it is, taken or not.
  d = "Vale";
  f.ecf.ProgramaFormaPagamento(d, false, "2");
  EXPECT_EQ(f.Todos(), (Cmds{"109|2|0|Vale"}));

  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.Formas[0].Total = 1050;
    e.Formas[1].Total = 7;
    return 0;
  });
  f.ecf.CarregaFormasPagamento();
  f.ecf.LerTotaisFormaPagamento();
  EXPECT_DOUBLE_EQ(f.ecf.FormasPagamento()[0]->Total, 10.50);
  EXPECT_DOUBLE_EQ(f.ecf.FormasPagamento()[1]->Total, 0.07);

  // Every position from 2 to 20 taken: refused before sending.
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.Formas.resize(20, {"Outra", false, 0});
    return 0;
  });
  f.ecf.CarregaFormasPagamento();
  f.Todos();
  d = "Mais uma";
  try {
    f.ecf.ProgramaFormaPagamento(d);
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Não há espaço para programar novas Formas de Pagamento");
  }
  EXPECT_TRUE(f.Todos().empty());
}

TEST(NCRTabelas, NonFiscalTypesReadProgrammedAndTotalled) {
  NCRFixture f;
  f.ecf.Ativar();
  f.ecf.CarregaComprovantesNaoFiscais();
  ASSERT_EQ(f.ecf.ComprovantesNaoFiscais().Count(), 3);
  EXPECT_EQ(f.ecf.ComprovantesNaoFiscais()[1]->Indice, "02");
  EXPECT_EQ(f.ecf.ComprovantesNaoFiscais()[1]->Descricao, "SANGRIA        ");
  f.Todos();
  std::string d = "Troco inicial";
  f.ecf.ProgramaComprovanteNaoFiscal(d);
  const auto c = f.Todos();
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(c[0], "104|4|Troco inicial");
  ASSERT_EQ(f.ecf.ComprovantesNaoFiscais().Count(), 4);
  EXPECT_EQ(f.ecf.ComprovantesNaoFiscais()[3]->Descricao, "Troco inicial  ");

  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.CNFs[0].Total = 12345;
    e.CNFs[0].Contador = 4;
    return 0;
  });
  f.ecf.LerTotaisComprovanteNaoFiscal();
  EXPECT_DOUBLE_EQ(f.ecf.ComprovantesNaoFiscais()[0]->Total, 123.45);
  EXPECT_EQ(f.ecf.ComprovantesNaoFiscais()[0]->Contador, 4);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
