// The ICash link against the simulated printer: the packet and its sum,
// the acknowledgement both ways with its retries, the two status bytes and
// their texts, and the answers of the serial readings.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <memory>

#include "fiscal_printer/tests/drivers/ICashFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TFalhaICash;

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

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// The driver's acknowledgements reach the simulator after its answer is
// taken, so they are waited for.
std::string Confirmacoes(sim::TSimICash& s, size_t ADesde, size_t ATamanho) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (s.Confirmacoes().size() < ADesde + ATamanho && std::chrono::steady_clock::now() < limite)
    std::this_thread::yield();
  const std::string c = s.Confirmacoes();
  return c.size() > ADesde ? c.substr(ADesde) : "";
}

TEST(ICashPacote, SumOfStxTextEtxHighByteFirst) {
  EXPECT_EQ(TVozuECFICash::PreparaCMD(""), "");
  // 2 + 49 + 48 + 3 = 102.
  EXPECT_EQ(Hex(TVozuECFICash::PreparaCMD("10")), "02 31 30 03 00 66");
  // 2 + 54 + 55 + 48 + 56 + 57 + 3 = 275 = 01 13.
  EXPECT_EQ(Hex(TVozuECFICash::PreparaCMD("67089")), "02 36 37 30 38 39 03 01 13");
  // A sum above 65535 keeps its low 16 bits: 300·255 + 5 = 76505 → 10969 = 2A D9.
  const std::string p = TVozuECFICash::PreparaCMD(std::string(300, '\xFF'));
  EXPECT_EQ(Hex(p.substr(p.size() - 2)), "2A D9");
  EXPECT_EQ(TVozuECFICash::LimpaStr(std::string("a\0b\0", 4)), "a b ");
}

TEST(ICashPacote, StatusByteTexts) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfICash);
  auto& d = dynamic_cast<TVozuECFICash&>(ecf.ECF());
  EXPECT_EQ(d.ModeloStr, "ICash");
  EXPECT_EQ(d.RFDID, "IC");
  EXPECT_TRUE(d.IdentificaConsumidorRodape);
  struct {
    int byte;
    std::string texto;
  } estados[] = {
      {0, ""},
      {'0', "Em período de vendas"},
      {'3', "Cupom Fiscal Totalizando Venda"},
      {'A', "Cupom Não Fiscal com Totalização Finalizada"},
      {'H', "Fora de Período de Vendas"},
      {'I', "Status retornado pelo ECF ICash: 73"},
  };
  for (const auto& c : estados) EXPECT_EQ(d.TextoEstado(c.byte), c.texto) << c.byte;
  struct {
    int byte;
    std::string texto;
  } erros[] = {
      {' ', ""},
      {'#', "Tamanho do Comando Inválido"},
      {'\'', "Erro de Cupom Aberto"},
      {'/', "Necessário Programação Prévia"},
      {'O', "Erro não Definido!"},
      {0, "Erro retornado pelo ECF ICash: 0"},
      {'.', "Erro retornado pelo ECF ICash: 46"},
  };
  for (const auto& c : erros) EXPECT_EQ(d.TextoErro(c.byte), c.texto) << c.byte;
}

TEST(ICashEnlace, ActivationReadsTheVersionOnce) {
  ICashFixture f;
  f.ecf.Ativar();
  ASSERT_FALSE(f.sim->Comandos().empty());
  EXPECT_EQ(f.sim->Comandos()[0], "67089");
  EXPECT_EQ(f.Driver().GetNumVersao(), "010203");
  // The answer was acknowledged with ACK.
  EXPECT_EQ(Confirmacoes(*f.sim, 0, 1).substr(0, 1), "\x06");
  f.ecf.Desativar();
  const size_t antes = f.sim->Comandos().size();
  f.ecf.Ativar();
  for (size_t i = antes; i < f.sim->Comandos().size(); ++i) EXPECT_NE(f.sim->Comandos()[i], "67089");
}

TEST(ICashEnlace, AnEmptyVersionLeavesThePortClosed) {
  ICashFixture f;
  f.sim->Define("67089", "");
  EXPECT_THROW(f.ecf.Ativar(), EVozuECFNaoInicializado);
  EXPECT_FALSE(f.ecf.Ativo());
}

