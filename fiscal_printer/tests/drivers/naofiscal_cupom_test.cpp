// Receipts of the non-fiscal printer through the component: what reaches
// the printer, compared whole, and the totals the state keeps.

#include <atomic>

#include "NaoFiscalFixture.h"
#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

const std::string kItens = Linhas({
    "------------------------------------------------",
    "CPF/CNPJ consumidor: 12345678909                ",
    "Nome: Fulano de Tal                             ",
    "Endereco: Rua A, 10                             ",
    "------------------------------------------------",
    "          COMPROVANTE  * NAO FISCAL *           ",
    "ITEM   CODIGO             DESCRICAO",
    ".             QTDxUNITARIO   Aliq    VALOR (R$)",
    "------------------------------------------------",
});

class CupomTest : public NaoFiscalFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void Programa() {
    ecf->ProgramaAliquota(18, 'T');
    std::string cartao = "CARTAO";
    ecf->ProgramaFormaPagamento(cartao);
  }
  void Vende() {
    ecf->AbreCupom("12345678909", "Fulano de Tal", "Rua A, 10");
    ecf->VendeItem("7891000100103", "ARROZ TIPO 1 5KG", "F", 2, 10.00, 10, "KG", "%", "D");
    ecf->VendeItem("002", "FEIJAO", "18", 0.5, 2.99);
  }
};

// Open with a consumer, an item with a discount, an item of a programmed
// rate, a subtotal discount, two payments with change, close: on a file and
// on a serial line the printer receives the same bytes.
TEST_P(CupomTest, FullReceiptReachesThePrinterWhole) {
  AtivaNova(GetParam());
  Programa();
  Vende();
  ecf->SubtotalizaCupom(-1.00);
  ecf->EfetuaPagamento("02", 10.00);
  ecf->EfetuaPagamento("01", 20.00);
  ecf->FechaCupom("Obrigado pela preferencia");
  const std::string esperado =
      Cabecalho("000001") + kItens +
      Linhas({"001 7891000100103 ARROZ TIPO 1 5KG              ",
              "      2        KGx10,00       FF          20,00",
              "     DESCONTO     -10,00%     R$ -2,00     18,00",
              "002 002           FEIJAO                        ",
              "      0,500    UNx2,99      T18,00%        1,49",
              "SUBTOTAL   R$                              19,49",
              "Desconto   R$                              -1,00",
              "\x0eTOTAL  R$          18,49\x14",
              "CARTAO                                     10,00",
              "DINHEIRO                                   20,00",
              "SOMA  R$                                   30,00",
              "\x0eTROCO  R$          11,51\x14",
              "Obrigado pela preferencia", ""}) +
      Rodape();
  EXPECT_EQ(SemHora(ConsomeAte(esperado.size())), esperado);

  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estLivre);
  EXPECT_EQ(ecf->NumCupom(), "000001");
  EXPECT_EQ(ecf->NumCCF(), "000001");
  EXPECT_DOUBLE_EQ(ecf->GrandeTotal(), 21.50);  // gross: 20.00 + 1.495
  // The cash method keeps the 20.00 less the change; each rate its items
  // after their own discount and their share of the subtotal's.
  EXPECT_DOUBLE_EQ(D().ListaFormasPagamento[0].TotalDia, 8.49);
  EXPECT_DOUBLE_EQ(D().ListaFormasPagamento[1].TotalDia, 10.00);
  EXPECT_DOUBLE_EQ(D().ListaAliquotas[0].TotalDia, 16.97);
  EXPECT_DOUBLE_EQ(D().ListaAliquotas[3].TotalDia, 1.41);
}

INSTANTIATE_TEST_SUITE_P(Meios, CupomTest, ::testing::Values("arquivo", "pty"));

