// The wait window, the input block and the operator dialogs through a
// recording UI host.

#include <gtest/gtest.h>

#include <chrono>

#include "EcfFakes.h"
#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {
namespace {

using namespace std::chrono_literals;
using testing::TDonoFalso;
using testing::TUiHostFalso;

// Joins owner, UI host and driver. The driver takes its owner in the constructor, so the link back
// from the owner can only be set in the body. The driver is declared last, which makes it the
// first to be destroyed, while the owner and host it points to still exist.
class DialogosTest : public ::testing::Test {
 protected:
  DialogosTest() : d(&dono) {
    dono.driver = &d;
    d.SetUiHost(&ui);
    d.ModeloStr = "Teste";
  }
  TDonoFalso dono;
  TUiHostFalso ui;
  TVozuECFClass d;
};

TEST_F(DialogosTest, WindowRunsTheProcedureAndIsNotReentrant) {
  std::string erroInterno;
  int estadoDurante = 0;
  d.FormMsgDoProcedure(
      [&] {
        estadoDurante = d.FormMsgEstado;
        d.FormMsgPinta("linha1\nlinha2");
        try {
          // The inner call is refused by an exception. Catching it here keeps it away from the
          // outer run, which then ends normally with state 2.
          d.FormMsgDoProcedure([] {}, 0);
        } catch (const EVozuECFErro& e) {
          erroInterno = e.Message();
        }
      },
      0);
  EXPECT_EQ(estadoDurante, 1);
  EXPECT_EQ(d.FormMsgEstado, 2);
  EXPECT_EQ(erroInterno, "Erro. Chamada recurssiva de FormMsgDoProcedure");
  EXPECT_EQ(ui.eventos, (std::vector<std::string>{"abre modal", "msg linha1 linha2", "fecha"}));
  EXPECT_FALSE(d.FormMsgExiste());
}

TEST_F(DialogosTest, AnErrorInsideComesBackAfterTheWindowClosesWithItsText) {
  std::vector<std::string> mensagens;
  d.OnMsgAguarde = [&](const std::string& m) { mensagens.push_back(m); };
  // Without the input block the window is opened as "abre"; the tests that leave the block on see
  // "abre modal".
  d.BloqueiaMouseTeclado = false;
  try {
    d.FormMsgDoProcedure([] { throw EVozuECFSemPapel("FIM DE PAPEL"); }, 0);
    FAIL();
  } catch (const EVozuECFSemPapel&) {
    FAIL() << "the class is not kept";
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(e.Message(), "FIM DE PAPEL");
  }
  EXPECT_EQ(ui.eventos, (std::vector<std::string>{"abre", "fecha"}));
  // Closing the window sends an empty message to the event, even when the procedure has shown
  // nothing.
  EXPECT_EQ(mensagens, (std::vector<std::string>{""}));
  EXPECT_FALSE(d.FormMsgExiste());
}

TEST_F(DialogosTest, MessagesOnlyPaintedWithExibeMensagem) {
  d.ExibeMensagem = false;
  std::vector<std::string> mensagens;
  d.OnMsgAguarde = [&](const std::string& m) { mensagens.push_back(m); };
  d.FormMsgDoProcedure([&] { d.FormMsgPinta("oi"); }, 0);
  // The text reaches the event but not the window, whose record below has no "msg" entry.
  EXPECT_EQ(mensagens, (std::vector<std::string>{"oi", ""}));
  EXPECT_EQ(ui.eventos, (std::vector<std::string>{"abre modal", "fecha"}));
  // Without a window the event still hears it.
  d.FormMsgPinta("fora");
  EXPECT_EQ(mensagens.back(), "fora");
}

TEST_F(DialogosTest, EnterEndsThePauseOtherKeysAreSwallowed) {
  d.PausaRelatorio = 30;
  // 'A' and 27 must be consumed without ending the pause, and 13 ends it. With a pause of 30
  // seconds, finishing in under 10 proves that the key did it.
  ui.teclas = {'A', 27, 13};
  const auto inicio = std::chrono::steady_clock::now();
  d.FormMsgDoProcedure([&] { d.PausarRelatorio(2); }, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, 10s);
  EXPECT_EQ(d.FormMsgTecla, 0);
  EXPECT_EQ(d.FormMsgEstado, 2);  // reset to 1 after the pause, so the run ended normally
  ASSERT_GE(ui.eventos.size(), 2u);
  EXPECT_EQ(ui.eventos[1], "msg Destaque a 2ª via, <ENTER> proxima, 30 seg.");
}

TEST_F(DialogosTest, ZeroPauseShowsNothing) {
  d.PausaRelatorio = 0;
  // With zero seconds the call returns without painting anything, so operations that print several
  // copies do not stop between them.
  d.PausarRelatorio(1);
  EXPECT_TRUE(ui.eventos.empty());
  EXPECT_EQ(d.FormMsgEstado, 1);
}

TEST_F(DialogosTest, HeadlessPauseStillLastsAndHasNoWindow) {
  // A null host is accepted: UiHost() can still be called afterwards and answers that there is no
  // window.
  d.SetUiHost(nullptr);
  d.PausaRelatorio = 1;
  const auto inicio = std::chrono::steady_clock::now();
  d.PausarRelatorio(1);
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, 1s);
  EXPECT_EQ(d.UiHost().TemJanela(), false);
}

TEST_F(DialogosTest, InputBlockAndTheRetryQuestionAroundIt) {
  d.BloqueiaMouseTecladoAgora(true, false);
  EXPECT_TRUE(d.MouseTecladoBloqueado);
  ui.resposta = true;
  EXPECT_TRUE(d.DoOnMsgRetentar("Falhou", "X"));
  // Released (keyboard flushed) for the question, blocked again after it.
  EXPECT_EQ(ui.eventos, (std::vector<std::string>{"bloqueia", "libera limpa",
                                                  "pergunta Falhou\r\n\r\nDeseja tentar novamente ?", "bloqueia"}));
  // The host is still set to answer yes, so the refusal comes from this switch alone.
  d.ReTentar = false;
  EXPECT_FALSE(d.DoOnMsgRetentar("Falhou", "X"));
  // Without the platform's block nothing changes.
  ui.podeBloquear = false;
  // The release is not carried out, so the flag keeps saying blocked: it follows what happened,
  // not what was requested.
  d.BloqueiaMouseTecladoAgora(false, true);
  EXPECT_TRUE(d.MouseTecladoBloqueado);
}

TEST_F(DialogosTest, PaperLowWarningBoxOrLog) {
  std::vector<std::string> log;
  d.OnGravarLog = [&](std::string& s, bool& t) {
    log.push_back(s);
    t = true;
  };
  d.DoOnMsgPoucoPapel("Pouco papel!");
  EXPECT_EQ(ui.eventos, (std::vector<std::string>{"aviso Pouco papel!"}));
  EXPECT_TRUE(log.empty());
  // The host now reports that the box was not shown, so the warning goes to the log instead of
  // being lost. Called without a text, the warning uses its default wording.
  ui.avisoMostrado = false;
  d.UltimaMsgPoucoPapel = 0;
  d.DoOnMsgPoucoPapel();
  EXPECT_EQ(ui.eventos.back(), "aviso Detectado pouco papel");
  EXPECT_EQ(log, (std::vector<std::string>{"Detectado pouco papel"}));
}

}  // namespace
}  // namespace vero::fiscal_printer
