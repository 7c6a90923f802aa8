// The ESC/ECF driver's registers: identification getters, state, tables
// read and programmed, the information file across activations, and the
// readings with the Z-reduction data compared whole with the simulated
// printer's own record.

#include <gtest/gtest.h>

#include <fstream>

#include "fiscal_printer/tests/drivers/EscECFFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TEstadoFiscal;

TEST(EscECFTabelas, TaxRatesReadAndProgrammed) {
  EscECFFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  d.CarregaAliquotas();
  ASSERT_EQ(d.Aliquotas().Count(), 3);
  EXPECT_EQ(d.Aliquotas()[0]->Indice, "T01");
  EXPECT_EQ(d.Aliquotas()[0]->Sequencia, 0);
  EXPECT_DOUBLE_EQ(d.Aliquotas()[1]->Aliquota, 12.00);
  EXPECT_EQ(d.Aliquotas()[2]->Indice, "S03");
  EXPECT_EQ(d.Aliquotas()[2]->Tipo(), 'S');
  EXPECT_EQ(d.Aliquotas()[2]->Sequencia, 2);

  std::string procurada = "t1";
  try {
    d.AchaICMSAliquota(procurada);
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Aliquota não encontrada: t01");  // rewritten before the search
  }
  auto* a = d.AchaICMSAliquota(12.0, 'T');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Indice, "T02");

  f.Novos();
  d.ProgramaAliquota(7.5, 'T');
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"81|4|T|0750|"}));
  ASSERT_EQ(d.Aliquotas().Count(), 4);
  EXPECT_DOUBLE_EQ(d.Aliquotas()[3]->Aliquota, 7.5);

  // Only whole groups count; a rate reads its digits alone.
  f.sim->SetRegistro("5|0", "01|T|18,00|123456|02|T|1800|0|09|");
  d.CarregaAliquotas();
  ASSERT_EQ(d.Aliquotas().Count(), 2);
  EXPECT_DOUBLE_EQ(d.Aliquotas()[0]->Aliquota, 18.00);
  EXPECT_DOUBLE_EQ(d.Aliquotas()[0]->Total, 1234.56);
  EXPECT_DOUBLE_EQ(d.Aliquotas()[1]->Aliquota, 18.00);

  f.sim->SetRegistro("5|0", "");
  d.CarregaAliquotas();
  f.Novos();
  d.ProgramaAliquota(5, 'S', "");
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"81|1|S|0500|"}));
  d.ProgramaAliquota(5, 'S', "9");
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"81|9|S|0500|"}));

  f.sim->SetRegistro("5|0", "01|T|18X0|0|");
  EXPECT_NO_THROW(d.CarregaAliquotas());  // only the digits count
  f.sim->SetRegistro("5|0", "01|T|1800|12a|");
  EXPECT_THROW(d.CarregaAliquotas(), EVozuECFErro);  // a damaged total is not read as 0
}

