// The ECF family on the real program over TCP with the ICash model, the
// simulated printer on the other end of a pseudo-terminal pair: a sale with
// consumer, item discount, cancelled item, surcharge and change, the
// cancellation of the last receipt, withdrawals, supplies, a non-fiscal
// receipt, the X and Z readings and the next day, judged by the whole
// answers and by the printer's own state.

#include "ECFCaixaPreta.h"
#include "fiscal_printer/tests/sim/SimICash.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::fiscal_printer::sim::TEstadoFiscal;

class ECFICash : public ECFCaixaPreta {};

TEST_F(ECFICash, DiaCompletoPeloProgramaReal) {
  vero::testsupport::TParPty par(Home());
  vero::fiscal_printer::sim::TSimICash sim(par.B());
  auto c = Iniciar("[ECF]\r\nModelo=10\r\nPorta=" + par.A() + "\r\nTimeout=3\r\nIntervaloAposComando=0\r\n");
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Modelo", Ok("ecfICash")},
                   {"ECF.Ativar", Ok("")},
                   {"ECF.ModeloStr", Ok("ICash")},
                   {"ECF.NumVersao", Ok("010203")},
                   {"ECF.AbreCupom(12345678909,Fulano,Rua A)", Ok("")},
                   {"ECF.VendeItem(789,Arroz,18,1.5,3.456,10,UN,%,D)", Ok("")},
                   {"ECF.VendeItem(790,Feijao,18,1,3.50,0,KG,%,D)", Ok("")},
                   {"ECF.CancelaItemVendido(2)", Ok("")},
                   {"ECF.SubtotalizaCupom(2.00)", Ok("")},
                   {"ECF.Subtotal", Ok("6,66")},
                   {"ECF.EfetuaPagamento(01,10.00)", Ok("")},
                   {"ECF.TotalPago", Ok("10")},
                   {"ECF.FechaCupom(Obrigado)", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
                   {"ECF.NumCupom", Ok("000001")},
                   {"ECF.GrandeTotal", Ok("10,68")},
                   {"ECF.CancelaCupom", Ok("")},
                   {"ECF.Sangria(5.00,Retirada)", Ok("")},
                   {"ECF.Suprimento(20.00,Troco)", Ok("")},
                   {"ECF.AbreNaoFiscal", Ok("")},
                   {"ECF.RegistraItemNaoFiscal(01,12.34)", Ok("")},
                   {"ECF.EfetuaPagamentoNaoFiscal(02,12.34)", Ok("")},
                   {"ECF.FechaNaoFiscal", Ok("")},
                   {"ECF.LeituraX", Ok("")},
                   {"ECF.ReducaoZ", Ok("")},
                   {"ECF.NumCRZ", Ok("0001")},
               });
  sim.ComEstado([](TEstadoFiscal& e) {
    // The receipt, its cancellation, two cash operations, the non-fiscal
    // receipt, the X and the Z.
    EXPECT_EQ(e.COO, 7);
    EXPECT_EQ(e.CFC, 1);
    EXPECT_EQ(e.Z.Totais.Troco, 334);
    EXPECT_EQ(e.Z.Totais.Descontos, 52);
    EXPECT_EQ(e.Z.Totais.Cancelamentos, 350 + 666);
    EXPECT_EQ(e.Z.TotaisCNF, (std::vector<int64_t>{1234, 500, 2000}));
    return 0;
  });
  // The consumer went out in the printer's own command, after the opening.
  ASSERT_EQ(sim.Consumidores().size(), 1u);
  EXPECT_EQ(sim.Consumidores()[0].substr(109), std::string(18, ' ') + "123.456.789-09");

  // The same day once more is refused with the printer's text; the next
  // day sells again.
  c->Comando("ECF.ReducaoZ");
  const auto r = c->Resposta();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->rfind("ERRO: Erro retornado pela Impressora: ICash", 0), 0u) << *r;
  EXPECT_NE(r->find("Erro..: Redução Z do Dia já Realizada"), std::string::npos) << *r;
  sim.ComEstado([](TEstadoFiscal& e) {
    e.SetRelogio({16, 3, 2026, 9, 0, 0});
    return 0;
  });
  Conferir(*c, {
                   {"ECF.AbreCupom", Ok("")},
                   {"ECF.VendeItem(1,Pao,II,2,0.75)", Ok("")},
                   {"ECF.EfetuaPagamento(01,1.50)", Ok("")},
                   {"ECF.FechaCupom", Ok("")},
                   {"ECF.NumCupom", Ok("000008")},
                   {"ECF.DataMovimento", Ok("16/03/26")},
               });
  sim.ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.Dia.I, 150);
    return 0;
  });
}

}  // namespace
}  // namespace vero::monitor::caixapreta
