// The Schalter read side: state letters, counters, identification, the
// answer checks, and the tables read and programmed.

#include <gtest/gtest.h>

#include "fiscal_printer/tests/drivers/SchalterFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TEstadoFiscal;

// A screen that answers the confirmation as told and keeps its text.
class UiComJanela : public EcfUiHost {
 public:
  bool Resposta = false;
  std::vector<std::string> Perguntas;
  bool TemJanela() const override { return true; }
  void AbreJanela(bool) override {}
  void FechaJanela() override {}
  void Mensagem(const std::string&) override {}
  uint16_t TeclaPressionada() override { return 0; }
  bool Pergunta(const std::string& t) override {
    Perguntas.push_back(t);
    return Resposta;
  }
  bool Aviso(const std::string&) override { return true; }
  bool BloqueiaEntrada(bool, bool) override { return true; }
};

TEST(SchalterEstado, StateLetters) {
  SchalterFixture f;
  f.ecf.Ativar();
  struct Caso {
    char letra;
    TVozuECFEstado estado;
  } casos[] = {
      {'A', TVozuECFEstado::estVenda},       {'Z', TVozuECFEstado::estVenda},
      {'c', TVozuECFEstado::estDesconhecido}, {'q', TVozuECFEstado::estRequerZ},
      {'s', TVozuECFEstado::estBloqueada},    {'z', TVozuECFEstado::estRelatorio},
      {'{', TVozuECFEstado::estPagamento},    {'|', TVozuECFEstado::estPagamento},
      {'L', TVozuECFEstado::estLivre},        {'x', TVozuECFEstado::estLivre},
  };
  // With a receipt open the counters' document flag tells a sale from a non-fiscal receipt.
  f.ecf.AbreCupom();
  for (const auto& c : casos) {
    f.sim->SetLetraEstado(c.letra);
    EXPECT_EQ(f.ecf.Estado(), c.estado) << c.letra;
  }
  f.sim->SetLetraEstado(0);
  f.ecf.CancelaCupom();
  f.ecf.AbreNaoFiscal();
  f.sim->SetLetraEstado('A');
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estNaoFiscal);
}

TEST(SchalterEstado, CountersClockAndIdentification) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.COO = 122;
    e.CRO = 3;
    e.NumECF = 12;
    e.NumLoja = 9;
    e.SetRelogio({28, 2, 2026, 13, 45, 7});
    return 0;
  });
  // Between documents the printer shows the next number: the last one is 000122.
  EXPECT_EQ(f.ecf.NumCupom(), "000122");
  EXPECT_EQ(f.ecf.NumECF(), "0012");
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", f.ecf.DataHora()), "28/02/2026 13:45:07");
  EXPECT_EQ(f.ecf.NumLoja(), "0009");
  EXPECT_EQ(vero::rtl::Trim(f.ecf.CNPJ()), "11.222.333/0001-81");
  EXPECT_EQ(vero::rtl::Trim(f.ecf.IE()), "110.042.490.114");
  EXPECT_EQ(f.ecf.NumCRO(), "0003");
  EXPECT_EQ(f.ecf.NumCRZ(), "0000");
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy", f.ecf.DataMovimento()), "28/02/2026");
  EXPECT_TRUE(f.ecf.Arredonda());
  EXPECT_FALSE(f.ecf.HorarioVerao());
  // Inside a sale the number is the open receipt's (the printer opens it with the first item).
  f.ecf.AbreCupom();
  EXPECT_EQ(f.ecf.NumUltimoItem(), 0);
  f.ecf.VendeItem("1", "A", "18", 1, 1);
  EXPECT_EQ(f.ecf.NumCupom(), "000123");
  f.ecf.VendeItem("2", "B", "18", 1, 1);
  EXPECT_EQ(f.ecf.NumUltimoItem(), 2);
}

TEST(SchalterEstado, ShortOrGarbledAnswers) {
  SchalterFixture f;
  f.ecf.Ativar();
  // A data frame that balances but stops before the grand total.
  f.sim->RespostaNoProximo(sim::TSimSchalter::Quadro("\xE0" "0001"));
  f.ecf.ECF().SetTimeOut(1);
  EXPECT_THROW(f.ecf.GrandeTotal(), EVozuECFErro);
  // Amounts: thousands points dropped, the decimal comma read; blank is 0;
  // a text that is no number raises the conversion error.
  const struct {
    std::string campo;
    double valor;
    bool erro;
  } totais[] = {
      {"      1.234,56", 1234.56, false}, {"              ", 0, false}, {"12x,5", 0, true}, {"  7", 7, false}};
  for (const auto& t : totais) {
    std::string e0(70, ' ');
    e0[0] = '\xE0';
    e0.replace(52, t.campo.size(), t.campo);  // position 55 of the frame
    f.sim->RespostaNoProximo(sim::TSimSchalter::Quadro(e0));
    if (t.erro) {
      EXPECT_THROW(f.ecf.GrandeTotal(), vero::rtl::EConvertError) << t.campo;
    } else {
      EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), t.valor) << t.campo;
    }
  }
}

