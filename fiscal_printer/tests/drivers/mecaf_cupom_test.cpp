// Receipts, reports, readings, cheques and tables through the fiscal-printer
// component with the Mecaf model, judged by the commands the simulated
// printer received and by its own fiscal state.

#include <gtest/gtest.h>

#include <algorithm>

#include "fiscal_printer/tests/drivers/MecafFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TEstadoFiscal;

std::string Pad(const std::string& s, size_t n) {
  std::string r = s.substr(0, n);
  r.resize(n, ' ');
  return r;
}

bool Contem(const std::vector<std::string>& v, const std::string& c) {
  return std::find(v.begin(), v.end(), c) != v.end();
}

TEST(MecafCupom, NewFirmwareSaleWithDiscountsCancelSubtotalAndChange) {
  MecafFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreCupom("12345678909", "", "");
  f.ecf.VendeItem("789", "Arroz", "18", 2, 10.50, 10, "UN", "%", "D");
  f.ecf.VendeItem("790", "Feijão carioca tipo 1 especial", "12", 1, 7.99, 0.50, "", "$", "D");
  f.ecf.VendeItem("791", "Errado", "T00", 1, 5.00);
  f.ecf.CancelaItemVendido(3);
  f.ecf.SubtotalizaCupom(-2.00);
  EXPECT_DOUBLE_EQ(f.ecf.Subtotal(), 24.39);  // 18.90 + 7.49 - 2.00
  f.ecf.EfetuaPagamento("00", 30.00, "nao vai");
  EXPECT_DOUBLE_EQ(f.ecf.TotalPago(), 30.00);
  f.ecf.FechaCupom("Volte sempre");

  const std::vector<std::string> esperado = {
      "10",  // the new firmware takes no document at the opening
      "11-002000" "00000001050" "T00" "%1000" "UN" "789          " "0" "Arroz               ",
      "11-001000" "00000000799" "T01" "&000000000000050" "UN" "790          " "0" "Feijao carioca tipo ",
      "11-001000" "00000000500" "T00" "%0000" "UN" "791          " "0" "Errado              ",
      "12003",
      "06&000000000000200",
      "07" "00" "000000000003000",  // the observation is not sent on this firmware
      "07" "00" "000000000000000",  // change due: the cash method
  };
  auto cmds = f.Novos();
  ASSERT_EQ(cmds.size(), esperado.size() + 1);
  // The closing text: each line filled to the 48 columns, the consumer the opening did not take in the footer.
  EXPECT_EQ(cmds.back(), "08S098" + Pad("Volte sempre", 48) + "\n" + Pad("CPF/CNPJ consumidor: 12345678909", 48) + "\n");
  cmds.pop_back();
  EXPECT_EQ(cmds, esperado);
  f.sim->ComEstado([](TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.COO, 1);
    EXPECT_EQ(e.Dia.Cancelamentos, 500);
    EXPECT_EQ(e.Dia.Descontos, 210 + 50 + 200);
    EXPECT_EQ(e.Dia.Troco, 561);
    EXPECT_EQ(e.Formas[0].Total, 3000);
    return 0;
  });
  EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), 33.99);
  EXPECT_DOUBLE_EQ(f.ecf.VendaBruta(), 33.99);
  EXPECT_DOUBLE_EQ(f.ecf.TotalCancelamentos(), 5.00);
  EXPECT_DOUBLE_EQ(f.ecf.TotalDescontos(), 4.60);
  EXPECT_EQ(f.ecf.NumCupom(), "000001");
}

TEST(MecafCupom, ItemValidationRefusesBeforeSending) {
  MecafFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.Novos();
  struct Caso {
    double Qtd, Valor;
    std::string DA;
    std::string Texto;
  };
  const Caso casos[] = {
      {9999.001, 0, "D", "Quantidade deve ser inferior a 9999."},
      {1, 1.00, "A", "ECF Mecaf não permite Acréscimo por Item"},
      {1000, 0, "D", ""},    // 1000000 thousandths do not fit the new firmware's six digits
      {1, 100.00, "D", ""},  // 100 % is 10000 in a four-digit field
  };
  for (const auto& c : casos) {
    try {
      f.ecf.VendeItem("1", "X", "T00", c.Qtd, 1.00, c.Valor, "", "%", c.DA);
      ADD_FAILURE() << c.Qtd;
    } catch (const EVozuECFCMDInvalido& e) {
      if (!c.Texto.empty()) {
        EXPECT_EQ(std::string(e.what()), c.Texto);
      }
    }
  }
  EXPECT_TRUE(f.Novos().empty());
}

