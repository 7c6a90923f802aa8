// The ECF family on the real program over TCP with the Sweda STX model, the
// simulated printer on the other end of a pseudo-terminal pair: a sale with
// discounts, surcharge and a cancelled item, change, the cancellation of
// the last receipt, supply and withdrawal, a management report, the X and
// the Z, the reduction's data judged by the printer's own totals, and the next
// day.

#include "Monitor.h"
#include "fiscal_printer/tests/sim/SimSwedaSTX.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

class ECFSwedaSTX : public CaixaPreta {};

std::string Reais(int64_t ACentavos) { return vero::rtl::FormatFloat("0.00", static_cast<double>(ACentavos) / 100); }

TEST_F(ECFSwedaSTX, DiaCompletoPeloTCP) {
  vero::testsupport::TToolSandbox box("vero-bb-swedastx");
  vero::testsupport::TParPty par(box.Dir().string());
  vero::fiscal_printer::sim::TSimSwedaSTX impressora(par.B(), 'E');
  const int porta =
      IniTCP("[ECF]\r\nModelo=15\r\nTimeout=3\r\nIntervaloAposComando=0\r\nPorta=" + par.A() + "\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  c->Resposta();
  const std::vector<std::pair<std::string, std::string>> passos = {
      {"ECF.Modelo", Ok("ecfSwedaSTX")},
      {"ECF.Ativar", Ok("")},
      {"ECF.ModeloStr", Ok("SWEDA")},
      {"ECF.Colunas", Ok("56")},
      {"ECF.NumVersao", Ok("01.00.05")},
      {"ECF.AbreCupom(12345678909,FULANO,RUA A)", Ok("")},
      {"ECF.VendeItem(789,ARROZ,18,2,10.50,0,UN,%,D)", Ok("")},
      {"ECF.VendeItem(790,FEIJAO,12,1,7.99,0.50,UN,$,D)", Ok("")},
      {"ECF.DescontoAcrescimoItemAnterior(1,A,$,1)", Ok("")},
      {"ECF.VendeItem(791,SABAO,18,1,3,0,UN,%,D)", Ok("")},
      {"ECF.CancelaItemVendido(3)", Ok("")},
      {"ECF.VendeItem(792,X,99,1,1)", Erro("Aliquota não encontrada: 99")},
      {"ECF.SubtotalizaCupom(-1)", Ok("")},
      {"ECF.Subtotal", Ok("28,49")},
      {"ECF.EfetuaPagamento(01,30)", Ok("")},
      {"ECF.FechaCupom(Obrigado)", Ok("")},
      {"ECF.NumCupom", Ok("000001")},
      {"ECF.CancelaCupom", Ok("")},
      {"ECF.CancelaCupom", Erro("Erro retornado pela Impressora: SWEDA\r\n\r\nErro (0002) Documento já Cancelado")},
      {"ECF.Suprimento(50,Troco,SUPRIMENTO,Dinheiro)", Ok("")},
      {"ECF.Sangria(20,,SANGRIA,Dinheiro)", Ok("")},
      {"ECF.RelatorioGerencial(Fechamento do caixa)", Ok("")},
      {"ECF.Estado", Ok("estLivre")},
      {"ECF.LeituraX", Ok("")},
      {"ECF.ReducaoZ", Ok("")},
      {"ECF.NumCRZ", Ok("0001")},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    const auto r = c->Resposta();
    ASSERT_TRUE(r) << cmd;
    EXPECT_EQ(*r, esperado) << cmd;
  }
  c->Comando("ECF.DadosUltimaReducaoZ");
  const auto dados = c->Resposta();
  ASSERT_TRUE(dados);
  const auto z = impressora.ComEstado([](vero::fiscal_printer::sim::TEstadoFiscal& e) {
    EXPECT_EQ(e.CFC, 1);
    EXPECT_EQ(e.Z.Totais.Troco, 151);
    EXPECT_EQ(e.Z.TotaisCNF[1], 2000);
    EXPECT_EQ(e.Z.TotaisCNF[2], 5000);
    EXPECT_EQ(e.RGs[1].Contador, 1);
    return e.Z;
  });
  for (const std::string& linha :
       {"NumCRZ = " + std::string("000001"), "NumCOO = 00000" + std::to_string(z.COO), "GrandeTotal = " + Reais(z.GT),
        "VendaBruta = " + Reais(z.Totais.VendaBruta), "TotalCancelamentos = " + Reais(z.Totais.Cancelamentos),
        "TotalDescontos = " + Reais(z.Totais.Descontos), "TotalAcrescimos = " + Reais(z.Totais.Acrescimos),
        "TotalNaoFiscal = " + Reais(7000), "01T1800 = " + Reais(z.TotaisAliquota[0]),
        "02T1200 = " + Reais(z.TotaisAliquota[1])})
    EXPECT_NE(dados->find("\r\n" + linha + "\r\n"), std::string::npos) << linha << "\n" << *dados;

  // The next day opens with its first sale; a day left open asks for its Z.
  impressora.ComEstado([](vero::fiscal_printer::sim::TEstadoFiscal& e) {
    e.SetRelogio({16, 3, 2026, 8, 0, 0});
    return 0;
  });
  const std::vector<std::pair<std::string, std::string>> diaSeguinte = {
      {"ECF.AbreCupom", Ok("")},
      {"ECF.VendeItem(1,ARROZ,18,1,5)", Ok("")},
      {"ECF.SubtotalizaCupom", Ok("")},
      {"ECF.EfetuaPagamento(01,5)", Ok("")},
      {"ECF.FechaCupom", Ok("")},
      {"ECF.DataMovimento", Ok("16/03/26")},
      {"ECF.NumCRZ", Ok("0001")},
  };
  for (const auto& [cmd, esperado] : diaSeguinte) {
    c->Comando(cmd);
    const auto r = c->Resposta();
    ASSERT_TRUE(r) << cmd;
    EXPECT_EQ(*r, esperado) << cmd;
  }
  impressora.ComEstado([](vero::fiscal_printer::sim::TEstadoFiscal& e) {
    e.SetRelogio({17, 3, 2026, 9, 0, 0});
    return 0;
  });
  c->Comando("ECF.Estado");
  EXPECT_EQ(c->Resposta().value_or(""), Ok("estRequerZ"));
  c->Comando("ECF.AbreCupom");
  EXPECT_EQ(c->Resposta().value_or("").substr(0, 6), "ERRO: ");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