TEST(EscECFTabelas, PaymentsReportsAndReceiptKinds) {
  EscECFFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  d.CarregaFormasPagamento();
  ASSERT_EQ(d.FormasPagamento().Count(), 2);
  EXPECT_EQ(d.FormasPagamento()[1]->Indice, "2");
  EXPECT_EQ(d.FormasPagamento()[1]->Descricao, "Cartao");
  EXPECT_TRUE(d.FormasPagamento()[1]->PermiteVinculado);
  EXPECT_FALSE(d.FormasPagamento()[0]->PermiteVinculado);

  f.Novos();
  std::string desc = "Cartão de Crédito Parcelado";
  d.ProgramaFormaPagamento(desc, true, "");
  EXPECT_EQ(desc, "Cartao de Credi");
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"84|3|Cartao de Credi|1|"}));
  ASSERT_EQ(d.FormasPagamento().Count(), 3);
  EXPECT_NE(d.AchaFPGDescricao("Cartão de Crédito Parcelado à vista"), nullptr);

  std::string cnf = "Recebimento à vista";
  d.ProgramaComprovanteNaoFiscal(cnf, "+", "");
  std::string cnf2 = "Estorno";
  d.ProgramaComprovanteNaoFiscal(cnf2, "-", "");
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"85|2|Recebimento a v|E|", "85|3|Estorno|S|"}));
  EXPECT_EQ(d.ComprovantesNaoFiscais().Count(), 3);

  std::string rg = "Fechamento";
  d.ProgramaRelatoriosGerenciais(rg, "");
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"86|2|Fechamento|"}));
  EXPECT_EQ(d.RelatoriosGerenciais().Count(), 2);

  // Totals and counters after a day's documents.
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 12.00);
  f.ecf.EfetuaPagamento("2", 12.00);
  f.ecf.FechaCupom();
  f.Driver().AbreRelatorioGerencial(1);
  f.Driver().FechaRelatorio();
  d.LerTotaisFormaPagamento();
  EXPECT_DOUBLE_EQ(d.FormasPagamento()[1]->Total, 12.00);
  d.LerTotaisRelatoriosGerenciais();
  EXPECT_EQ(d.RelatoriosGerenciais()[0]->Contador, 1);
  f.ecf.AbreNaoFiscal();
  f.ecf.RegistraItemNaoFiscal("01", 3.00);
  f.ecf.FechaNaoFiscal();
  d.LerTotaisComprovanteNaoFiscal();
  EXPECT_DOUBLE_EQ(d.ComprovantesNaoFiscais()[0]->Total, 3.00);
  EXPECT_EQ(d.ComprovantesNaoFiscais()[0]->Contador, 1);
}

TEST(EscECFRegistros, GettersReadTheirRegisters) {
  EscECFFixture f;
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.SetRelogio({31, 12, 2025, 23, 59, 58});
    e.HorarioVerao = true;
    e.CRO = 4;
    return 0;
  });
  f.ecf.Ativar();
  auto& d = f.Driver();
  EXPECT_EQ(d.GetDataHora(), rtl::EncodeDateTime(2025, 12, 31, 23, 59, 58, 0));
  EXPECT_TRUE(d.GetHorarioVerao());
  EXPECT_EQ(d.GetNumCRO(), "4");
  EXPECT_EQ(d.GetCNPJ(), "11.222.333/0001-81");
  EXPECT_EQ(d.GetCliche(), "LOJA SIMULADA\r\nRUA DOS TESTES 1\r\nCENTRO");
  EXPECT_EQ(d.GetNumECF(), "1");
  EXPECT_EQ(d.GetSubModeloECF(), "SIM-1");
  EXPECT_EQ(d.GetUsuarioAtual(), "1");
  EXPECT_FALSE(d.GetGavetaAberta());
  f.Novos();
  d.MudaHorarioVerao();
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"80|0|"}));
  EXPECT_FALSE(d.GetHorarioVerao());
  f.sim->SetRegistro("9|0", "31122025235958v");
  EXPECT_TRUE(d.GetHorarioVerao());

  // The coupon number is asked again while the answer is not for it.
  f.sim->SetRegistro("1|1", "9|5|");
  EXPECT_EQ(d.GetNumCupom(), "");
  f.sim->SetRegistro("1|1", "1|5|");
  EXPECT_EQ(d.GetNumCupom(), "5");
  // Short or damaged answers raise instead of reading nothing.
  f.sim->SetRegistro("1|4", "4|");
  EXPECT_THROW(d.GetNumCRZ(), EVozuECFErro);
  f.sim->SetRegistro("4|2", "2|12x|");
  EXPECT_THROW(d.GetVendaBruta(), EVozuECFErro);
  f.sim->SetRegistro("4|2", "2||");
  EXPECT_DOUBLE_EQ(d.GetVendaBruta(), 0);
}

