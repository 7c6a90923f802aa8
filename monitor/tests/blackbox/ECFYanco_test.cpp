// The ECF family on the real program over TCP with the Yanco model, the
// simulated printer on the other end of a pseudo-terminal pair: a sale with
// item discount, cancelled item, subtotal discount and change, the
// cancellation of the last receipt, a management report, the X and Z
// readings, judged by the whole answers and the printer's own state.

#include "ECFCaixaPreta.h"
#include "fiscal_printer/tests/sim/SimYanco.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::fiscal_printer::sim::TEstadoFiscal;

class ECFYanco : public ECFCaixaPreta {};

TEST_F(ECFYanco, DiaCompletoPeloProgramaReal) {
  vero::testsupport::TParPty par(Home());
  vero::fiscal_printer::sim::TSimYanco sim(par.B());
  auto c = Iniciar("[ECF]\r\nModelo=7\r\nPorta=" + par.A() + "\r\nTimeout=3\r\nIntervaloAposComando=0\r\n");
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Modelo", Ok("ecfYanco")},
                   {"ECF.Ativar", Ok("")},
                   {"ECF.ModeloStr", Ok("Yanco")},
                   {"ECF.AbreCupom", Ok("")},
                   {"ECF.VendeItem(789,Arroz,18,2,3.50)", Ok("")},
                   {"ECF.VendeItem(790,Feijao,12,1,10.00,10,UN,%,D)", Ok("")},
                   {"ECF.VendeItem(791,Sal,T01,1,2.00)", Ok("")},
                   {"ECF.CancelaItemVendido(3)", Ok("")},
                   {"ECF.SubtotalizaCupom(-2.50)", Ok("")},
                   {"ECF.Subtotal", Ok("13,5")},
                   {"ECF.EfetuaPagamento(01,20.00)", Ok("")},
                   {"ECF.TotalPago", Ok("20")},
                   {"ECF.FechaCupom(Obrigado)", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
                   {"ECF.CancelaCupom", Ok("")},
                   {"ECF.AbreRelatorioGerencial", Ok("")},
                   {"ECF.LinhaRelatorioGerencial(Fechamento do caixa)", Ok("")},
                   {"ECF.FechaRelatorio", Ok("")},
                   {"ECF.LeituraX", Ok("")},
                   {"ECF.ReducaoZ", Ok("")},
               });
  sim.ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.CRZ, 1);
    EXPECT_EQ(e.CFC, 1);
    EXPECT_EQ(e.Z.Totais.Troco, 650);
    EXPECT_EQ(e.Z.Totais.Cancelamentos, 200 + 1350);
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_FALSE(e.RelatorioAberto());
    return 0;
  });
}

}  // namespace
}  // namespace vero::monitor::caixapreta
