// Receipts, non-fiscal receipts, linked receipts, reports and readings
// through the fiscal-printer component with the Epson model, judged by the
// commands the simulated printer took and by its own fiscal state.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "fiscal_printer/tests/drivers/EpsonFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TEstadoFiscal;
using V = std::vector<std::string>;
using vero::rtl::TStringList;

size_t Conta(const V& v, const std::string& prefixo) {
  return static_cast<size_t>(
      std::count_if(v.begin(), v.end(), [&](const std::string& c) { return c.rfind(prefixo, 0) == 0; }));
}

TEST(EpsonCupom, SaleWithConsumerDiscountsCancelSubtotalAndChange) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreCupom("12345678909", "Fulano de Tal", "Rua A, 1");
  f.ecf.VendeItem("ABC-123/45678901", "Arroz", "18", 2, 10.50, 10, "UN", "%", "D");
  f.ecf.VendeItem("2", "Feijao", "12", 1, 7.99, 0.50, "", "$", "A");
  f.ecf.VendeItem("3", "Errado", "F", 1, 5.00);
  f.ecf.CancelaItemVendido(3);
  f.ecf.SubtotalizaCupom(-2.00);
  EXPECT_DOUBLE_EQ(f.ecf.Subtotal(), 25.39);  // 18.90 + 8.49 - 2.00
  f.ecf.EfetuaPagamento("1", 30.00, "troco em notas");
  f.ecf.FechaCupom("Volte sempre");

  const V esperado = {
      "0A20|0001|12345678909|Fulano de Tal|Rua A, 1|",
      "0A01|0000||",
      // The code keeps the letters and digits of its first 14 characters.
      "0A02|0000|ABC123456789|Arroz|2000|UN|10500|T01",
      "0A04|0000|1000",
      "0A02|0000|2|Feijao|1000|UN|7990|T02",
      "0A04|0005|50",
      "0A02|0000|3|Errado|1000|UN|5000|F",
      "0A18|0004|3",
      "0A04|0006|200",
      "0A05|0000|1|3000|troco em notas|",
      "0A22|0000|Volte sempre|||||||",
      "0A06|0001",
  };
  EXPECT_EQ(f.Novos(), esperado);
  EXPECT_FALSE(f.Driver().ArredondaItemMFD);  // this model cuts the item total
  f.Estado([](TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.COO, 1);
    EXPECT_EQ(e.Dia.Cancelamentos, 500);
    EXPECT_EQ(e.Dia.Descontos, 210 + 200);
    EXPECT_EQ(e.Dia.Acrescimos, 50);
    EXPECT_EQ(e.Dia.Troco, 461);
    EXPECT_EQ(e.Formas[0].Total, 3000);
    EXPECT_EQ(e.Aliquotas[0].Total + e.Aliquotas[1].Total, 2539);
    return 0;
  });
  EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), 34.49);  // 21.00 + 7.99 + 5.00 + 0.50
  EXPECT_DOUBLE_EQ(f.ecf.VendaBruta(), 34.49);
  EXPECT_DOUBLE_EQ(f.ecf.TotalCancelamentos(), 5.00);
  EXPECT_DOUBLE_EQ(f.ecf.TotalDescontos(), 4.10);
  EXPECT_DOUBLE_EQ(f.ecf.TotalAcrescimos(), 0.50);
  EXPECT_DOUBLE_EQ(f.ecf.TotalTroco(), 4.61);
  EXPECT_EQ(f.ecf.NumCupom(), "000001");
  EXPECT_EQ(f.Driver().Informacoes().GetCampo("TotalTroco")->AsString(), "00000000000461");

  // The last receipt is cancelled after its closing.
  f.ecf.CancelaCupom();
  EXPECT_EQ(f.Novos(), V{"0A18|0008|1"});
  f.Estado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.Dia.Cancelamentos, 500 + 2539);
    EXPECT_EQ(e.CFC, 1);
    return 0;
  });
}

