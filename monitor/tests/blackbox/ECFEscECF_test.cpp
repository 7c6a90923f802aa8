// The ECF family on the real program over TCP with the ESC/ECF model, the
// simulated printer on the other end of a pseudo-terminal pair: a sale with
// item discount and surcharge, a cancelled item, change and the cancelled
// last coupon; non-fiscal receipt, withdrawal and supply; a management
// report; tables; X, Z and its data, judged by the printer's own state.

#include <cstdlib>

#include "Monitor.h"
#include "fiscal_printer/tests/sim/SimEscECF.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::fiscal_printer::sim::TEstadoFiscal;

// Runs two scripted sessions, one over a selling day up to the reduction and one over linked
// receipts and the printer's tables, each with its own pseudo-terminal pair, simulator and program
// start. Commands go out one at a time and their answers are compared in full. The reduction data
// comes back as INI text, whose amounts are turned into numbers and held against the simulator's
// totals in cents, so most expected amounts there need not be written out by hand.
class ECFEscECF : public CaixaPreta {};

// The value of "key = " in an INI answer, as a number.
double ValorIni(const std::string& AIni, const std::string& AChave) {
  // The leading newline ties the match to the start of a line, so a longer key that merely ends in
  // the same name is not taken. For the same reason a key on the very first line is not found.
  const std::string chave = "\n" + AChave + " = ";
  const size_t p = AIni.find(chave);
  // No total compared here is negative, so a missing key makes the comparison fail, with the whole
  // INI text in the message.
  if (p == std::string::npos) return -99;
  std::string v = AIni.substr(p + chave.size());
  // Cuts at the end of the line; on a last line without CR or LF the search gives npos and the
  // rest is kept whole.
  v = v.substr(0, v.find_first_of("\r\n"));
  // Points are dropped as thousands separators and the comma becomes the decimal point, so
  // 1.234,56 is read as 1234.56. Text that does not start with a number gives 0.
  std::string limpo;
  for (const char c : v)
    if (c != '.') limpo += c == ',' ? '.' : c;
  return std::strtod(limpo.c_str(), nullptr);
}