TEST(EscECFRegistros, StateFromTheStatusRegisters) {
  const struct {
    const char* Fabricante;
    const char* Codigo;
    const char* Bloqueio;
    const char* Dia;
    TVozuECFEstado Estado;
  } casos[] = {
      {"X", "0", "0", "15032026|0|1|0|", TVozuECFEstado::estLivre},
      {"X", "10", "0", "15032026|0|1|0|", TVozuECFEstado::estVenda},
      {"X", "22", "0", "15032026|0|1|0|", TVozuECFEstado::estPagamento},
      {"X", "20", "0", "15032026|0|1|0|", TVozuECFEstado::estNaoFiscal},
      {"X", "31", "0", "15032026|0|1|0|", TVozuECFEstado::estRelatorio},
      {"X", "0", "0", "15032026|2|1|0|", TVozuECFEstado::estRequerZ},
      {"X", "0", "3", "15032026|1|1|0|", TVozuECFEstado::estLivre},
      {"X", "0", "3", "15032026|3|1|0|", TVozuECFEstado::estBloqueada},
      {"X", "77", "0", "15032026|0|1|0|", TVozuECFEstado::estDesconhecido},
      {"X", "ab", "3", "15032026|3|1|0|", TVozuECFEstado::estBloqueada},
  };
  EscECFFixture f;
  f.ecf.Ativar();
  for (const auto& k : casos) {
    f.sim->SetRegistro("16|5", k.Codigo);
    f.sim->SetRegistro("16|4", k.Bloqueio);
    f.sim->SetRegistro("8|0", k.Dia);
    EXPECT_EQ(f.Driver().GetEstado(), k.Estado) << k.Codigo << " " << k.Bloqueio << " " << k.Dia;
  }
  // A damaged lock field is not read as "not locked".
  f.sim->SetRegistro("16|5", "0");
  f.sim->SetRegistro("16|4", "x");
  EXPECT_THROW(f.Driver().GetEstado(), EVozuECFErro);
}

TEST(EscECFInfo, InformationFileSurvivesOnlyWithTheSameGrossSale) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 10.00);
  EXPECT_EQ(f.Driver().Informacoes().FindCampo("SubTotal")->AsString(), "1000");
  f.ecf.Desativar();
  f.ecf.Ativar();  // same printer, same gross sale: the values come back
  ASSERT_NE(f.Driver().Informacoes().FindCampo("SubTotal"), nullptr);
  EXPECT_DOUBLE_EQ(f.ecf.Subtotal(), 10.00);
  f.ecf.Desativar();
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.Dia.VendaBruta += 1;
    return 0;
  });
  f.ecf.Ativar();
  EXPECT_EQ(f.Driver().Informacoes().Count(), 0);
  f.ecf.Desativar();
  {
    std::ofstream o(f.Driver().NomeArqInfo, std::ios::trunc);
    o << "SubTotal=1000\n";
  }
  f.ecf.Ativar();
  EXPECT_EQ(f.Driver().Informacoes().Count(), 0);  // no gross sale to compare with
}

