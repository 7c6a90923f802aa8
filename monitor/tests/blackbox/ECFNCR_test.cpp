// The ECF commands over TCP on the real program with the NCR model, its
// serial port one end of a pseudo-terminal pair and the simulated printer
// on the other: a day of sales, non-fiscal receipts, a linked receipt,
// the tables, cheque and CMC-7, judged by the printer's own state.

#include "Monitor.h"
#include "fiscal_printer/tests/sim/SimNCR.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::fiscal_printer::sim::TEstadoFiscal;

// Keeps the simulator and its pseudo-terminal pair as fixture members and connects one client to
// the started program. One test runs a full day and then looks at the simulator's totals and
// printed lines; the other programs the tables and provokes a refusal. Iniciar must precede any
// use of the simulator, since it creates it. Text arguments go out in quotes here, which lets them
// hold commas and blanks.
class ECFNCR : public CaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar() {
    par_ = std::make_unique<vero::testsupport::TParPty>(Home());
    sim_ = std::make_unique<vero::fiscal_printer::sim::TSimNCR>(par_->B());
    // Set before the program starts, so that it is already in place when the cheque and CMC-7
    // steps run.
    sim_->SetCheque(true, true);
    const int porta =
        IniTCP("[ECF]\r\nModelo=14\r\nPorta=" + par_->A() + "\r\nTimeout=3\r\nIntervaloAposComando=0\r\n");
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    // The answer to the connection is read here, so that Conferir pairs each command with its own
    // answer.
    if (c) c->Resposta();
    return c;
  }
  void Conferir(Cliente& c, const std::vector<std::pair<std::string, std::string>>& passos) {
    for (const auto& [cmd, esperado] : passos) {
      c.Comando(cmd);
      // A command left without an answer fails here as well, and the message names the command.
      EXPECT_EQ(c.Resposta(), esperado) << cmd;
    }
  }
  // Must stay ahead of the simulator: members are destroyed in reverse order, and the simulator
  // works on this pair.
  std::unique_ptr<vero::testsupport::TParPty> par_;
  std::unique_ptr<vero::fiscal_printer::sim::TSimNCR> sim_;
};

