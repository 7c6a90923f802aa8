// The Yanco link against the simulated printer: packets with sequence and
// sum, the 0x14 acknowledgement and its retries, the answer frame and its
// return codes, and the state file kept across a restart.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <memory>

#include "fiscal_printer/drivers/VozuECFYanco.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimYanco.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TFalhaYanco;

std::string Hex(const std::string& s) {
  static const char* d = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : s) {
    if (!r.empty()) r += ' ';
    r += d[c >> 4];
    r += d[c & 15];
  }
  return r;
}

// The program's folder is the sandbox, so the state file is the test's own.
class YancoFixture {
 public:
  YancoFixture() : box("vero-yanco"), par(box.Dir().string()) {
    sim = std::make_unique<sim::TSimYanco>(par.B());
    Nova();
  }
  ~YancoFixture() {
    try {
      ecf->Desativar();
    } catch (...) {
    }
  }
  // A new component and driver, as after a restart of the program.
  void Nova() {
    if (ecf) ecf->Desativar();
    ::setenv("VERO_HOME", box.Dir().c_str(), 1);
    ecf = std::make_unique<TVozuECF>();
    ecf->SetModelo(TVozuECFModelo::ecfYanco);
    ::unsetenv("VERO_HOME");
    ecf->SetPorta(par.A());
    ecf->SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
  }
  TVozuECFYanco& Driver() { return dynamic_cast<TVozuECFYanco&>(ecf->ECF()); }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimYanco> sim;
  std::unique_ptr<TVozuECF> ecf;
};

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(YancoPacote, SequenceAndSumHighByteFirst) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfYanco);
  auto& d = dynamic_cast<TVozuECFYanco&>(ecf.ECF());
  EXPECT_EQ(d.PreparaCmd(""), "");
  EXPECT_EQ(d.SeqComando(), 0);
  // 2 + 48·3 + 49 + 50 + 53 + 3 = 301 = 01 2D.
  EXPECT_EQ(Hex(d.PreparaCmd("25")), "02 30 30 30 31 32 35 03 01 2D");
  EXPECT_EQ(d.PreparaCmd("25").substr(1, 4), "0002");
  d.SetSeqComando(9999);
  EXPECT_EQ(d.PreparaCmd("25").substr(1, 4), "0001");
  // A sum above 65535 keeps its low 16 bits.
  const std::string p = d.PreparaCmd(std::string(300, '\xFF'));
  unsigned s = 0;
  for (size_t i = 0; i + 2 < p.size(); ++i) s += static_cast<unsigned char>(p[i]);
  EXPECT_EQ(static_cast<unsigned char>(p[p.size() - 2]), (s % 65536) / 256);
  EXPECT_EQ(static_cast<unsigned char>(p[p.size() - 1]), s % 256);
}

TEST(YancoPacote, ReturnCodeTexts) {
  struct {
    std::string codigo, texto;
  } casos[] = {
      {"00", ""},
      {"31", "Função não permitida após totalização"},
      {"57", "Tempo esgotado para este comando"},
      {"71", "Excedido limite de cupons não fiscais vinculados"},
      {"EE", "Retorno da Impressora inválido."},
      {"33", "Erro Código (33)"},
      {"66", "Erro Código (66)"},
  };
  for (const auto& c : casos) EXPECT_EQ(TVozuECFYanco::MensagemRetorno(c.codigo), c.texto) << c.codigo;
}

TEST(YancoPacote, EndOfAnswer) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfYanco);
  auto& d = dynamic_cast<TVozuECFYanco&>(ecf.ECF());
  TVozuECFRelogio::time_point t{};
  struct {
    std::string r;
    bool fim;
  } casos[] = {
      {"\x02" "0001 0\x03" "ab", false},      // ten characters: never complete
      {"\x02" "0001  00\x03" "ab", true},     // eleven, ETX third from the end
      {"\x02" "0001  00\x03" "a", false},     // the sum not all here
      {"\x02" "0001  00\x03\x03" "ab", true},
  };
  for (auto c : casos) EXPECT_EQ(d.VerificaFimLeitura(c.r, t), c.fim) << Hex(c.r);
}