TEST_F(ECFEscECF, VendaRelatorioEReducaoPeloProgramaReal) {
  vero::testsupport::TParPty par(Home());
  vero::fiscal_printer::sim::TSimEscECF sim(par.B());
  const int porta = IniTCP("[ECF]\r\nModelo=16\r\nPorta=" + par.A() + "\r\nTimeout=3\r\nIntervaloAposComando=0\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  c->Resposta();
  // The items come to 18,90 + 8,49 after the third is cancelled; less 1,00 that is 26,39, and
  // 30,00 leaves 3,61 change. The state moves from estVenda to estPagamento at the subtotal,
  // before anything is paid. The late CancelaItemVendido(1) is there to draw the refusal given
  // when no receipt is open, so it must stay after the report is closed.
  const std::vector<std::pair<std::string, std::string>> passos = {
      {"ECF.Modelo", Ok("ecfEscECF")},
      {"ECF.Ativar", Ok("")},
      {"ECF.ModeloStr", Ok("ESCECF SIMULADA")},
      {"ECF.NumVersao", Ok("01.00.02")},
      {"ECF.Estado", Ok("estLivre")},
      {"ECF.AbreCupom(12345678909,Fulano,Rua A)", Ok("")},
      {"ECF.VendeItem(789,Arroz,18,2,10.50,10,UN,%,D)", Ok("")},
      {"ECF.VendeItem(790,Feijao,12,1,7.99,0.50,UN,$,A)", Ok("")},
      {"ECF.VendeItem(791,Sabao,18,1,3.00)", Ok("")},
      {"ECF.CancelaItemVendido(3)", Ok("")},
      {"ECF.Estado", Ok("estVenda")},
      {"ECF.SubtotalizaCupom(-1.00)", Ok("")},
      {"ECF.Estado", Ok("estPagamento")},
      {"ECF.Subtotal", Ok("26,39")},
      {"ECF.EfetuaPagamento(1,30.00)", Ok("")},
      {"ECF.TotalPago", Ok("30")},
      {"ECF.FechaCupom(Obrigado)", Ok("")},
      {"ECF.NumCupom", Ok("1")},
      {"ECF.TotalTroco", Ok("3,61")},
      {"ECF.CancelaCupom", Ok("")},
      {"ECF.AbreNaoFiscal", Ok("")},
      {"ECF.RegistraItemNaoFiscal(01,5.00)", Ok("")},
      {"ECF.FechaNaoFiscal", Ok("")},
      {"ECF.Sangria(2.00,Retirada)", Ok("")},
      {"ECF.Suprimento(10.00,Fundo)", Ok("")},
      {"ECF.AbreRelatorioGerencial", Ok("")},
      {"ECF.LinhaRelatorioGerencial(Linha um)", Ok("")},
      {"ECF.FechaRelatorio", Ok("")},
      {"ECF.ProgramaAliquota(7.5,T)", Ok("")},
      {"ECF.CancelaItemVendido(1)",
       Erro("Erro retornado pela Impressora: ESCECF SIMULADA\r\n\r\nCategoria: 5-Erro em Cupom Fiscal\r\nMotivo: "
            "6-Comando enviado não pode ser executado, pois o ECF está em repouso.")},
      {"ECF.LeituraX", Ok("")},
      {"ECF.ReducaoZ", Ok("")},
      {"ECF.NumCRZ", Ok("1")},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }
  c->Comando("ECF.DadosUltimaReducaoZ");
  const std::string ini = c->Resposta().value_or("");
  // The rest of the test reads from this text, so a wrong start ends the test here instead of
  // failing in each later check.
  ASSERT_EQ(ini.rfind("OK: ", 0), 0u) << ini;
  EXPECT_NE(ini.find("NumCRZ = 000001"), std::string::npos) << ini;
  sim.ComEstado([&](TEstadoFiscal& e) {
    EXPECT_EQ(e.CRZ, 1);
    EXPECT_EQ(e.Aliquotas.size(), 4u);
    // Rates are held in hundredths of a percent: the 7.5 programmed above is stored as 750, in the
    // fourth place after the three already there.
    EXPECT_EQ(e.Aliquotas[3].Centesimos, 750);
    EXPECT_EQ(e.Z.Totais.Troco, 361);
    EXPECT_EQ(e.Z.Totais.Sangria, 200);
    EXPECT_EQ(e.Z.Totais.Suprimento, 1000);
    EXPECT_EQ(e.Z.ContadoresCNF[0], 1);
    // Pads the number with zeros to the six digits of the INI text: 12 gets four zeros and becomes
    // 000012. The padding length holds for numbers of up to six digits.
    EXPECT_NE(ini.find("NumCOO = " + std::string(6 - std::to_string(e.Z.COO).size(), '0') + std::to_string(e.Z.COO)),
              std::string::npos)
        << ini;
    // The simulator counts in cents, hence the division by 100 before comparing with the decimal
    // value in the text.
    EXPECT_DOUBLE_EQ(ValorIni(ini, "VendaBruta"), e.Z.Totais.VendaBruta / 100.0) << ini;
    EXPECT_DOUBLE_EQ(ValorIni(ini, "TotalCancelamentos"), e.Z.Totais.Cancelamentos / 100.0) << ini;
    EXPECT_DOUBLE_EQ(ValorIni(ini, "GrandeTotal"), e.Z.GT / 100.0) << ini;
    EXPECT_DOUBLE_EQ(ValorIni(ini, "01T1800"), e.Z.TotaisAliquota[0] / 100.0) << ini;
    return 0;
  });
}


TEST_F(ECFEscECF, VinculadoETabelasPeloProgramaReal) {
  vero::testsupport::TParPty par(Home());
  vero::fiscal_printer::sim::TSimEscECF sim(par.B());
  const int porta = IniTCP("[ECF]\r\nModelo=16\r\nPorta=" + par.A() + "\r\nTimeout=3\r\nIntervaloAposComando=0\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  c->Resposta();
  // A linked receipt refers to a finished sale and its payment, so a sale of 20,00 paid with form
  // 2 is closed first. The voucher then names receipt 1, form 2 and the same amount. The second
  // copy and the reversal come after the voucher is closed.
  const std::vector<std::pair<std::string, std::string>> passos = {
      {"ECF.Ativar", Ok("")},
      {"ECF.AbreCupom", Ok("")},
      {"ECF.VendeItem(1,Item,18,1,20.00)", Ok("")},
      {"ECF.EfetuaPagamento(2,20.00)", Ok("")},
      {"ECF.FechaCupom", Ok("")},
      {"ECF.AbreCupomVinculado(1,2,,20.00)", Ok("")},
      {"ECF.LinhaCupomVinculado(Comprovante do cartao)", Ok("")},
      {"ECF.FechaRelatorio", Ok("")},
      {"ECF.SegundaViaVinculado", Ok("")},
      {"ECF.EstornaCCD", Ok("1")},
      {"ECF.ProgramaFormaPagamento(Cheque pré-datado,1)", Ok("")},
  };
  for (const auto& [cmd, esperado] : passos) {
    c->Comando(cmd);
    EXPECT_EQ(c->Resposta(), esperado) << cmd;
  }
  c->Comando("ECF.CarregaFormasPagamento");
  const std::string formas = c->Resposta().value_or("");
  EXPECT_NE(formas.find("Cartao"), std::string::npos) << formas;
  EXPECT_NE(formas.find("Cheque pre-data"), std::string::npos) << formas;  // accents off, 15 characters
  c->Comando("ECF.CarregaAliquotas");
  const std::string aliquotas = c->Resposta().value_or("");
  EXPECT_NE(aliquotas.find("T01"), std::string::npos) << aliquotas;
  EXPECT_NE(aliquotas.find("S03"), std::string::npos) << aliquotas;
  sim.ComEstado([](TEstadoFiscal& e) {
    // The second copy adds nothing to this count.
    EXPECT_EQ(e.CDC, 2);  // the voucher and its reversal
    EXPECT_EQ(e.Formas.size(), 3u);
    EXPECT_EQ(e.Formas[2].Descricao, "Cheque pre-data");
    return 0;
  });
}

}  // namespace
}  // namespace vero::monitor::caixapreta
