// The NCR documents against the simulated printer: the fiscal receipt end
// to end with its commands and the printer's totals, the item fields,
// cancellation with and without a linked receipt, non-fiscal receipts,
// reports, X and Z, fiscal-memory readings, cheque and CMC-7.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "fiscal_printer/tests/drivers/NCRFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TData;
using sim::TEstadoFiscal;
using vero::rtl::EncodeDate;

const std::string kPrefixo = "Erro retornado pela Impressora: NCR 7167/7197\n\n";

TEST(NCRCupom, ReceiptEndToEnd) {
  NCRFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreCupom("123.456.789-09", "Maria da Silva",
                  "Rua das Laranjeiras, 1234, apartamento 56, Bairro Jardim Botanico");
  f.ecf.VendeItem("789", "Arroz", "18", 2, 10.5, 0, "UN");
  f.ecf.VendeItem("790", "Feijao", "12", 1, 7.99, 10, "KG", "%", "D");
  f.ecf.VendeItem("791", "Sabao", "F", 1, 3, 0.5, "UN", "$", "A");
  f.ecf.CancelaItemVendido(3);
  f.ecf.SubtotalizaCupom(-1);
  EXPECT_DOUBLE_EQ(f.ecf.Subtotal(), 27.19);
  f.ecf.EfetuaPagamento("01", 30);
  EXPECT_DOUBLE_EQ(f.ecf.TotalPago(), 30);
  f.ecf.FechaCupom("Linha um\r\nLinha dois\r\nLinha tres");
  EXPECT_EQ(f.Novos(), (Cmds{"21|4",
                             "30|789|Arroz|2|UN|10,5|21|1|18,00",
                             "30|790|Feijao|1|KG|7,99|7,99|1|12,00",
                             "31|0|0,8",
                             "30|791|Sabao|1|UN|3|3|3|0,00",
                             "33|0|0,5",
                             "35|3",
                             "38|1",
                             "36",
                             "42|01|1|30|",
                             "207|123.456.789-09|Maria da Silva|Rua das Laranjeiras, 1234, apartamento 5|6, "
                             "Bairro Jardim Botanico",
                             "233|Linha um|Linha dois",
                             "22"}));
  // The printer's totals, read back through the driver.
  const auto [troco, cancel, desc, acresc, coo, rodape] = f.sim->ComEstado([](TEstadoFiscal& e) {
    return std::make_tuple(e.Dia.Troco, e.Dia.Cancelamentos, e.Dia.Descontos, e.Dia.Acrescimos, e.COO,
                           e.Impresso.back());
  });
  EXPECT_EQ(troco, 281);
  EXPECT_EQ(rodape, "FECHA Linha um\nLinha dois");  // a third line is not sent
  EXPECT_DOUBLE_EQ(f.ecf.TotalCancelamentos(), cancel / 100.0);
  EXPECT_DOUBLE_EQ(f.ecf.TotalCancelamentos(), 3.50);
  EXPECT_DOUBLE_EQ(f.ecf.TotalDescontos(), desc / 100.0);
  EXPECT_DOUBLE_EQ(f.ecf.TotalDescontos(), 1.80);
  EXPECT_DOUBLE_EQ(f.ecf.TotalAcrescimos(), acresc / 100.0);
  EXPECT_EQ(f.ecf.NumCupom(), "00000" + std::to_string(coo));
  EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), 32.49);

  // The last receipt cancelled: no linked receipt to reverse.
  f.Novos();
  f.ecf.CancelaCupom();
  EXPECT_EQ(f.Novos(), (Cmds{"68", "224", "225|1", "37"}));
  EXPECT_EQ(f.sim->ComEstado([](TEstadoFiscal& e) { return e.Formas[0].Total; }), 0);
  // Nothing left to cancel.
  try {
    f.ecf.CancelaCupom();
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Não existe documento para ser cancelado.");
  }
}