TEST(YancoEnlace, ActivationProvesThePrinterByItsEcho) {
  YancoFixture f;
  f.ecf->Ativar();
  const auto p = f.sim->Pacotes();
  ASSERT_GE(p.size(), 1u);  // the component may read the state after it
  EXPECT_EQ(p[0].substr(0, 12), "\x02" "00011FVOZU\x03");
  EXPECT_EQ(f.sim->SomasErradas(), 0);
}

TEST(YancoEnlace, AFileIsNotASerialPort) {
  YancoFixture f;
  f.ecf->SetPorta((f.box.Dir() / "saida.txt").string());
  EXPECT_NE(Erro([&] { f.ecf->Ativar(); }).find("Esse modelo de impressora requer"), std::string::npos);
  EXPECT_FALSE(f.ecf->Ativo());
}

TEST(YancoEnlace, ReturnCodesWrongSequenceAndPaperEnd) {
  YancoFixture f;
  f.ecf->Ativar();
  f.sim->RetornoNoProximo("57");
  EXPECT_EQ(Erro([&] { f.Driver().EnviaComando("25"); }),
            "Erro retornado pela Impressora: Yanco\n\nTempo esgotado para este comando");
  f.sim->Falhar(TFalhaYanco::SequenciaErrada);
  EXPECT_NE(Erro([&] { f.Driver().EnviaComando("25"); }).find("Retorno da Impressora inválido."), std::string::npos);
  f.sim->RetornoNoProximo("10");
  EXPECT_THROW(f.Driver().EnviaComando("25"), EVozuECFSemPapel);
  // Data longer than two characters is no return code.
  f.sim->Falhar(TFalhaYanco::Dividida);
  EXPECT_EQ(f.Driver().EnviaComando("1FABCDEFG"), "ABCDEFG");
  EXPECT_EQ(f.Driver().Retorno(), "00");
}

TEST(YancoEnlace, AcknowledgementFaultsAreOfferedForRetry) {
  YancoFixture f;
  f.ecf->Ativar();
  struct {
    TFalhaYanco falha;
    std::string texto;
  } casos[] = {
      {TFalhaYanco::SemAck, "Impressora Yanco não responde (ACK = 0)"},
      {TFalhaYanco::Nak, "Impressora Yanco não reconheceu o Comando"},
      {TFalhaYanco::AckInvalido, "Erro. Resposta da Impressora Yanco inválida"},
  };
  for (const auto& c : casos) {
    // Declined: the fault reaches the caller.
    std::vector<std::string> perguntas;
    f.Driver().OnMsgRetentar = [&](const std::string& m, const std::string& s, bool& r) {
      perguntas.push_back(s + "|" + m);
      r = false;
    };
    f.sim->Falhar(c.falha);
    const std::string e = Erro([&] { f.Driver().EnviaComando("25"); });
    EXPECT_EQ(e, c.texto);
    ASSERT_EQ(perguntas.size(), 1u);
    EXPECT_EQ(perguntas[0].rfind("LerACK|" + c.texto + "\r\n\r\nSe o problema persistir", 0), 0u) << perguntas[0];

    // Accepted: the same packet goes again and succeeds.
    f.Driver().OnMsgRetentar = [](const std::string&, const std::string&, bool& r) { r = true; };
    f.sim->Falhar(c.falha);
    const size_t antes = f.sim->Pacotes().size();
    EXPECT_EQ(f.Driver().EnviaComando("1FECO"), "ECO");
    const auto p = f.sim->Pacotes();
    ASSERT_EQ(p.size(), antes + 2);
    EXPECT_EQ(p[antes], p[antes + 1]);
  }
}