TEST_F(ECFNCR, DayOfSalesEndToEnd) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // Item 1 is 21,00, item 2 is 8,00 less 10% = 7,20, and item 3, 3,00 + 0,25, is cancelled. 28,20
  // less 1,00 gives 27,20, answered as 27,2 without the last zero. The payments of 10 and 20 add
  // up to 30,00, so 2,80 is change. The grand total stays gross: 21,00 + 8,00 + 3,25 = 32,25. The
  // linked receipt names receipt 1 and the second payment, form 02 with 20.
  Conferir(*c, {
                   {"ECF.Modelo", Ok("ecfNCR")},
                   {"ECF.Ativar", Ok("")},
                   {"ECF.ModeloStr", Ok("NCR 7167/7197")},
                   {"ECF.NumVersao", Ok("01.02.03")},
                   {"ECF.Estado", Ok("estLivre")},
                   {"ECF.AbreCupom(\"123.456.789-09\", \"Maria\")", Ok("")},
                   {"ECF.VendeItem(\"1\", \"Arroz\", \"18\", 2, 10.50, 0, \"UN\")", Ok("")},
                   {"ECF.VendeItem(\"2\", \"Feijao\", \"12\", 1, 8.00, 10, \"KG\", \"%\", \"D\")", Ok("")},
                   {"ECF.VendeItem(\"3\", \"Sabao\", \"F\", 1, 3.00, 0.25, \"UN\", \"$\", \"A\")", Ok("")},
                   {"ECF.CancelaItemVendido(3)", Ok("")},
                   {"ECF.Estado", Ok("estVenda")},
                   {"ECF.SubtotalizaCupom(-1)", Ok("")},
                   {"ECF.Subtotal", Ok("27,2")},
                   {"ECF.EfetuaPagamento(\"01\", 10)", Ok("")},
                   {"ECF.EfetuaPagamento(\"02\", 20)", Ok("")},
                   {"ECF.FechaCupom(\"Obrigado|Volte sempre|Boas compras\")", Ok("")},
                   {"ECF.NumCupom", Ok("000001")},
                   {"ECF.AbreCupomVinculado(1, \"02\", 20)", Ok("")},
                   {"ECF.LinhaCupomVinculado(\"TEF APROVADO|AUT 123456\")", Ok("")},
                   {"ECF.FechaRelatorio", Ok("")},
                   {"ECF.Sangria(15, \"Retirada\", \"SANGRIA\", \"Dinheiro\")", Ok("")},
                   {"ECF.Suprimento(40, \"Troco\", \"SUPRIMENTO\", \"Dinheiro\")", Ok("")},
                   {"ECF.AbreRelatorioGerencial", Ok("")},
                   {"ECF.LinhaRelatorioGerencial(\"Fechamento do caixa 1\")", Ok("")},
                   {"ECF.FechaRelatorio", Ok("")},
                   {"ECF.ImprimeCheque(\"001\", 150.75, \"Fornecedor Ltda\", \"Curitiba\", \"15/03/2026\", \"\")",
                    Ok("")},
                   {"ECF.LeituraCMC7", Ok("<34191234<0010012345>123456789012:")},
                   {"ECF.GrandeTotal", Ok("32,25")},
                   {"ECF.CancelaItemVendido(1)",
                    Erro("Erro retornado pela Impressora: NCR 7167/7197\n\nErro: 012/015 - O comando enviado não "
                         "pode ser executado pois o ECF está em repouso.")},
                   {"ECF.LeituraX", Ok("")},
                   {"ECF.ReducaoZ", Ok("")},
                   {"ECF.NumCRZ", Ok("000001")},
               });
  sim_->ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.CRZ, 1);
    EXPECT_EQ(e.Z.Totais.Troco, 280);
    // Item and subtotal discounts are added together: 0,80 + 1,00.
    EXPECT_EQ(e.Z.Totais.Descontos, 180);
    // Item 3 is cancelled with its surcharge, 3,00 + 0,25.
    EXPECT_EQ(e.Z.Totais.Cancelamentos, 325);
    // The withdrawal of 15 and the supply of 40 are kept as non-fiscal totals, in cents, in the
    // second and third places.
    EXPECT_EQ(e.Z.TotaisCNF[1], 1500);
    EXPECT_EQ(e.Z.TotaisCNF[2], 4000);
    EXPECT_EQ(e.Z.GT, 3225);
    EXPECT_EQ(e.CDC, 1);
    // The printed lines are searched because their position depends on all that was printed
    // before. The cheque must match whole; the consumer line is matched by its start, which leaves
    // open what follows the name.
    bool cheque = false, consumidor = false;
    for (const auto& l : e.Impresso) {
      cheque = cheque || l == "CHEQUE 150,75|Fornecedor Ltda|Curitiba|";
      consumidor = consumidor || l.rfind("CONSUMIDOR 123.456.789-09|Maria|", 0) == 0;
    }
    EXPECT_TRUE(cheque);
    EXPECT_TRUE(consumidor);
    return 0;
  });
}

TEST_F(ECFNCR, TablesReadAndProgrammed) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Ativar", Ok("")},
                   {"ECF.ProgramaAliquota(7.5, \"T\")", Ok("")},
                   {"ECF.ProgramaFormaPagamento(\"Vale\", 1)", Ok("")},
                   {"ECF.ProgramaComprovanteNaoFiscal(\"Taxa\")", Ok("")},
               });
  // Each table grows by one entry at its end: two payment forms become three and three non-fiscal
  // receipts become four, so the new ones are at indexes 2 and 3. The 1 sent with Vale is what
  // marks it as Vinculado.
  sim_->ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.Aliquotas.back().Centesimos, 750);
    EXPECT_FALSE(e.Aliquotas.back().ISS);
    EXPECT_EQ(e.Formas.size(), 3u);
    EXPECT_EQ(e.Formas[2].Descricao, "Vale");
    EXPECT_TRUE(e.Formas[2].Vinculado);
    EXPECT_EQ(e.CNFs.size(), 4u);
    EXPECT_EQ(e.CNFs[3].Descricao, "Taxa");
    return 0;
  });
  // A printer refusal reaches the client as the printer's text.
  sim_->ErroNoProximo(17, 1);
  // The same kind of command was accepted above, so this refusal comes from the error set in the
  // simulator, whose 17 and 1 return as 017/001 in the answer.
  c->Comando("ECF.ProgramaAliquota(3, \"T\")");
  EXPECT_EQ(c->Resposta(), Erro("Erro retornado pela Impressora: NCR 7167/7197\n\nErro: 017/001 - A quantidade "
                                "máxima de parciais foi excedida."));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