TEST(NCRCupom, ItemFields) {
  NCRFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.Novos();
  struct Caso {
    std::string aliquota;
    double qtd, preco, desc;
    std::string tipoDesc;
    Cmds esperado;
  } casos[] = {
      // The total is the product cut to cents: 1.005 goes out as 1.
      {"01", 3, 0.335, 0, "%", {"30|1|Item|3|UN|0,335|1|1|18,00"}},
      {"02", 2, 1.25, 0, "%", {"30|1|Item|2|UN|1,25|2,5|1|12,00"}},
      // Half of 1.25 is 0.625: the even cent.
      {"01", 1, 1.25, 50, "%", {"30|1|Item|1|UN|1,25|1,25|1|18,00", "31|0|0,62"}},
      {"F1", 1, 2, 0, "%", {"30|1|Item|1|UN|2|2|3|0,00"}},
      {"N1", 1, 2, 0, "%", {"30|1|Item|1|UN|2|2|4|0,00"}},
      {"I1", 1, 2, 0, "%", {"30|1|Item|1|UN|2|2|2|0,00"}},
      {"T1", 1, 2, 0, "%", {"30|1|Item|1|UN|2|2|2|0,00"}},
      {"01", 1.5, 2, 0.1, "$", {"30|1|Item|1,5|UN|2|3|1|18,00", "31|0|0,1"}},
  };
  for (const auto& c : casos) {
    f.Driver().VendeItem("1", "Item", c.aliquota, c.qtd, c.preco, c.desc, "UN", c.tipoDesc, "D");
    EXPECT_EQ(f.Novos(), c.esperado) << c.aliquota << " " << c.qtd << " " << c.preco;
  }
  // A rate number that is not a loaded rate: refused before anything is sent.
  EXPECT_THROW(f.Driver().VendeItem("1", "Item", "09", 1, 1), EVozuECFCMDInvalido);
  EXPECT_THROW(f.Driver().VendeItem("1", "Item", "00", 1, 1), EVozuECFCMDInvalido);
  EXPECT_TRUE(f.Novos().empty());
  // Long fields are cut to what the printer takes.
  f.Driver().VendeItem(std::string(20, '7'), std::string(200, 'd'), "01", 1, 1, 0, "UNIDADE");
  EXPECT_EQ(f.Novos(), (Cmds{"30|" + std::string(14, '7') + "|" + std::string(200, 'd') + "|1|UNI|1|1|1|18,00"}));
  // A whole 233-character description does not fit the length byte with
  // the other fields: refused, not cut by the printer.
  EXPECT_THROW(f.Driver().VendeItem("12345678901234", std::string(240, 'd'), "01", 1, 1), EVozuECFCMDInvalido);
  EXPECT_TRUE(f.Novos().empty());
}

TEST(NCRCupom, SubtotalAdjustment) {
  NCRFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 20);
  f.Novos();
  f.Driver().SubtotalizaCupom(-5);
  EXPECT_EQ(f.Novos(), (Cmds{"38|5", "36"}));
  f.ecf.CancelaCupom();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 20);
  f.Novos();
  f.Driver().SubtotalizaCupom(0);
  EXPECT_EQ(f.Novos(), (Cmds{"36"}));
  f.ecf.CancelaCupom();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 20);
  f.Novos();
  f.Driver().SubtotalizaCupom(2.5);
  EXPECT_EQ(f.Novos(), (Cmds{"40|2,5", "36"}));
  EXPECT_DOUBLE_EQ(f.ecf.Subtotal(), 22.5);
}

