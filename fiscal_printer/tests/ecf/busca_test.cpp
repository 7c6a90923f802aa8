// The printer search over the recording driver: a given port tested alone,
// the settings restored whatever happens, the model search and the cancel
// key through the operator's screen.

#include <gtest/gtest.h>

#include "fiscal_printer/tests/ecf/EcfFalso.h"

namespace {

using namespace vero::fiscal_printer;
using namespace vero::fiscal_printer::teste;

// An operator who presses C as soon as the window asks.
class TCancela : public EcfUiHost {
 public:
  bool TemJanela() const override { return false; }
  void AbreJanela(bool) override {}
  void FechaJanela() override {}
  void Mensagem(const std::string& t) override { mensagens.push_back(t); }
  uint16_t TeclaPressionada() override { return 'C'; }
  bool Pergunta(const std::string&) override { return false; }
  bool Aviso(const std::string&) override { return false; }
  bool BloqueiaEntrada(bool, bool) override { return false; }
  std::vector<std::string> mensagens;
};

TEST(Busca, PortaDadaETestadaSozinhaEOsAjustesVoltam) {
  TECFTeste e;
  e.SetModelo(TVozuECFModelo::ecfBematech);
  e.Falso().PortasQueRespondem = {"/dev/ttyFALSO1"};
  e.SetPorta("/dev/ttyFALSO0");
  e.SetTimeOut(7);
  EXPECT_FALSE(e.AcharPorta(2));
  EXPECT_FALSE(e.Ativo());
  EXPECT_EQ(e.Porta(), "/dev/ttyFALSO0");
  EXPECT_EQ(e.TimeOut(), 7);
  EXPECT_TRUE(e.ECF().ReTentar);
  EXPECT_TRUE(e.ECF().UsaFormMsg);
  EXPECT_EQ(e.Falso().Quantas("Ativar"), 1);

  e.SetPorta("/dev/ttyFALSO1");
  EXPECT_TRUE(e.AcharPorta(0));
  EXPECT_TRUE(e.Ativo());
  EXPECT_EQ(e.Porta(), "/dev/ttyFALSO1");
  EXPECT_EQ(e.TimeOut(), 7);
}

TEST(Busca, ModelosQueNaoProcuramPorta) {
  TECFTeste e;
  try {
    e.AcharPorta(1);
    FAIL();
  } catch (const EVozuECFErro& x) {
    EXPECT_STREQ(x.what(), "Modelo não definido");
  }
  e.SetModelo(TVozuECFModelo::ecfNaoFiscal);
  try {
    e.AcharPorta(1);
    FAIL();
  } catch (const EVozuECFErro& x) {
    EXPECT_STREQ(x.what(),
                 "Modelo: Falso não consegue efetuar busca automática de Porta\r\nFavor definir a Porta Ex: (COM1, "
                 "LPT1, /dev/lp0, etc)");
  }
  EXPECT_FALSE(e.AcharECF(false, false));
}

TEST(Busca, ProcuraDeModeloTerminaInativaComModeloEPorta) {
  TECFTeste e;
  e.SetPorta("/dev/ttyFALSO1");
  EXPECT_TRUE(e.AcharECF(true, false, 1));
  EXPECT_FALSE(e.Ativo());
  EXPECT_EQ(e.Modelo(), TVozuECFModelo::ecfBematech);
  EXPECT_EQ(e.Porta(), "/dev/ttyFALSO1");
  EXPECT_FALSE(e.ProcurandoECF);
  // The next activation uses what was found.
  e.Ativar();
  EXPECT_TRUE(e.Ativo());
}

TEST(Busca, TeclaCCancelaTudo) {
  TECFTeste e;
  TCancela operador;
  e.SetModelo(TVozuECFModelo::ecfEpson);
  e.ECF().SetUiHost(&operador);
  e.SetPorta("/dev/ttyFALSO1");
  EXPECT_FALSE(e.AcharECF(true, false, 1));
  EXPECT_EQ(e.Modelo(), TVozuECFModelo::ecfNenhum);
  EXPECT_EQ(e.Porta(), "/dev/ttyFALSO1");
  EXPECT_FALSE(e.Ativo());
  // Cancelled at the first port of the first model: nothing was opened.
  ASSERT_FALSE(operador.mensagens.empty());
  EXPECT_EQ(operador.mensagens.front(), "Procurando por ECF: Falso na porta: /dev/ttyFALSO1  Pressione <C> para cancelar");
}

TEST(Busca, DadosDaImpressoraDeixamOEstadoComoEstava) {
  TECFTeste e;
  e.SetModelo(TVozuECFModelo::ecfBematech);
  e.SetPorta("/dev/null");
  const std::string t = e.ExibeDadosImpressora();
  EXPECT_EQ(t.substr(0, t.find("Data / Hora")),
            "Impressora: Falso\r\nVersão: \r\nColunas: 48\r\n\r\nNumero de Serie: SERIE0001\r\nNumero do ECF: 001\r\n");
  EXPECT_EQ(t.substr(t.find("Data / Hora")), "Data / Hora: 05/03/2024 10:20:30 ");
  EXPECT_FALSE(e.Ativo());
}

}  // namespace
