// The ICash documents against the simulated printer and its fiscal state:
// rate codes and programming, the sale receipt with consumer, discounts and
// closing text, non-fiscal receipts, withdrawals and supplies, and the day's
// readings and reports, each judged by the exact commands and the state.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "fiscal_printer/tests/drivers/ICashFixture.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer::testing {
namespace {

using Lista = std::vector<std::string>;

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

std::string Pad(const std::string& s, size_t n) {
  std::string r = s.substr(0, n);
  r.resize(n, ' ');
  return r;
}
std::string Linha(const std::string& s) { return "0" + Pad(s, 48); }

TEST(ICashCupom, AnEmptyClosingTextIsOneBlankLine) {
  // The wrap of an empty text is one empty line, so one block of blank lines goes.
  ICashFixture f;
  f.ecf.Ativar();
  f.Driver().AbreCupom();
  std::string t18 = "T1";
  f.Driver().AchaICMSAliquota(t18);
  f.Driver().VendeItem("1", "X", t18, 1, 1, 0, "UN", "%", "D");
  f.Driver().EfetuaPagamento("01", 1);
  f.Novos();
  f.Driver().FechaCupom("");
  EXPECT_EQ(f.Novos(), (Lista{"23" + Linha("") + Linha("") + Linha("") + Linha(""), "17"}));
}

TEST(ICashCupom, AnItemNumberThatIsNoNumberRaisesBeforeTheDiscount) {
  ICashFixture f;
  f.ecf.Ativar();
  f.Driver().AbreCupom();
  std::string t18 = "T1";
  f.Driver().AchaICMSAliquota(t18);
  f.sim->Define("21" + Pad("789", 14) + Pad("ARROZ", 28) + "0001000" + "UN " + "00000100" + "2" + "T18,00%", "0A1");
  f.Novos();
  EXPECT_THROW(f.Driver().VendeItem("789", "ARROZ", t18, 1, 1, 10, "UN", "%", "D"), vero::rtl::EConvertError);
  for (const auto& c : f.Novos()) EXPECT_NE(c.substr(0, 2), "26") << c;
}

TEST(ICashAliquotas, RateCodesAreRewrittenAndLookedUp) {
  ICashFixture f;
  f.ecf.Ativar();
  // The printer holds T01 18 %, T02 12 %, S03 5 %.
  struct {
    std::string entrada, texto;
    bool achou;
  } casos[] = {
      {"F", "F1     ", false},   {"I", "I1     ", false},   {"N", "N1     ", false},
      {"T1", "T18,00%", true},   {"T01", "T18,00%", true},  {"TT02", "T12,00%", true},
      {"S3", "S05,00%", true},   {"18", "T18,00%", true},   {"T9", "TT09", false},
  };
  for (const auto& c : casos) {
    std::string t = c.entrada;
    TVozuECFAliquota* a = f.Driver().AchaICMSAliquota(t);
    EXPECT_EQ(t, c.texto) << c.entrada;
    EXPECT_EQ(a != nullptr, c.achou) << c.entrada;
  }
}

TEST(ICashTabelas, ProgrammingPaymentMethodsAndNonFiscalTypes) {
  ICashFixture f;
  f.ecf.Ativar();
  EXPECT_EQ(Erro([&] { f.Driver().ProgramaAliquota(7, 'T', ""); }),
            "ECF ICash só permite programação de Aliquotas em Estado de Intervenção técnica.");
  f.Novos();

  std::string vale = "Vale";
  f.Driver().ProgramaFormaPagamento(vale, true, "");
  EXPECT_EQ(f.Novos(), Lista{"0A03Vale           1"});
  // Read back from the printer: the new method with its own slot.
  TVozuECFFormaPagamento* fp = f.Driver().AchaFPGDescricao("Vale", true);
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(fp->Indice, "03");
  EXPECT_TRUE(fp->PermiteVinculado);

  // A free slot between two methods is taken, not the one after the count.
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { e.Formas = {{"Dinheiro", false, 0}, {"", false, 0}, {"Cheque", true, 0}}; });
  std::string ticket = "Ticket Restaurante Extra";
  f.Driver().ProgramaFormaPagamento(ticket, false, "");
  EXPECT_EQ(f.Novos(), Lista{"0A02Ticket Restaura0"});
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.Formas[2].Descricao; }), "Cheque");

  std::string taxa = "Taxa", estorno = "Estorno";
  f.Driver().ProgramaComprovanteNaoFiscal(taxa, "", "");
  f.Driver().ProgramaComprovanteNaoFiscal(estorno, "-", "09");
  EXPECT_EQ(f.Novos(), (Lista{"09041Taxa           ", "09092Estorno        "}));
  TVozuECFComprovanteNaoFiscal* cnf = f.Driver().AchaCNFDescricao("Taxa", true);
  ASSERT_NE(cnf, nullptr);
  EXPECT_EQ(cnf->Indice, "04");
  ASSERT_NE(f.Driver().AchaCNFDescricao("Estorno", true), nullptr);
}

