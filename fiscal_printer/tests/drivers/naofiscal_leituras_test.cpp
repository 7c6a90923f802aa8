// Readings, reports and the linked voucher of the non-fiscal printer, and
// its movement day: printouts compared whole, states and counters after.

#include "NaoFiscalFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

std::string Erro(const std::function<void()>& AOperacao) {
  try {
    AOperacao();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "sem erro";
}

const std::string kTotaisNovos = Linhas({
    "------------------------------------------------",
    "------------------ Contadores ------------------",
    "Reducoes Z:                                 0000",
    "Leitura  X:                               000000",
    "Cancelamentos de Cupom:                   000000",
    "COO do Primeiro Cupom:                    000000",
    "COO do Ultimo Cupom:                      000000",
    "---------------- Totalizadores -----------------",
    "Totalizador Geral:                          0,00",
    "Venda Bruta Diaria:                         0,00",
    "-----------Total Vendido por Aliquota-----------",
    "Substituicao Tributaria (FF)                0,00",
    "Isencao (II)                                0,00",
    "Nao Incidencia (NN)                         0,00",
    "Total Cancelado R$                          0,00",
    "T O T A L   R$                              0,00",
    "------------- Relatorio Gerencial --------------",
    "Relatorio Geral:                          000000",
    "--------------Formas de Pagamento---------------",
    "01  DINHEIRO                                0,00",
    "------------Comprovantes nao Fiscal-------------",
});

TEST_F(NaoFiscalFixture, XReadingOfANewPrinter) {
  AtivaNova();
  ecf->LeituraX();
  EXPECT_EQ(SemHora(Consome()),
            Cabecalho("000001") + Linhas({"\x0e       LEITURA X        \x14"}) + kTotaisNovos + Rodape());
  EXPECT_EQ(D().LeiturasX, 1);
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estLivre);
  EXPECT_EQ(D().COOInicial, 0);  // the day did not change
}

// A day with sales: the reading shows the totals by rate, payment method
// and receipt type; the reduction prints them, then clears them and closes
// the day, keeping the grand total.
TEST_F(NaoFiscalFixture, ZReductionPrintsTheDayThenClosesIt) {
  AtivaNova();
  ecf->ProgramaAliquota(7, 'S');
  std::string sangria = "SANGRIA";
  ecf->ProgramaComprovanteNaoFiscal(sangria);
  ecf->AbreCupom();
  ecf->VendeItem("1", "SERVICO", "T04", 1, 30);
  ecf->VendeItem("2", "CAFE", "F", 2, 2.5);
  ecf->SubtotalizaCupom(0);
  ecf->EfetuaPagamento("01", 50);
  ecf->FechaCupom("");
  ecf->Sangria(12.34, "", "SANGRIA", "DINHEIRO");
  Consome();

  ecf->ReducaoZ();
  const std::string totais = Linhas({
      "------------------------------------------------",
      "------------------ Contadores ------------------",
      "Reducoes Z:                                 0000",
      "Leitura  X:                               000000",
      "Cancelamentos de Cupom:                   000000",
      "COO do Primeiro Cupom:                    000000",
      "COO do Ultimo Cupom:                      000002",
      "---------------- Totalizadores -----------------",
      "Totalizador Geral:                         35,00",
      "Venda Bruta Diaria:                        35,00",
      "-----------Total Vendido por Aliquota-----------",
      "Substituicao Tributaria (FF)                5,00",
      "Isencao (II)                                0,00",
      "Nao Incidencia (NN)                         0,00",
      "03                 S7,00%                  30,00",
      "Total Cancelado R$                          0,00",
      "T O T A L   R$                             35,00",
      "------------- Relatorio Gerencial --------------",
      "Relatorio Geral:                          000000",
      "--------------Formas de Pagamento---------------",
      "01  DINHEIRO                               47,34",
      "------------Comprovantes nao Fiscal-------------",
      "01  SANGRIA                                12,34",
  });
  EXPECT_EQ(SemHora(Consome()), Cabecalho("000003") + Linhas({"\x0e       REDUCAO Z        \x14"}) + totais + Rodape());

  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estBloqueada);
  EXPECT_EQ(D().ReducoesZ, 1);
  EXPECT_EQ(D().COOInicial, 3);  // the reduction opens the next day
  EXPECT_DOUBLE_EQ(ecf->GrandeTotal(), 35);
  EXPECT_DOUBLE_EQ(ecf->VendaBruta(), 0);
  for (const auto& a : D().ListaAliquotas) EXPECT_DOUBLE_EQ(a.TotalDia, 0);
  EXPECT_DOUBLE_EQ(D().ListaFormasPagamento[0].TotalDia, 0);
  EXPECT_DOUBLE_EQ(D().ListaComprovantesNaoFiscais[0].TotalDia, 0);

  EXPECT_EQ(Erro([&] { ecf->ReducaoZ(); }), "Dia já foi fechado. Redução Z já emitida");
  EXPECT_EQ(Erro([&] { ecf->AbreCupom(); }), "Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00");
  EXPECT_EQ(Consome(), "");

  // The next day: an X reading opens it.
  D().DiaMovimento = vero::rtl::Date() - 1;
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estRequerX);
  ecf->LeituraX();
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estLivre);
  EXPECT_EQ(D().COOInicial, 4);
  EXPECT_EQ(vero::rtl::DateOf(ecf->DataMovimento()), vero::rtl::Date());
}