TEST(YancoRegistros, StatusCountersTotalsAndClock) {
  YancoFixture f;
  f.ecf->Ativar();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.SetRelogio({12, 5, 2024, 14, 37, 0});
    e.Movimento = {12, 5, 2024};
    e.HorarioVerao = true;
    e.GT = 150000;
    e.Dia.VendaBruta = 9876;
    e.Dia.Cancelamentos = 1234;
    e.Dia.Descontos = 50;
    e.COO = 42;
    e.CRO = 3;
    e.CRZ = 17;
    e.NumSerie = "YA12345678";
    return 0;
  });
  EXPECT_DOUBLE_EQ(f.ecf->DataHora(), vero::rtl::EncodeDate(2024, 5, 12) + vero::rtl::EncodeTime(14, 37, 0, 0));
  EXPECT_TRUE(f.ecf->HorarioVerao());
  EXPECT_DOUBLE_EQ(f.ecf->DataMovimento(), vero::rtl::EncodeDate(2024, 5, 12));
  EXPECT_DOUBLE_EQ(f.ecf->GrandeTotal(), 1500.00);
  EXPECT_DOUBLE_EQ(f.ecf->VendaBruta(), 98.76);
  EXPECT_DOUBLE_EQ(f.ecf->TotalCancelamentos(), 12.34);  // the three leading characters never count
  EXPECT_DOUBLE_EQ(f.ecf->TotalDescontos(), 0.50);
  EXPECT_EQ(f.ecf->NumCupom(), "000042");
  EXPECT_EQ(f.ecf->NumCRO(), "0003");
  EXPECT_EQ(f.ecf->NumCRZ(), "0017");
  EXPECT_EQ(f.ecf->NumSerie(), "YA12345678");
  EXPECT_EQ(f.ecf->NumVersao(), "21");
  EXPECT_EQ(f.ecf->CNPJ(), "11.222.333/0001-81");
  EXPECT_FALSE(f.ecf->PoucoPapel());
  EXPECT_FALSE(f.ecf->GavetaAberta());
  f.sim->PoucoPapel = true;
  f.sim->GavetaAberta = true;
  EXPECT_TRUE(f.ecf->PoucoPapel());
  EXPECT_TRUE(f.ecf->GavetaAberta());
}

TEST(YancoRegistros, StateFromTheStatusAnswer) {
  YancoFixture f;
  f.ecf->Ativar();
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estLivre);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.AbreCupom(""); });
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estVenda);
  f.Driver().SetEmPagamento(true);  // the driver's own flag wins over "2" at position 11
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estPagamento);
  f.Driver().SetEmPagamento(false);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.CancelaCupom(); });
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.Movimento = {14, 3, 2026};
    e.SetRelogio({15, 3, 2026, 10, 0, 0});
    return 0;
  });
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estBloqueada);
  f.Driver().Desativar();
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estNaoInicializada);
}

TEST(YancoRegistros, MoneyRegisterThatIsNoNumberReadsZero) {
  YancoFixture f;
  f.ecf->Ativar();
  const struct {
    std::string dados;
    double valor;
  } casos[] = {{"000000012345", 123.45}, {"1A3", 0}, {"0000 12345", 0}};
  for (const auto& c : casos) {
    f.sim->RetornoNoProximo(c.dados);
    EXPECT_DOUBLE_EQ(f.Driver().GetGrandeTotal(), c.valor) << c.dados;
  }
}

TEST(YancoTabelas, RatesAndPaymentMethods) {
  YancoFixture f;
  f.ecf->Ativar();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.Aliquotas = {{1800, false, 1000}, {700, false, 250}, {0, false, 0}};
    e.Formas = {{"DINHEIRO", false, 0}, {"", false, 0}, {"CARTAO", true, 0}};
    return 0;
  });
  f.Driver().LerTotaisAliquota();
  auto& a = f.Driver().Aliquotas();
  ASSERT_EQ(a.Count(), 2);
  EXPECT_EQ(a[0]->Indice, "01");
  EXPECT_DOUBLE_EQ(a[0]->Aliquota, 18.00);
  EXPECT_DOUBLE_EQ(a[0]->Total, 10.00);
  EXPECT_EQ(a[1]->Indice, "02");
  EXPECT_DOUBLE_EQ(a[1]->Aliquota, 7.00);
  EXPECT_DOUBLE_EQ(a[1]->Total, 2.50);

  f.Driver().CarregaFormasPagamento();
  auto& fp = f.Driver().FormasPagamento();
  ASSERT_EQ(fp.Count(), 2);  // the blank slot is skipped, "---" too
  EXPECT_EQ(fp[0]->Indice, "01");
  EXPECT_EQ(fp[0]->Descricao, "DINHEIRO");
  EXPECT_EQ(fp[1]->Indice, "03");

  for (auto [texto, esperado] : {std::pair{"F", "14"}, {"I", "15"}, {"N", "16"}, {"T03", "03"}, {"T5", "05"}}) {
    std::string t = texto;
    EXPECT_EQ(f.Driver().AchaICMSAliquota(t), nullptr);
    EXPECT_EQ(t, esperado);
  }
}