TEST(ICashEnlace, AFileIsNotASerialPort) {
  ICashFixture f;
  f.ecf.SetPorta((f.box.Dir() / "saida.txt").string());
  EXPECT_EQ(Erro([&] { f.ecf.Ativar(); }), "A impressora: ICash requer\nPorta Serial:  (COM1, COM2, COM3, ...)");
  EXPECT_FALSE(f.ecf.Ativo());
}

TEST(ICashEnlace, AnswersAndTheirStatusBytes) {
  ICashFixture f;
  f.ecf.Ativar();
  f.sim->Define("20", "ABCDE");
  EXPECT_EQ(f.Driver().EnviaComando("20"), "ABCDE");
  // Byte by byte it is the same answer.
  f.sim->Falhar(TFalhaICash::Dividida);
  EXPECT_EQ(f.Driver().EnviaComando("20"), "ABCDE");
  // The status bytes alone: complete at once, no data, no error.
  f.sim->Falhar(TFalhaICash::SoStatus);
  EXPECT_EQ(f.Driver().EnviaComando("20"), "");
  EXPECT_EQ(f.Driver().StatusEstado(), '0');
  EXPECT_EQ(f.Driver().StatusErro(), ' ');
  // An error byte raises, with the state's text beside it.
  f.sim->Estado = '3';
  f.sim->ErroNoProximo('$');
  EXPECT_EQ(Erro([&] { f.Driver().EnviaComando("20"); }),
            "Erro retornado pela Impressora: ICash\r\n\r\nErro..: Comando Inválido\r\nStatus: "
            "Cupom Fiscal Totalizando Venda");
  f.sim->ErroNoProximo('D');
  EXPECT_NE(Erro([&] { f.Driver().EnviaComando("20"); }).find("Erro..: Efetuar Redução Z"), std::string::npos);
}

TEST(ICashEnlace, ADamagedAnswerIsRefusedAndReadAgain) {
  ICashFixture f;
  f.ecf.Ativar();
  f.sim->Define("20", "XYZ");
  // Every answer so far was a packet, so each was acknowledged once.
  const size_t antes = f.sim->Comandos().size();
  ASSERT_EQ(Confirmacoes(*f.sim, 0, antes), std::string(antes, '\x06'));
  f.sim->Falhar(TFalhaICash::SomaErrada);
  EXPECT_EQ(f.Driver().EnviaComando("20"), "XYZ");
  EXPECT_EQ(Hex(Confirmacoes(*f.sim, antes, 2)), "15 06");
  // The command itself went once.
  EXPECT_EQ(f.sim->Comandos().back(), "20");
  EXPECT_EQ(f.sim->SomasErradas(), 0);
}

TEST(ICashEnlace, AcknowledgementFaultsRetryTwiceThenAsk) {
  ICashFixture f;
  f.ecf.Ativar();
  struct {
    TFalhaICash falha;
    std::string texto;
  } casos[] = {
      {TFalhaICash::SemAck, "Impressora ICash não responde (ACK = 0)"},
      {TFalhaICash::Nak, "Impressora ICash não reconheceu o Comando\r\n (ACK = 21)"},
      {TFalhaICash::AckInvalido, "Erro. Resposta da Impressora ICash inválida\r\n (ACK = 7)"},
  };
  f.sim->Define("20", "OK");
  for (const auto& c : casos) {
    std::vector<std::string> perguntas;
    f.Driver().OnMsgRetentar = [&](const std::string& m, const std::string& s, bool& r) {
      perguntas.push_back(s + "|" + m);
      r = false;
    };
    // Two faults are retried in silence.
    f.sim->Falhar(c.falha, 2);
    size_t antes = f.sim->Pacotes().size();
    EXPECT_EQ(f.Driver().EnviaComando("20"), "OK");
    EXPECT_EQ(f.sim->Pacotes().size(), antes + 3);
    EXPECT_TRUE(perguntas.empty());

    // The third asks; declined, the fault reaches the caller.
    f.sim->Falhar(c.falha, 3);
    EXPECT_EQ(Erro([&] { f.Driver().EnviaComando("20"); }), c.texto);
    ASSERT_EQ(perguntas.size(), 1u);
    EXPECT_EQ(perguntas[0].rfind("LerACK|" + c.texto + "\r\n\r\nSe o problema persistir", 0), 0u) << perguntas[0];

    // Accepted, the packet goes a fourth time.
    perguntas.clear();
    f.Driver().OnMsgRetentar = [&](const std::string& m, const std::string& s, bool& r) {
      perguntas.push_back(s + "|" + m);
      r = true;
    };
    f.sim->Falhar(c.falha, 3);
    antes = f.sim->Pacotes().size();
    EXPECT_EQ(f.Driver().EnviaComando("20"), "OK");
    const auto p = f.sim->Pacotes();
    ASSERT_EQ(p.size(), antes + 4);
    EXPECT_EQ(p[antes], p[antes + 3]);
    EXPECT_EQ(perguntas.size(), 1u);
  }
}

