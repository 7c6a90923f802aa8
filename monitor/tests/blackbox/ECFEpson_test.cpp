// The ECF family on the real program over TCP with the Epson model, the
// simulated printer on the other end of a pseudo-terminal pair: a sale with
// consumer, discounts, a cancelled item and change, the cancellation of the
// last receipt, withdrawal and supply, a management report, X and Z, judged
// by the printer's own state.

#include <algorithm>

#include "Monitor.h"
#include "fiscal_printer/tests/sim/SimEpson.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::caixapreta {
namespace {

// Drives one selling day as a scripted list of text commands and compares each answer in full
// before the next command goes out. The steps lean on one another: totals, receipt number and the
// cancelled receipt come from sales made earlier in the list. After the reduction the figures
// reported to the client are checked first, then the simulator's own counters.
class ECFEpson : public CaixaPreta {};

TEST_F(ECFEpson, DiaDeVendasPeloProgramaReal) {
  // The pair must exist before the simulator, which takes end B, and before the configuration,
  // which names end A. As locals they are destroyed in reverse order, so the simulator goes while
  // the pair is still there.
  vero::testsupport::TParPty par(Home());
  vero::fiscal_printer::sim::TSimEpson sim(par.B());
  const int porta = IniTCP("[ECF]\r\nModelo=13\r\nPorta=" + par.A() + "\r\nTimeout=3\r\nIntervaloAposComando=0\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  // Takes off the answer that comes with the connection; left unread, it would be compared with
  // the first command's expected answer.
  c->Resposta();
  // Item 1 is 21,00 less 10% = 18,90 and item 2 is 7,99 + 0,50 = 8,49. The refused T09 sale takes
  // no number, so item 3 is the second Sabao. 27,39 less 1,00 leaves 26,39, and 30,00 gives 3,61
  // change. The grand total is gross, 21,00 + 7,99 + 0,50 + 3,00 = 32,49; cancellations are 3,00 +
  // 26,39 = 29,39.
  const std::vector<std::pair<std::string, std::string>> passos = {
      {"ECF.Modelo", Ok("ecfEpson")},
      {"ECF.Ativar", Ok("")},
      {"ECF.ModeloStr", Ok("Epson")},
      {"ECF.Colunas", Ok("48")},
      {"ECF.NumSerie", Ok("EP0910A000012345")},
      {"ECF.Estado", Ok("estLivre")},
      {"ECF.AbreCupom(12345678909,Fulano,Rua A)", Ok("")},
      {"ECF.Estado", Ok("estVenda")},
      {"ECF.VendeItem(789,Arroz,18,2,10.50,10,UN,%,D)", Ok("")},
      {"ECF.VendeItem(790,Feijao,12,1,7.99,0.50,UN,$,A)", Ok("")},
      {"ECF.VendeItem(791,Sabao,T09,1,3.00)",
       Erro("Erro retornado pela Impressora: Epson\r\n\r\nErro: 0910 - Alíquota inválida.")},
      {"ECF.VendeItem(792,Sabao,18,1,3.00)", Ok("")},
      {"ECF.CancelaItemVendido(3)", Ok("")},
      {"ECF.CancelaItemVendido(9)",
       Erro("Erro retornado pela Impressora: Epson\r\n\r\nErro: 0A16 - Número de item em Cupom Fiscal inválido.")},
      {"ECF.SubtotalizaCupom(-1.00)", Ok("")},
      {"ECF.Subtotal", Ok("26,39")},
      {"ECF.EfetuaPagamento(1,30.00)", Ok("")},
      {"ECF.FechaCupom(Obrigado)", Ok("")},
      {"ECF.NumCupom", Ok("000001")},
      {"ECF.GrandeTotal", Ok("32,49")},
      {"ECF.TotalTroco", Ok("3,61")},
      {"ECF.CancelaCupom", Ok("")},
      {"ECF.TotalCancelamentos", Ok("29,39")},
      {"ECF.Sangria(10.00,,SANGRIA,Dinheiro)", Ok("")},
      {"ECF.Suprimento(50.00,,SUPRIMENTO,Dinheiro)", Ok("")},
      {"ECF.AbreRelatorioGerencial(1)", Ok("")},
      {"ECF.LinhaRelatorioGerencial(Fechamento do caixa)", Ok("")},
      {"ECF.FechaRelatorio", Ok("")},
      {"ECF.LeituraX", Ok("")},
      {"ECF.ReducaoZ", Ok("")},
      {"ECF.NumCRZ", Ok("0001")},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }
  c->Comando("ECF.DadosUltimaReducaoZ");
  const std::string dados = c->Resposta().value_or("");
  EXPECT_EQ(dados.rfind("OK: [ECF]", 0), 0u) << dados;
  // The number of reductions has six digits here but four in the NumCRZ answer. TotalNaoFiscal is
  // the withdrawal plus the supply, 10,00 + 50,00.
  for (const char* linha : {"NumCRZ = 000001", "VendaBruta = 32,49", "TotalCancelamentos = 29,39",
                            "TotalNaoFiscal = 60,00", "GrandeTotal = 32,49"})
    EXPECT_NE(dados.find(linha), std::string::npos) << linha << "\n" << dados;
  sim.ComEstado([](vero::fiscal_printer::sim::TEstadoFiscal& e) {
    EXPECT_EQ(e.CRZ, 1);
    EXPECT_EQ(e.Z.Totais.Troco, 361);
    EXPECT_EQ(e.Z.Totais.Sangria, 1000);
    EXPECT_EQ(e.Z.Totais.Suprimento, 5000);
    EXPECT_EQ(e.Z.CFC, 1);
    EXPECT_EQ(e.Z.GRG, 1);
    EXPECT_NE(std::find(e.Impresso.begin(), e.Impresso.end(), "Fechamento do caixa"), e.Impresso.end());
    return 0;
  });
}

}  // namespace
}  // namespace vero::monitor::caixapreta