TEST(MecafCupom, OldFirmwareItemFormsConsumerAndObservations) {
  MecafFixture f(kVersaoAntiga);
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreCupom("12345678909", "", "");
  EXPECT_TRUE(f.ecf.ECF().Consumidor().Enviado);
  f.ecf.VendeItem("1", "Parafuso", "T01", 1, 1.005);
  f.ecf.VendeItem("2", "Porca", "T01", 9999, 1.5);
  f.ecf.SubtotalizaCupom(2.00);
  f.ecf.EfetuaPagamento("01", 10.00, "x");
  f.ecf.EfetuaPagamento("00", 20000.00, "Obs");
  const auto cmds = f.Novos();
  ASSERT_GE(cmds.size(), 6u);
  EXPECT_EQ(cmds[0], "10" + Pad("12345678909", 28));
  EXPECT_EQ(cmds[1], "11H0001000" "00000001005" "T01" "%0000" "UN" "1            " "0" + Pad("Parafuso", 20));
  EXPECT_EQ(cmds[2], "11G9999000" "00000000150" "T01" "%0000" "UN" "2            " "0" + Pad("Porca", 20));
  EXPECT_EQ(cmds[3], "06@&000000000000200");
  EXPECT_EQ(cmds[4], "0701000000000001000x");
  EXPECT_EQ(cmds[5], "0700000000002000000" "2" + Pad("Obs", 40));
  f.sim->ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.Itens()[0].Valor, 101);  // 1.005 is kept to the thousandth
    EXPECT_EQ(e.Itens()[1].Valor, 1499850);
    return 0;
  });
}

TEST(MecafCupom, LongDescriptionsTakeLinesOf38) {
  MecafFixture f;
  f.ecf.Ativar();
  f.Driver().DescricaoGrande = true;
  f.ecf.AbreCupom();
  f.Novos();
  const std::string longa(77, 'a');
  f.ecf.VendeItem("1", longa, "T00", 1, 1.00);
  f.ecf.VendeItem("2", std::string(30, 'b'), "T00", 1, 1.00);
  f.ecf.VendeItem("3", "curta", "T00", 1, 1.00);
  const auto cmds = f.Novos();
  ASSERT_EQ(cmds.size(), 3u);
  const std::string cabeca = "11001000" "00000000100" "T00" "%0000" "UN";
  EXPECT_EQ(cmds[0], cabeca + Pad("1", 13) + "3" + Pad(longa, 114));
  EXPECT_EQ(cmds[1], cabeca + Pad("2", 13) + "1" + Pad(std::string(30, 'b'), 38));
  EXPECT_EQ(cmds[2], cabeca + Pad("3", 13) + "0" + Pad("curta", 20));
}

TEST(MecafCupom, EmptyReceiptIsCancelledThroughAPlaceholderItem) {
  MecafFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.Novos();
  f.ecf.CancelaCupom();
  const std::vector<std::string> esperado = {
      "14",
      "11-001000" "00000000001" "NN" "%0000" "  " "00000        " "0" "CUPOM SERA CANCELADO",
      "14",
  };
  EXPECT_EQ(f.Novos(), esperado);
  f.sim->ComEstado([](TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    return 0;
  });
  // Any other refusal reaches the caller, with no placeholder.
  f.sim->ErroNoProximo(32);
  EXPECT_THROW(f.ecf.CancelaCupom(), EVozuECFSemResposta);
  EXPECT_EQ(f.Novos(), std::vector<std::string>{"14"});
}

