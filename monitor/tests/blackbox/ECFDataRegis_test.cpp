// The ECF family on the real program over TCP with the DataRegis model on
// a pseudo-terminal pair and the simulated printer on its other end: a
// whole sale, and the receipt kept across a restart of the program.

#include "Monitor.h"
#include "fiscal_printer/base/VozuECFTipos.h"
#include "fiscal_printer/tests/sim/SimDataRegis.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::caixapreta {
namespace {

class ECFDataRegis : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    par_ = std::make_unique<vero::testsupport::TParPty>(Home());
    sim_ = std::make_unique<vero::fiscal_printer::sim::TSimDataRegis>(par_->B());
  }
  std::unique_ptr<Cliente> Iniciar() {
    const int porta = IniTCP("[ECF]\r\nModelo=" +
                             std::to_string(static_cast<int>(vero::fiscal_printer::TVozuECFModelo::ecfDataRegis)) +
                             "\r\nPorta=" + par_->A() + "\r\nTimeout=3\r\nIntervaloAposComando=0\r\n");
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
  std::unique_ptr<vero::fiscal_printer::sim::TSimDataRegis> sim_;
};

TEST_F(ECFDataRegis, SaleWithDiscountChangeAndClose) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Ativar", Ok("")},
                   {"ECF.NumECF", Ok("007")},
                   {"ECF.Estado", Ok("estLivre")},
                   {"ECF.VendeItem(\"1\", \"Arroz\", \"18\", 2, 5.00, 0, \"UN\")", Ok("")},
                   {"ECF.VendeItem(\"2\", \"Feijao\", \"18\", 1, 8.00, 0, \"UN\")", Ok("")},
                   {"ECF.CancelaItemVendido(2)", Ok("")},
                   {"ECF.CancelaItemVendido(5)", Erro("Item (005) não encontrado")},
                   {"ECF.Estado", Ok("estVenda")},
                   {"ECF.SubTotalizaCupom(-1.5)", Ok("")},
                   {"ECF.EfetuaPagamento(\"00\", 20)", Ok("")},
                   {"ECF.FechaCupom", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
               });
  sim_->ComEstado([](vero::fiscal_printer::sim::TEstadoFiscal& e) {
    EXPECT_EQ(e.Formas[0].Total, 2000);
    EXPECT_EQ(e.Dia.Descontos, 150);
    EXPECT_EQ(e.Dia.Cancelamentos, 800);
    EXPECT_EQ(e.COO, 1);
    return 0;
  });
  sim_->ErroNoProximo('R');
  Conferir(*c, {{"ECF.AbreGaveta", Erro("Erro retornado pela Impressora: DataRegis\n\nRedução Z Obrigatória")}});
}

TEST_F(ECFDataRegis, OpenReceiptSurvivesARestart) {
  {
    auto c = Iniciar();
    ASSERT_TRUE(c);
    Conferir(*c, {
                     {"ECF.Ativar", Ok("")},
                     {"ECF.VendeItem(\"1\", \"Arroz\", \"18\", 1, 5.00, 0, \"UN\")", Ok("")},
                     {"ECF.VendeItem(\"2\", \"Feijao\", \"18\", 1, 7.00, 0, \"UN\")", Ok("")},
                 });
    c.reset();
    Programa().Matar();  // no orderly shutdown: the file must already be whole
  }
  EXPECT_TRUE(std::filesystem::exists(Home() + "VozuECFDataRegis007.ini"));
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Conferir(*c, {
                   {"ECF.Ativar", Ok("")},
                   {"ECF.NumUltItem", Ok("2")},
                   {"ECF.CancelaItemVendido(2)", Ok("")},
               });
  EXPECT_EQ(sim_->ComEstado([](vero::fiscal_printer::sim::TEstadoFiscal& e) { return e.SubTotal(); }), 500);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
