// Daruma totals and the data of the last Z reduction, compared with the
// simulated printer's own figures.

#include <gtest/gtest.h>

#include "fiscal_printer/base/VozuECFDadosRZ.h"
#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/tests/drivers/DarumaFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TDialetoDaruma;

void Venda(DarumaFixture& f) {
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "A", "18", 2, 10.00);
  f.ecf.VendeItem("2", "B", "12", 1, 5.00);
  f.ecf.VendeItem("3", "C", "FF", 1, 3.00);
  f.ecf.SubtotalizaCupom(-1.00);
  f.ecf.EfetuaPagamento("01", 30.00);
  f.ecf.FechaCupom("");
}

TEST(DarumaTotais, DayTotalsOfTheFsDialect) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  Venda(f);
  auto& d = f.Driver();
  const auto [gt, inicial, desconto, f1] = f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    return std::tuple{e.GT, e.GTInicial, e.Dia.Descontos, e.Dia.F};
  });
  EXPECT_DOUBLE_EQ(d.GetGrandeTotal(), gt / 100.0);
  EXPECT_DOUBLE_EQ(d.GetVendaBruta(), (gt - inicial) / 100.0);
  EXPECT_DOUBLE_EQ(d.GetTotalDescontos(), desconto / 100.0);
  EXPECT_DOUBLE_EQ(d.GetTotalSubstituicaoTributaria(), f1 / 100.0);
  EXPECT_EQ(d.GetNumCOOInicial(), "2");  // register 27 + 1, no leading zeros
  d.LerTotaisAliquota();
  f.sim->ComEstado([&](sim::TEstadoFiscal& e) {
    for (int i = 0; i < d.Aliquotas().Count(); ++i)
      EXPECT_DOUBLE_EQ(d.Aliquotas()[i]->Total, e.Aliquotas[static_cast<size_t>(i)].Total / 100.0) << i;
    return 0;
  });
}

TEST(DarumaTotais, AFieldThatIsNoNumberReadsZero) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  // Register 007, the change given: cents.
  const struct {
    std::string campo;
    double valor;
  } casos[] = {{"00000000001234", 12.34}, {"0000000001x234", 0}, {"-0000000000050", -0.5}, {"-", 0}};
  for (const auto& c : casos) {
    f.sim->RegistradorNoProximo(c.campo);
    EXPECT_DOUBLE_EQ(f.ecf.TotalTroco(), c.valor) << c.campo;
  }
}

TEST(DarumaTotais, LastZDataWholeAgainstTheSimulator) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  Venda(f);
  f.ecf.NaoFiscalCompleto("01", 7.00, "01");
  f.Driver().ReducaoZ(vero::rtl::EncodeDateTime(2026, 3, 15, 10, 0, 0, 0));
  const std::string ini = f.Driver().GetDadosUltimaReducaoZ();
  ASSERT_FALSE(ini.empty());
  TVozuECFDadosRZ& rz = f.Driver().DadosReducaoZClass();
  f.sim->ComEstado([&](sim::TEstadoFiscal& e) {
    const sim::TReducaoZSim& z = e.Z;
    EXPECT_DOUBLE_EQ(rz.GrandeTotal, z.GT / 100.0);
    EXPECT_DOUBLE_EQ(rz.VendaBruta, z.Totais.VendaBruta / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalDescontos, z.Totais.Descontos / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalCancelamentos, z.Totais.Cancelamentos / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalSubstituicaoTributaria, z.Totais.F / 100.0);
    EXPECT_EQ(rz.NumCRZ, z.CRZ);
    EXPECT_EQ(rz.NumCOO, z.COO);
    EXPECT_EQ(rz.NumCRO, z.CRO);
    EXPECT_EQ(rz.NumCCF, z.CCF);
    EXPECT_DOUBLE_EQ(rz.DataHoraEmissao, vero::rtl::EncodeDateTime(2026, 3, 15, 10, 0, 0, 0));
    int64_t somaAliquotas = 0;
    for (int64_t t : z.TotaisAliquota) somaAliquotas += t;
    double lido = 0;
    for (auto* a : rz.TodasAliquotas()) lido += a->Total;
    EXPECT_NEAR(lido, somaAliquotas / 100.0, 1e-9);
    EXPECT_EQ(rz.TotalizadoresNaoFiscais().Count(), static_cast<int>(z.TotaisCNF.size()));
    if (rz.TotalizadoresNaoFiscais().Count() > 0) {
      EXPECT_DOUBLE_EQ(rz.TotalizadoresNaoFiscais()[0]->Total, z.TotaisCNF[0] / 100.0);
      EXPECT_EQ(rz.TotalizadoresNaoFiscais()[0]->Contador, z.ContadoresCNF[0]);
    }
    return 0;
  });
}

TEST(DarumaTotais, EscDialectLeavesTheZDataEmptyAndTheFs315TotalsAtZero) {
  DarumaFixture f(TDialetoDaruma::FS315);
  f.ecf.Ativar();
  f.Novos();
  EXPECT_EQ(f.Driver().GetDadosUltimaReducaoZ(), "");
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalDescontos(), 0);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalIsencao(), 0);
  EXPECT_TRUE(f.Novos().empty());
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

TEST(DarumaTotais, PaymentAndNonFiscalTotalsOfTheFsDialect) {
  DarumaFixture f(sim::TDialetoDaruma::MFD);
  f.ecf.Ativar();
  Venda(f);
  f.ecf.NaoFiscalCompleto("01", 7.00, "01");
  f.ecf.NaoFiscalCompleto("01", 3.50, "01");
  auto& d = f.Driver();
  EXPECT_DOUBLE_EQ(d.GetTotalNaoFiscal(), 10.50);
  EXPECT_EQ(d.ComprovantesNaoFiscais()[0]->Contador, 2);
  f.sim->ComEstado([&](sim::TEstadoFiscal& e) {
    EXPECT_DOUBLE_EQ(d.FormasPagamento()[0]->Total, e.Formas[0].Total / 100.0);
    return 0;
  });
}

TEST(DarumaCheque, CommandsAndTheEventsBetweenThem) {
  DarumaFixture f(sim::TDialetoDaruma::MFD);
  f.ecf.Ativar();
  std::vector<vero::devices::TVozuECFCHQEstado> eventos;
  f.Driver().OnChequeEstado = [&](vero::devices::TVozuECFCHQEstado e, bool& c) {
    eventos.push_back(e);
    c = e != vero::devices::TVozuECFCHQEstado::chqAutenticacao;  // no authentication
  };
  f.Novos();
  f.Driver().ImprimeCheque("1", -123.45, " Fulano ", "Brasilia", vero::rtl::EncodeDate(2026, 3, 15), "obs");
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[1], "\x1b" "b001");
  EXPECT_EQ(c[3], "\x1b" "d15032026");
  EXPECT_EQ(c[4], "\x1b" "fFulano\xff");
  EXPECT_EQ(c[5], "\x1b" "v000000012345");
  EXPECT_EQ(c[6], "\x1b" "mE");  // authentication refused: the cheque is cancelled
  EXPECT_EQ(eventos.size(), 5u);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
