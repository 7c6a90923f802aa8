// A whole Sweda receipt through the component against the simulated
// printer: the command texts the printer took and the fiscal state left.

#include <gtest/gtest.h>

#include "foundation/runtime/SysUtils.h"

#include "fiscal_printer/tests/drivers/SwedaFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

TEST(SwedaCupom, VendaDescontoPagamentoComTrocoEFechamento) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreCupom();
  // 1.5 x 2.333 truncates to 3.49 on this printer; 10 % of it is 0.35.
  f.ecf.VendeItem("789", "ARROZ", "T01", 1.5, 2.333, 10, "KG", "%", "D");
  f.ecf.SubtotalizaCupom(-0.14);
  f.ecf.EfetuaPagamento("01", 5.00);
  f.ecf.FechaCupom("Obrigado");
  const auto c = f.Novos();
  ASSERT_GE(c.size(), 6u);
  EXPECT_EQ(c[0], "17");
  EXPECT_EQ(c[1], "01789          " "0001500" "000002333" "000000000349" "~" "ARROZ KG               " "T01");
  EXPECT_EQ(c[2], "0210,00     000000000035");
  EXPECT_EQ(c[3], "03        R$000000000014S");
  EXPECT_EQ(c[4], "10");
  EXPECT_EQ(c[5], "1001000000000500");
  EXPECT_EQ(c.back().substr(0, 5), "12NN0");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.COO, 1);
    EXPECT_EQ(e.Dia.Troco, 500 - (349 - 35 - 14));
    EXPECT_EQ(e.Aliquotas[0].Total, 349 - 35 - 14);
  });
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estLivre);
}

TEST(SwedaCupom, RecusasAntesDeEnviar) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.Novos();
  EXPECT_THROW(f.Driver().VendeItem("1", "X", "T01", 10000, 1), EVozuECFCMDInvalido);
  EXPECT_THROW(f.Driver().VendeItem("1", "X", "T01", 1, 1, 0.5, "", "$", "A"), EVozuECFCMDInvalido);
  // A total wider than its 12 digits is refused, not cut.
  EXPECT_THROW(f.Driver().VendeItem("1", "X", "T01", 9999, 9999999), EVozuECFCMDInvalido);
  EXPECT_THROW(f.Driver().DescontoAcrescimoItemAnterior(1, "A"), EVozuECFCMDInvalido);
  EXPECT_TRUE(f.Novos().empty());
}

TEST(SwedaCupom, SegundoVinculadoNaGeracao2Recusado) {
  SwedaFixture f('A', "1.A");
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "X", "T01", 1, 10);
  f.ecf.SubtotalizaCupom(0);
  f.Driver().EfetuaPagamento("02", 5, "", true);
  f.Novos();
  EXPECT_THROW(f.Driver().EfetuaPagamento("02", 5, "", true), EVozuECFErro);
  EXPECT_TRUE(f.Novos().empty());
}

TEST(SwedaCupom, CancelaItemECupom) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "A", "T01", 1, 10);
  f.ecf.VendeItem("2", "B", "T02", 1, 20);
  f.ecf.CancelaItemVendido(1);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { EXPECT_TRUE(e.Itens()[0].Cancelado); });
  f.ecf.CancelaCupom();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { EXPECT_FALSE(e.CupomAberto()); });
  const auto c = f.Novos();
  EXPECT_NE(std::find(c.begin(), c.end(), "04001"), c.end());
  EXPECT_NE(std::find(c.begin(), c.end(), "05"), c.end());
}

TEST(SwedaCupom, RecusaDaImpressoraChegaAoChamador) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  try {
    f.Driver().VendeItem("1", "A", "T09", 1, 10);
    ADD_FAILURE();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_NE(std::string(e.what()).find("ALIQUOTA NAO PROGRAMADA"), std::string::npos);
  }
}