TEST(NCRCupom, LinkedReceiptIssuedAndReversedWithTheReceipt) {
  NCRFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 40);
  f.ecf.SubtotalizaCupom();
  f.ecf.EfetuaPagamento("01", 10);
  f.ecf.EfetuaPagamento("02", 30);
  f.ecf.FechaCupom();
  f.Novos();
  f.ecf.AbreCupomVinculado("", "02", 30);
  f.ecf.LinhaCupomVinculado("TEF APROVADO\nAUT 123456");
  f.ecf.FechaRelatorio();
  EXPECT_EQ(f.Novos(), (Cmds{"224", "225|1", "225|2", "210|02|1|0", "204|TEF APROVADO", "204|AUT 123456", "22"}));
  // A second one for the same payment is the printer's refusal.
  EXPECT_THROW(f.ecf.AbreCupomVinculado("", "02", 30), EVozuECFSemResposta);
  f.Novos();
  // Cancelling reverses the linked receipt first, or the printer refuses.
  f.ecf.CancelaCupom();
  EXPECT_EQ(f.Novos(), (Cmds{"68", "224", "225|1", "225|2", "211|02|1|0", "22", "37"}));
  const auto [cartao, cfc] =
      f.sim->ComEstado([](TEstadoFiscal& e) { return std::make_pair(e.Formas[1].Total, e.CFC); });
  EXPECT_EQ(cartao, 0);
  EXPECT_EQ(cfc, 1);
  // No payment to link to.
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 5);
  f.ecf.SubtotalizaCupom();
  f.ecf.EfetuaPagamento("01", 5);
  f.ecf.FechaCupom();
  try {
    f.ecf.AbreCupomVinculado("", "02", 5);
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Não registrado nenhum pagamento para comprovante vinculado.");
  }
}

TEST(NCRCupom, LinkedReceiptWithTwoCopies) {
  NCRFixture f;
  f.ecf.Ativar();
  f.Driver().PausaRelatorio = 0;
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 12);
  f.ecf.SubtotalizaCupom();
  f.ecf.EfetuaPagamento("02", 12);
  f.ecf.FechaCupom();
  f.Novos();
  vero::rtl::TStringList linhas;
  linhas.Add("CARTAO DE CREDITO");
  linhas.Add("VALOR 12,00");
  f.ecf.CupomVinculado("", "02", 12, linhas, 2);
  EXPECT_EQ(f.Novos(), (Cmds{"224", "225|1", "210|01|1|0", "204|CARTAO DE CREDITO", "204|VALOR 12,00", "205|7",
                             "204|", "204|", "204|", "204|CARTAO DE CREDITO", "204|VALOR 12,00", "22"}));
  const auto [cdc, relatorio] =
      f.sim->ComEstado([](TEstadoFiscal& e) { return std::make_pair(e.CDC, e.RelatorioAberto()); });
  EXPECT_EQ(cdc, 1);
  EXPECT_FALSE(relatorio);
}

TEST(NCRNaoFiscal, CompleteWithdrawalAndSupply) {
  NCRFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.NaoFiscalCompleto("01", 50, "01", "Recebido");
  EXPECT_EQ(f.Novos(), (Cmds{"21|07", "201|01||50", "36", "42|01|1|50|", "233|Recebido", "22"}));
  f.ecf.Sangria(10, "Retirada", "SANGRIA", "Dinheiro");
  f.ecf.Suprimento(25.5, "Troco", "SUPRIMENTO", "Dinheiro");
  f.Novos();
  const auto [cnf, contador, sangria, suprimento, dinheiro] = f.sim->ComEstado([](TEstadoFiscal& e) {
    return std::make_tuple(e.CNFs[0].Total, e.CNFs[0].Contador, e.CNFs[1].Total, e.CNFs[2].Total, e.Formas[0].Total);
  });
  EXPECT_EQ(cnf, 5000);
  EXPECT_EQ(contador, 1);
  EXPECT_EQ(sangria, 1000);
  EXPECT_EQ(suprimento, 2550);
  EXPECT_EQ(dinheiro, 5000 + 1000 + 2550);
  f.ecf.LerTotaisComprovanteNaoFiscal();
  EXPECT_DOUBLE_EQ(f.ecf.ComprovantesNaoFiscais()[2]->Total, 25.50);
  EXPECT_DOUBLE_EQ(f.ecf.TotalNaoFiscal(), 85.50);
}