TEST(ICashCupom, SaleWithConsumerDiscountSurchargeChangeAndText) {
  ICashFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.Driver().Consumidor().AtribuiConsumidor("123.456.789-09", "Fulano de Tal", "Rua A, 10");
  f.Driver().AbreCupom();
  std::string t18 = "T1";
  f.Driver().AchaICMSAliquota(t18);
  f.Driver().VendeItem("789", "ARROZ", t18, 1.5, 3.456, 10, "UN", "%", "D");
  f.Driver().VendeItem("2", "FEIJAO", t18, 1, 3.5, 0, "KG", "%", "D");
  f.Driver().CancelaItemVendido(2);
  f.Driver().SubtotalizaCupom(2.00);
  f.Driver().EfetuaPagamento("01", 10.00);
  f.Driver().FechaCupom("L1\nL2\nL3\nL4\nL5");
  EXPECT_EQ(f.Novos(), (Lista{
                           "200",
                           "2C" + Pad("Fulano de Tal", 30) + Pad("Rua A, 10", 79) + std::string(18, ' ') +
                               "123.456.789-09",
                           "21" + Pad("789", 14) + Pad("ARROZ", 28) + "0001500" + "UN " + "00003456" + "3" + "T18,00%",
                           "26" "1" "1000" "000000000000" "001",
                           "21" + Pad("2", 14) + Pad("FEIJAO", 28) + "0001000" + "KG " + "00000350" + "2" + "T18,00%",
                           "25002",
                           "27" "4" "0000" "000000000200",
                           "2201" "0000000001000",
                           "23" + Linha("L1") + Linha("L2") + Linha("L3") + Linha("L4"),
                           "23" + Linha("L5") + Linha("") + Linha("") + Linha(""),
                           "17",
                       }));
  // 1.5 × 3.456 = 5.18, less 10 % (0.52); 3.50 sold and cancelled; 2.00 on top.
  const auto e = f.sim->ComEstado([](sim::TEstadoFiscal& s) { return s; });
  EXPECT_EQ(e.Aliquotas[0].Total, 466 + 200);
  EXPECT_EQ(e.Dia.Troco, 1000 - 666);
  EXPECT_EQ(e.Formas[0].Total, 1000);
  EXPECT_FALSE(e.CupomAberto());
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalDescontos(), 0.52);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalAcrescimos(), 2.00);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalCancelamentos(), 3.50);
  EXPECT_DOUBLE_EQ(f.Driver().GetGrandeTotal(), 10.68);
  EXPECT_EQ(f.Driver().GetNumCupom(), "000001");
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estLivre);

  // With no receipt open the last one is cancelled; during a sale, the open one.
  f.Novos();
  f.Driver().CancelaCupom();
  f.Driver().AbreCupom();
  f.Driver().VendeItem("1", "X", t18, 1, 1, 0, "UN", "$", "D");
  f.Driver().CancelaCupom();
  const Lista cmds = f.Novos();
  ASSERT_EQ(cmds.size(), 4u);
  EXPECT_EQ(cmds[0], "2A");
  EXPECT_EQ(cmds[3], "29");
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& s) { return s.CFC; }), 2);
}