TEST(MecafCupom, OnlyOneLinkedReceiptPerReceipt) {
  MecafFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T00", 1, 10.00);
  f.ecf.SubtotalizaCupom(0);
  EXPECT_FALSE(f.Driver().VinculadoPendente());
  f.ecf.EfetuaPagamento("01", 4.00, "", true);
  EXPECT_TRUE(f.Driver().VinculadoPendente());
  f.Novos();
  try {
    f.ecf.EfetuaPagamento("01", 4.00, "", true);
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(std::string(e.what()),
              "Já existe Forma de Pagamento com \ncomprovante NAO fiscal vinculado pendente. \n"
              "Impressora: Mecaf aceita apenas um \nComprovante não Fiscal Viculado por Cupom.");
  }
  EXPECT_TRUE(f.Novos().empty());
  f.ecf.EfetuaPagamento("00", 6.00);
  f.ecf.FechaCupom();
  EXPECT_FALSE(f.Driver().VinculadoPendente());
  EXPECT_EQ(f.Novos().back(), "08S000");
}

TEST(MecafCupom, NonFiscalReceiptWithItsText) {
  MecafFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreNaoFiscal();
  f.ecf.RegistraItemNaoFiscal("16", 10.00, "Taxa de entrega");
  f.ecf.SubtotalizaNaoFiscal(0);
  f.ecf.EfetuaPagamentoNaoFiscal("00", 10.00);
  f.ecf.FechaNaoFiscal("ignorada");
  const std::vector<std::string> esperado = {
      "22",
      "2316" "000000000001000" "&000000000000000",
      "260" + Pad("Taxa de entrega", 48),
      "0700000000000001000",
      "0700000000000000000",  // register 96 holds no non-fiscal subtotal, so the driver asks for change
      "21",
  };
  EXPECT_EQ(f.Novos(), esperado);
  f.sim->ComEstado([](TEstadoFiscal& e) {
    EXPECT_FALSE(e.NaoFiscalAberto());
    EXPECT_EQ(e.CNFs[0].Total, 1000);
    return 0;
  });
  // Cancelling one.
  f.ecf.AbreNaoFiscal();
  f.ecf.CancelaNaoFiscal();
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"22", "25"}));
}

TEST(MecafCupom, ReportLinkedReceiptAndClosingOnlyWhatIsOpen) {
  MecafFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreRelatorioGerencial(3);
  f.ecf.LinhaRelatorioGerencial("Ação da semana");
  f.ecf.FechaRelatorio();
  f.ecf.FechaRelatorio();  // nothing open: no 21
  f.ecf.AbreCupomVinculado("000001", "01", 5.00);
  f.ecf.LinhaCupomVinculado("Via do cliente");
  f.ecf.FechaRelatorio();
  const std::vector<std::string> esperado = {
      "151", "260" + Pad("Acao da semana", 48), "21", "20", "260" + Pad("Via do cliente", 48), "21",
  };
  EXPECT_EQ(f.Novos(), esperado);
  f.sim->ComEstado([](TEstadoFiscal& e) {
    EXPECT_FALSE(e.RelatorioAberto());
    return 0;
  });
}

TEST(MecafCupom, XZAndTheStateOfTheDay) {
  MecafFixture f;
  f.ecf.Ativar();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
  f.ecf.AbreCupom();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estVenda);
  f.ecf.VendeItem("1", "X", "T00", 1, 10.00);
  f.ecf.SubtotalizaCupom(0);
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estPagamento);
  f.ecf.EfetuaPagamento("00", 10.00);
  f.ecf.FechaCupom();
  f.ecf.AbreRelatorioGerencial();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estRelatorio);
  f.ecf.FechaRelatorio();
  f.sim->SetRequerX(true);
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estRequerX);
  f.sim->SetRequerX(false);
  f.Novos();
  f.ecf.LeituraX();

  // The movement day is over: a Z is required; after it, on the printer's
  // today, the day is closed.
  int a, m, d;
  vero::rtl::DecodeDate(vero::rtl::Date(), a, m, d);
  f.sim->ComEstado([&](TEstadoFiscal& e) {
    e.Movimento = {1, 1, 2020};
    e.SetRelogio({d, m, a, 10, 0, 0});
    return 0;
  });
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estRequerZ);
  f.ecf.ReducaoZ();
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"150", "160"}));
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estBloqueada);
  EXPECT_EQ(f.ecf.DataMovimento(), vero::rtl::Date());
  EXPECT_EQ(f.ecf.NumCRZ(), "0001");
  f.sim->ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.Z.GT, 1000);
    return 0;
  });
}