TEST(NCRNaoFiscal, AFailedPaymentIsIgnoredAndTheUnpaidReceiptCancelled) {
  NCRFixture f;
  f.ecf.Ativar();
  f.Novos();
  // Method 09 does not exist: the payment is refused and ignored, the close then
  // fails because nothing was paid, and the receipt is cancelled.
  try {
    f.ecf.NaoFiscalCompleto("01", 50, "09");
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_EQ(std::string(e.what()),
              kPrefixo + "Erro: 013/005 - Comando não pode ser executado em documentos ainda não totalmente pagos.");
  }
  EXPECT_EQ(f.Novos(), (Cmds{"21|07", "201|01||50", "36", "22", "68", "224", "37"}));
  const auto [aberto, ncn] =
      f.sim->ComEstado([](TEstadoFiscal& e) { return std::make_pair(e.NaoFiscalAberto(), e.NCN); });
  EXPECT_FALSE(aberto);
  EXPECT_EQ(ncn, 1);
}

TEST(NCRRelatorio, ManagementReportWrappedToTheColumns) {
  NCRFixture f;
  f.sim->SetColunas(40);
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreRelatorioGerencial(3);
  f.ecf.LinhaRelatorioGerencial(std::string(40, 'a') + std::string(40, 'b') + "cc\nfim");
  f.ecf.FechaRelatorio();
  EXPECT_EQ(f.Novos(), (Cmds{"28|1", "204|" + std::string(40, 'a'), "204|" + std::string(40, 'b'), "204|cc",
                             "204|fim", "22"}));
  // Closing with nothing open: the printer's "at rest" is no error here.
  EXPECT_NO_THROW(f.ecf.FechaRelatorio());
  f.sim->ErroNoProximo(12, 4);
  EXPECT_THROW(f.ecf.FechaRelatorio(), EVozuECFSemResposta);
}

TEST(NCRLeituras, XZAndTheNextDay) {
  NCRFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 2, 5);
  f.ecf.SubtotalizaCupom();
  f.ecf.EfetuaPagamento("01", 10);
  f.ecf.FechaCupom();
  f.Novos();
  f.ecf.LeituraX();
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.SetRelogio({15, 3, 2026, 21, 0, 0});
    return 0;
  });
  f.ecf.ReducaoZ();
  EXPECT_EQ(f.Novos(), (Cmds{"19", "17|0|0"}));
  const auto z = f.sim->ComEstado([](TEstadoFiscal& e) { return e.Z; });
  EXPECT_EQ(z.CRZ, 1);
  EXPECT_EQ(z.Totais.VendaBruta, 1000);
  EXPECT_EQ(z.TotaisAliquota[0], 1000);
  EXPECT_EQ(f.ecf.NumCRZ(), "000001");
  // The day is closed: documents are refused until the next one opens.
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estBloqueada);
  try {
    f.ecf.AbreCupom();
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_EQ(std::string(e.what()), kPrefixo + "Erro: 009/001 - Sem a realização do comando Início do Dia, é "
                                                "permitida apenas a emissão de Leitura X e Leitura da Memória Fiscal.");
  }
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.SetRelogio({16, 3, 2026, 8, 0, 0});
    return 0;
  });
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estRequerX);
  f.Novos();
  f.ecf.LeituraX();
  EXPECT_EQ(f.Novos(), (Cmds{"18"}));
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 3);
  EXPECT_DOUBLE_EQ(f.ecf.VendaBruta(), 3);
}

