// DataRegis registers, tables, readings, reports, cheques and the clock
// against the simulated printer, on the variant 05 and the variant 03.

#include <gtest/gtest.h>

#include <fstream>

#include "fiscal_printer/tests/drivers/DataRegisFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer::testing {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::FormatDateTime;
using vero::rtl::Trim;

std::string PadRight40(std::string s) {
  s.resize(40, ' ');
  return s;
}
std::string PadRight24(std::string s) {
  s.resize(24, ' ');
  return s;
}
std::string PadRight50(std::string s) {
  s.resize(50, ' ');
  return s;
}

TEST(DataRegisRegistros, AmountsThatDoNotReadAreZero) {
  DataRegisFixture f;
  f.ecf->Ativar();
  // The "d" answer of the other variants: date, saving flag, time, COO, then
  // the grand total in 16 digits of cents.
  const std::string cabeca = "01/03/26N10:15000123";
  f.sim->DadosNoProximo(cabeca + "0000000000123456");
  EXPECT_DOUBLE_EQ(f.Driver().GetGrandeTotal(), 1234.56);
  f.sim->DadosNoProximo(cabeca + "00000000001234x6");
  EXPECT_DOUBLE_EQ(f.Driver().GetGrandeTotal(), 0);
  // The clock is no amount: an hour that is no number raises.
  f.sim->DadosNoProximo("01/03/26N1x:15000123" + std::string(16, '0'));
  EXPECT_THROW(f.Driver().GetDataHora(), EVozuECFErro);
}

TEST(DataRegisRegistros, CountersTotalsAndClock) {
  DataRegisFixture f;
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.SetRelogio({5, 4, 2026, 14, 37, 0});
    e.COO = 123;
    e.CRZ = 9;
    e.CRO = 2;
    e.CCF = 45;
    e.GT = 1234567;
    e.Dia.VendaBruta = 4321;
    e.Dia.Acrescimos = 11;
    return 0;
  });
  f.ecf->Ativar();
  auto& d = f.Driver();
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", d.GetDataHora()), "05/04/2026 14:37:00");
  EXPECT_EQ(d.GetNumCupom(), "000123");
  EXPECT_EQ(d.GetNumCRZ(), "0009");
  EXPECT_EQ(d.GetNumCRO(), "002");
  EXPECT_EQ(d.GetNumCCF(), "000045");
  EXPECT_DOUBLE_EQ(d.GetGrandeTotal(), 12345.67);
  EXPECT_DOUBLE_EQ(d.GetVendaBruta(), 43.21);
  EXPECT_DOUBLE_EQ(d.GetTotalAcrescimos(), 0.11);
  // the two fields share their boundary character
  EXPECT_EQ(d.GetCNPJ(), "11.222.333/0001-81 1");
  EXPECT_EQ(Trim(d.GetIE()), "110.042.490.114");
  EXPECT_FALSE(d.GetHorarioVerao());
  EXPECT_TRUE(d.GetArredonda());
}

TEST(DataRegisRegistros, Variant03ReadsItsOwnRegisters) {
  DataRegisFixture f("01.03");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.COO = 77;
    e.CRZ = 3;
    e.GT = 500;
    return 0;
  });
  f.ecf->Ativar();
  auto& d = f.Driver();
  EXPECT_TRUE(d.EhVersao03());
  EXPECT_EQ(d.GetNumECF(), "007");
  EXPECT_EQ(d.GetNumSerie(), "DR1234");  // six characters on this variant
  EXPECT_EQ(d.GetNumCupom(), "000077");
  EXPECT_EQ(d.GetNumCRZ(), "000003");
  EXPECT_DOUBLE_EQ(d.GetGrandeTotal(), 5.00);
  f.Novos();
  EXPECT_EQ(d.GetNumCRO(), "");
  EXPECT_TRUE(f.Novos().empty() && f.sim->Comandos().empty());
  // rates from "Q", their totals from "GSN"; F, I, N taken as taxed with their indexes kept
  d.LerTotaisAliquota();
  ASSERT_EQ(d.Aliquotas().Count(), 6);
  EXPECT_EQ(d.Aliquotas()[0]->Indice, "00");
  EXPECT_DOUBLE_EQ(d.Aliquotas()[0]->Aliquota, 18.00);
  EXPECT_EQ(d.Aliquotas()[2]->Tipo(), 'S');
  EXPECT_EQ(d.Aliquotas()[3]->Tipo(), 'T');
  std::string f3 = "F";
  ASSERT_NE(d.AchaICMSAliquota(f3), nullptr);
  EXPECT_EQ(f3, "03");
  // operator numbers: six digits here
  d.IdentificaOperador("Caixa 1-2");
  EXPECT_EQ(f.sim->Operador, "000012");
  EXPECT_THROW(d.IdentificaOperador("1234567"), EVozuECFErro);
  // the readings by date are not on this variant
  EXPECT_THROW(d.LeituraMemoriaFiscal(EncodeDate(2026, 1, 1), EncodeDate(2026, 1, 2)), EVozuECFErro);
}

