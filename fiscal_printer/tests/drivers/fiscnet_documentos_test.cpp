// The FiscNET documents against the simulated printer: non-fiscal and
// linked receipts, reversals, management reports, the closing text, the
// item-sale fallbacks, and the tables' totals and programming.

#include <gtest/gtest.h>

#include <algorithm>

#include "fiscal_printer/tests/drivers/FiscNETFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

// A closed sale of AValor paid with the method of code AForma.
void Venda(FiscNETFixture& f, double AValor, const std::string& AForma = "-2") {
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Arroz", "18", 1, AValor);
  f.ecf.SubtotalizaCupom();
  f.ecf.EfetuaPagamento(AForma, AValor);
  f.ecf.FechaCupom();
}

TEST(FiscNETNaoFiscal, CompleteReceiptsReachTheirTotalizers) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.Driver().IdentificacaoPAF.clear();
  f.sim->LimpaRegistro();
  f.ecf.NaoFiscalCompleto("0", 10, "-2");
  f.ecf.Sangria(5, "", "Sangria", "Dinheiro");
  f.ecf.Suprimento(7.5, "", "Suprimento", "Dinheiro");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.NaoFiscalAberto());
    EXPECT_EQ(e.CNFs[0].Total, 1000);
    EXPECT_EQ(e.CNFs[1].Total, 500);
    EXPECT_EQ(e.CNFs[2].Total, 750);
    EXPECT_EQ(e.Formas[0].Total, 2250);
    EXPECT_EQ(e.GNF, 3);
  });
  const auto ops = Operacoes(*f.sim);
  ASSERT_GE(ops.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(ops.begin(), ops.begin() + 4),
            (std::vector<std::string>{"AbreCupomNaoFiscal;", "EmiteItemNaoFiscal;CodNaoFiscal=0 Valor=10",
                                      "PagaCupom;CodMeioPagamento=-2 Valor=10", "EncerraDocumento;"}));
  // The day's totals and counters read back per type, from the first index.
  f.Driver().LerTotaisComprovanteNaoFiscal();
  auto& cnf = f.Driver().ComprovantesNaoFiscais();
  ASSERT_EQ(cnf.Count(), 3);
  EXPECT_EQ(cnf[1]->Indice, "1");
  EXPECT_DOUBLE_EQ(cnf[1]->Total, 5);
  EXPECT_EQ(cnf[2]->Contador, 1);
  EXPECT_EQ(f.Driver().PrimeiroIndiceNaoFiscal, 1);
}

TEST(FiscNETNaoFiscal, AFailedItemCancelsTheReceiptAndRaises) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.sim->ErroNoComando("EmiteItemNaoFiscal", 8034, "ErroCMDNaoFiscalInvalido");
  EXPECT_NE(MensagemDe([&] { f.ecf.NaoFiscalCompleto("0", 10, "-2"); }).find("ErroCMDNaoFiscalInvalido"),
            std::string::npos);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.NaoFiscalAberto());
    EXPECT_EQ(e.NCN, 1);
  });
}

TEST(FiscNETVinculado, LinkedReceiptWithTwoCopiesThenReversals) {
  FiscNETFixture f;
  f.ecf.Ativar();
  Venda(f, 20, "0");  // Cartao, which allows a linked receipt
  const std::string coo = f.ecf.NumCupom();
  f.Driver().PausaRelatorio = 0;
  vero::rtl::TStringList texto;
  texto.Add("COMPROVANTE DO CARTAO");
  f.ecf.CupomVinculado(coo, "0", 20, texto, 2);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.RelatorioAberto());
    EXPECT_EQ(e.CDC, 1);
    EXPECT_EQ(std::count(e.Impresso.begin(), e.Impresso.end(), "COMPROVANTE DO CARTAO\n"), 2);
  });
  EXPECT_EQ(f.ecf.TipoUltimoDocumento(), TVozuECFTipoDocumento::docCCD);
  EXPECT_NE(MensagemDe([&] { f.ecf.AbreCupomVinculado(coo, "7", 1); }).find("Forma de Pagamento: 7 não foi cadastrada."),
            std::string::npos);

  // A second credit receipt; one reversal, then all that remain.
  f.ecf.AbreCupomVinculado(coo, "0", 5);
  f.ecf.FechaRelatorio();
  EXPECT_EQ(f.Driver().EstornaCCD(false), 1);
  EXPECT_EQ(f.Driver().EstornaCCD(true), 0);  // the last document is now the reversal
}