TEST(EscECFLeituras, ReadingsAndTheZData) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "A", "18", 2, 10.00);
  f.ecf.VendeItem("2", "B", "12", 1, 5.55);
  f.ecf.VendeItem("3", "C", "FF", 1, 3.00);
  f.ecf.VendeItem("4", "D", "II", 1, 1.50);
  f.ecf.VendeItem("5", "E", "18", 1, 4.00);
  f.ecf.CancelaItemVendido(5);
  f.ecf.EfetuaPagamento("1", 50.00);
  f.ecf.FechaCupom();
  f.Novos();
  rtl::TStringList linhas;
  f.Driver().LeituraXSerial(linhas);
  ASSERT_EQ(linhas.Count(), 2);
  EXPECT_EQ(linhas[0], "LEITURA X");
  EXPECT_EQ(linhas[1], "COO 2");  // the reading is a document of its own
  f.Driver().LeituraX();
  f.Driver().LeituraMemoriaFiscal(rtl::EncodeDate(2026, 3, 1), rtl::EncodeDate(2026, 3, 15), true);
  f.Driver().LeituraMemoriaFiscal(1, 3, false);
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"20|1|", "20|0|", "22|0|2|1|01032026|15032026|", "22|0|1|2|1|3|"}));

  f.Driver().ReducaoZ(rtl::EncodeDateTime(2026, 3, 15, 10, 0, 0, 0));
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"21|15032026|100000|0|"}));
  EXPECT_EQ(f.Driver().Informacoes().Count(), 1);  // only the gross sale is written back

  const std::string ini = f.ecf.DadosUltimaReducaoZ();
  EXPECT_NE(ini.find("[ECF]"), std::string::npos) << ini;
  TVozuECFDadosRZ& rz = f.Driver().DadosReducaoZClass();
  f.sim->ComEstado([&](TEstadoFiscal& e) {
    const auto& z = e.Z;
    EXPECT_EQ(rz.NumCRZ, z.CRZ);
    EXPECT_EQ(rz.NumCRO, z.CRO);
    EXPECT_EQ(rz.NumCOO, z.COO);
    EXPECT_EQ(rz.NumCOOInicial, std::to_string(z.COO - 1));
    EXPECT_DOUBLE_EQ(rz.VendaBruta, z.Totais.VendaBruta / 100.0);
    EXPECT_DOUBLE_EQ(rz.GrandeTotal, z.GT / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalCancelamentos, z.Totais.Cancelamentos / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalDescontos, z.Totais.Descontos / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalSubstituicaoTributaria, z.Totais.F / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalIsencao, z.Totais.I / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalNaoTributado, z.Totais.N / 100.0);
    EXPECT_EQ(rz.DataMovimento(), rtl::EncodeDate(z.Movimento.Ano, z.Movimento.Mes, z.Movimento.Dia));
    EXPECT_EQ(rz.DataHoraEmissao, rtl::EncodeDateTime(z.Emissao.Ano, z.Emissao.Mes, z.Emissao.Dia, z.Emissao.Hora,
                                                      z.Emissao.Minuto, z.Emissao.Segundo, 0));
    EXPECT_EQ(rz.TodasAliquotas().Count(), static_cast<int>(z.TotaisAliquota.size()));
    for (int i = 0; i < rz.TodasAliquotas().Count(); ++i)
      EXPECT_DOUBLE_EQ(rz.TodasAliquotas()[i]->Total, z.TotaisAliquota[static_cast<size_t>(i)] / 100.0) << i;
    EXPECT_EQ(z.TotaisAliquota[0], 2000);
    EXPECT_EQ(z.TotaisAliquota[1], 555);
    EXPECT_EQ(z.Totais.F, 300);
    EXPECT_EQ(z.Totais.I, 150);
    return 0;
  });
}

TEST(EscECFLeituras, TotalizerEntriesByMaker) {
  // On a Daruma the non-taxed entries are a name and the total; elsewhere a
  // name, a rate and the total. F1 is missing: F2 and F3 add up.
  const std::string base = "1|15032026|15032026100000|1|1|2|||0|0|0|0|0|0|";
  const struct {
    const char* Fabricante;
    std::string Totais;
    double F, I;
  } casos[] = {
      {"DARUMA", "T|1800|123456|F2|1000|F3|500|I1|5000|X|X|", 15.00, 50.00},
      {"OUTRA", "T|18.00|123456|F2|0|1000|F3|0|500|I1|0|5000|", 15.00, 50.00},
  };
  for (const auto& k : casos) {
    EscECFFixture f(k.Fabricante);
    f.sim->SetRegistro("1|4", "4|1|");
    f.sim->SetRegistro("17|1", base + k.Totais);
    f.sim->SetRegistro("5|0", "01|T|1800|0|");
    f.ecf.Ativar();
    f.ecf.DadosUltimaReducaoZ();
    auto& rz = f.Driver().DadosReducaoZClass();
    ASSERT_EQ(rz.TodasAliquotas().Count(), 1);
    EXPECT_DOUBLE_EQ(rz.TodasAliquotas()[0]->Total, 1234.56) << k.Totais;
    EXPECT_DOUBLE_EQ(rz.TotalSubstituicaoTributaria, k.F) << k.Totais;
    EXPECT_DOUBLE_EQ(rz.TotalIsencao, k.I) << k.Totais;
  }
}

