// The ECF commands over TCP on the real program with the FiscNET model, its
// serial port one end of a pseudo-terminal pair and the simulated printer on
// the other: a day of receipts, non-fiscal and linked receipts, a report,
// the tables, X and Z, the next day and the Z data.

#include <map>

#include "Monitor.h"
#include "fiscal_printer/tests/sim/SimFiscNET.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::caixapreta {
namespace {

using vero::fiscal_printer::sim::TEstadoFiscal;

// Holds the printer simulator and its pseudo-terminal pair as fixture members, so that a test can
// change the simulator's clock or reading text between commands. Iniciar must come first in each
// test: it builds both, writes the configuration and connects. Conferir then compares answers in
// full, while Texto returns one answer for looser checks. The long test builds up a single day
// step by step, so its receipt numbers and totals depend on all that was sold before.
class ECFFiscNET : public CaixaPreta {
 protected:
  // Gives back a null client when the connection fails, and reads the greeting only when there is
  // one, so callers must assert the result before using it.
  std::unique_ptr<Cliente> Iniciar() {
    par_ = std::make_unique<vero::testsupport::TParPty>(Home());
    sim_ = std::make_unique<vero::fiscal_printer::sim::TSimFiscNET>(par_->B());
    const int porta =
        IniTCP("[ECF]\r\nModelo=12\r\nPorta=" + par_->A() + "\r\nTimeout=3\r\nIntervaloAposComando=0\r\n");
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
  std::string Texto(Cliente& c, const std::string& cmd) {
    c.Comando(cmd);
    // A missing answer becomes a readable text, so that a later search fails with something to
    // show.
    return c.Resposta().value_or("(sem resposta)");
  }
  // Declared before the simulator because members are destroyed in reverse order: the simulator
  // that uses end B goes first, then the pair.
  std::unique_ptr<vero::testsupport::TParPty> par_;
  std::unique_ptr<vero::fiscal_printer::sim::TSimFiscNET> sim_;
};

// "key=value" lines of an INI answer, keys and values trimmed.
std::map<std::string, std::string> Chaves(const std::string& t) {
  std::map<std::string, std::string> r;
  size_t i = 0;
  while (i < t.size()) {
    size_t f = t.find('\n', i);
    // Lets a last line without a newline be read too; the next start then lies past the end and
    // the loop stops.
    if (f == std::string::npos) f = t.size();
    std::string l = t.substr(i, f - i);
    i = f + 1;
    // The split is at the first equals sign, so a value may hold further ones. Lines without any,
    // such as a section header, are skipped.
    const size_t ig = l.find('=');
    if (ig == std::string::npos) continue;
    // The end of a value may carry a CR or the ETX byte 0x03 besides blanks, and these would break
    // the exact text comparisons below.
    const auto apara = [](std::string s) {
      while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\x03')) s.pop_back();
      while (!s.empty() && s.front() == ' ') s.erase(0, 1);
      return s;
    };
    // A key that occurs twice keeps its last value.
    r[apara(l.substr(0, ig))] = apara(l.substr(ig + 1));
  }
  return r;
}

double Valor(const std::string& v) {
  // Turns 19,50 into 19.50 for stod. It expects no thousands separators, and stod throws on text
  // that does not start with a number.
  std::string t = v;
  for (char& c : t)
    if (c == ',') c = '.';
  return std::stod(t);
}

TEST_F(ECFFiscNET, DayOfReceiptsEndToEnd) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  // The first sale is 2 x 10,00 less 1,00, plus a surcharge of 0,50: 19,50, paid with 30,00. The
  // second is 7,00 less 1,00: 6,00, cancelled once closed.
  Conferir(*c, {
                   {"ECF.Modelo", Ok("ecfFiscNET")},
                   {"ECF.Ativar", Ok("")},
                   {"ECF.NumSerie", Ok("FN0110BR000000054321")},
                   {"ECF.Colunas", Ok("48")},
                   // a sale with an item discount, a cancelled item, a surcharge and change
                   {"ECF.AbreCupom", Ok("")},
                   {"ECF.VendeItem(1,Arroz,18,2,10,1,UN,$,D)", Ok("")},
                   {"ECF.VendeItem(2,Leite,12,1,4)", Ok("")},
                   {"ECF.CancelaItemVendido(2)", Ok("")},
                   {"ECF.SubtotalizaCupom(0.5)", Ok("")},
                   {"ECF.EfetuaPagamento(-2,30)", Ok("")},
                   {"ECF.FechaCupom(Obrigado)", Ok("")},
                   {"ECF.NumCupom", Ok("000001")},
                   // the same again, then cancelled after closing
                   {"ECF.AbreCupom", Ok("")},
                   {"ECF.VendeItem(3,Cafe,18,1,7)", Ok("")},
                   {"ECF.SubtotalizaCupom(-1)", Ok("")},
                   {"ECF.EfetuaPagamento(-2,6)", Ok("")},
                   {"ECF.FechaCupom", Ok("")},
                   {"ECF.CancelaCupom", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
                   // non-fiscal receipts
                   {"ECF.NaoFiscalCompleto(0,12,-2)", Ok("")},
                   {"ECF.Sangria(5,,Sangria,Dinheiro)", Ok("")},
                   {"ECF.Suprimento(7,,Suprimento,Dinheiro)", Ok("")},
               });
  sim_->ComEstado([](TEstadoFiscal& e) {
    // Two sales, one cancellation and three non-fiscal receipts make six numbered documents.
    EXPECT_EQ(e.COO, 6);
    EXPECT_EQ(e.CFC, 1);
    EXPECT_EQ(e.Aliquotas[0].Total, 1950);  // 20,00 - 1,00 + 0,50 (the second sale is undone)
    // The cancelled item at 4,00 and the second receipt at its net 6,00, not at the 7,00 before
    // the discount.
    EXPECT_EQ(e.Dia.Cancelamentos, 400 + 600);
    EXPECT_EQ(e.Dia.Troco, 3000 - 1950);
    EXPECT_EQ(e.CNFs[0].Total, 1200);
    EXPECT_EQ(e.CNFs[1].Total, 500);
    EXPECT_EQ(e.CNFs[2].Total, 700);
    return 0;
  });

  // A card sale with its linked receipt in two copies, then a report.
  Conferir(*c, {
                   {"ECF.AbreCupom", Ok("")},
                   {"ECF.VendeItem(4,Pao,18,1,20)", Ok("")},
                   {"ECF.SubtotalizaCupom", Ok("")},
                   {"ECF.EfetuaPagamento(0,20)", Ok("")},
                   {"ECF.FechaCupom", Ok("")},
                   {"ECF.CupomVinculado(7,0,,20,COMPROVANTE CARTAO|VIA CLIENTE,2)", Ok("")},
                   {"ECF.RelatorioGerencial(FECHAMENTO|CAIXA 01)", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
               });
  // The linked receipt names sale number 7, which follows the six documents counted above. Its two
  // copies are printed separately but count once, and each bar in the command's text reaches the
  // paper as a line break.
  sim_->ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.CDC, 1);
    EXPECT_EQ(e.GRG, 1);
    EXPECT_EQ(std::count(e.Impresso.begin(), e.Impresso.end(), "COMPROVANTE CARTAO\nVIA CLIENTE\n"), 2);
    EXPECT_NE(std::find(e.Impresso.begin(), e.Impresso.end(), "FECHAMENTO\nCAIXA 01\n"), e.Impresso.end());
    return 0;
  });