TEST(SchalterEstado, ReductionCounterNeverFails) {
  // Positions 4-7 of the X-reading data hold the reduction to come; what does
  // not read as a number is "0000".
  const struct {
    std::string campo, crz;
  } casos[] = {{"0013", "0012"}, {"0001", "0000"}, {"    ", "0000"}, {"12x4", "0000"}, {"0000", "0000"}};
  for (const auto& c : casos) {
    SchalterFixture f;
    f.ecf.Ativar();
    std::string x(745, ' ');
    x[0] = '\x12';
    x.replace(1, 4, c.campo);
    f.sim->RespostaNoProximo(sim::TSimSchalter::Quadro(x));
    EXPECT_EQ(f.ecf.NumCRZ(), c.crz) << c.campo;
  }
}

TEST(SchalterTabelas, NonFiscalCounterThatIsNoNumberReadsZero) {
  SchalterFixture f;
  f.ecf.Ativar();
  // Entry 00: programmed, "SANGRIA", counter "12x456", total 5,00.
  std::string e3(121, ' ');
  e3[0] = '\xE3';
  e3.replace(1, 1, "S");
  e3.replace(2, 20, "SANGRIA             ");
  e3.replace(27, 1, "N");
  e3.replace(28, 2, "-1");
  e3.replace(31, 6, "12x456");
  e3.replace(45, 18, "              5,00");
  f.sim->RespostaNoProximo(sim::TSimSchalter::Quadro(e3));
  f.ecf.CarregaComprovantesNaoFiscais();
  auto& l = f.ecf.ECF().ComprovantesNaoFiscais();
  ASSERT_GE(l.Count(), 1);
  EXPECT_EQ(l[0]->Indice, "00");
  EXPECT_EQ(l[0]->Descricao, "SANGRIA");
  EXPECT_EQ(l[0]->Contador, 0);
  EXPECT_DOUBLE_EQ(l[0]->Total, 5.0);
}

TEST(SchalterTabelas, TaxRatesLookUpAndProgramming) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.ecf.CarregaAliquotas();
  // Every load makes a new list.
  auto a = [&]() -> TVozuECFAliquotas& { return f.ecf.ECF().Aliquotas(); };
  ASSERT_EQ(a().Count(), 3);
  EXPECT_EQ(a()[0]->Indice, "00");
  EXPECT_DOUBLE_EQ(a()[0]->Aliquota, 18.00);
  EXPECT_EQ(a()[2]->Tipo(), 'S');

  struct Caso {
    std::string versao, texto, vira;
  } casos[] = {{"3.10", "F", "16"}, {"3.10", "I", "17"}, {"3.10", "N", "18"},
               {"2.04", "F", "12"}, {"2.04", "I", "13"}, {"2.04", "N", "14"}};
  for (const auto& c : casos) {
    SchalterFixture g(c.versao);
    g.ecf.Ativar();
    std::string t = c.texto;
    EXPECT_EQ(g.Driver().AchaICMSAliquota(t), nullptr);
    EXPECT_EQ(t, c.vira) << c.versao << " " << c.texto;
  }
  std::string t5 = "T5";
  f.Driver().AchaICMSAliquota(t5);
  EXPECT_EQ(t5, "T05");

  // A position out of range takes the first free index.
  f.Novos();
  f.ecf.ProgramaAliquota(7.5, 's', "20");
  EXPECT_EQ(f.Novos().back(), "\"03S0750");
  f.ecf.CarregaAliquotas();
  ASSERT_EQ(a().Count(), 4);
  EXPECT_DOUBLE_EQ(a()[3]->Aliquota, 7.5);
  EXPECT_EQ(a()[3]->Tipo(), 'S');
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.Aliquotas.assign(16, {100, false, 0});
    return 0;
  });
  f.Novos();
  try {
    f.ecf.ProgramaAliquota(3, 'T');
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Não há espaço para programar novas Aliquotas");
  }
  EXPECT_TRUE(f.Novos().empty());
}