TEST(EscECFLeituras, ZDataFailures) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.sim->SetRegistro("1|4", "4|x|");
  try {
    f.ecf.DadosUltimaReducaoZ();
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Erro ao obter CRZ atual");
  }
  f.sim->SetRegistro("1|4", "4|7|");
  try {
    f.ecf.DadosUltimaReducaoZ();
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Erro ao obter Dados da Redução Z: 7");
  }
  f.sim->SetRegistro("17|7", "ERRO: sem dados");
  try {
    f.ecf.DadosUltimaReducaoZ();
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "ERRO: sem dados");
  }
}


TEST(EscECFLeituras, EpsonCountersFromTheirOwnRegister) {
  EscECFFixture f("EPSON");
  f.sim->SetRegistro("1|4", "4|1|");
  f.sim->SetRegistro("5|0", "01|T|1800|0|");
  f.sim->SetRegistro("17|1", "1|15032026|15032026100000|1|1|2|||0|0|0|0|0|0|T|1800|1000|");
  // Every group count 0 up to the non-taxed entries: two of ICMS, one of ISSQN.
  std::vector<std::string> c(49, "0");
  c[11] = "7";
  c[14] = "8";
  c[15] = "9";
  c[16] = "10";
  c[17] = "11";
  c[19] = "12";
  c[22] = "123456";
  c[41] = "2";
  c[42] = "F1";
  c[43] = "N1";
  c[44] = "500";
  c[45] = "250";
  c[46] = "1";
  c[47] = "IS1";
  c[48] = "100";
  std::string dados;
  for (const auto& x : c) dados += x + "|";
  f.sim->SetRegistro("99|30&1", dados);
  f.ecf.Ativar();
  f.ecf.DadosUltimaReducaoZ();
  auto& rz = f.Driver().DadosReducaoZClass();
  EXPECT_EQ(rz.NumGNF, 7);
  EXPECT_EQ(rz.NumCCF, 8);
  EXPECT_EQ(rz.NumCFD, 9);
  EXPECT_EQ(rz.NumCCDC, 10);
  EXPECT_EQ(rz.NumGRG, 11);
  EXPECT_EQ(rz.NumCFC, 12);
  EXPECT_DOUBLE_EQ(rz.GrandeTotal, 1234.56);
  EXPECT_DOUBLE_EQ(rz.TotalSubstituicaoTributaria, 5.00);
  EXPECT_DOUBLE_EQ(rz.TotalNaoTributado, 2.50);
  EXPECT_DOUBLE_EQ(rz.TotalIsencaoISSQN, 1.00);
  EXPECT_DOUBLE_EQ(rz.TodasAliquotas()[0]->Total, 10.00);
  // Integer fields that are no number count as 0: the group counts and the counters.
  c[4] = "x";
  c[11] = "7a";
  dados.clear();
  for (const auto& x : c) dados += x + "|";
  f.sim->SetRegistro("99|30&1", dados);
  f.ecf.DadosUltimaReducaoZ();
  EXPECT_EQ(f.Driver().DadosReducaoZClass().NumGNF, 0);
  EXPECT_EQ(f.Driver().DadosReducaoZClass().NumCCF, 8);
  EXPECT_DOUBLE_EQ(f.Driver().DadosReducaoZClass().GrandeTotal, 1234.56);
  // A register cut short raises instead of reading past its end.
  f.sim->SetRegistro("99|30&1", "0|0|0|0|0|");
  EXPECT_THROW(f.ecf.DadosUltimaReducaoZ(), EVozuECFErro);
}