TEST_P(CupomTest, CancellingTheClosedReceiptPrintsADocumentOfItsOwn) {
  AtivaNova(GetParam());
  Programa();
  Vende();
  ecf->SubtotalizaCupom(0);
  ecf->EfetuaPagamento("01", 19.49);
  ecf->FechaCupom("");
  ConsomeAteOFim(Rodape());
  ecf->CancelaCupom();
  const std::string esperado = Cabecalho("000002") +
                               Linhas({"\x0e*** CUPOM CANCELADO *** \x14",
                                       "COO do Cupom Cancelado:                   000001",
                                       "Valor da Operacao  R$:                     19,49", "", "Nome do Consumidor:", "",
                                       "Telefone do Cosumidor:", ""}) +
                               Rodape();
  EXPECT_EQ(SemHora(ConsomeAte(esperado.size())), esperado);
  // The sale leaves the day totals, never the grand total.
  EXPECT_DOUBLE_EQ(D().ListaAliquotas[0].TotalDia, 0);
  EXPECT_DOUBLE_EQ(D().ListaFormasPagamento[0].TotalDia, 0);
  EXPECT_DOUBLE_EQ(ecf->GrandeTotal(), 21.50);
  EXPECT_EQ(D().CuponsCancelados, 1);
  EXPECT_DOUBLE_EQ(D().CuponsCanceladosTotal, 19.49);
  EXPECT_EQ(D().COOFinal, 2);
  // Nothing is left to cancel.
  EXPECT_THROW(
      {
        try {
          ecf->CancelaCupom();
        } catch (const EVozuECFErro& e) {
          EXPECT_STREQ(e.what(), "Último Documento não é Cupom");
          throw;
        }
      },
      EVozuECFErro);
}

TEST_F(NaoFiscalFixture, CancellingAnOpenReceiptPrintsItsTotalAboveTheTitle) {
  AtivaNova();
  ecf->AbreCupom();
  ecf->VendeItem("1", "CAFE", "I", 1, 7.5);
  ecf->CancelaItemVendido(1);
  ecf->VendeItem("2", "ACUCAR", "N", 3, 1.25);
  Consome();
  ecf->CancelaCupom();
  EXPECT_EQ(SemHora(Consome()), Linhas({"\x0eTOTAL  R$           3,75\x14", "\x0e*** CUPOM CANCELADO *** \x14"}) +
                                    Rodape());
  EXPECT_EQ(ecf->NumCupom(), "000001");  // no new document
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estLivre);
  EXPECT_DOUBLE_EQ(D().ListaAliquotas[1].TotalDia, 0);
  EXPECT_DOUBLE_EQ(D().ListaAliquotas[2].TotalDia, 0);
}

TEST_F(NaoFiscalFixture, CancelledItemLeavesTheSubtotalAndIsCountedStill) {
  AtivaNova();
  ecf->AbreCupom();
  ecf->VendeItem("1", "CAFE", "F", 1, 7.5, 1, "UN", "$", "A");
  ecf->VendeItem("2", "LEITE", "F", 2, 4.0);
  Consome();
  ecf->CancelaItemVendido(1);
  EXPECT_EQ(Consome(), Linhas({"CANCELADO ITEM: 001"}));
  EXPECT_DOUBLE_EQ(ecf->Subtotal(), 8.0);
  EXPECT_EQ(ecf->NumUltimoItem(), 2);
  EXPECT_DOUBLE_EQ(D().ListaAliquotas[0].TotalDia, 8.0);
  for (int32_t item : {1, 3, 0}) {
    try {
      ecf->CancelaItemVendido(item);
      ADD_FAILURE() << item;
    } catch (const EVozuECFErro& e) {
      EXPECT_STREQ(e.what(), item == 1 ? "Item (001) já foi cancelado."
                                       : (item == 3 ? "Item (003) fora da Faixa." : "Item (000) fora da Faixa."));
    }
  }
  EXPECT_EQ(Consome(), "");
}