TEST(SchalterTabelas, PaymentMethodsAndNonFiscalTypes) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.sim->ComEstado([](TEstadoFiscal& e) {
    e.Formas[1].Total = 123456;
    e.CNFs[0].Contador = 4;
    e.CNFs[0].Total = 990;
    return 0;
  });
  f.ecf.CarregaFormasPagamento();
  const auto& fp = f.ecf.ECF().FormasPagamento();
  ASSERT_EQ(fp.Count(), 2);
  EXPECT_EQ(fp[1]->Indice, "01");
  EXPECT_EQ(fp[1]->Descricao, "Cartao");
  EXPECT_TRUE(fp[1]->PermiteVinculado);
  EXPECT_DOUBLE_EQ(fp[1]->Total, 1234.56);
  f.ecf.CarregaComprovantesNaoFiscais();
  auto& cnf = f.ecf.ECF().ComprovantesNaoFiscais();
  ASSERT_EQ(cnf.Count(), 1);
  EXPECT_EQ(cnf[0]->Contador, 4);
  EXPECT_DOUBLE_EQ(cnf[0]->Total, 9.90);

  struct Caso {
    std::string tipo, flags, indice;
  } casos[] = {{"", "SSSNN", "-1"}, {"V00", "NNNNS", "00"}, {"v99", "NNNNS", "99"}, {"dp", "SNNSN", "-1"}};
  for (const auto& c : casos) {
    f.Novos();
    std::string d = "Tipo " + c.tipo;
    f.ecf.ProgramaComprovanteNaoFiscal(d, c.tipo);
    const auto cmd = f.Novos().back();
    ASSERT_EQ(cmd.size(), 50u) << c.tipo;
    EXPECT_EQ(cmd.substr(3, 20), d);
    EXPECT_EQ(cmd.substr(43), c.flags + c.indice) << c.tipo;
  }
  // Linking to a method other than 00 asks first; headless the answer is No.
  std::string d = "Vinculo";
  try {
    f.ecf.ProgramaComprovanteNaoFiscal(d, "V01");
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "Programaçao de Comprovante não Fiscal cancelada");
  }
  UiComJanela ui;
  ui.Resposta = true;
  f.Driver().SetUiHost(&ui);
  f.Novos();
  f.ecf.ProgramaComprovanteNaoFiscal(d, "V01");
  ASSERT_EQ(ui.Perguntas.size(), 1u);
  EXPECT_EQ(ui.Perguntas[0].rfind("Atenção. Você irá criar um vinculo entre:\r\nForma de Pagamento: Cartao e o \r\n", 0), 0u);
  EXPECT_NE(ui.Perguntas[0].find("(Consulte o manual da Schalter)\r\n\r\nContinua com a operação ?"), std::string::npos);
  EXPECT_EQ(f.Novos().back().substr(43), "NNNNS01");
  f.Driver().SetUiHost(nullptr);

  struct Erro {
    std::string tipo, inicio;
  } erros[] = {{"VX1", "A impressora Schalter necessita como \r\n"}, {"V07", "Forma de Pagamento: 07 não encontrada."}};
  for (const auto& e : erros) {
    f.Novos();
    try {
      f.ecf.ProgramaComprovanteNaoFiscal(d, e.tipo);
      ADD_FAILURE() << e.tipo;
    } catch (const EVozuECFErro& x) {
      EXPECT_EQ(std::string(x.what()).rfind(e.inicio, 0), 0u) << x.what();
    }
    EXPECT_TRUE(f.Novos().empty());
  }
}

TEST(SchalterTabelas, LoadFailingHalfWayLeavesNoTable) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.sim->Falhar(sim::TFalhaSchalter::Nenhuma, 3);
  f.sim->Falhar(sim::TFalhaSchalter::SomaErrada);
  EXPECT_THROW(f.Driver().CarregaAliquotas(), EVozuECFSemResposta);
  EXPECT_FALSE(f.Driver().TemAliquotas());
  // The next use loads the whole table again.
  EXPECT_EQ(f.Driver().Aliquotas().Count(), 3);

  f.sim->Falhar(sim::TFalhaSchalter::Nenhuma, 1);
  f.sim->Falhar(sim::TFalhaSchalter::SomaErrada);
  EXPECT_THROW(f.Driver().CarregaFormasPagamento(), EVozuECFSemResposta);
  EXPECT_FALSE(f.Driver().TemFormasPagamento());
  f.sim->Falhar(sim::TFalhaSchalter::SomaErrada);
  EXPECT_THROW(f.Driver().CarregaComprovantesNaoFiscais(), EVozuECFSemResposta);
  EXPECT_FALSE(f.Driver().TemComprovantesNaoFiscais());
}

TEST(SchalterTabelas, PaymentMethodWithoutLinkedReceipt) {
  SchalterFixture f;
  f.ecf.Ativar();
  f.Novos();
  std::string d = "VALE";
  f.ecf.ProgramaFormaPagamento(d, false, "05");
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0], "$05VALE" + std::string(16, ' '));
  f.ecf.CarregaFormasPagamento();
  auto* fp = f.ecf.ECF().AchaFPGIndice("05");
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(fp->Descricao, "VALE");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