TEST(EpsonCupom, FBIIIItemFormsAndTheStateAlongTheReceipt) {
  EpsonFixture f("TM-T81 FBIII");
  f.ecf.Ativar();
  EXPECT_TRUE(f.Driver().EhFBIII);
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
  f.ecf.AbreCupom();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estVenda);
  f.Novos();
  f.Driver().ArredondaItemMFD = true;
  f.ecf.VendeItem("1", "Parafuso", "T01", 3, 0.333, 10, "PC", "%", "D");
  f.ecf.DescontoAcrescimoItemAnterior(0.05, "A", "$", 1);
  EXPECT_EQ(f.Novos(), (V{"0A12|0000|1|Parafuso|3000|PC|333|T01|3|3|S|N", "0A07|0000|0|1000", "0A07|0011|1|5"}));
  f.Estado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.Itens()[0].Valor, 100);  // 0.999 rounded, as the printer was told
    EXPECT_EQ(e.Itens()[0].Desconto, 10);
    EXPECT_EQ(e.Itens()[0].Acrescimo, 5);
    return 0;
  });
  // A subtotal of zero sends nothing but the receipt is in payment.
  f.ecf.SubtotalizaCupom(0);
  EXPECT_TRUE(f.Novos().empty());
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estPagamento);
  f.ecf.EfetuaPagamento("1", 0.50);
  f.ecf.EfetuaPagamento("2", 0.45);
  EXPECT_DOUBLE_EQ(f.ecf.TotalPago(), 0.95);
  f.ecf.FechaCupom();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
  // Without a document the printer refuses the query: the driver's own sum.
  f.Driver().TotalPagoAcumulado = 1.25;
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 1.25);
}

TEST(EpsonCupom, ClosingObservationTakesEightLinesOfTheColumns) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T01", 1, 1.00);
  f.ecf.EfetuaPagamento("1", 1.00);
  f.Novos();
  f.Driver().IdentificaPAF("PAF Teste 1.0", "0123456789ABCDEF0123456789ABCDEF");
  std::string obs;
  for (int i = 1; i <= 10; ++i) obs += "linha " + std::to_string(i) + "\r\n";
  f.Driver().FechaCupom(obs);
  const V cmds = f.Novos();
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0], "0A22|0000|linha 1|linha 2|linha 3|linha 4|linha 5|linha 6|linha 7|linha 8");
  EXPECT_EQ(cmds[1], "0A23|0000|0123456789ABCDEF0123456789ABCDEF|PAF Teste 1.0");
  EXPECT_EQ(cmds[2], "0A06|0001");
  EXPECT_EQ(f.Driver().GetPAF(), "0123456789ABCDEF0123456789ABCDEF          |PAF Teste 1.0" + std::string(29, ' '));
}

TEST(EpsonCupom, RefusalsCarryThePrinterTexts) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  const struct {
    std::function<void()> op;
    std::string erro;
  } casos[] = {
      {[&] { f.Driver().VendeItem("1", "X", "T03", 1, 1.00); },
       "Erro: 090F - Alíquota não encontrada."},  // an ISS rate on an ICMS code
      {[&] { f.Driver().CancelaItemVendido(7); }, "Erro: 0A16 - Número de item em Cupom Fiscal inválido."},
      {[&] { f.Driver().FechaCupom(); }, "Erro: 0A09 - Registro de pagamento incompleto."},
  };
  for (const auto& c : casos) {
    try {
      c.op();
      ADD_FAILURE() << c.erro;
    } catch (const EVozuECFSemResposta& e) {
      EXPECT_EQ(std::string(e.what()), "Erro retornado pela Impressora: Epson\r\n\r\n" + c.erro);
    }
  }
  // A value beyond the printer's field is refused before anything is sent.
  f.Novos();
  EXPECT_THROW(f.Driver().EfetuaPagamento("1", 1e9), EVozuECFCMDInvalido);
  EXPECT_TRUE(f.Novos().empty());
}

TEST(EpsonCupom, WithdrawalSupplyAndNonFiscalReceipt) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.Sangria(10.00, "", "SANGRIA", "Dinheiro");
  f.ecf.Suprimento(50.00, "", "SUPRIMENTO", "Dinheiro");
  EXPECT_EQ(f.Novos(), (V{"0E01|0000|", "0E15|0000|1|1000", "0E1A|0000|1|1000||", "0E06|0001",
                          "0E01|0000|", "0E15|0000|2|5000", "0E1A|0000|1|5000||", "0E06|0001"}));
  f.ecf.AbreNaoFiscal("12345678909");
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estNaoFiscal);
  f.ecf.RegistraItemNaoFiscal("3", 20.00);
  f.ecf.SubtotalizaNaoFiscal(-1.00);
  f.ecf.EfetuaPagamentoNaoFiscal("1", 19.00);
  f.ecf.FechaNaoFiscal();
  EXPECT_EQ(f.Novos(), (V{"0A20|0001|12345678909|||", "0E01|0000|", "0E15|0000|3|2000", "0E16|0006|100",
                          "0E1A|0000|1|1900||", "0E06|0001"}));
  f.Estado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.Dia.Sangria, 1000);
    EXPECT_EQ(e.Dia.Suprimento, 5000);
    EXPECT_EQ(e.CNFs[0].Total, 2000);
    EXPECT_EQ(e.GNF, 3);
    EXPECT_FALSE(e.NaoFiscalAberto());
    return 0;
  });
  f.ecf.AbreNaoFiscal();
  f.ecf.CancelaNaoFiscal();
  EXPECT_EQ(f.Novos(), (V{"0E01|0000|", "0E18|0008|1"}));
  f.Estado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.NCN, 1);
    return 0;
  });
}