// The item line's figures, straight to the driver (the component rounds
// and resolves rates before): quantity and price masks, ABNT rounding or
// truncation, discount and surcharge in percent or amount.
struct TCasoItem {
  double Qtd, Preco, DA;
  const char* Tipo;
  const char* DescAcres;
  bool Arredonda;
  const char* Aliquota;
  const char* Linha2;
  const char* LinhaDA;
};
const TCasoItem kCasosItem[] = {
    {0.5, 2.99, 0, "%", "D", true, "1", "      0,500    UNx2,99        FF           1,50", nullptr},
    {0.5, 2.99, 0, "%", "D", false, "1", "      0,500    UNx2,99        FF           1,49", nullptr},
    {1, 1.005, 0, "%", "D", true, "3", "      1        UNx1,005       II           1,00", nullptr},
    {1, 10.00, 10, "%", "D", true, "2", "      1        UNx10,00       NN          10,00",
     "     DESCONTO     -10,00%     R$ -1,00      9,00"},
    {1, 10.00, 10, "%", "A", true, "2", "      1        UNx10,00       NN          10,00",
     "     ACRESCIMO     10,00%     R$ 1,00      11,00"},
    {4, 2.50, 2.5, "$", "D", true, "1", "      4        UNx2,50        FF          10,00",
     "     DESCONTO     -25,00%     R$ -2,50      7,50"},
};

void PrintTo(const TCasoItem& c, std::ostream* os) { *os << c.Qtd << "x" << c.Preco << c.DescAcres << c.DA << c.Tipo; }

class ItemTest : public NaoFiscalFixture, public ::testing::WithParamInterface<TCasoItem> {};