  // Tables read and programmed.
  const std::string aliquotas = Texto(*c, "ECF.CarregaAliquotas");
  EXPECT_NE(aliquotas.find("18"), std::string::npos) << aliquotas;
  Conferir(*c, {{"ECF.ProgramaAliquota(7,S)", Ok("")}});
  sim_->ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.Aliquotas.size(), 4u);
    EXPECT_EQ(e.Aliquotas.back().Centesimos, 700);
    EXPECT_TRUE(e.Aliquotas.back().ISS);
    return 0;
  });

  // X, the next day, Z, and the Z data against the printer's totals.
  Conferir(*c, {{"ECF.LeituraX", Ok("")}});
  // Moves the printer past midnight with the day still open. From then on a sale is refused until
  // the reduction is made, which is why the state, the refused receipt and the Z follow in this
  // order.
  sim_->ComEstado([](TEstadoFiscal& e) {
    e.SetRelogio({16, 3, 2026, 9, 0, 0});
    return 0;
  });
  Conferir(*c, {
                   {"ECF.Estado", Ok("estRequerZ")},
                   {"ECF.AbreCupom", Erro("Erro retornado pela Impressora: FiscNET: Elgin - ELGIN FIT\r\n\r\nErro: 8066 - "
                                          "ErroEstado66\nAbreCupomFiscal")},
                   {"ECF.ReducaoZ", Ok("")},
                   {"ECF.Estado", Ok("estLivre")},
               });
  // Taken after the reduction and kept as a copy, so the comparisons below do not depend on later
  // changes in the simulator.
  const auto z = sim_->ComEstado([](TEstadoFiscal& e) { return e.Z; });
  const auto ini = Chaves(Texto(*c, "ECF.DadosUltimaReducaoZ"));
  // A missing key makes at throw, which ends the test as a failure.
  EXPECT_EQ(ini.at("NumCRZ"), "000001");
  // Adding 1000000 and dropping the first digit pads to six places: 11 becomes 1000011, then
  // 000011.
  EXPECT_EQ(ini.at("NumCOO"), std::to_string(1000000 + z.COO).substr(1));
  // The date is that of the day being closed, although the clock already shows the 16th.
  EXPECT_EQ(ini.at("DataMovimento"), "15/03/26");
  EXPECT_DOUBLE_EQ(Valor(ini.at("GrandeTotal")), z.GT / 100.0);
  EXPECT_DOUBLE_EQ(Valor(ini.at("VendaBruta")), z.Totais.VendaBruta / 100.0);
  EXPECT_DOUBLE_EQ(Valor(ini.at("TotalCancelamentos")), z.Totais.Cancelamentos / 100.0);
  EXPECT_DOUBLE_EQ(Valor(ini.at("TotalDescontos")), z.Totais.Descontos / 100.0);
  EXPECT_DOUBLE_EQ(Valor(ini.at("TotalAcrescimos")), z.Totais.Acrescimos / 100.0);
  EXPECT_DOUBLE_EQ(Valor(ini.at("01T1800")), z.TotaisAliquota[0] / 100.0);
  // The three non-fiscal totals are the 12,00 receipt, the 5,00 withdrawal and the 7,00 supply,
  // 24,00 together.
  EXPECT_DOUBLE_EQ(Valor(ini.at("TotalNaoFiscal")), (z.TotaisCNF[0] + z.TotaisCNF[1] + z.TotaisCNF[2]) / 100.0);
  // The new day sells again.
  Conferir(*c, {{"ECF.AbreCupom", Ok("")}, {"ECF.CancelaCupom", Ok("")}});
}