TEST(DataRegisRegistros, Variant04UsesPAAndItsPaymentSlots) {
  DataRegisFixture f("01.04");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.CRO = 4;
    e.Formas[1].Total = 1234;
    return 0;
  });
  f.ecf->Ativar();
  auto& d = f.Driver();
  EXPECT_TRUE(d.EhVersao04());
  EXPECT_EQ(d.GetNumCRO(), "004");
  EXPECT_EQ(d.GetNumSerie(), "DR1234");
  // 30-character slots with line feeds between them
  d.CarregaFormasPagamento();
  ASSERT_EQ(d.FormasPagamento().Count(), 2);
  EXPECT_EQ(d.FormasPagamento()[1]->Indice, "01");
  EXPECT_EQ(Trim(d.FormasPagamento()[1]->Descricao), "Cartao");
  EXPECT_DOUBLE_EQ(d.FormasPagamento()[1]->Total, 12.34);
  f.Novos();
  std::string desc = "Vale";
  d.ProgramaFormaPagamento(desc);
  EXPECT_EQ(f.Novos().front(), "t01Vale          /");
  EXPECT_EQ(d.FormasPagamento().Count(), 3);
}

TEST(DataRegisTabelas, RatesPaymentsAndNonFiscalTypes) {
  DataRegisFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  d.CarregaAliquotas();
  ASSERT_EQ(d.Aliquotas().Count(), 6);
  EXPECT_DOUBLE_EQ(d.Aliquotas()[1]->Aliquota, 12.00);
  d.ProgramaAliquota(7.5, 't');
  EXPECT_EQ(f.Novos().back(), "Z01T0750");
  EXPECT_EQ(d.Aliquotas().Count(), 7);
  EXPECT_DOUBLE_EQ(d.Aliquotas()[3]->Aliquota, 7.50);

  d.CarregaFormasPagamento();
  ASSERT_EQ(d.FormasPagamento().Count(), 2);
  EXPECT_EQ(d.FormasPagamento()[1]->Descricao, "Cartao");
  EXPECT_TRUE(d.FormasPagamento()[1]->PermiteVinculado);
  std::string desc = "cartao";
  EXPECT_THROW(d.ProgramaFormaPagamento(desc), EVozuECFErro);
  desc = "Cheque";
  d.ProgramaFormaPagamento(desc, false);
  EXPECT_EQ(f.Novos().back(), "t01NCheque        01");
  ASSERT_EQ(d.FormasPagamento().Count(), 3);
  EXPECT_EQ(d.FormasPagamento()[2]->Indice, "02");
  EXPECT_FALSE(d.FormasPagamento()[2]->PermiteVinculado);

  d.CarregaComprovantesNaoFiscais();
  ASSERT_EQ(d.ComprovantesNaoFiscais().Count(), 1);
  EXPECT_EQ(d.ComprovantesNaoFiscais()[0]->Indice, "90");
  EXPECT_EQ(d.ComprovantesNaoFiscais()[0]->Descricao, "Recebimento");
  desc = "Sangria";
  d.ProgramaComprovanteNaoFiscal(desc);
  EXPECT_EQ(f.Novos().back(), "e01Sangria             01");
  ASSERT_EQ(d.ComprovantesNaoFiscais().Count(), 2);
  EXPECT_EQ(d.ComprovantesNaoFiscais()[1]->Indice, "91");

  d.CarregaUnidadesMedida();
  ASSERT_EQ(d.UnidadesMedida().Count(), 2);
  EXPECT_EQ(d.UnidadesMedida()[1]->Descricao, "KG");
  std::string um = "L";
  d.ProgramaUnidadeMedida(um);
  EXPECT_EQ(f.Novos().back(), "s01L ");
  EXPECT_EQ(d.UnidadesMedida().Count(), 3);

  d.IdentificaOperador("Op 12");
  EXPECT_EQ(f.sim->Operador, "0000000012");
  f.Novos();
  d.IdentificaOperador("Maria");
  EXPECT_TRUE(f.Novos().empty());
}

TEST(DataRegisTabelas, FailedLoadLeavesNoTableAndTheNextUseReloads) {
  DataRegisFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  f.sim->Falhar(sim::TFalhaDR::SomaErrada);
  EXPECT_THROW(d.CarregaAliquotas(), EVozuECFSemResposta);
  EXPECT_FALSE(d.TemAliquotas());
  EXPECT_EQ(d.Aliquotas().Count(), 6);
  f.sim->Falhar(sim::TFalhaDR::SomaErrada);
  EXPECT_THROW(d.CarregaFormasPagamento(), EVozuECFSemResposta);
  EXPECT_FALSE(d.TemFormasPagamento());
  EXPECT_EQ(d.FormasPagamento().Count(), 2);
}