TEST(ICashEnlace, SerialReadingEndsAtFfAndStatusBytes) {
  ICashFixture f;
  f.ecf.Ativar();
  f.sim->Define("40", "LEITURA X\r\n", true);
  f.Driver().SetLeituraSerial(true);
  EXPECT_EQ(f.Driver().EnviaComando("40"), "LEITURA X\r\n");
  EXPECT_FALSE(f.Driver().LeituraSerial());
  EXPECT_EQ(f.Driver().StatusEstado(), '0');
  EXPECT_EQ(f.Driver().StatusErro(), ' ');
  // An error byte at the end raises, and the mode is cleared all the same.
  f.sim->ErroNoProximo('-');
  f.Driver().SetLeituraSerial(true);
  EXPECT_NE(Erro([&] { f.Driver().EnviaComando("40"); }).find("Erro de Parametro Inválido"), std::string::npos);
  EXPECT_FALSE(f.Driver().LeituraSerial());
}

TEST(ICashRegistros, CountersTotalsAndFlags) {
  ICashFixture f;
  f.ecf.Ativar();
  f.sim->Define("67002", "000120000135");
  f.sim->Define("67000", "0007");
  f.sim->Define("67009", "00000123456789");
  f.sim->Define("2E", "00000000012345" + std::string(14, ' ') + "00000000020000");
  f.sim->Define("67082", "111");
  EXPECT_EQ(f.Driver().GetNumCupom(), "000135");
  EXPECT_EQ(f.Driver().GetNumCRO(), "0007");
  EXPECT_DOUBLE_EQ(f.Driver().GetGrandeTotal(), 1234567.89);
  EXPECT_DOUBLE_EQ(f.Driver().GetSubTotal(), 123.45);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 200.00);
  EXPECT_TRUE(f.Driver().GetGavetaAberta());
  EXPECT_FALSE(f.Driver().GetPoucoPapel());
  EXPECT_TRUE(f.Driver().GetHorarioVerao());
  f.sim->Define("67082", "000");
  EXPECT_FALSE(f.Driver().GetGavetaAberta());
  EXPECT_TRUE(f.Driver().GetPoucoPapel());
  // A short answer is no flag; money that is no number reads 0.
  f.sim->Define("67082", "1");
  EXPECT_THROW(f.Driver().GetPoucoPapel(), EVozuECFErro);
  f.sim->Define("67009", "12A4");
  EXPECT_DOUBLE_EQ(f.Driver().GetGrandeTotal(), 0);
  f.sim->Define("67009", "   ");
  EXPECT_DOUBLE_EQ(f.Driver().GetGrandeTotal(), 0);
}

TEST(ICashRegistros, DatesTextsAndPairedTotals) {
  ICashFixture f;
  f.ecf.Ativar();
  f.sim->Define("67081", "12052024143705");
  f.sim->Define("67083", "11052024");
  f.sim->Define("67002", "000120000135");
  f.sim->Define("67086", "003");
  f.sim->Define("67094", "12345678000199");
  // Kind, rate text, blank, then the value at 8-20.
  f.sim->Define("67036", "F 0,00 0000000001050");
  f.sim->Define("67037", "F 0,00 0000000000025");
  f.sim->Define("67038", "I 0,00 0000000000100");
  f.sim->Define("67039", "I 0,00              ");
  f.sim->Define("67011", "00000000000999");
  EXPECT_EQ(f.Driver().GetDataHora(), vero::rtl::EncodeDate(2024, 5, 12) + vero::rtl::EncodeTime(14, 37, 5, 0));
  EXPECT_EQ(f.Driver().GetDataMovimento(), vero::rtl::EncodeDate(2024, 5, 11));
  EXPECT_EQ(f.Driver().GetNumCOOInicial(), "000120");
  EXPECT_EQ(f.Driver().GetNumECF(), "003");
  EXPECT_EQ(f.Driver().GetCNPJ(), "12345678000199");
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalSubstituicaoTributaria(), 10.75);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalIsencao(), 1.00);
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalCancelamentos(), 9.99);
  EXPECT_TRUE(f.Driver().GetArredonda());
  // The printer number is read once.
  f.sim->Define("67086", "999");
  EXPECT_EQ(f.Driver().GetNumECF(), "003");
  // A date part that is no number is refused.
  f.sim->Define("67083", "1105XX24");
  EXPECT_ANY_THROW(f.Driver().GetDataMovimento());
}

