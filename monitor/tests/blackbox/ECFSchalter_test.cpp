// The ECF commands over TCP on the real program with the Schalter model,
// its serial port one end of a pseudo-terminal pair and the simulated
// printer on the other.

#include "Monitor.h"
#include "fiscal_printer/tests/sim/SimSchalter.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::fiscal_printer::sim::TEstadoFiscal;

class ECFSchalter : public CaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar() {
    par_ = std::make_unique<vero::testsupport::TParPty>(Home());
    sim_ = std::make_unique<vero::fiscal_printer::sim::TSimSchalter>(par_->B());
    const int porta = IniTCP("[ECF]\r\nModelo=5\r\nPorta=" + par_->A() + "\r\nTimeout=3\r\nIntervaloAposComando=0\r\n");
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    if (c) c->Resposta();
    return c;
  }
  void Conferir(Cliente& c, const std::vector<std::pair<std::string, std::string>>& passos) {
    for (const auto& [cmd, esperado] : passos) {
      c.Comando(cmd);
      EXPECT_EQ(c.Resposta(), esperado) << cmd;
    }
  }
  std::unique_ptr<vero::testsupport::TParPty> par_;
  std::unique_ptr<vero::fiscal_printer::sim::TSimSchalter> sim_;
};

TEST_F(ECFSchalter, ReceiptEndToEnd) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Modelo", Ok("ecfSchalter")},
                   {"ECF.Ativar", Ok("")},
                   {"ECF.NumSerie", Ok("SC00012345")},
                   {"ECF.AbreCupom", Ok("")},
                   {"ECF.VendeItem(1,Pao,18,2,5)", Ok("")},
                   {"ECF.VendeItem(2,Leite,18,1,4)", Ok("")},
                   {"ECF.CancelaItemVendido(2)", Ok("")},
                   {"ECF.SubtotalizaCupom(-1)", Ok("")},
                   {"ECF.EfetuaPagamento(00,20)", Ok("")},
                   {"ECF.FechaCupom(Obrigado)", Ok("")},
                   {"ECF.NumCupom", Ok("000001")},
                   {"ECF.VendeItem(1,Pao,18,99999.5,1)", Erro("Quantidade deve ser inferior a 99999.")},
                   {"ECF.LeituraX", Ok("")},
               });
  sim_->ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.COO, 2);
    EXPECT_EQ(e.Dia.Cancelamentos, 400);
    EXPECT_EQ(e.Dia.Descontos, 100);
    EXPECT_EQ(e.Dia.Troco, 2000 - 900);
    EXPECT_EQ(e.Formas[0].Total, 2000);
    return 0;
  });
  // A printer error reaches the client as the printer's text.
  sim_->CodigoNoProximo(114);
  c->Comando("ECF.LeituraX");
  EXPECT_EQ(c->Resposta(), Erro("Erro retornado pela Impressora: Schalter\n\nDia já foi fechado (REDUÇÃO Z). "
                                "Impossível vender hoje Impressora bloqueada até amanha"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