TEST(ICashCupom, ItemDiscountKindsAndFieldsThatDoNotFit) {
  ICashFixture f;
  f.ecf.Ativar();
  std::string t18 = "T1";
  f.Driver().AchaICMSAliquota(t18);
  f.Driver().AbreCupom();
  struct {
    double valor;
    std::string tipo, da, campos;
  } casos[] = {
      {10, "%", "D", "1" "1000" "000000000000"},
      {2.5, "%", "A", "3" "0250" "000000000000"},
      {1.25, "$", "D", "2" "0000" "000000000125"},
      {0.75, "$", "A", "4" "0000" "000000000075"},
  };
  int item = 0;
  for (const auto& c : casos) {
    f.Novos();
    f.Driver().VendeItem("1", "ITEM", t18, 2, 10, c.valor, "UN", c.tipo, c.da);
    ++item;
    const Lista cmds = f.Novos();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[1], "26" + c.campos + "00" + std::to_string(item)) << c.campos;
  }
  // The second item: 20.00 plus 2.5 %.
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& s) { return s.Itens()[1].Liquido(); }), 2050);

  // Nothing goes out for a field that does not fit.
  f.Novos();
  EXPECT_EQ(Erro([&] { f.Driver().VendeItem("1", "X", t18, 10000, 1, 0, "UN", "%", "D"); }),
            "Quantidade deve ser inferior a 9999.");
  EXPECT_THROW(f.Driver().VendeItem("1", "X", t18, 1, 1000000, 0, "UN", "%", "D"), EVozuECFCMDInvalido);
  EXPECT_THROW(f.Driver().VendeItem("1", "X", t18, 1, 1, 100, "UN", "%", "D"), EVozuECFCMDInvalido);
  EXPECT_THROW(f.Driver().EfetuaPagamento("01", 1e11), EVozuECFCMDInvalido);
  EXPECT_TRUE(f.Novos().empty());
  // The printer's refusal carries its text.
  EXPECT_NE(Erro([&] { f.Driver().EfetuaPagamento("07", 1); }).find("Necessário Programação Prévia"),
            std::string::npos);
}

TEST(ICashCupom, ConsumerDocumentField) {
  struct {
    std::string doc, campo;
  } casos[] = {
      {"12345678909", std::string(18, ' ') + "123.456.789-09"},
      {"123.456.789-09", std::string(18, ' ') + "123.456.789-09"},
      {"12345678000195", "12.345.678/0001-95" + std::string(14, ' ')},
      {"12.345.678/0001-95", "12.345.678/0001-95" + std::string(14, ' ')},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TVozuECFICash::CampoDocumento(c.doc), c.campo) << c.doc;
    EXPECT_EQ(TVozuECFICash::CampoDocumento(c.doc).size(), 32u);
  }
}

TEST(ICashNaoFiscal, ReceiptWithdrawalAndSupply) {
  ICashFixture f;
  f.ecf.Ativar();
  f.Novos();
  // Types 01 Recebimento, 02 SANGRIA, 03 FUNDO DE CAIXA; methods 01 Dinheiro, 02 Cartao.
  f.Driver().Sangria(50.00, "", "sangria", "DINHEIRO", 0);
  f.Driver().Suprimento(20.00, "a\nb\nc\nd\ne\nf", "  Suprimento ", "Dinheiro", 0);
  EXPECT_EQ(f.Novos(), (Lista{"410201" "0000000005000",
                              "410301" "0000000002000" + Linha("a") + Linha("b") + Linha("c") + Linha("d")}));
  const auto cnfs = f.sim->ComEstado([](sim::TEstadoFiscal& s) { return s.CNFs; });
  EXPECT_EQ(cnfs[1].Total, 5000);
  EXPECT_EQ(cnfs[2].Total, 2000);
  EXPECT_EQ(Erro([&] { f.Driver().Sangria(1, "", "Retirada", "Dinheiro", 0); }),
            "Não existe nenhum Comprovante Não Fiscal cadastrado como: \"Retirada\"");
  EXPECT_EQ(Erro([&] { f.Driver().Suprimento(1, "", "suprimento", "Cheque", 0); }),
            "Não existe nenhuma Forma de Pagamento cadastrada como: \"Cheque\"");
  EXPECT_TRUE(f.Novos().empty());

  // A blank document sends the opening alone.
  f.Driver().AbreNaoFiscal(" ");
  f.Driver().RegistraItemNaoFiscal("01", 12.34);
  f.Driver().SubtotalizaNaoFiscal(-0.34);
  f.Driver().EfetuaPagamentoNaoFiscal("01", 12.00);
  f.Driver().FechaNaoFiscal("");
  f.Driver().CancelaNaoFiscal();
  // An empty closing text is one block of blank lines.
  EXPECT_EQ(f.Novos(), (Lista{"30", "31" "000000001234" "01", "37" "2" "0000" "000000000034",
                              "3201" "0000000001200", "33" + Linha("") + Linha("") + Linha("") + Linha(""),
                              "18", "39"}));
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& s) { return s.CNFs[0].Total; }), 1234);

  // A document given at the opening goes out after it; an open receipt is cancelled with "38".
  f.Driver().AbreNaoFiscal("12345678000195");
  f.Driver().CancelaNaoFiscal();
  EXPECT_EQ(f.Novos(), (Lista{"30", "2C" + std::string(109, ' ') + "12.345.678/0001-95" + std::string(14, ' '),
                              "38"}));
  EXPECT_FALSE(f.sim->ComEstado([](sim::TEstadoFiscal& s) { return s.NaoFiscalAberto(); }));
}