// The sale commands since the last call (status and register reads left out).
std::vector<std::string> Venda(sim::TSimYanco& s, size_t& desde) {
  const auto c = s.Comandos();
  std::vector<std::string> r;
  for (size_t i = desde; i < c.size(); ++i)
    if (c[i] != "25" && c[i].rfind("34", 0) != 0 && c[i] != "2E") r.push_back(c[i]);
  desde = c.size();
  return r;
}

TEST(YancoCupom, SaleEndToEnd) {
  YancoFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  size_t desde = f.sim->Comandos().size();
  d.AbreCupom();
  d.VendeItem("789", "ARROZ", "01", 2, 3.50);
  d.VendeItem("790", "FEIJAO CARIOCA TIPO 1 EMBALAGEM ECONOMICA", "02", 1, 10.00, 10, "", "%", "D");
  d.VendeItem("791", "SAL", "14", 1, 2.00);
  d.CancelaItemVendido(3);
  d.SubtotalizaCupom(-2.50);
  d.SubtotalizaCupom(-9.99);  // a second subtotal sends nothing
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estPagamento);
  d.EfetuaPagamento("01", 10.00);
  d.EfetuaPagamento("01", 10.00);
  EXPECT_DOUBLE_EQ(d.GetTotalPago(), 20.00);
  d.FechaCupom("linha um\nlinha dois");
  EXPECT_DOUBLE_EQ(d.GetTotalPago(), 0);

  const auto c = Venda(*f.sim, desde);
  ASSERT_EQ(c.size(), 10u);
  EXPECT_EQ(c[0], "130");
  EXPECT_EQ(c[1], "14" "789" + std::string(10, ' ') + "001 ARROZ" + std::string(21, ' ') + "000003500" "0002000" +
                      "000000007000" "01" "0");
  EXPECT_EQ(c[2].substr(15, 30), "002 FEIJAO CARIOCA TIPO 1 EMBA");
  EXPECT_EQ(c[3], "18" + std::string(12, '0') + "1000" "1");
  EXPECT_EQ(c[4].substr(15, 4), "003 ");
  EXPECT_EQ(c[5], "35003" + std::string(20, ' '));
  EXPECT_EQ(c[6], "1B" "0000000002500" "0000" "0");
  EXPECT_EQ(c[7], "1501" "0000000010000");
  EXPECT_EQ(c[9].substr(0, 4 + 18), "1600linha umlinha dois");
  EXPECT_EQ(c[9].size(), 4 + 168u);

  // 7.00 + 10.00 − 1.00 − 2.50 = 13.50, paid 20.00.
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.Formas[0].Total, 2000);
    EXPECT_EQ(e.Dia.VendaBruta - e.Dia.Descontos - e.Dia.Cancelamentos, 1350);
    return 0;
  });
}

TEST(YancoCupom, SurchargeByAmountRefusalsAndCancel) {
  YancoFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  d.AbreCupom();
  size_t desde = f.sim->Comandos().size();
  d.VendeItem("1", "PAO", "01", 9999, 0.01, 1.25, "", "$", "A");
  EXPECT_THROW(d.VendeItem("1", "PAO", "01", 9999.5, 1), EVozuECFCMDInvalido);
  // An amount wider than its field is refused before it is sent.
  EXPECT_THROW(d.VendeItem("1", "PAO", "01", 1, 1e9), EVozuECFCMDInvalido);
  auto c = Venda(*f.sim, desde);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[1], "18" "000000001250" "0000" "2");

  d.CancelaCupom();
  c = Venda(*f.sim, desde);
  EXPECT_EQ(c, std::vector<std::string>{"1D"});
  EXPECT_NE(d.GetEstado(), TVozuECFEstado::estVenda);
  EXPECT_FALSE(d.EmPagamento());
}