TEST_P(ItemTest, ItemLine) {
  const TCasoItem& c = GetParam();
  AtivaNova();
  ecf->AbreCupom();
  Consome();
  D().ArredondaItemMFD = c.Arredonda;
  D().VendeItem("1", "PRODUTO", c.Aliquota, c.Qtd, c.Preco, c.DA, "UN", c.Tipo, c.DescAcres);
  std::string esperado = Linhas({"001 1             PRODUTO                       ", c.Linha2});
  if (c.LinhaDA) esperado += Linhas({c.LinhaDA});
  EXPECT_EQ(Consome(), esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ItemTest, ::testing::ValuesIn(kCasosItem),
                         [](const auto& AInfo) { return "Caso" + std::to_string(AInfo.index); });

// Refusals raise before anything is printed or kept.
TEST_F(NaoFiscalFixture, ReceiptRefusalsPrintNothing) {
  AtivaNova();
  auto erro = [&](const std::function<void()>& AOperacao) -> std::string {
    try {
      AOperacao();
    } catch (const EVozuECFErro& e) {
      return e.what();
    }
    return "sem erro";
  };
  EXPECT_EQ(erro([&] { D().VendeItem("1", "X", "1", 1, 1); }),
            "O Estado da Impressora nao é \"VENDA\" Cupom não Aberto");
  EXPECT_EQ(erro([&] { D().EfetuaPagamento("01", 1); }), "O Estado da Impressora nao é \"PAGAMENTO\"");
  EXPECT_EQ(erro([&] { D().FechaCupom(); }), "O Estado da Impressora nao é \"PAGAMENTO\"Não houve SubTotal");
  ecf->AbreCupom();
  Consome();
  EXPECT_EQ(erro([&] { D().SubtotalizaCupom(); }), "Nenhum Item foi vendido ainda");
  EXPECT_EQ(erro([&] { D().VendeItem("1", "X", "9", 1, 1); }), "Aliquota 9 Inválida");
  EXPECT_EQ(erro([&] { D().VendeItem("1", "X", "T18", 1, 1); }), "Aliquota T18 Inválida");
  EXPECT_EQ(erro([&] { D().VendeItem("", "X", "1", 1, 1); }), "Erro. Parâmetros inválidos.");
  EXPECT_EQ(erro([&] { D().VendeItem("1", "X", "1", 0, 1); }), "Erro. Parâmetros inválidos.");
  EXPECT_EQ(erro([&] { D().VendeItem("1", "X", "1", 1, 10, 100, "UN", "%", "D"); }),
            "DESCONTO maior do que 99,99%");
  EXPECT_EQ(erro([&] { D().VendeItem("1", "X", "1", 1, 10, 10, "UN", "$", "A"); }),
            "ACRESCIMO maior do que 99,99%");
  ecf->VendeItem("1", "X", "F", 1, 10);
  ecf->SubtotalizaCupom();
  Consome();
  EXPECT_EQ(erro([&] { D().EfetuaPagamento("07", 1); }), "Forma de Pagamento 07 Inválida");
  EXPECT_EQ(erro([&] { D().FechaCupom(); }), "Total Pago é inferior ao Total do Cupom");
  ecf->EfetuaPagamento("01", 10);
  Consome();
  EXPECT_EQ(erro([&] { D().EfetuaPagamento("01", 1); }), "Total pago já foi atingido Cupom deve ser encerrado");
  EXPECT_EQ(Consome(), "");
  EXPECT_EQ(D().ListaPagamentosCupom.size(), 1u);
}

TEST_F(NaoFiscalFixture, NonFiscalReceiptReachesThePrinterWhole) {
  AtivaNova();
  std::string suprimento = "SUPRIMENTO";
  ecf->ProgramaComprovanteNaoFiscal(suprimento, "V");
  Consome();
  ecf->AbreNaoFiscal("12345678909", "Fulano", "");
  ecf->RegistraItemNaoFiscal("01", 100, "fundo de caixa");
  ecf->SubtotalizaNaoFiscal(0);
  ecf->EfetuaPagamentoNaoFiscal("01", 100);
  ecf->FechaNaoFiscal("");
  EXPECT_EQ(SemHora(Consome()),
            Cabecalho("000001") +
                Linhas({"------------------------------------------------",
                        "CPF/CNPJ Consumidor: 12345678909                ",
                        "Nome: Fulano                                    ",
                        "------------------------------------------------",
                        "001         SUPRIMENTO                    100,00", "fundo de caixa",
                        "\x0eTOTAL  R$         100,00\x14",
                        "DINHEIRO                                  100,00", ""}) +
                Rodape());
  EXPECT_EQ(ecf->NumCCF(), "000000");  // no fiscal receipt
  EXPECT_DOUBLE_EQ(D().ListaComprovantesNaoFiscais[0].TotalDia, 100);
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estLivre);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

// Handshake lines a test sets by hand.
class TLinhas : public vero::devices::IModemLines {
 public:
  std::atomic<bool> cts{false};
  bool CTS(int) override { return cts; }
  bool DSR(int) override { return true; }
  void SetRTS(int, bool) override {}
  void SetDTR(int, bool) override {}
};

// The printer holds CTS down: activation says it is not ready, and once
// active a line that never gets through ends at the time-out instead of
// holding the caller for ever.
TEST_F(NaoFiscalFixture, BusyPrinterEndsAtTheTimeOut) {
  Cria("pty");
  auto linhas = std::make_shared<TLinhas>();
  ecf->Device()->Serial().SetModemLines(linhas);
  ecf->SetTimeOut(1);
  try {
    ecf->Ativar();
    ADD_FAILURE() << "activated";
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Impressora: NaoFiscal não está pronta.");
  }
  EXPECT_FALSE(ecf->Ativo());
  EXPECT_FALSE(ecf->Device()->Ativo());

  linhas->cts = true;
  ecf->Ativar();
  linhas->cts = false;
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_THROW(ecf->LinhaRelatorioGerencial("linha"), EVozuECFTimeOut);
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(1));
  EXPECT_FALSE(ecf->AguardandoResposta());
}

TEST_F(NaoFiscalFixture, PrinterDateAheadOfTheClockRefusesADocument) {
  AtivaNova();
  D().DiaMovimento = vero::rtl::Date() + 1;
  try {
    ecf->AbreCupom();
    ADD_FAILURE() << "opened";
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Erro ! A Data da Impressora: ", 0), 0u) << e.what();
  }
  EXPECT_EQ(D().Estado(), TVozuECFEstado::estLivre);
  EXPECT_EQ(D().NumCupom, 0);
  EXPECT_EQ(D().NumCCF, 0);
  EXPECT_EQ(Consome(), "");
}

// A command sent as such is printed as text in the printer's width.
TEST_F(NaoFiscalFixture, CommandIsPrintedAsText) {
  AtivaNova();
  EXPECT_EQ(ecf->EnviaComando(std::string(50, 'a')), std::string(48, 'a') + "\naa\n");
  EXPECT_EQ(Consome(), std::string(48, 'a') + "\naa\n");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
