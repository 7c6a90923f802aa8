// A whole receipt over TCP on the real program, with the Sweda model on one
// end of a pseudo-terminal pair and the simulated printer on the other.

#include "Monitor.h"
#include "fiscal_printer/tests/sim/SimSweda.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

class ECFSweda : public CaixaPreta {};

TEST_F(ECFSweda, CupomCompletoPeloTCP) {
  vero::testsupport::TToolSandbox box("vero-bb-sweda");
  vero::testsupport::TParPty par(box.Dir().string());
  vero::fiscal_printer::sim::TSimSweda impressora(par.B(), 'C', "1.2");
  const int porta = IniTCP("[ECF]\r\nModelo=3\r\nTimeout=3\r\nIntervaloAposComando=0\r\nPorta=" + par.A() + "\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  c->Resposta();
  const std::vector<std::pair<std::string, std::string>> passos = {
      {"ECF.Ativar", "OK: "},
      {"ECF.ModeloStr", Ok("Sweda 7000-II / 9000-IIE (C)")},
      {"ECF.AbreCupom", "OK: "},
      {"ECF.VendeItem(1,ARROZ,T01,2,10,0,UN,%,D)", "OK: "},
      {"ECF.VendeItem(2,FEIJAO,T02,1,5,0,UN,%,D)", "OK: "},
      {"ECF.CancelaItemVendido(2)", "OK: "},
      {"ECF.SubTotalizaCupom(-1)", "OK: "},
      {"ECF.EfetuaPagamento(01,50)", "OK: "},
      {"ECF.FechaCupom(Volte sempre)", "OK: "},
      {"ECF.Estado", Ok("estLivre")},
      {"ECF.VendeItem(1,ARROZ,T01,2,10)", "ERRO: "},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    const auto r = c->Resposta();
    ASSERT_TRUE(r) << cmd;
    EXPECT_EQ(r->substr(0, esperado.size()), esperado) << cmd << " -> " << *r;
  }
  impressora.ComEstado([](vero::fiscal_printer::sim::TEstadoFiscal& e) {
    EXPECT_EQ(e.COO, 1);
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.Dia.Cancelamentos, 500);
    EXPECT_EQ(e.Dia.Troco, 5000 - 1900);
  });
}

}  // namespace
}  // namespace vero::monitor::caixapreta