TEST(ICashTabelas, RatesAndPaymentMethodsWithTotals) {
  ICashFixture f;
  f.ecf.Ativar();
  // Only the slots defined below hold anything.
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.Aliquotas.clear();
    e.Formas.clear();
    e.CNFs.clear();
  });
  f.sim->Define("67019", "T18,00 0000000012345");
  f.sim->Define("67021", "S05.00 0000000000100");
  f.sim->Define("67022", "X      0000000000000");  // neither kind: skipped
  f.sim->Define("67065", "00000000005000 Dinheiro       1");
  f.sim->Define("67068", "00000000000250 Cartao         0");
  f.Driver().LerTotaisAliquota();
  auto& al = f.Driver().Aliquotas();
  ASSERT_EQ(al.Count(), 2);
  EXPECT_EQ(al[0]->Indice, "T01");
  EXPECT_DOUBLE_EQ(al[0]->Aliquota, 18.00);
  EXPECT_DOUBLE_EQ(al[0]->Total, 123.45);
  EXPECT_EQ(al[1]->Indice, "S03");
  EXPECT_DOUBLE_EQ(al[1]->Aliquota, 5.00);
  f.Driver().LerTotaisFormaPagamento();
  auto& fp = f.Driver().FormasPagamento();
  ASSERT_EQ(fp.Count(), 2);
  EXPECT_EQ(fp[0]->Indice, "01");
  EXPECT_EQ(fp[0]->Descricao, "Dinheiro");
  EXPECT_DOUBLE_EQ(fp[0]->Total, 50.00);
  EXPECT_TRUE(fp[0]->PermiteVinculado);
  EXPECT_EQ(fp[1]->Indice, "04");
  EXPECT_FALSE(fp[1]->PermiteVinculado);
  f.sim->Define("67046", "0000000001500 0012SANGRIA        ");
  f.sim->Define("67047", "0000000000000 ABCDSUPRIMENTO    ");
  f.Driver().LerTotaisComprovanteNaoFiscal();
  auto& cn = f.Driver().ComprovantesNaoFiscais();
  ASSERT_EQ(cn.Count(), 2);
  EXPECT_EQ(cn[0]->Indice, "02");
  EXPECT_EQ(cn[0]->Descricao, "SANGRIA");
  EXPECT_DOUBLE_EQ(cn[0]->Total, 15.00);
  EXPECT_EQ(cn[0]->Contador, 12);
  EXPECT_EQ(cn[1]->Contador, 0);  // a counter that is no number reads 0
  // A total that is no number reads 0.
  f.sim->Define("67021", "S05.00 00000000001X0");
  f.Driver().CarregaAliquotas();
  ASSERT_EQ(f.Driver().Aliquotas().Count(), 2);
  EXPECT_DOUBLE_EQ(f.Driver().Aliquotas()[1]->Aliquota, 5.00);
  EXPECT_DOUBLE_EQ(f.Driver().Aliquotas()[1]->Total, 0);
}

TEST(ICashRegistros, StateByteToState) {
  ICashFixture f;
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estNaoInicializada);
  f.ecf.Ativar();
  struct {
    char byte;
    TVozuECFEstado estado;
  } casos[] = {
      {'0', TVozuECFEstado::estLivre},      {'H', TVozuECFEstado::estLivre},
      {'2', TVozuECFEstado::estVenda},      {'4', TVozuECFEstado::estPagamento},
      {'A', TVozuECFEstado::estNaoFiscal},  {'F', TVozuECFEstado::estRelatorio},
      {'D', TVozuECFEstado::estBloqueada},  {'E', TVozuECFEstado::estRequerZ},
      {'C', TVozuECFEstado::estDesconhecido},
  };
  for (const auto& c : casos) {
    f.sim->Estado = c.byte;
    EXPECT_EQ(f.Driver().GetEstado(), c.estado) << c.byte;
    EXPECT_EQ(f.sim->Comandos().back(), "10");
  }
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