TEST(SwedaTabelas, AliquotasFormasEComprovantes) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  auto& a = f.Driver().Aliquotas();
  ASSERT_EQ(a.Count(), 3);
  EXPECT_EQ(a[0]->Indice, "T01");
  EXPECT_DOUBLE_EQ(a[0]->Aliquota, 18.0);
  EXPECT_EQ(a[2]->Indice, "S03");
  EXPECT_EQ(a[2]->Tipo(), 'S');
  auto& fp = f.Driver().FormasPagamento();
  ASSERT_EQ(fp.Count(), 2);
  EXPECT_EQ(fp[0]->Descricao, "Dinheiro");
  EXPECT_FALSE(fp[0]->PermiteVinculado);
  EXPECT_TRUE(fp[1]->PermiteVinculado);
  auto& cnf = f.Driver().ComprovantesNaoFiscais();
  ASSERT_EQ(cnf.Count(), 3);
  EXPECT_EQ(cnf[0]->Indice, "A ");
  EXPECT_EQ(cnf[2]->Indice, "01");
  EXPECT_EQ(f.Driver().AchaCNFDescricao("SUPRIMENTO"), cnf[1]);

  std::string t = "TT01";
  EXPECT_EQ(f.Driver().AchaICMSAliquota(t), a[0]);
  t = "F1";
  EXPECT_EQ(f.Driver().AchaICMSAliquota(t), nullptr);
  EXPECT_EQ(t, "F  ");

  f.Novos();
  f.Driver().ProgramaAliquota(7, 'T');
  EXPECT_EQ(f.Novos().back(), "33T040700");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { EXPECT_EQ(e.Aliquotas[3].Centesimos, 700); });
}

TEST(SwedaRegistros, LidosDasPosicoes) {
  SwedaFixture f('C', "1.2");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.CRZ = 12;
    e.COO = 41;
    e.GT = 123456;
  });
  f.ecf.Ativar();
  EXPECT_EQ(f.Driver().GetNumReducoesZRestantes(), "3681");
  EXPECT_EQ(f.Driver().GetNumCupom(), "000041");
  EXPECT_DOUBLE_EQ(f.Driver().GetGrandeTotal(), 1234.56);
  EXPECT_EQ(f.Driver().GetNumCRO(), "0001");
  EXPECT_EQ(vero::rtl::Trim(f.Driver().GetCNPJ()), "11.222.333/0001-81");
  EXPECT_EQ(f.Driver().GetUsuarioAtual(), "0001");
  EXPECT_EQ(f.Driver().GetNumGRG(), "");
}

// On a thermal printer: the older ones hold the end-of-printing poll of a
// reduction or report for 30 s.
TEST(SwedaRelatorios, LeituraXRelatorioEReducaoZ) {
  SwedaFixture f('G', "1.0");
  f.ecf.Ativar();
  f.Novos();
  f.ecf.LeituraX();
  f.Driver().AbreRelatorioGerencial(0);
  f.Driver().LinhaRelatorioGerencial("TESTE");
  f.Driver().FechaRelatorio();
  f.Driver().PulaLinhas(15);
  f.Driver().ReducaoZ(0);
  const auto c = f.Novos();
  ASSERT_GE(c.size(), 6u);
  EXPECT_EQ(c[0], "13N");
  EXPECT_EQ(c[1], "13S");
  EXPECT_EQ(c[2], "080TESTE" + std::string(35, ' '));
  EXPECT_EQ(c[3], "12N");
  EXPECT_EQ(c[4], "0899");
  EXPECT_EQ(c[5], "14N");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { EXPECT_EQ(e.CRZ, 1); });
  EXPECT_THROW(f.Driver().AbreRelatorioGerencial(3), EVozuECFErro);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