TEST(FiscNETVinculado, ReversalOfEveryCreditReceiptStopsAtTheFirstInvalidCOO) {
  FiscNETFixture f;
  f.ecf.Ativar();
  Venda(f, 20, "0");
  for (int i = 0; i < 2; ++i) {
    f.ecf.AbreCupomVinculado(f.ecf.NumCupom(), "0", 10);
    f.ecf.FechaRelatorio();
  }
  f.sim->LimpaRegistro();
  EXPECT_EQ(f.Driver().EstornaCCD(true), 2);
  std::vector<std::string> estornos;
  for (const auto& o : Operacoes(*f.sim))
    if (o.rfind("Estorna", 0) == 0) estornos.push_back(o);
  EXPECT_EQ(estornos, (std::vector<std::string>{"EstornaCreditoDebito;COO=3", "EstornaCreditoDebito;COO=2",
                                                "EstornaCreditoDebito;COO=1"}));
}

TEST(FiscNETCancela, AnOpenCreditReceiptIsReversedBeforeTheCancellation) {
  FiscNETFixture f;
  f.ecf.Ativar();
  Venda(f, 20, "0");
  f.ecf.AbreCupomVinculado(f.ecf.NumCupom(), "0", 20);  // left open
  f.sim->LimpaRegistro();
  EXPECT_NO_THROW(f.ecf.CancelaCupom());
  EXPECT_EQ(Operacoes(*f.sim), (std::vector<std::string>{"CancelaCupom;", "EstornaCreditoDebito;COO=2",
                                                         "EncerraDocumento;", "CancelaCupom;"}));
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_EQ(e.CFC, 1);
    EXPECT_EQ(e.Aliquotas[0].Total, 0);  // the sale is undone
  });
}

TEST(FiscNETRelatorio, ReportTypeZeroIsDefinedWhenMissingAndTextGoesInBlocks) {
  FiscNETFixture f;
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { e.RGs.clear(); });
  f.ecf.Ativar();
  f.sim->LimpaRegistro();
  f.Driver().AbreRelatorioGerencial(0);
  const auto ops = Operacoes(*f.sim);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0],
            "DefineGerencial;CodGerencial=0 DescricaoGerencial=\"Relatorio Gerencial\" "
            "NomeGerencial=\"Relatorio Gerencial\"");
  EXPECT_EQ(ops[1], "AbreGerencial;CodGerencial=0");

  // 1000 characters wrap to 21 lines of 49 bytes: blocks end at the last
  // line feed within 492 characters.
  f.sim->LimpaRegistro();
  f.ecf.LinhaRelatorioGerencial(std::string(1000, 'x'));
  std::vector<size_t> blocos;
  for (const auto& c : f.sim->Comandos())
    if (c.Nome == "ImprimeTexto") blocos.push_back(sim::ParamFiscNET(c.Params, "TextoLivre").size());
  EXPECT_EQ(blocos, (std::vector<size_t>{490, 490, 41}));

  // Twenty short lines are one block, sent with a 5-second time-out.
  std::string vinte;
  for (int i = 0; i < 20; ++i) vinte += "linha " + std::to_string(i) + "\n";
  f.sim->LimpaRegistro();
  f.Driver().LinhaRelatorioGerencial(vinte);
  EXPECT_EQ(f.sim->Comandos().size(), 1u);
  EXPECT_EQ(f.Driver().FiscNETComando.TimeOut, 5);
  f.ecf.FechaRelatorio();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { EXPECT_FALSE(e.RelatorioAberto()); });
}

TEST(FiscNETCupom, ClosingTextCarriesTheApplicationIdentificationOnce) {
  const struct {
    std::string paf, obs, esperado;  // esperado empty: no text printed
  } casos[] = {
      {"MD-5:ABC\nVERO 1.0", "Obrigado", "MD-5:ABC\nVERO 1.0\nObrigado\n"},
      {"MD-5:ABC", "MD-5:ABC ja impresso", "MD-5:ABC ja impresso"},
      {"", "", ""},
  };
  for (const auto& k : casos) {
    FiscNETFixture f;
    f.ecf.Ativar();
    f.Driver().IdentificacaoPAF = k.paf;
    f.ecf.AbreCupom();
    f.ecf.VendeItem("1", "X", "18", 1, 1);
    f.ecf.EfetuaPagamento("-2", 1);
    f.sim->LimpaRegistro();
    f.Driver().FechaCupom(k.obs);
    std::string impresso;
    for (const auto& c : f.sim->Comandos())
      if (c.Nome == "ImprimeTexto") impresso = sim::ParamFiscNET(c.Params, "TextoLivre");
    EXPECT_EQ(impresso, k.esperado) << k.paf;
  }
}