TEST(MecafCupom, IdentityClockAndFlags) {
  MecafFixture f;
  f.ecf.Ativar();
  EXPECT_EQ(f.ecf.DataHora(), vero::rtl::EncodeDate(2026, 3, 15) + vero::rtl::EncodeTime(10, 0, 0, 0));
  EXPECT_EQ(f.ecf.CNPJ(), Pad("11.222.333/0001-81", 18));
  EXPECT_EQ(f.ecf.IE(), Pad("110.042.490.114", 15));
  EXPECT_EQ(f.ecf.NumSerie(), "MC01234567");
  EXPECT_EQ(f.ecf.NumECF(), "0001");
  EXPECT_EQ(f.ecf.NumCRO(), "0001");
  EXPECT_EQ(f.ecf.NumGNF(), "0000");
  f.ecf.LeituraX();
  EXPECT_EQ(f.ecf.NumGNF(), "0001");

  EXPECT_FALSE(f.ecf.GavetaAberta());
  f.ecf.AbreGaveta();
  EXPECT_TRUE(f.ecf.GavetaAberta());

  EXPECT_FALSE(f.ecf.HorarioVerao());
  f.ecf.ECF().MudaHorarioVerao();
  EXPECT_TRUE(f.ecf.HorarioVerao());
  EXPECT_THROW(f.ecf.MudaHorarioVerao(true), EVozuECFSemResposta);  // "O relógio já está em horário de verão"

  // Rounding is read once per activation.
  EXPECT_TRUE(f.ecf.Arredonda());
  f.ecf.MudaArredondamento(false);
  EXPECT_TRUE(f.ecf.Arredonda());
  f.ecf.Desativar();
  f.ecf.Ativar();
  EXPECT_FALSE(f.ecf.Arredonda());
  const auto cmds = f.Novos();
  for (const char* c : {"240\x14P", "27+", "500"}) EXPECT_TRUE(Contem(cmds, c)) << c;
}

TEST(MecafCupom, FiscalMemoryReadings) {
  MecafFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.LeituraMemoriaFiscal(1, 5);
  f.ecf.LeituraMemoriaFiscalData(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 15));
  f.sim->SetTextoLeitura(std::string("LEITURA\0DA MF\r\nCRZ 0001", 23));
  vero::rtl::TStringList linhas;
  f.ecf.LeituraMemoriaFiscalSerial(1, 5, linhas);
  EXPECT_EQ(linhas.Count(), 2);
  EXPECT_EQ(linhas[0], "+0000LEITURA DA MF");
  EXPECT_EQ(linhas[1], "CRZ 0001");
  f.ecf.LeituraMemoriaFiscalSerialData(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 15), linhas);
  EXPECT_EQ(linhas.Count(), 2);
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"1800010005", "17010326150326", "3700010005", "36010326150326"}));
}

TEST(MecafCupom, ChequeGoesOutInItsFixedLayout) {
  MecafFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.ImprimeCheque("001", 1234.56, "Fulano", "Sao Paulo", vero::rtl::EncodeDate(2026, 3, 5), "Referente à NF 1");
  const std::string layout = "\x24\x4B\x48\x0A\x24\x0A\x24\x24\x28\x24\x24\x4B";
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{
                           "011", "02" + layout + "000000000123456" + Pad("Fulano", 80) + Pad("Sao Paulo", 20) +
                                      "1" "050326" "Referente a NF 1"}));
  f.ecf.CancelaImpressaoCheque();
  EXPECT_EQ(f.Novos(), std::vector<std::string>{"04"});
}