TEST(SwedaTabelas, ProgramaFormaNaPosicaoEReleDaImpressora) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  f.Novos();
  std::string d = "Cheque";
  f.Driver().ProgramaFormaPagamento(d, false, "2");
  const auto c = f.Novos();
  // Generation 3: 16-character entries with their flag, the new one second.
  const std::string esperado = "39" "NDinheiro       " "SCheque         " "SCartao         ";
  EXPECT_NE(std::find(c.begin(), c.end(), esperado), c.end());
  auto& fp = f.Driver().FormasPagamento();
  ASSERT_EQ(fp.Count(), 3);
  EXPECT_EQ(fp[1]->Descricao, "Cheque");
  EXPECT_EQ(fp[1]->Indice, "02");
  EXPECT_EQ(fp[2]->Indice, "03");
}

TEST(SwedaTabelas, FormaSemFlagNaGeracao2ETabelaCheia) {
  SwedaFixture f('A', "1.1");
  f.ecf.Ativar();
  f.Novos();
  std::string d = "Vale";
  f.Driver().ProgramaFormaPagamento(d, false);
  const auto c = f.Novos();
  EXPECT_NE(std::find(c.begin(), c.end(), "39" "Dinheiro       " "Cartao         " "Vale           "), c.end());
  for (int i = 0; i < 7; ++i) {
    std::string n = "F" + std::to_string(i);
    f.Driver().ProgramaFormaPagamento(n);
  }
  EXPECT_EQ(f.Driver().FormasPagamento().Count(), 10);
  f.Novos();
  std::string mais = "Demais";
  EXPECT_THROW(f.Driver().ProgramaFormaPagamento(mais), EVozuECFErro);
  EXPECT_TRUE(f.Novos().empty());
}

TEST(SwedaTabelas, ComprovanteNaoFiscalTipoInvalidoEProgramado) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  std::string d = "Troco";
  EXPECT_THROW(f.Driver().ProgramaComprovanteNaoFiscal(d, "*"), EVozuECFErro);
  f.Driver().ProgramaComprovanteNaoFiscal(d, "-");
  auto& cnf = f.Driver().ComprovantesNaoFiscais();
  ASSERT_EQ(cnf.Count(), 4);
  EXPECT_EQ(cnf[3]->Descricao, "-Troco");
  EXPECT_EQ(cnf[3]->Indice, "02");
}

TEST(SwedaTabelas, TotaisDasAliquotasEFormasDepoisDeUmaVenda) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "A", "T02", 2, 3.5);
  f.ecf.SubtotalizaCupom(0);
  f.ecf.EfetuaPagamento("02", 7);
  f.ecf.FechaCupom("");
  f.Driver().LerTotaisAliquota();
  f.Driver().LerTotaisFormaPagamento();
  EXPECT_DOUBLE_EQ(f.Driver().Aliquotas()[1]->Total, 7.0);
  EXPECT_DOUBLE_EQ(f.Driver().Aliquotas()[0]->Total, 0.0);
  EXPECT_DOUBLE_EQ(f.Driver().FormasPagamento()[1]->Total, 7.0);
}

// A "27" register answer: ".+C", a sequence, the register letter at 7, then
// zeros with the given fields placed at their 1-based positions.
std::string Registro27(char ALetra, std::initializer_list<std::pair<size_t, std::string>> ACampos) {
  std::string r = ".+C001" + std::string(1, ALetra) + std::string(130, '0');
  for (const auto& [pos, t] : ACampos) r.replace(pos - 1, t.size(), t);
  return r + "}";
}