TEST(DataRegisTabelas, TaxTotalsOfTheNonTaxedRates) {
  DataRegisFixture f;
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.Dia.F = 150;
    e.Dia.N = 20;
    return 0;
  });
  f.ecf->Ativar();
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalSubstituicaoTributaria(), 1.50);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalNaoTributado(), 0.20);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalIsencao(), 0);
}

TEST(DataRegisLeituras, XZAndTheNextDay) {
  DataRegisFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  d.VendeItem("1", "Arroz", "00", 1, 5.00, 0, "UN");
  d.EfetuaPagamento("00", 5.00);
  f.Novos();
  d.LeituraX();
  d.ReducaoZ();
  EXPECT_EQ((std::vector<std::string>{"G", "H"}), f.Novos());
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.CRZ; }), 1);
  EXPECT_EQ(d.GetNumCRZ(), "0001");
  EXPECT_EQ(d.Itens().Count(), 0);
  // the next day opens with its first item
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.SetRelogio({16, 3, 2026, 9, 0, 0});
    return 0;
  });
  d.VendeItem("1", "Arroz", "00", 1, 5.00, 0, "UN");
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estVenda);

  vero::rtl::TStringList linhas;
  d.LeituraXSerial(linhas);
  EXPECT_EQ(linhas[0], "LEITURA X");
  f.sim->SetLeituraSerial("MEMORIA FISCAL\nZ 0001\nFIM");
  d.LeituraMemoriaFiscalSerial(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), linhas);
  ASSERT_EQ(linhas.Count(), 3);
  EXPECT_EQ(linhas[2], "FIM");
  f.Novos();
  d.LeituraMemoriaFiscal(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
  d.LeituraMemoriaFiscal(1, 21);
  EXPECT_EQ((std::vector<std::string>{"IN010326310326", "iN00010021"}), f.Novos());
  EXPECT_THROW(d.LeituraMemoriaFiscalSerial(1, 2, linhas), EVozuECFErro);
}

TEST(DataRegisLeituras, ReportsAndLinkedReceipt) {
  DataRegisFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  d.FechaRelatorio();  // nothing open: nothing sent
  EXPECT_TRUE(f.Novos().empty());
  d.AbreRelatorioGerencial();
  d.LinhaRelatorioGerencial("Linha um");
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estRelatorio);
  d.FechaRelatorio();
  auto c = f.Novos();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0], "j00" + std::string(40, ' '));
  EXPECT_EQ(c[1], "j00" + PadRight40("Linha um"));
  EXPECT_EQ(c[2], "k");
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estLivre);

  EXPECT_THROW(d.AbreCupomVinculado("", "07", "", 1), EVozuECFErro);
  d.AbreCupomVinculado("", "01", "", 10);
  d.LinhaCupomVinculado("Via do cliente");
  f.sim->ErroNoProximo('N');  // "k" refused: "K" closes it
  d.FechaRelatorio();
  c = f.Novos();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0], "J00" + std::string(40, ' '));
  EXPECT_EQ(c[2], "k");
  EXPECT_EQ(c[3], "K");
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.CDC; }), 1);
}

TEST(DataRegisCheque, LayoutsBuiltInAndFromTheFile) {
  DataRegisFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  EXPECT_EQ(d.AchaModeloBanco("1"), "02750412070010001325");
  EXPECT_EQ(d.ModelosBanco().Count(), 83);
  EXPECT_EQ(d.AchaModeloBanco("356"), "02670512080511051445");
  d.ImprimeCheque("1", 123.45, "Fulano de Tal", "Curitiba", EncodeDate(2026, 3, 15));
  const auto ch = f.sim->Cheques();
  ASSERT_EQ(ch.size(), 1u);
  EXPECT_EQ(ch[0], "UA02750412070010001325" + std::string("00000000012345") + PadRight50("Fulano de Tal") +
                       "Curitiba            " + "150326");
  EXPECT_THROW(d.ImprimeCheque("998", 1, "", "", EncodeDate(2026, 3, 15)), EVozuECFErro);
  EXPECT_THROW(d.CancelaImpressaoCheque(), EVozuECFErro);
  EXPECT_TRUE(d.GetChequePronto());

  // a layout file replaces the whole table
  std::ofstream(f.box.Dir() / "prgbco.txt") << "998" << PadRight24("BANCO DE TESTE") << "11112222333344445555\n";
  d.CarregaModelosBanco();
  EXPECT_EQ(d.AchaModeloBanco("998"), "11112222333344445555");
  EXPECT_EQ(d.AchaModeloBanco("001"), "");
}

TEST(DataRegisRelogio, DaylightSavingToggle) {
  DataRegisFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  d.MudaHorarioVerao(true);
  EXPECT_TRUE(d.GetHorarioVerao());
  f.Novos();
  d.MudaHorarioVerao(true);  // already on
  EXPECT_TRUE(f.Novos().empty());
  d.MudaHorarioVerao();
  EXPECT_EQ(f.Novos().back(), "TD");
  EXPECT_FALSE(d.GetHorarioVerao());
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
