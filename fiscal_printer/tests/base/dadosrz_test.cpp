// The Z-reduction data: derivation of unreported totals and the INI text,
// compared whole.

#include <gtest/gtest.h>

#include "fiscal_printer/base/VozuECFDadosRZ.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"

namespace vero::fiscal_printer {
namespace {

using vero::rtl::EncodeDateTime;

// Builds one rate on the heap. The tests hand the pointer straight to AdicionaAliquota and keep
// nothing to delete. ATipo decides the group: 'T' is counted under ICMS and 'S' under ISSQN.
TVozuECFAliquota* Aliquota(const char* AIndice, double AAliquota, char ATipo, double ATotal) {
  auto* a = new TVozuECFAliquota();
  a->Indice = AIndice;
  a->Aliquota = AAliquota;
  a->SetTipo(ATipo);
  a->Total = ATotal;
  return a;
}

TEST(DadosRZTest, ClearedRecordGivesSixLines) {
  TVozuECFDadosRZ rz;
  rz.CalculaValoresVirtuais();
  // Three headings, each followed by a blank line, make the six lines. The sections for rates,
  // non-fiscal totals, reports and payments are left out while they have no entries.
  EXPECT_EQ(rz.MontaDadosReducaoZ(), "[ECF]\r\n\r\n[Totalizadores]\r\n\r\n[OutrasICMS]\r\n\r\n");
  // -1 means not reported, which is different from zero. Were it turned into 0 here, the text
  // would gain a line for a total nobody supplied.
  EXPECT_EQ(rz.VendaBruta, -1);
  EXPECT_EQ(rz.VendaLiquida, -1);
}

TEST(DadosRZTest, FullRecordTextComparedWhole) {
  TVozuECFDadosRZ rz;
  rz.DataECF = EncodeDateTime(2026, 12, 27, 10, 11, 12, 0);
  // The time of day is dropped: 23:59 goes in, and midnight of the same day is read back further
  // down.
  rz.SetDataMovimento(EncodeDateTime(2026, 12, 26, 23, 59, 0, 0));
  rz.DataHoraEmissao = EncodeDateTime(2026, 12, 27, 0, 5, 9, 0);
  rz.NumSerie = "BE0123";
  rz.NumECF = "001";
  rz.NumCOOInicial = "000100";
  rz.NumCOO = 123;
  // Zero is a reported value and gets its line, 000000, where an unreported one would have none.
  rz.NumCRZ = 0;
  rz.NumGNFC = 7;
  // Padding to six digits never cuts: 123 becomes 000123, while this seven-digit number is printed
  // whole.
  rz.NumCCF = 1234567;
  rz.GrandeTotal = 1000.5;
  rz.TotalDescontos = 1;
  rz.TotalCancelamentos = 2;
  rz.TotalIsencao = 3;
  rz.TotalTroco = 0;
  rz.AdicionaAliquota(Aliquota("01", 18, 'T', 100));
  // The third decimal exercises rounding. The line shows 50,26, but the sums use the exact amount:
  // 3 + 1 + 2 + 160.255 = 166.255, printed as 166,26. The rate itself becomes four digits in the
  // key, 12.5 giving 02T1250.
  rz.AdicionaAliquota(Aliquota("02", 12.5, 'T', 50.255));
  rz.AdicionaAliquota(Aliquota("03", 5, 'S', 10));
  auto* cnf = rz.TotalizadoresNaoFiscais().New();
  // An index shorter than two characters is filled with a blank, giving "1 _SANGRIA", while the
  // three characters of "ABC" below are kept.
  cnf->Indice = "1";
  cnf->Descricao = "SANGRIA";
  cnf->Total = 20;
  cnf->Contador = 2;
  auto* cnf2 = rz.TotalizadoresNaoFiscais().New();
  cnf2->Indice = "ABC";
  cnf2->Descricao = "SUPRIMENTO";
  cnf2->Total = 5;
  cnf2->Contador = 1;
  auto* rg = rz.RelatoriosGerenciais().New();
  rg->Indice = "01";
  rg->Descricao = "TEF";
  rg->Contador = 4;
  auto* fp = rz.MeiosDePagamento().New();
  fp->Indice = "01";
  fp->Descricao = "Dinheiro";
  fp->Total = 150.25;
  // Has to come before the text is built, because the gross and net sales are not assigned above.
  // Net sales are 166.255 - 2 - 1 - 10 = 153.255, printed as 153,26.
  rz.CalculaValoresVirtuais();

  // Bruta: isenção 3 + descontos 1 + cancelamentos 2 + the rates 160.255.
  // Líquida: bruta - cancelamentos - descontos - ISSQN 10.
  const std::string esperado =
      "[ECF]\r\n"
      "DataECF = 27/12/26\r\n"
      "DataMovimento = 26/12/26\r\n"
      "DataHoraEmissao = 27/12/26 00:05:09\r\n"
      "NumSerie = BE0123\r\n"
      "NumECF = 001\r\n"
      "NumCOOInicial = 000100\r\n"
      "NumCOO = 000123\r\n"
      "NumCRZ = 000000\r\n"
      "NumCCF = 1234567\r\n"
      "NumNFC = 000007\r\n"
      "NumGNFC = 000007\r\n"
      "\r\n"
      "[Totalizadores]\r\n"
      "VendaBruta = 166,26\r\n"
      "VendaLiquida = 153,26\r\n"
      "GrandeTotal = 1000,50\r\n"
      "TotalDescontos = 1,00\r\n"
      "TotalCancelamentos = 2,00\r\n"
      "TotalNaoFiscal = 25,00\r\n"
      "TotalTroco = 0,00\r\n"
      "\r\n"
      "[Aliquotas]\r\n"
      "01T1800 = 100,00\r\n"
      "02T1250 = 50,26\r\n"
      "03S0500 = 10,00\r\n"
      "\r\n"
      "[OutrasICMS]\r\n"
      "TotalICMS = 150,26\r\n"
      "TotalISSQN = 10,00\r\n"
      "TotalIsencao = 3,00\r\n"
      "\r\n"
      "[NaoFiscais]\r\n"
      "1 _SANGRIA = 20,00\r\n"
      "ABC_SUPRIMENTO = 5,00\r\n"
      "CON_SANGRIA = 0002\r\n"
      "CON_SUPRIMENTO = 0001\r\n"
      "\r\n"
      "\r\n"
      "[RelatoriosGerenciais]\r\n"
      "01_TEF = 0004\r\n"
      "\r\n"
      "[MeiosDePagamento]\r\n"
      "01_Dinheiro = 150,25\r\n";
  EXPECT_EQ(rz.MontaDadosReducaoZ(), esperado);
  EXPECT_DOUBLE_EQ(rz.DataMovimento(), EncodeDateTime(2026, 12, 26, 0, 0, 0, 0));
  EXPECT_EQ(rz.ICMS().Count(), 2);
  EXPECT_EQ(rz.ISSQN().Count(), 1);
  EXPECT_EQ(rz.TodasAliquotas().Count(), 3);

  // Cleared for the next reduction: nothing leaks.
  rz.Clear();
  EXPECT_EQ(rz.MontaDadosReducaoZ(), "[ECF]\r\n\r\n[Totalizadores]\r\n\r\n[OutrasICMS]\r\n\r\n");
}

TEST(DadosRZTest, SeparatorsFollowTheProcessSettings) {
  auto& fs = vero::rtl::DefaultFormatSettings();
  // These settings are shared by the whole process, so a copy is taken to put them back.
  const auto antes = fs;
  fs.DecimalSeparator = '.';
  fs.DateSeparator = '-';
  TVozuECFDadosRZ rz;
  rz.DataECF = EncodeDateTime(2026, 1, 2, 3, 4, 5, 0);
  // A reported zero is enough for the net sales to be derived, so both lines appear as 0.00
  // instead of staying out of the text.
  rz.VendaBruta = 0;
  rz.CalculaValoresVirtuais();
  const std::string texto = rz.MontaDadosReducaoZ();
  // Put back as soon as the text exists, so that nothing after this point runs with the changed
  // separators.
  fs = antes;
  EXPECT_EQ(texto,
            "[ECF]\r\nDataECF = 02-01-26\r\n\r\n[Totalizadores]\r\nVendaBruta = 0.00\r\nVendaLiquida = 0.00\r\n\r\n"
            "[OutrasICMS]\r\n\r\n");
}

TEST(DadosRZTest, VendaBrutaOnlyWhenSomethingAddsUp) {
  TVozuECFDadosRZ rz;
  // A discount of zero is reported but adds nothing, so the gross sales stay at -1, and without
  // them no net is derived.
  rz.TotalDescontos = 0;
  rz.CalculaValoresVirtuais();
  EXPECT_EQ(rz.VendaBruta, -1);
  EXPECT_EQ(rz.VendaLiquida, -1);
  // A reported VendaBruta is kept; the ISSQN side leaves the net sales.
  TVozuECFDadosRZ r2;
  r2.VendaBruta = 100;
  r2.TotalCancelamentosISSQN = 5;
  r2.TotalDescontosISSQN = 1;
  r2.AdicionaAliquota(Aliquota("01", 2, 'S', 30));
  r2.AdicionaAliquota(Aliquota("02", 7, 'T', 40));
  r2.CalculaValoresVirtuais();
  EXPECT_DOUBLE_EQ(r2.VendaBruta, 100);
  EXPECT_DOUBLE_EQ(r2.TotalISSQN, 30);
  EXPECT_DOUBLE_EQ(r2.TotalICMS, 40);
  // 100 - 30 - 5 - 1 = 64. The 40 of the 'T' rate is part of the net sales and is not taken off.
  EXPECT_DOUBLE_EQ(r2.VendaLiquida, 100 - 30 - 5 - 1);
  EXPECT_EQ(r2.TotalNaoFiscal, -1);
}

}  // namespace
}  // namespace vero::fiscal_printer