TEST(SwedaRegistros, TotaisQueNaoSaoNumeroLeemZero) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  const struct {
    std::string campo;
    double valor;
  } casos[] = {{"000000001234", 12.34}, {"00000x001234", 0}, {"000000000000", 0}, {"      -12,5 ", 0}};
  for (const auto& c : casos) {
    f.sim->RespostaProxima(Registro27('3', {{22, c.campo}}));
    EXPECT_DOUBLE_EQ(f.Driver().GetTotalIsencao(), c.valor) << c.campo;
  }
  f.sim->RespostaProxima(Registro27('1', {{20, "0000000000012345x"}}));
  EXPECT_DOUBLE_EQ(f.Driver().GetGrandeTotal(), 0);
  f.sim->RespostaProxima(Registro27('1', {{61, "00000000150#"}, {77, "000000000250"}}));
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalCancelamentos(), 2.5);

  // The first rate's total sits in "273" 97-108.
  f.Driver().CarregaAliquotas();
  ASSERT_GE(f.Driver().Aliquotas().Count(), 1);
  f.sim->RespostaProxima(Registro27('3', {{94, "000000000000700"}}));
  f.Driver().LerTotaisAliquota();
  EXPECT_DOUBLE_EQ(f.Driver().Aliquotas()[0]->Total, 7.0);
  f.sim->RespostaProxima(Registro27('3', {{94, "000000000x00700"}}));
  f.Driver().LerTotaisAliquota();
  EXPECT_DOUBLE_EQ(f.Driver().Aliquotas()[0]->Total, 0.0);
}

TEST(SwedaTabelas, RelatoriosGerenciaisSoComMFD) {
  SwedaFixture f('G', "1.0");
  f.ecf.Ativar();
  auto& rg = f.Driver().RelatoriosGerenciais();
  ASSERT_EQ(rg.Count(), 1);
  EXPECT_EQ(rg[0]->Descricao, "Geral");
  std::string d = "Geral";
  EXPECT_THROW(f.Driver().ProgramaRelatoriosGerenciais(d), EVozuECFErro);
  d = "Fechamento";
  f.Driver().ProgramaRelatoriosGerenciais(d);
  ASSERT_EQ(f.Driver().RelatoriosGerenciais().Count(), 2);
  EXPECT_EQ(f.Driver().RelatoriosGerenciais()[1]->Indice, "02");

  SwedaFixture g('C', "1.2");
  g.ecf.Ativar();
  EXPECT_EQ(g.Driver().RelatoriosGerenciais().Count(), 0);
  EXPECT_THROW(g.Driver().ProgramaRelatoriosGerenciais(d), EVozuECFErro);
}

TEST(SwedaVinculado, DuasViasNaGeracao1ReabreEFechaDuasVezes) {
  SwedaFixture f('A', "0.9");
  // Generation 1 polls the end of printing on the receipt counter of "271".
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { e.COO = 5; });
  f.ecf.Ativar();
  f.Driver().PausaRelatorio = 0;
  f.Driver().ExibeMensagem = false;
  f.Driver().AbreCupomVinculado("12", "02", "", 5);
  EXPECT_EQ(f.Driver().DadosVinculado(), "001202");
  f.Novos();
  vero::rtl::TStringList l;
  l.Add("LINHA");
  f.Driver().CupomVinculado(l, 2);
  const auto c = f.Novos();
  const std::string linha = "080LINHA" + std::string(35, ' ');
  ASSERT_GE(c.size(), 4u);
  EXPECT_EQ(c[0], linha);
  EXPECT_EQ(c[1], "089D7");
  EXPECT_EQ(c[2], "1900001202");
  EXPECT_EQ(c[3], linha);
  EXPECT_EQ(std::count(c.begin(), c.end(), "12"), 2);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { EXPECT_FALSE(e.RelatorioAberto()); });
}

TEST(SwedaCheque, SemChequeRecusaEComChequeImprimeEDesisteSemJanela) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  EXPECT_THROW(f.Driver().ImprimeCheque("1", 10, "Fulano", "Rio", vero::rtl::EncodeDate(2026, 3, 15)), EVozuECFErro);
  f.sim->ChequeNaEstacao(1000000);
  f.Novos();
  const auto inicio = std::chrono::steady_clock::now();
  f.Driver().ImprimeCheque("237", 12.5, "Fulano", "Rio", vero::rtl::EncodeDate(2026, 3, 15), "OBS");
  // The cheque never leaves: after the 25 s window the headless question
  // answers Cancel and the operation returns.
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(25));
  const auto c = f.Novos();
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[0].substr(0, 2), "44");
  EXPECT_EQ(c[1], "24237000000001250 " + std::string("OBS") + std::string(117, ' ') + "415032026");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