TEST_F(NaoFiscalFixture, ZReductionOfAPreviousDayOpensToday) {
  AtivaNova();
  D().DiaMovimento = vero::rtl::Date() - 2;
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estRequerZ);
  EXPECT_EQ(Erro([&] { ecf->AbreCupom(); }),
            "Redução Z de dia anterior não emitida.\n Imprima uma Redução Z para poder vender");
  // A management report is still allowed, and leaves the day as it was.
  ecf->AbreRelatorioGerencial();
  ecf->FechaRelatorio();
  EXPECT_EQ(D().Estado(), TVozuECFEstado::estLivre);
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estRequerZ);
  ecf->ReducaoZ();
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estLivre);
  EXPECT_EQ(vero::rtl::DateOf(ecf->DataMovimento()), vero::rtl::Date());
  ecf->AbreCupom();
}

TEST_F(NaoFiscalFixture, ManagementReportWrapsItsLines) {
  AtivaNova("pty");
  ecf->AbreRelatorioGerencial();
  ecf->LinhaRelatorioGerencial(std::string(100, 'x'));
  ecf->LinhaRelatorioGerencial("Fim");
  ecf->FechaRelatorio();
  const std::string esperado =
      Cabecalho("000001") +
      Linhas({"         GNF:000001         GRG:000001          ", "------------------------------------------------",
              "             NAO E DOCUMENTO FISCAL             ", "\x0e  RELATORIO GERENCIAL   \x14", "",
              std::string(48, 'x'), std::string(48, 'x'), "xxxx", "Fim"}) +
      Rodape();
  EXPECT_EQ(SemHora(ConsomeAte(esperado.size())), esperado);
  EXPECT_EQ(ecf->NumGNF(), "000001");
  EXPECT_EQ(ecf->NumGRG(), "000001");
  EXPECT_EQ(D().NumCER, 1);
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estLivre);
  // The report cleared the last receipt: nothing to cancel.
  EXPECT_EQ(Erro([&] { ecf->CancelaCupom(); }), "Último Documento não é Cupom");
}

TEST_F(NaoFiscalFixture, LinkedVoucherOfTheLastReceipt) {
  AtivaNova();
  std::string cartao = "CARTAO";
  ecf->ProgramaFormaPagamento(cartao);
  ecf->AbreCupom();
  ecf->VendeItem("1", "CAFE", "F", 3, 5);
  ecf->SubtotalizaCupom(0);
  ecf->EfetuaPagamento("02", 15);
  ecf->FechaCupom("");
  Consome();

  EXPECT_EQ(Erro([&] { ecf->AbreCupomVinculado("", "02", 15); }), "COO inválido");
  EXPECT_EQ(Erro([&] { ecf->AbreCupomVinculado("1", "05", 15); }), "Posição de Pagamento: 05 inválida");
  EXPECT_EQ(Erro([&] { ecf->AbreCupomVinculado("1", "01", 15); }),
            "Forma de Pagamento: DINHEIRO não foi utilizada no Cupom anterior");
  EXPECT_EQ(Consome(), "");

  ecf->AbreCupomVinculado("1", "02", 15);
  ecf->LinhaCupomVinculado("Autorizacao 123456");
  ecf->FechaRelatorio();
  EXPECT_EQ(SemHora(Consome()),
            Cabecalho("000002") +
                Linhas({"         GNF:000001         CDC:000001          ", "",
                        "        COMPROVANTE NAO FISCAL VINCULADO        ", "",
                        "COO do documento de compra:               000001",
                        "VALOR TOTAL DA COMPRA   R$:                15,00",
                        "CARTAO                  R$:                15,00", "", "Autorizacao 123456"}) +
                Rodape());
  EXPECT_EQ(ecf->NumCDC(), "000001");
  // One voucher per receipt.
  EXPECT_EQ(Erro([&] { ecf->AbreCupomVinculado("1", "02", 15); }), "Ultimo Documento não é Cupom");
}

TEST_F(NaoFiscalFixture, ReadingsRefusedOutsideTheirStates) {
  AtivaNova();
  ecf->AbreCupom();
  Consome();
  EXPECT_EQ(Erro([&] { ecf->ReducaoZ(); }), "O Estado da Impressora não é \"LIVRE\" Cancele o último Documento");
  EXPECT_EQ(Erro([&] { ecf->AbreRelatorioGerencial(); }), "O Estado da Impressora não é \"LIVRE\"");
  EXPECT_EQ(Erro([&] { ecf->LeituraX(); }), "Cupom Fiscal aberto");
  EXPECT_EQ(Erro([&] { ecf->AbreCupomVinculado("1", "01", 1); }), "O Estado da Impressora não é \"LIVRE\"");
  EXPECT_EQ(D().NumGNF, 0);
  // Report lines go out in any state; closing a report that is not open
  // does nothing.
  ecf->LinhaRelatorioGerencial("linha");
  ecf->FechaRelatorio();
  EXPECT_EQ(Consome(), "linha\r\n");
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estVenda);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