TEST(FiscNETCupom, DepartmentRefusedOnceIsNeverSentAgain) {
  FiscNETFixture f;
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { e.Arredonda = false; });  // a truncating printer
  f.ecf.Ativar();
  f.Driver().ArredondaItemMFD = true;
  f.ecf.AbreCupom();
  f.sim->LimpaRegistro();
  f.sim->ErroNoComando("VendeItem", 8031, "ErroCMDDepartamentoInvalido");
  f.Driver().VendeItem("1", "X", "0", 1, 1);
  f.Driver().VendeItem("2", "Y", "0", 1, 1);
  std::vector<std::string> vendas;
  for (const auto& c : f.sim->Comandos())
    if (c.Nome == "VendeItem") vendas.push_back(c.Params.substr(0, c.Params.find(' ')));
  EXPECT_EQ(vendas, (std::vector<std::string>{"CodDepartamento=1", "CodAliquota=0", "CodAliquota=0"}));
  EXPECT_FALSE(f.Driver().ArredondaItemMFD);
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.NumUltimoItem(); }), 2);
}

TEST(FiscNETCupom, ZeroSubtotalSendsNothingYetThePrinterIsInPayment) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.Driver().AbreCupom();
  f.Driver().VendeItem("1", "X", "0", 1, 10, 10, "UN", "%", "D");  // 10 % off the item
  f.sim->LimpaRegistro();
  f.Driver().SubtotalizaCupom(0);
  EXPECT_TRUE(f.sim->Comandos().empty());
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estPagamento);
  EXPECT_DOUBLE_EQ(f.ecf.Subtotal(), 9);
  f.Driver().CancelaDescontoAcrescimoItem(1);
  EXPECT_EQ(Operacoes(*f.sim).back(), "AcresceItemFiscal;Cancelar=t NumItem=1");
}

// ---------------------------------------------------------------- tables

TEST(FiscNETTabelas, NonFiscalAndReportTypesCarryThePrintersCodes) {
  FiscNETFixture f;
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { e.RGs = {{"Geral", 0}, {"", 0}, {"Caixa", 0}}; });
  f.ecf.Ativar();
  auto& rg = f.Driver().RelatoriosGerenciais();
  ASSERT_EQ(rg.Count(), 2);
  EXPECT_EQ(rg[1]->Indice, "2");  // code 1 undefined, skipped
  EXPECT_EQ(rg[1]->Descricao, "Caixa");
  f.ecf.AbreRelatorioGerencial(2);
  f.ecf.FechaRelatorio();
  f.Driver().LerTotaisRelatoriosGerenciais();
  EXPECT_EQ(rg[1]->Contador, 1);
  EXPECT_EQ(rg[0]->Contador, 0);
}

TEST(FiscNETTabelas, DayTotalsOfRatesAndPaymentMethods) {
  FiscNETFixture f;
  f.ecf.Ativar();
  Venda(f, 20, "-2");
  Venda(f, 7, "0");
  f.sim->LimpaRegistro();
  f.Driver().LerTotaisFormaPagamento();
  auto& fp = f.Driver().FormasPagamento();
  EXPECT_DOUBLE_EQ(fp[0]->Total, 20);
  EXPECT_DOUBLE_EQ(fp[1]->Total, 7);
  EXPECT_EQ(f.Driver().PrimeiroIndiceFormaPagamento, 2);
  std::vector<std::string> pedidos;
  for (const auto& c : f.sim->Comandos()) pedidos.push_back(sim::ParamFiscNET(c.Params, "NomeDadoMonetario"));
  EXPECT_EQ(pedidos, (std::vector<std::string>{"TotalDiaMeioPagamento[00]", "TotalDiaMeioPagamento[01]",
                                               "TotalDiaMeioPagamento[02]", "TotalDiaDinheiro",
                                               "TotalDiaMeioPagamento[02]"}));
  f.sim->LimpaRegistro();
  f.Driver().LerTotaisFormaPagamento();  // the first index is not searched again
  EXPECT_EQ(f.sim->Comandos().size(), 2u);

  f.Driver().LerTotaisAliquota();
  EXPECT_DOUBLE_EQ(f.Driver().Aliquotas()[0]->Total, 27);
  EXPECT_DOUBLE_EQ(f.Driver().Aliquotas()[1]->Total, 0);
}