// A Bematech whose register describes another reduction is read from the
// printed fiscal-memory reading.
TEST(EscECFLeituras, BematechFallsBackToTheMemoryText) {
  auto col = [](const std::string& a, const std::string& b) {
    std::string l = a;
    l.resize(24, ' ');
    return l + b;
  };
  std::string linha = "0001";
  linha.resize(11, ' ');
  linha += "002  000000123  15/03/2026 10:00:00";
  const std::string texto = "MEMORIA FISCAL\nCRZ   CRO  COO    DATA\n" + linha + "\n\n000005 1.234,56\n" +
                            col("DT=10,00", "AT=2,00") + "\n" + col("T18,00%=100,00", "F1=5,00") + "\n" +
                            col("DT=99,00", "F2=1,50") + "\n" + std::string(40, '-') + "\n" +
                            col("CT=77,00", "") + "\n";
  EscECFFixture f("BEMATECH");
  f.sim->SetRegistro("1|4", "4|1|");
  f.sim->SetRegistro("5|0", "01|T|1800|0|");
  f.sim->SetRegistro("17|1", "9|15032026|15032026100000|1|1|2|||0|0|0|0|0|0|");
  f.sim->SetTextoMemoria(texto);
  f.ecf.Ativar();
  const std::string ini = f.ecf.DadosUltimaReducaoZ();
  EXPECT_NE(ini.find("[ECF]"), std::string::npos);
  auto& rz = f.Driver().DadosReducaoZClass();
  EXPECT_EQ(rz.NumCRZ, 1);
  EXPECT_EQ(rz.NumCRO, 2);
  EXPECT_EQ(rz.NumCOO, 123);
  EXPECT_EQ(rz.DataMovimento(), rtl::EncodeDate(2026, 3, 15));
  EXPECT_EQ(rz.NumCFC, 5);
  EXPECT_DOUBLE_EQ(rz.VendaBruta, 1234.56);
  EXPECT_DOUBLE_EQ(rz.TotalDescontos, 10.00);  // each key once: the second DT is ignored
  EXPECT_DOUBLE_EQ(rz.TotalAcrescimos, 2.00);
  EXPECT_LT(rz.TotalCancelamentos, 0.001);       // past the dashes: not read
  EXPECT_DOUBLE_EQ(rz.TotalSubstituicaoTributaria, 6.50);
  ASSERT_EQ(rz.TodasAliquotas().Count(), 1);
  EXPECT_DOUBLE_EQ(rz.TodasAliquotas()[0]->Total, 100.00);

  // Without the header the record keeps its initial values.
  f.sim->SetTextoMemoria("NADA AQUI\n");
  const std::string vazio = f.ecf.DadosUltimaReducaoZ();
  EXPECT_NE(vazio.find("[ECF]"), std::string::npos);
  EXPECT_EQ(f.Driver().DadosReducaoZClass().NumCRZ, -1);
}


// The reduction waits its own 120 s however short the driver's time-out;
// a reading that takes as long fails at the driver's.
TEST(EscECFLeituras, ReductionWaitsLongerThanTheDriversTimeOut) {
  EscECFFixture f;
  f.ecf.SetTimeOut(1);
  f.ecf.Ativar();
  f.sim->Falhar(sim::TFalhaEscECF::Demorada);
  f.Driver().ReducaoZ();
  f.sim->ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.CRZ, 1);
    return 0;
  });
  EXPECT_EQ(f.ecf.TimeOut(), 1);  // given back after the command
  f.sim->Falhar(sim::TFalhaEscECF::Demorada);
  EXPECT_THROW(f.Driver().LeituraMemoriaFiscal(1, 1), EVozuECFTimeOut);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