TEST(ICashDia, ZReductionClockCorrection) {
  ICashFixture f;
  f.ecf.Ativar();
  using vero::rtl::EncodeDate;
  using vero::rtl::EncodeTime;
  struct {
    int segundos;  // the time given, relative to the printer's clock
    std::string cmd;
  } casos[] = {{0, "7200"}, {3, "7203"}, {-40, "7215"}, {-1, "7211"}};
  int dia = 16;
  for (const auto& c : casos) {
    f.sim->ComEstado([&](sim::TEstadoFiscal& e) { e.SetRelogio({dia, 3, 2026, 10, 0, 0}); });
    const int t = 36000 + c.segundos;
    const vero::rtl::TDateTime dado = EncodeDate(2026, 3, dia) + EncodeTime(t / 3600, t / 60 % 60, t % 60, 0);
    f.Novos();
    f.Driver().ReducaoZ(c.segundos == 0 ? 0 : dado);
    EXPECT_EQ(f.Novos(), Lista{c.cmd}) << c.segundos;
    ++dia;
  }
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.CRZ; }), 4);
  // A second reduction the same day is refused with the printer's text.
  EXPECT_NE(Erro([&] { f.Driver().ReducaoZ(); }).find("Redução Z do Dia já Realizada"), std::string::npos);
}

TEST(ICashDia, ReadingsReportsLinkedReceiptsAndSettings) {
  ICashFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.Driver().FechaRelatorio();  // nothing open: nothing sent
  f.Driver().PulaLinhas(150);
  f.Driver().PulaLinhas(5);
  f.Driver().LeituraMemoriaFiscal(10, 12, false);
  f.Driver().LeituraMemoriaFiscal(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 15), true);
  f.Driver().LeituraX();
  f.Driver().AbreGaveta();
  EXPECT_EQ(f.Novos(), (Lista{"4499", "4405", "54" "0010" "0012" "0", "55" "01032026" "15032026" "1", "510", "45"}));
  EXPECT_TRUE(f.Driver().GetGavetaAberta());

  f.Driver().AbreRelatorioGerencial(3);
  f.Driver().LinhaRelatorioGerencial("TOTAL DO DIA");
  f.Driver().FechaRelatorio();
  f.Driver().AbreCupomVinculado("000007", "02", "", 10.00);
  f.Driver().LinhaCupomVinculado("VIA DO CLIENTE");
  f.Driver().FechaRelatorio();
  EXPECT_EQ(f.Novos(), (Lista{"5601", "570" + Pad("TOTAL DO DIA", 48), "58", "4702" "01" "0000000001000" "000007",
                              "420" + Pad("VIA DO CLIENTE", 48), "43"}));
  const auto impresso = f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.Impresso; });
  EXPECT_NE(std::find(impresso.begin(), impresso.end(), Pad("VIA DO CLIENTE", 48)), impresso.end());

  // The operator is sent only when it changes; daylight saving only when it differs.
  f.Driver().IdentificaOperador("Joao");
  f.Driver().IdentificaOperador(" JOAO ");
  f.Driver().MudaHorarioVerao(true);
  f.Driver().MudaHorarioVerao(true);
  f.Driver().MudaHorarioVerao();
  EXPECT_EQ(f.Novos(), (Lista{"70Joao      ", "71", "71"}));
  EXPECT_FALSE(f.Driver().GetHorarioVerao());
}

TEST(ICashDia, SerialReadingsAsLines) {
  ICashFixture f;
  f.ecf.Ativar();
  f.sim->SetTextoLeitura(std::string("LEITURA\0X\r\nTOTAL  10,00\r\n", 25));
  vero::rtl::TStringList linhas;
  linhas.Add("antiga");
  f.Driver().LeituraXSerial(linhas);
  ASSERT_EQ(linhas.Count(), 2);
  EXPECT_EQ(linhas[0], "LEITURA X");
  EXPECT_EQ(linhas[1], "TOTAL  10,00");
  f.Novos();
  // A reading cut mid-transfer is no reading: the list keeps nothing of it.
  f.sim->Falhar(sim::TFalhaICash::Cortada);
  linhas.Clear();
  EXPECT_THROW(f.Driver().LeituraXSerial(linhas), EVozuECFTimeOut);
  EXPECT_EQ(linhas.Count(), 0);
  EXPECT_FALSE(f.Driver().LeituraSerial());
  f.Novos();
  f.Driver().LeituraMemoriaFiscalSerial(1, 9, linhas);
  EXPECT_EQ(f.Novos(), Lista{"660"});
  EXPECT_EQ(linhas.Count(), 2);
  EXPECT_FALSE(f.Driver().LeituraSerial());
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