TEST(MecafTabelas, RatesMethodsAndReceiptTypesLoadAndProgram) {
  MecafFixture f;
  f.ecf.Ativar();
  f.ecf.CarregaAliquotas();
  auto& al = f.ecf.ECF().Aliquotas();
  ASSERT_EQ(al.Count(), 3);
  EXPECT_EQ(al[0]->Indice, "T00");
  EXPECT_DOUBLE_EQ(al[0]->Aliquota, 18.00);
  EXPECT_EQ(al[0]->Tipo(), 'T');
  EXPECT_EQ(al[2]->Indice, "T02");
  EXPECT_EQ(al[2]->Tipo(), 'S');  // the service flag of register 86

  std::string t = "F";
  EXPECT_EQ(f.Driver().AchaICMSAliquota(t), nullptr);
  EXPECT_EQ(t, "F00");
  t = "T1";
  ASSERT_NE(f.Driver().AchaICMSAliquota(t), nullptr);
  EXPECT_EQ(t, "T01");
  t = "TT02";
  ASSERT_NE(f.Driver().AchaICMSAliquota(t), nullptr);
  EXPECT_EQ(t, "T02");

  f.Novos();
  f.ecf.ProgramaAliquota(7.00, 'T', "");
  f.ecf.ProgramaAliquota(3.50, 's', "07");
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"46030700000", "46070350001"}));
  f.ecf.CarregaAliquotas();
  EXPECT_EQ(f.ecf.ECF().Aliquotas().Count(), 5);

  f.ecf.CarregaFormasPagamento();
  ASSERT_EQ(f.ecf.ECF().FormasPagamento().Count(), 2);
  EXPECT_EQ(f.ecf.ECF().FormasPagamento()[0]->Indice, "00");
  EXPECT_EQ(f.ecf.ECF().FormasPagamento()[0]->Descricao, "Dinheiro");
  std::string d = "Cheque";
  f.ecf.ECF().ProgramaFormaPagamento(d);
  EXPECT_EQ(d, Pad("Cheque", 16));
  std::string c = "Recarga";
  f.ecf.ECF().ProgramaComprovanteNaoFiscal(c);
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"2902" + Pad("Cheque", 16), "2917" + Pad("Recarga", 16)}));
  f.ecf.CarregaComprovantesNaoFiscais();
  ASSERT_EQ(f.ecf.ECF().ComprovantesNaoFiscais().Count(), 2);
  EXPECT_EQ(f.ecf.ECF().ComprovantesNaoFiscais()[1]->Indice, "17");

  // A full table is refused before anything is sent.
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.Formas.resize(16);
    for (size_t i = 0; i < 16; ++i) e.Formas[i].Descricao = "F" + std::to_string(i);
    return 0;
  });
  f.Novos();
  d = "Outra";
  try {
    f.ecf.ECF().ProgramaFormaPagamento(d);
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(std::string(e.what()), "Não há espaço para programar novas Formas de Pagamento");
  }
  EXPECT_TRUE(f.Novos().empty());
}

TEST(MecafTabelas, ServiceFlagsOfBothBytesAndTheFirstFreeTotalizer) {
  MecafFixture f;
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.Aliquotas = {{1700, true, 0}, {1200, false, 0}, {500, true, 0}};
    for (int i = 3; i < 10; ++i) e.Aliquotas.push_back({100 * i, false, 0});
    e.Aliquotas.push_back({250, true, 0});  // T10: the first byte's bit 2
    e.Formas.clear();
    return 0;
  });
  f.ecf.Ativar();
  f.ecf.CarregaAliquotas();
  std::string servicos;
  for (auto* a : f.ecf.ECF().Aliquotas())
    if (a->Tipo() == 'S') servicos += a->Indice + " ";
  EXPECT_EQ(servicos, "T00 T02 T10 ");
  // Without methods, the search from 00 takes 00.
  f.ecf.CarregaFormasPagamento();
  EXPECT_EQ(f.ecf.ECF().FormasPagamento().Count(), 0);
  f.Novos();
  std::string d = "Dinheiro";
  f.ecf.ECF().ProgramaFormaPagamento(d, true, "0");
  EXPECT_EQ(f.Novos(), std::vector<std::string>{"2900" + Pad("Dinheiro", 16)});
  f.ecf.CarregaFormasPagamento();
  ASSERT_EQ(f.ecf.ECF().FormasPagamento().Count(), 1);
  EXPECT_EQ(f.ecf.ECF().FormasPagamento()[0]->Indice, "00");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
