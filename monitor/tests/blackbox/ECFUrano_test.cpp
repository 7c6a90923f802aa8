// The ECF family on the real program over TCP with the Urano model, the
// simulated printer on the other end of a pseudo-terminal pair: a sale with
// item discount, cancelled item, subtotal discount and change, the
// cancellation of the last receipt, a non-fiscal receipt, the X and Z
// readings, judged by the whole answers and the printer's own state.

#include "ECFCaixaPreta.h"
#include "fiscal_printer/tests/sim/SimUrano.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::fiscal_printer::sim::TEstadoFiscal;

class ECFUrano : public ECFCaixaPreta {};

TEST_F(ECFUrano, DiaCompletoPeloProgramaReal) {
  vero::testsupport::TParPty par(Home());
  vero::fiscal_printer::sim::TSimUrano sim(par.B());
  auto c = Iniciar("[ECF]\r\nModelo=9\r\nPorta=" + par.A() + "\r\nTimeout=3\r\nIntervaloAposComando=0\r\n");
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Modelo", Ok("ecfUrano")},
                   {"ECF.Ativar", Ok("")},
                   {"ECF.ModeloStr", Ok("Urano")},
                   {"ECF.AbreCupom", Ok("")},
                   {"ECF.VendeItem(789,Arroz,T00,2,5.00,10,UN,%,D)", Ok("")},
                   {"ECF.VendeItem(790,Queijo,T01,1.5,2.00)", Ok("")},
                   {"ECF.CancelaItemVendido(2)", Ok("")},
                   {"ECF.SubtotalizaCupom(-1.00)", Ok("")},
                   {"ECF.Subtotal", Ok("8")},
                   {"ECF.EfetuaPagamento(00,20.00)", Ok("")},
                   {"ECF.FechaCupom(Obrigado)", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
                   {"ECF.GrandeTotal", Ok("13")},
                   {"ECF.CancelaCupom", Ok("")},
                   {"ECF.NaoFiscalCompleto(00,12.34,00)", Ok("")},
                   {"ECF.LeituraX", Ok("")},
                   {"ECF.ReducaoZ", Ok("")},
               });
  sim.ComEstado([](TEstadoFiscal& e) {
    // The receipt, its cancellation, the non-fiscal receipt, the X and the Z.
    EXPECT_EQ(e.COO, 5);
    EXPECT_EQ(e.CRZ, 1);
    EXPECT_EQ(e.CFC, 1);
    EXPECT_EQ(e.Z.Totais.Troco, 1200);
    EXPECT_EQ(e.Z.Totais.Descontos, 100 + 100);
    EXPECT_EQ(e.Z.Totais.Cancelamentos, 300 + 800);
    EXPECT_EQ(e.Z.TotaisCNF[0], 1234);
    EXPECT_FALSE(e.CupomAberto());
    return 0;
  });
}

}  // namespace
}  // namespace vero::monitor::caixapreta