// A "28" answer of a generation 2+ printer: document flag at 10, the "!"
// marker at 45 and its fields after it.
std::string Resposta28(char AFlag, const std::string& ADoc, int64_t ASubtotal, int64_t ADevido, int64_t ANaoFiscal,
                       char AX, char AZ) {
  auto z = [](int64_t v, int n) {
    std::string s = std::to_string(v);
    return std::string(static_cast<size_t>(n) - s.size(), '0') + s;
  };
  std::string doc = ADoc;
  doc.resize(8, ' ');
  return ".+0000000" + std::string(1, AFlag) + doc + "00" + z(ASubtotal, 12) + std::string(12, ' ') + "!" +
         "150326" + "1000" + "N" + std::string(40, ' ') + z(ADevido, 12) + z(ANaoFiscal, 12) + AX + AZ + "}";
}

TEST(SwedaEstado, TabelaDoRegistro28) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  struct Caso {
    std::string Resposta;
    TVozuECFEstado Estado;
  } casos[] = {
      {Resposta28('C', "", 0, 0, 0, 'N', 'N'), TVozuECFEstado::estLivre},
      {Resposta28('E', "", 0, 0, 0, 'F', 'S'), TVozuECFEstado::estBloqueada},
      {Resposta28('C', "", 0, 0, 0, 'F', 'F'), TVozuECFEstado::estRequerZ},
      {Resposta28('C', "", 0, 0, 0, 'F', 'N'), TVozuECFEstado::estRequerX},
      {Resposta28('A', "N.FISCAL", 0, 0, 500, 'N', 'N'), TVozuECFEstado::estNaoFiscal},
      {Resposta28('A', "N.FISCAL", 0, 0, 0, 'N', 'N'), TVozuECFEstado::estRelatorio},
      {Resposta28('A', "LEIT. X", 0, 0, 0, 'N', 'N'), TVozuECFEstado::estRelatorio},
      {Resposta28('A', "VENDAS", 1000, 400, 0, 'N', 'N'), TVozuECFEstado::estPagamento},
      {Resposta28('A', "VENDAS", 1000, 1000, 0, 'N', 'N'), TVozuECFEstado::estVenda},
      {Resposta28('A', "OUTRO", 1000, 1000, 0, 'N', 'N'), TVozuECFEstado::estDesconhecido},
      {".+0000}", TVozuECFEstado::estDesconhecido},
  };
  for (const auto& c : casos) {
    f.sim->RespostaProxima(c.Resposta);
    EXPECT_EQ(f.Driver().GetEstado(), c.Estado) << c.Resposta;
  }
  // An amount that is no number reads 0: with the subtotal garbled the
  // receipt above that was being paid reads as a sale.
  std::string r = Resposta28('A', "VENDAS", 1000, 400, 0, 'N', 'N');
  r.replace(20, 3, "1x3");
  f.sim->RespostaProxima(r);
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estVenda);
  f.sim->RespostaProxima(r);
  EXPECT_DOUBLE_EQ(f.Driver().GetSubTotal(), 0);
  // The amount due garbled: a subtotal of 10,00 with nothing due is being paid.
  r = Resposta28('A', "VENDAS", 1000, 1000, 0, 'N', 'N');
  r.replace(20 + 12 + 12 + 1 + 6 + 4 + 1 + 40, 2, "?#");
  f.sim->RespostaProxima(r);
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estPagamento);
}

TEST(SwedaNaoFiscal, SangriaPeloComponente) {
  SwedaFixture f('C', "1.2");
  f.ecf.Ativar();
  f.Novos();
  f.Driver().Sangria(12.34, "", "SANGRIA", "Dinheiro", 0);
  const auto c = f.Novos();
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[0], "19A ");
  EXPECT_EQ(c[1], "07A 000000001234" + std::string(40, ' '));
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.NaoFiscalAberto());
    EXPECT_EQ(e.Dia.Sangria, 1234);
  });
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