TEST(EpsonCupom, LinkedReceiptWithCopiesAndItsReversal) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T01", 1, 30.00);
  f.ecf.EfetuaPagamento("2", 30.00);
  f.ecf.FechaCupom();
  f.Novos();
  f.Driver().PausaRelatorio = 0;
  TStringList linhas;
  linhas.Add("Comprovante do cartao");
  linhas.Add("Autorizacao 1234");
  f.ecf.CupomVinculado("", "2", 30.00, linhas, 2);
  const V cmds = f.Novos();
  EXPECT_EQ(cmds.front(), "0E30|0000|2|3000|1|");
  EXPECT_EQ(Conta(cmds, "0E02|0000|Comprovante do cartao"), 2u);
  EXPECT_EQ(Conta(cmds, "0E02|0000|Autorizacao 1234"), 2u);
  EXPECT_EQ(Conta(cmds, "0702"), 1u);  // the cut between the copies
  EXPECT_EQ(cmds.back(), "0E06|0001");
  f.Estado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.CDC, 1);
    EXPECT_FALSE(e.RelatorioAberto());
    return 0;
  });
  // A method that is not loaded is refused before anything is sent.
  EXPECT_THROW(f.ecf.AbreCupomVinculado("", "9", 1.00), EVozuECFErro);
  EXPECT_TRUE(f.Novos().empty());
  // The reversal runs from the last COO down to the receipt's.
  EXPECT_EQ(f.Driver().EstornaCCD(true), 1);
  const V estorno = f.Novos();
  ASSERT_EQ(estorno.size(), 2u);
  EXPECT_EQ(estorno[0], "0E30|0001||||2");
  EXPECT_EQ(estorno[1], "0E06|0001");
}

TEST(EpsonCupom, ManagementReportLinesWrapToTheColumns) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.Novos();
  TStringList rel;
  rel.Add("Titulo");
  rel.Add(std::string(60, 'x'));
  f.ecf.RelatorioGerencial(rel, 1, 1);
  EXPECT_EQ(f.Novos(), (V{"0E01|0004|1", "0E02|0000|Titulo", "0E02|0000|" + std::string(48, 'x'),
                          "0E02|0000|" + std::string(12, 'x'), "0E06|0001"}));
  f.Estado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.GRG, 1);
    EXPECT_EQ(std::count(e.Impresso.begin(), e.Impresso.end(), "Titulo"), 1);
    return 0;
  });
  // A report too long for the printer is closed before the error is reported.
  f.ecf.AbreRelatorioGerencial(1);
  f.Novos();
  f.sim->RetornoNoProximo(0x0E01);
  EXPECT_THROW(f.ecf.LinhaRelatorioGerencial("mais uma"), EVozuECFSemResposta);
  EXPECT_EQ(f.Novos(), (V{"0E02|0000|mais uma", "0E06|0001"}));
}