TEST(FiscNETTabelas, FirstIndexSearchGivesUpAfter99) {
  FiscNETFixture f;
  f.sim->SetPrimeirosIndices(500, 1);
  f.ecf.Ativar();
  f.Driver().FormasPagamento();
  f.sim->LimpaRegistro();
  EXPECT_EQ(MensagemDe([&] { f.Driver().LerTotaisFormaPagamento(); }),
            "Primeiro índice de TotalDiaMeioPagamento não encontrado");
  EXPECT_EQ(f.sim->Comandos().size(), 99u);
}

TEST(FiscNETTabelas, ProgrammingSendsTheEntryAndKeepsThePrintersCode) {
  FiscNETFixture f;
  f.ecf.Ativar();
  f.Driver().Aliquotas();
  f.Driver().FormasPagamento();
  f.Driver().ComprovantesNaoFiscais();
  f.sim->LimpaRegistro();
  f.Driver().ProgramaAliquota(18, 't', "");
  std::string fpg = "Vale Alimentacao Refeicao";
  f.Driver().ProgramaFormaPagamento(fpg, false, "");
  std::string cnf = "Taxa";
  f.Driver().ProgramaComprovanteNaoFiscal(cnf, "+", "");
  std::string rg = "Fechamento";
  f.Driver().ProgramaRelatoriosGerenciais(rg, "4");
  const auto ops = Operacoes(*f.sim);
  EXPECT_EQ(ops, (std::vector<std::string>{
                     "DefineAliquota;AliquotaICMS=t CodAliquotaProgramavel=-1 DescricaoAliquota=\"ICMS: 18%\" "
                     "PercentualAliquota=18",
                     "DefineMeioPagamento;DescricaoMeioPagamento=\"Vale Alimentacao Refeicao\" "
                     "NomeMeioPagamento=\"Vale Alimentacao\" PermiteVinculado=f",
                     "DefineNaoFiscal;CodNaoFiscal=-1 DescricaoNaoFiscal=\"Taxa\" NomeNaoFiscal=\"Taxa\" "
                     "TipoNaoFiscal=t",
                     "DefineGerencial;CodGerencial=4 DescricaoGerencial=\"Fechamento\" NomeGerencial=\"Fechamento\""}));
  EXPECT_EQ(f.Driver().Aliquotas().Last()->Indice, "3");
  EXPECT_EQ(f.Driver().FormasPagamento().Last()->Indice, "1");
  EXPECT_EQ(f.Driver().FormasPagamento().Last()->Descricao, "Vale Alimentacao Refeicao");
  EXPECT_EQ(f.Driver().ComprovantesNaoFiscais().Last()->Indice, "3");

  // The kind of a non-fiscal type.
  const struct {
    std::string tipo;
    const char* enviado;
  } tipos[] = {{"+", "t"}, {"E", "t"}, {"1", "t"}, {"", "t"}, {"-", "f"}, {"0", "f"}, {"f", "f"}};
  for (const auto& k : tipos) {
    f.sim->LimpaRegistro();
    std::string d = "X";
    f.Driver().ProgramaComprovanteNaoFiscal(d, k.tipo, "5");
    EXPECT_EQ(sim::ParamFiscNET(f.sim->Comandos().back().Params, "TipoNaoFiscal"), k.enviado) << k.tipo;
  }
}

TEST(FiscNETTabelas, RateTextsBecomeThePrintersCodes) {
  FiscNETFixture f;
  f.ecf.Ativar();
  const struct {
    std::string entrada, saida;
    bool achada;
  } casos[] = {{"T02", "2", true}, {"T2", "2", true}, {"18", "0", true},  {"5S", "2", true},
               {"F1", "-2", false}, {"I", "-3", false}, {"N1", "-4", false}, {"FS1", "-11", false},
               {"IS1", "-12", false}, {"NS", "-13", false}};
  for (const auto& k : casos) {
    std::string t = k.entrada;
    TVozuECFAliquota* a = f.Driver().AchaICMSAliquota(t);
    EXPECT_EQ(t, k.saida) << k.entrada;
    EXPECT_EQ(a != nullptr, k.achada) << k.entrada;
  }
  std::string ruim = "Txy";
  EXPECT_EQ(MensagemDe([&] { f.Driver().AchaICMSAliquota(ruim); }), "Aliquota inválida: Txy");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