TEST(YancoCupom, PaymentSurvivesARestartMidReceipt) {
  YancoFixture f;
  f.ecf->Ativar();
  f.Driver().AbreCupom();
  f.Driver().VendeItem("1", "PAO", "01", 1, 30.00);
  f.Driver().EfetuaPagamento("01", 10.00);
  f.Nova();
  f.ecf->Ativar();
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 10.00);
  // A failed payment adds nothing.
  f.sim->RetornoNoProximo("35");
  EXPECT_THROW(f.Driver().EfetuaPagamento("01", 5.00), EVozuECFSemResposta);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 10.00);
}

TEST(YancoDia, ReadingsReportsAndOperator) {
  YancoFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  d.Operador = "OPERADORA MARIA";  // longer than 13
  size_t desde = f.sim->Comandos().size();
  f.sim->RequerX = true;
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estRequerX);
  d.LeituraX();
  d.LeituraX();
  d.AbreRelatorioGerencial();
  d.LinhaRelatorioGerencial("Fechamento do caixa");
  d.FechaRelatorio();
  d.IdentificaOperador(d.Operador);
  d.ReducaoZ();
  d.LeituraMemoriaFiscal(5, 20);
  d.LeituraMemoriaFiscal(vero::rtl::EncodeDate(2024, 3, 1), vero::rtl::EncodeDate(2024, 3, 31));
  const auto c = Venda(*f.sim, desde);
  const std::vector<std::string> esperado = {
      "121",
      "241OPERADORA MAR",
      "240" + std::string(13, ' '),
      "2A0Fechamento do caixa" + std::string(27, ' '),
      "2C",
      "11OPERADORA MAR",
      "221OPERADORA MAR",
      "280000000000000005" "0020" "1",
      "28" "010324" "310324" "00000000" "0",
  };
  EXPECT_EQ(c, esperado);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_EQ(e.CRZ, 1);
    EXPECT_FALSE(e.RelatorioAberto());
    return 0;
  });
}

TEST(YancoDia, LinkedReceiptDaylightSavingAndSerialReading) {
  YancoFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  EXPECT_NE(Erro([&] { d.AbreCupomVinculado("", "09", "", 1); }).find("Forma de Pagamento: 09 não foi cadastrada."),
            std::string::npos);
  size_t desde = f.sim->Comandos().size();
  d.AbreCupomVinculado("", "01", "", 1);
  d.LinhaCupomVinculado("via do cliente");
  d.FechaRelatorio();
  d.MudaHorarioVerao(false);  // already off: only the time is read
  d.MudaHorarioVerao(true);
  EXPECT_TRUE(d.GetHorarioVerao());
  const auto c = Venda(*f.sim, desde);
  const std::vector<std::string> esperado = {"132", "2B0via do cliente" + std::string(32, ' '), "2C", "081"};
  EXPECT_EQ(c, esperado);

  f.sim->ComEstado([&](sim::TEstadoFiscal&) {
    f.sim->LeituraMF = "LEITURA DA MEMORIA FISCAL\r\nZ 0005\r\nZ 0006";
    return 0;
  });
  vero::rtl::TStringList linhas;
  d.LeituraMemoriaFiscalSerial(5, 6, linhas);
  ASSERT_EQ(linhas.Count(), 3);
  EXPECT_EQ(linhas[2], "Z 0006");
  EXPECT_FALSE(d.GetChequePronto());
}

TEST(YancoEstado, AmountPaidSurvivesARestart) {
  YancoFixture f;
  EXPECT_EQ(f.Driver().ArqINI(), (f.box.Dir() / "VozuECFYanco.ini").string());
  f.Driver().SomaTotalPago(10.5);
  f.Driver().SomaTotalPago(2);
  f.Nova();
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 12.50);
  {
    vero::rtl::TIniFile ini(f.Driver().ArqINI());
    EXPECT_EQ(ini.ReadString("Variaveis", "TotalPago", ""), "12.50");
  }
  f.Driver().SomaTotalPago(0);
  f.Nova();
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 0);
  // A hand-edited comma reads as well.
  {
    std::ofstream o(f.Driver().ArqINI(), std::ios::trunc);
    o << "[Variaveis]\r\nTotalPago=3,25\r\n";
  }
  f.Nova();
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 3.25);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
