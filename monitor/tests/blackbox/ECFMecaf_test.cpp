// The ECF family on the real program over TCP with the Mecaf model, the
// simulated printer on the other end of a pseudo-terminal pair: a whole
// sale, its totals and the reduction, judged by the printer's own state.

#include "Monitor.h"
#include "fiscal_printer/tests/sim/SimMecaf.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::caixapreta {
namespace {

class ECFMecaf : public CaixaPreta {};

TEST_F(ECFMecaf, VendaCompletaPeloProgramaReal) {
  vero::testsupport::TParPty par(Home());
  vero::fiscal_printer::sim::TSimMecaf sim(par.B(), "MC 201 ");
  const int porta = IniTCP("[ECF]\r\nModelo=6\r\nPorta=" + par.A() + "\r\nTimeout=3\r\nIntervaloAposComando=0\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  c->Resposta();
  const std::vector<std::pair<std::string, std::string>> passos = {
      {"ECF.Modelo", Ok("ecfMecaf")},
      {"ECF.Ativar", Ok("")},
      {"ECF.ModeloStr", Ok("Mecaf")},
      {"ECF.Colunas", Ok("48")},
      {"ECF.NumVersao", Ok("MC 201 ")},
      {"ECF.AbreCupom", Ok("")},
      {"ECF.VendeItem(789,Arroz,18,2,10.50,0,UN,%,D)", Ok("")},
      {"ECF.VendeItem(790,Feijao,12,1,7.99,0.50,UN,$,D)", Ok("")},
      {"ECF.VendeItem(791,Sabao,18,1,3.00,1,UN,$,A)", Erro("ECF Mecaf não permite Acréscimo por Item")},
      {"ECF.SubtotalizaCupom(-1.00)", Ok("")},
      {"ECF.Subtotal", Ok("27,49")},
      {"ECF.EfetuaPagamento(00,30.00)", Ok("")},
      {"ECF.FechaCupom(Obrigado)", Ok("")},
      {"ECF.NumCupom", Ok("000001")},
      {"ECF.GrandeTotal", Ok("28,99")},
      {"ECF.LeituraX", Ok("")},
      {"ECF.CancelaItemVendido(1)", Erro("Erro retornado pela Impressora: Mecaf\n\nNecessário abrir cupom")},
      {"ECF.ReducaoZ", Ok("")},
      {"ECF.NumCRZ", Ok("0001")},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }
  sim.ComEstado([](vero::fiscal_printer::sim::TEstadoFiscal& e) {
    EXPECT_EQ(e.COO, 3);  // the receipt, the X and the Z
    EXPECT_EQ(e.CRZ, 1);
    EXPECT_EQ(e.Z.Totais.Troco, 251);
    return 0;
  });
}

}  // namespace
}  // namespace vero::monitor::caixapreta