TEST(NCRLeituras, FiscalMemoryDrawerFeedAndRecovery) {
  NCRFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.LeituraMemoriaFiscalData(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 15));
  f.ecf.LeituraMemoriaFiscalData(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 15), true);
  f.ecf.LeituraMemoriaFiscal(1, 12);
  f.ecf.LeituraMemoriaFiscal(1, 12, true);
  f.Driver().PulaLinhas(0);
  f.Driver().PulaLinhas(3);
  f.Driver().AbreGaveta();
  EXPECT_EQ(f.Novos(),
            (Cmds{"25|010326|150326", "23|010326|150326", "26|1|12", "24|1|12", "205|7", "205|3", "206"}));
  // A state the generic recovery cannot mend (a Z due, and no Z wanted):
  // the printer is told to end what it has pending before the error.
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.SetRelogio({16, 3, 2026, 3, 0, 0});
    return 0;
  });
  f.Novos();
  EXPECT_THROW(f.Driver().CorrigeEstadoErro(false), EVozuECFCMDInvalido);
  const auto c = f.Novos();
  EXPECT_NE(std::find(c.begin(), c.end(), "20"), c.end());
  // The printer is at rest: nothing to send.
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.SetRelogio({15, 3, 2026, 12, 0, 0});
    return 0;
  });
  f.Driver().CorrigeEstadoErro(false);
  EXPECT_TRUE(f.Novos().empty());
}

TEST(NCRPerifericos, ChequeOnlyWithAChequePrinter) {
  {
    NCRFixture f;
    f.sim->SetCheque(true, true);
    f.ecf.Ativar();
    f.Novos();
    f.ecf.ImprimeCheque("001", 123.45, std::string(45, 'F'), "Curitiba", EncodeDate(2026, 3, 15), "Obs");
    EXPECT_EQ(f.Novos(), (Cmds{"232|123,45|" + std::string(40, 'F') + "|Curitiba|Obs"}));
    // Without a cheque in place, the printer says so.
    try {
      f.ecf.ImprimeCheque("001", 1, "X", "Y", EncodeDate(2026, 3, 15));
      FAIL();
    } catch (const EVozuECFSemResposta& e) {
      EXPECT_EQ(std::string(e.what()), kPrefixo + "Erro: 021/082 - Cheque ausente.");
    }
  }
  NCRFixture f;
  f.sim->SetCheque(false, true);
  f.ecf.Ativar();
  f.Novos();
  f.ecf.ImprimeCheque("001", 123.45, "Fulano", "Curitiba", EncodeDate(2026, 3, 15));
  EXPECT_TRUE(f.Novos().empty());
}

TEST(NCRPerifericos, CMC7IsTheWholeDataOfTheAnswer) {
  {
    NCRFixture f;
    f.ecf.Ativar();
    f.Novos();
    EXPECT_EQ(f.ecf.LeituraCMC7(), "<34191234<0010012345>123456789012:");
    EXPECT_EQ(f.Novos(), (Cmds{"216|0|"}));
    // An answer without a code line gives the empty code.
    f.sim->SetCMC7(true, "");
    EXPECT_EQ(f.ecf.LeituraCMC7(), "");
    EXPECT_EQ(f.Novos(), (Cmds{"216|0|"}));
  }
  NCRFixture f;
  f.sim->SetCMC7(false, "");
  f.ecf.Ativar();
  f.Novos();
  EXPECT_EQ(f.ecf.LeituraCMC7(), "");
  EXPECT_TRUE(f.Novos().empty());
}

TEST(NCRPerifericos, PaperOutIsThePrintersError) {
  NCRFixture f;
  f.ecf.Ativar();
  f.sim->SetSemPapel(true);
  try {
    f.ecf.AbreCupom();
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_EQ(std::string(e.what()), kPrefixo + "Erro: 021/064 - Fim de bobina.");
  }
  f.sim->SetSemPapel(false);
  EXPECT_NO_THROW(f.ecf.AbreCupom());
}

TEST(NCRCupom, ALostAcknowledgeDoesNotSellTwice) {
  NCRFixture f;
  f.ecf.Ativar();
  f.Driver().OnMsgRetentar = [](const std::string&, const std::string&, bool& r) { r = true; };
  f.ecf.AbreCupom();
  f.sim->Falhar(sim::TFalhaNCR::SilencioACK);
  f.ecf.VendeItem("1", "Item", "18", 1, 4);
  EXPECT_EQ(f.sim->ComEstado([](TEstadoFiscal& e) { return e.NumUltimoItem(); }), 1);
  EXPECT_DOUBLE_EQ(f.ecf.Subtotal(), 4);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