TEST(EpsonCupom, XZAndTheNextDay) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T01", 1, 10.00);
  f.ecf.EfetuaPagamento("1", 10.00);
  f.ecf.FechaCupom();
  f.Novos();
  f.ecf.LeituraX();
  // One hour ahead of the printer's clock becomes the clock plus 5 minutes.
  f.ecf.ReducaoZ(vero::rtl::EncodeDateTime(2026, 3, 15, 11, 0, 0, 0));
  EXPECT_EQ(f.Novos(), (V{"0802|0000", "0801|0001|15032026|100500"}));
  // A printer that asks for its X gets the other command.
  f.sim->SetRequerX(true);
  f.ecf.LeituraX();
  EXPECT_EQ(f.Novos(), V{"0805|0000"});
  EXPECT_EQ(f.ecf.NumCRZ(), "0001");
  // The next day: selling needs the day's Z first.
  f.Estado([](TEstadoFiscal& e) {
    e.SetRelogio({16, 3, 2026, 9, 0, 0});
    return 0;
  });
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T01", 1, 1.00);
  f.ecf.EfetuaPagamento("1", 1.00);
  f.ecf.FechaCupom();
  f.Estado([](TEstadoFiscal& e) {
    e.SetRelogio({17, 3, 2026, 9, 0, 0});
    return 0;
  });
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estRequerZ);
  EXPECT_THROW(f.ecf.AbreCupom(), EVozuECFSemResposta);
  f.Novos();
  f.ecf.ReducaoZ();
  EXPECT_EQ(f.Novos(), (V{"0801|0000||"}));
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
  EXPECT_EQ(f.ecf.NumCRZ(), "0002");
}

TEST(EpsonCupom, ZWithAnOpenReceiptCancelsItFirst) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T01", 1, 10.00);
  f.Novos();
  f.Driver().ReducaoZ(0);
  EXPECT_EQ(f.Novos(), (V{"0801|0000||", "0A18|0008|1", "0801|0000||"}));
  f.Estado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.CRZ, 1);
    EXPECT_EQ(e.Z.Totais.Cancelamentos, 1000);
    return 0;
  });
}

TEST(EpsonCupom, DrawerPaperCutDaylightAndOperator) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreGaveta();
  f.Driver().PulaLinhas(0);
  f.Driver().PulaLinhas(3);
  f.Driver().CortaPapel(true);
  f.Driver().MudaHorarioVerao();
  EXPECT_EQ(f.Novos(), (V{"0707|0000", "0707|0001", "0701|0000|7", "0701|0000|3", "0702|0000", "0510|0000"}));
  f.Estado([](TEstadoFiscal& e) {
    EXPECT_TRUE(e.HorarioVerao);
    return 0;
  });
  f.Driver().IdentificaOperador("Maria da Silva Santos Souza");
  f.Driver().IdentificaOperador(" maria da silva santo ");  // the same operator, in other letters
  EXPECT_EQ(f.Novos(), V{"0550|0001|Maria da Silva Santo"});
  EXPECT_EQ(f.sim->Operador(), "Maria da Silva Santo");
}

TEST(EpsonCupom, RecoveriesTheFailuresAskFor) {
  EpsonFixture f;
  f.ecf.Ativar();
  // A receipt with linked receipts is cancelled after their reversal.
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T01", 1, 30.00);
  f.ecf.EfetuaPagamento("2", 30.00);
  f.ecf.FechaCupom();
  f.ecf.AbreCupomVinculado("", "2", 30.00);
  f.ecf.FechaRelatorio();
  f.Novos();
  f.sim->RetornoNoProximo(0x0A15);
  f.Driver().CancelaCupom();
  EXPECT_EQ(f.Novos(), (V{"0A18|0008|1", "0E30|0001||||2", "0E06|0001", "0A18|0008|1"}));

  // The printer refusing the closing lines of a non-fiscal receipt closes it without them.
  f.Driver().PausaRelatorio = 0;
  f.Novos();
  f.sim->RetornoNoComando("0A22", 0x0A27);
  f.Driver().NaoFiscalCompleto("3", 5.00, "1", "Obrigado");
  EXPECT_EQ(f.Novos(), (V{"0E01|0000|", "0E15|0000|3|500", "0E1A|0000|1|500||", "0A22|0000|Obrigado|||||||",
                          "0E06|0001"}));
  f.Estado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.CNFs[0].Total, 500);
    EXPECT_FALSE(e.NaoFiscalAberto());
    return 0;
  });
  // Any other failure cancels the document.
  f.Driver().NaoFiscalCompleto("3", 5.00, "1", "");
  f.Novos();
  f.sim->RetornoNoComando("0E15", 0x0E15);
  EXPECT_THROW(f.Driver().NaoFiscalCompleto("3", 5.00, "1", ""), EVozuECFSemResposta);
  EXPECT_EQ(f.Novos(), (V{"0E01|0000|", "0E15|0000|3|500", "0E18|0008|1"}));
}

TEST(EpsonCupom, OperatorChangeThatNeverEndsIsATimeOut) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.sim->SetDados("0907", {""});  // the printer keeps answering no counters
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_THROW(f.Driver().IdentificaOperador("Outro"), EVozuECFTimeOut);
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