TEST_F(ECFFiscNET, ReadingsCollectedFromTheSerialLine) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  Conferir(*c, {{"ECF.Ativar", Ok("")}});
  // In two pieces, with the printer's bold sequences and a 48-dash rule.
  const std::string regua(48, '-');
  // The literals are split after the escape byte because a hex escape takes in all hex digits that
  // follow, and E, 1 and 0 are such digits.
  sim_->SetTextoLeitura("\x1B" "E1LEITURA X\x1B" "E0\r\n" + regua + "\r\nTOTAL 0,00\r\n", 30);
  const std::string x = Texto(*c, "ECF.LeituraXSerial");
  EXPECT_EQ(x.substr(0, 4), "OK: ");
  EXPECT_NE(x.find("LEITURA X"), std::string::npos) << x;
  EXPECT_NE(x.find("TOTAL 0,00"), std::string::npos) << x;
  // The bold sequences must be gone from the text handed to the client.
  EXPECT_EQ(x.find('\x1B'), std::string::npos) << x;

  sim_->SetTextoLeitura("FITA DETALHE\r\nCOO 000001\r\n");
  const std::string arquivo = Home() + "mfd.txt";
  // Here the reading goes to the named file and the answer itself stays empty, so the content is
  // checked from disk.
  Conferir(*c, {{"ECF.LeituraMFDSerial(1,5," + arquivo + ")", Ok("")}});
  const std::string mfd = LerArquivo(arquivo);
  EXPECT_EQ(mfd.rfind("FITA DETALHE", 0), 0u) << mfd;
  EXPECT_NE(mfd.find("COO 000001"), std::string::npos) << mfd;
  const auto cmds = sim_->Comandos();
  // Looks through the commands the simulator received for the exact request, with the range 1 to 5
  // passed on. The parameters are compared as one string, so their order and quoting count.
  bool pedido = false;
  for (const auto& k : cmds)
    if (k.Nome == "EmiteLeituraFitaDetalhe" && k.Params == "COOFinal=5 COOInicial=1 Destino=\"S\"") pedido = true;
  EXPECT_TRUE(pedido);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
