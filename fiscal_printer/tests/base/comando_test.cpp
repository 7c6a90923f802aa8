// The command path over a real serial link: a socat pseudo-terminal pair
// with a small printer on the far end that answers each CR-ended command
// with a LF-ended line, as the script of the test says.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include "EcfFakes.h"
#include "fiscal_printer/base/VozuECFClass.h"
#include "testsupport/ParPty.h"
#include "testsupport/PontaPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer {
namespace {

using namespace std::chrono_literals;
using testing::TDonoFalso;
using testing::TUiHostFalso;
using Relogio = std::chrono::steady_clock;

// A driver of the test protocol: command + CR, answer up to LF. An answer
// beginning "P" reports paper low, "F" out of paper.
class TDriverTeste : public TVozuECFClass {
 public:
  using TVozuECFClass::TVozuECFClass;
  // The time-out in force while the command ran, for tests of a value that is put back afterwards;
  // -1 means that no command got this far.
  int32_t timeOutDuranteComando = -1;
  int fimImpressaoApos = 0;  // VerificaFimImpressao holds from this call on
  int chamadasFimImpressao = 0;
  bool forcaForaDeLinha = false;
  // How many times EmLinha still says no while forcaForaDeLinha is on.
  int vezesForaDeLinha = 0;

  // Reached through EnviaComando, which adds the busy flag, the log and the port handling around
  // it. This part sends, waits in LeResposta, which consults VerificaFimLeitura, and then looks at
  // the answer for paper trouble.
  std::string EnviaComando_ECF(const std::string& cmd) override {
    timeOutDuranteComando = TimeOut();
    ComandoEnviado = cmd + "\r";
    // Decided anew for each command; with fimImpressaoApos at 0 no printing wait is requested.
    AguardaImpressao = fimImpressaoApos > 0;
    TransmiteComando(ComandoEnviado);
    LeResposta();
    // Drops the closing LF. This relies on LeResposta coming back only with an answer that
    // VerificaFimLeitura accepted, which is not empty; a time-out leaves by exception.
    std::string r = RespostaComando.substr(0, RespostaComando.size() - 1);
    if (!r.empty() && r[0] == 'P') DoOnMsgPoucoPapel();
    // May throw, and then the answer is not returned, though RespostaComando still holds it.
    if (!r.empty() && r[0] == 'F') DoOnErrorSemPapel();
    return r;
  }
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point&) override {
    // Asked with all the text gathered so far: "meia " is not the end, "meia resposta" with its LF
    // is. back() must not be called on an empty string, hence the first test.
    return !Retorno.empty() && Retorno.back() == '\n';
  }
  bool VerificaFimImpressao(TVozuECFRelogio::time_point&) override {
    // Counts before comparing: with 3, the first two calls say no and the third says yes.
    return ++chamadasFimImpressao >= fimImpressaoApos;
  }
  bool EmLinha(int32_t t) override {
    // The counter moves only while the forcing is on. With 2, two calls fail and the third falls
    // through to the real check of the base class.
    if (forcaForaDeLinha && vezesForaDeLinha-- > 0) return false;
    return TVozuECFClass::EmLinha(t);
  }
};

// The far end: answers by command name.
class TImpressoraFalsa {
 public:
  explicit TImpressoraFalsa(const std::string& APty)
      : ponta_(APty, [this](const char* d, std::size_t n) { Receber(std::string(d, n)); }) {}

  void Escrever(const std::string& s) { ponta_.Escrever(s); }
  // Returns a copy taken under the lock, since the callback may be adding bytes at the same time.
  std::string Recebido() {
    std::lock_guard<std::mutex> l(m_);
    return recebido_;
  }

 private:
  // Collects bytes until a CR arrives, because a command may come in pieces, and handles one
  // command per call.
  void Receber(const std::string& s) {
    std::string cmd;
    {
      // The lock covers only the two strings and is released before the reply, so Recebido is not
      // held up by the pauses below.
      std::lock_guard<std::mutex> l(m_);
      recebido_ += s;
      buffer_ += s;
      const size_t cr = buffer_.find('\r');
      if (cr == std::string::npos) return;
      cmd = buffer_.substr(0, cr);
      buffer_.erase(0, cr + 1);
    }
    // Tests for a prefix. "ECO pronto" answers "pronto", and since the text is the test's choice,
    // "ECO P1" or "ECO F" also plays the paper conditions.
    if (cmd.rfind("ECO ", 0) == 0) {
      ponta_.Escrever(cmd.substr(4) + "\n");
    } else if (cmd == "LENTO") {
      // Keeps sending, each gap shorter than the time-out: never a time-out.
      for (char c : std::string("abcd")) {
        // Four pauses of 600 ms make about 2.4 s, well over the fixture's one-second time-out, so
        // the answer gets through only if the wait starts again with each byte.
        ponta_.Escrever(std::string(1, c));
        std::this_thread::sleep_for(600ms);
      }
      ponta_.Escrever("\n");
    } else if (cmd == "PARTES") {
      ponta_.Escrever("meia ");
      std::this_thread::sleep_for(300ms);
      ponta_.Escrever("resposta\n");
    } else if (cmd == "MEIO") {
      // Sent without the LF, so the driver holds a partial answer when its time runs out.
      ponta_.Escrever("sem fim");
    }
    // Anything else: silence.
  }

  std::mutex m_;
  std::string recebido_, buffer_;
  // Declared last so that it is built after the mutex and the strings and destroyed before them;
  // its callback uses all three.
  vero::testsupport::TPontaPty ponta_;
};

// Splits the log into entries rather than lines, since an error or activation block is one entry
// with line breaks inside.
std::vector<std::string> LinhasDoLog(const std::string& AArquivo) {
  std::ifstream f(AArquivo, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string todo = ss.str();
  // Each entry: "-- dd/mm hh:nn:ss:zzz " then the text, then CR LF.
  static const std::regex prefixo(R"(^-- \d\d/\d\d \d\d:\d\d:\d\d:\d\d\d )");
  std::vector<std::string> r;
  size_t inicio = 0;
  while (inicio < todo.size()) {
    // An entry begins with two dashes and a blank. The dashed rules inside a block have a third
    // dash in place of the blank, so they do not split it.
    size_t p = todo.find("\r\n-- ", inicio);
    std::string e = todo.substr(inicio, p == std::string::npos ? std::string::npos : p - inicio);
    // The last entry has no successor to end it, so its own CR LF is taken off here.
    if (p == std::string::npos && e.size() >= 2 && e.compare(e.size() - 2, 2, "\r\n") == 0) e.resize(e.size() - 2);
    EXPECT_TRUE(std::regex_search(e, prefixo)) << e;
    // The stamp takes 22 characters: "-- " is 3, "dd/mm " is 6 and "hh:nn:ss:zzz " is 13.
    r.push_back(e.size() >= 22 ? e.substr(22) : e);
    if (p == std::string::npos) break;
    // Skips the CR LF only, leaving the next entry to start at its dashes.
    inicio = p + 2;
  }
  return r;
}

class ComandoTest : public ::testing::Test {
 protected:
  // The members are built in the order of their declaration: the sandbox gives the directory for
  // the terminal pair, and the fake printer listens on end B before the driver gets end A.
  ComandoTest() : box("vero-ecf"), par(box.Dir().string()), impressora(par.B()) {
    dono.dispositivo->SetPorta(par.A());
    driver = std::make_unique<TDriverTeste>(&dono);
    // Set right after construction, since the owner's forwarding methods need it from the first
    // command on.
    dono.driver = driver.get();
    driver->ModeloStr = "Teste";
    // One second keeps the tests of a silent printer short; several tests below depend on its
    // being less than the 2.4 s of LENTO.
    driver->SetTimeOut(1);
    driver->ArqLOG = (box.Dir() / "ecf.log").string();
    driver->SetUiHost(&ui);
    ui.janela = false;
  }
  // The driver was given the addresses of dono and ui, so it goes while both still exist.
  ~ComandoTest() override { driver.reset(); }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  TImpressoraFalsa impressora;
  TDonoFalso dono;
  TUiHostFalso ui;
  std::unique_ptr<TDriverTeste> driver;
};

TEST_F(ComandoTest, AnswerReturnedAndLoggedInOrder) {
  std::vector<bool> ocupado;
  // The event fires on each change of the flag, so one command gives exactly true and then false.
  driver->OnAguardandoRespostaChange = [&](TVozuECFClass& d) { ocupado.push_back(d.AguardandoResposta()); };
  driver->ComandoLOG = "LeituraX";
  EXPECT_EQ(driver->EnviaComando("ECO pronto"), "pronto");
  EXPECT_EQ(impressora.Recebido(), "ECO pronto\r");
  EXPECT_EQ(ocupado, (std::vector<bool>{true, false}));
  EXPECT_FALSE(driver->AguardandoResposta());
  // The description is used up by its command and does not label the next one.
  EXPECT_EQ(driver->ComandoLOG, "");
  const std::string porta = dono.dispositivo->Porta();
  EXPECT_EQ(LinhasDoLog(driver->ArqLOG),
            (std::vector<std::string>{"   Ativando a porta: " + porta, "LeituraX",
                                      "                TX -> ECO pronto[CR]", "    RX <- pronto[LF]"}));
  // Without ControlePorta the port stays open for the next command.
  EXPECT_TRUE(dono.dispositivo->Ativo());
}

TEST_F(ComandoTest, ControlePortaOpensAndClosesAroundEachCommand) {
  driver->ControlePorta = true;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(driver->EnviaComando("ECO " + std::to_string(i)), std::to_string(i));
    EXPECT_FALSE(dono.dispositivo->Ativo());
  }
  const auto log = LinhasDoLog(driver->ArqLOG);
  const std::string porta = dono.dispositivo->Porta();
  // Five entries for each command: port opened, the empty description, TX, RX, port closed. The
  // second command therefore starts at index 5.
  ASSERT_EQ(log.size(), 10u);
  EXPECT_EQ(log[0], "   Ativando a porta: " + porta);
  EXPECT_EQ(log[4], "   Desativando a porta: " + porta);
  EXPECT_EQ(log[5], "   Ativando a porta: " + porta);
  EXPECT_EQ(log[9], "   Desativando a porta: " + porta);
}

TEST_F(ComandoTest, SilenceTimesOutWithThePartialAnswerKept) {
  // With retrying off, the time-out becomes an exception at once instead of a question.
  driver->ReTentar = false;
  const auto inicio = Relogio::now();
  try {
    driver->EnviaComando("MEIO");
    FAIL() << "no time-out";
  } catch (const EVozuECFTimeOut& e) {
    EXPECT_EQ(e.Message(), "Impressora Teste não está respondendo");
  }
  const auto passou = Relogio::now() - inicio;
  // The lower bound proves that the full second was waited; the upper one is wide to allow for a
  // slow machine.
  EXPECT_GE(passou, 1s);
  EXPECT_LT(passou, 8s);
  EXPECT_TRUE(driver->RespostaIncompleta);
  EXPECT_EQ(driver->RespostaComando, "sem fim");
  EXPECT_FALSE(driver->AguardandoResposta());
  const auto log = LinhasDoLog(driver->ArqLOG);
  // Guards the indexes counted back from the end.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[log.size() - 3], "RespostaComando: sem fim");
  // No [LF] mark here, unlike a complete answer, because none arrived.
  EXPECT_EQ(log[log.size() - 2], "    RX <- sem fim");
  EXPECT_EQ(log.back(), "\r\n----------------- ERRO -----------------\r\nImpressora Teste não está respondendo\r\n" +
                            std::string(40, '-') + "\r\n");
}

TEST_F(ComandoTest, HeadlessRetryQuestionAnswersNoSoTheCommandFails) {
  driver->SetUiHost(nullptr);  // the headless host
  EXPECT_TRUE(driver->ReTentar);
  EXPECT_THROW(driver->EnviaComando("MUDO"), EVozuECFTimeOut);
}

TEST_F(ComandoTest, RetryAskedWithTheMessageAndAYesWaitsAgain) {
  std::vector<std::string> perguntas;
  // The late answer is written before the handler says yes, so the second wait finds it. The
  // printer ignores MUDO, so "tarde" can come only from here.
  driver->OnMsgRetentar = [&](const std::string& m, const std::string& s, bool& r) {
    perguntas.push_back(s + ": " + m);
    impressora.Escrever("tarde\n");
    r = true;
  };
  EXPECT_EQ(driver->EnviaComando("MUDO"), "tarde");
  EXPECT_EQ(perguntas, (std::vector<std::string>{"LerResposta: A impressora Teste não está repondendo."}));
}

TEST_F(ComandoTest, RetryQuestionGoesToTheOperatorWithoutAnEvent) {
  ui.resposta = false;
  EXPECT_THROW(driver->EnviaComando("MUDO"), EVozuECFTimeOut);
  // One event means that the no was accepted and the question was not repeated.
  ASSERT_EQ(ui.eventos.size(), 1u);
  EXPECT_EQ(ui.eventos[0], "pergunta A impressora Teste não está repondendo.\r\n\r\nDeseja tentar novamente ?");
}

TEST_F(ComandoTest, APrinterThatKeepsSendingNeverTimesOut) {
  driver->ReTentar = false;
  EXPECT_EQ(driver->EnviaComando("LENTO"), "abcd");
}

TEST_F(ComandoTest, AnAnswerSplitInTwoIsJoined) {
  EXPECT_EQ(driver->EnviaComando("ECO a"), "a");
  // The pause of 300 ms is shorter than the time-out but long enough for the halves to arrive in
  // separate reads.
  EXPECT_EQ(driver->EnviaComando("PARTES"), "meia resposta");
}

TEST_F(ComandoTest, BusyFlagRefusesACommandStartedWhileWaiting) {
  std::string erro;
  int tamanhoLog = -1;
  driver->OnAguardandoRespostaChange = [&](TVozuECFClass& d) {
    // The event also fires when the flag falls; returning then limits the nested attempt to one.
    if (!d.AguardandoResposta()) return;
    // Counted with the outer command already started. Four more entries follow: the two of the
    // refused command, then TX and RX of the outer one.
    tamanhoLog = static_cast<int>(LinhasDoLog(driver->ArqLOG).size());
    try {
      d.EnviaComando("ECO dentro");
    } catch (const EVozuECFOcupado& e) {
      erro = e.Message();
    }
    // The refused command left the flag as it was.
    EXPECT_TRUE(d.AguardandoResposta());
  };
  EXPECT_EQ(driver->EnviaComando("ECO fora"), "fora");
  EXPECT_EQ(erro, "Componente VozuECF ocupado\r\nAguardando resposta do comando anterior");
  const auto log = LinhasDoLog(driver->ArqLOG);
  // The refused one wrote its (empty) command line and the error, no RX.
  ASSERT_EQ(static_cast<int>(log.size()), tamanhoLog + 4);
  EXPECT_EQ(log[static_cast<size_t>(tamanhoLog)], "");
  EXPECT_EQ(log[static_cast<size_t>(tamanhoLog) + 1].rfind("\r\n----------------- ERRO", 0), 0u);
  EXPECT_EQ(log.back(), "    RX <- fora[LF]");
}

TEST_F(ComandoTest, OffLineWithoutRetryFailsBeforeSending) {
  driver->ReTentar = false;
  driver->forcaForaDeLinha = true;
  // A single off-line reply is enough, as no second check follows without a retry.
  driver->vezesForaDeLinha = 1;
  try {
    driver->EnviaComando("ECO x");
    FAIL();
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_EQ(e.Message(), "Impressora Teste não está em linha");
  }
  EXPECT_FALSE(driver->AguardandoResposta());
  for (const auto& l : LinhasDoLog(driver->ArqLOG)) EXPECT_EQ(l.find("RX <-"), std::string::npos) << l;
  EXPECT_EQ(impressora.Recebido(), "");
}

TEST_F(ComandoTest, OffLineAskedAndRetried) {
  driver->forcaForaDeLinha = true;
  // Two refusals bring two questions; the third check reaches the real line and the command goes
  // out.
  driver->vezesForaDeLinha = 2;
  std::vector<std::string> situacoes;
  driver->OnMsgRetentar = [&](const std::string& m, const std::string& s, bool& r) {
    situacoes.push_back(s + ": " + m);
    r = true;
  };
  EXPECT_EQ(driver->EnviaComando("ECO x"), "x");
  EXPECT_EQ(situacoes, (std::vector<std::string>(2, "VerEmLinha: A impressora Teste não está pronta.")));
}

TEST_F(ComandoTest, TimeOutOverloadRaisesOnlyForThatCommand) {
  driver->SetTimeOut(5);
  // The argument can only raise the time-out: 2 against a setting of 5 leaves 5 in force, while 10
  // replaces it until the command ends.
  driver->EnviaComando("ECO a", 2);
  EXPECT_EQ(driver->timeOutDuranteComando, 5);
  driver->EnviaComando("ECO a", 10);
  EXPECT_EQ(driver->timeOutDuranteComando, 10);
  EXPECT_EQ(driver->TimeOut(), 5);
  driver->SetTimeOut(1);
  driver->ReTentar = false;
  // Here the command fails, so the checks below show that both settings are restored when an
  // exception leaves the call too: TempoInicioMsg is 3, not the 9 passed in.
  EXPECT_THROW(driver->EnviaComando("MUDO", 1, 9), EVozuECFTimeOut);
  EXPECT_EQ(driver->TimeOut(), 1);
  EXPECT_EQ(driver->TempoInicioMsg, 3);
}

TEST_F(ComandoTest, OutOfPaperRaisesUnlessIgnoredOrHandled) {
  EXPECT_THROW(
      {
        try {
          // EXPECT_THROW checks only the type, so the message is compared inside and the exception
          // thrown again for it.
          driver->EnviaComando("ECO F");
        } catch (const EVozuECFSemPapel& e) {
          EXPECT_EQ(e.Message(), "FIM DE PAPEL");
          throw;
        }
      },
      EVozuECFSemPapel);

  // Ignored for one command only: the flag is cleared at its end.
  driver->IgnoraSemPapel = true;
  EXPECT_EQ(driver->EnviaComando("ECO F"), "F");
  EXPECT_FALSE(driver->IgnoraSemPapel);

  int chamadas = 0;
  // The ignore flag is already cleared, so it is the handler alone that keeps this command from
  // failing.
  driver->OnErrorSemPapel = [&](TVozuECFClass&) { ++chamadas; };
  EXPECT_EQ(driver->EnviaComando("ECO F"), "F");
  EXPECT_EQ(chamadas, 1);
}

TEST_F(ComandoTest, PaperLowWarnsOnceAWhileAndHeadlessToTheLog) {
  driver->SetUiHost(nullptr);
  // An interval far longer than the test, so the second low-paper answer falls within it and adds
  // no warning.
  driver->MsgPoucoPapel = 3600;
  EXPECT_EQ(driver->EnviaComando("ECO P1"), "P1");
  EXPECT_EQ(driver->EnviaComando("ECO P2"), "P2");
  int avisos = 0;
  for (const auto& l : LinhasDoLog(driver->ArqLOG)) avisos += l == "Detectado pouco papel";
  EXPECT_EQ(avisos, 1);

  int eventos = 0;
  driver->OnMsgPoucoPapel = [&](TVozuECFClass&) { ++eventos; };
  driver->MsgPoucoPapel = 0;
  // The time of the last warning is zeroed before each of these commands, so the interval cannot
  // be what silences one of them; the difference comes from MsgPoucoPapel being 0 or -1.
  driver->UltimaMsgPoucoPapel = 0;
  driver->EnviaComando("ECO P3");
  driver->MsgPoucoPapel = -1;
  driver->UltimaMsgPoucoPapel = 0;
  driver->EnviaComando("ECO P4");
  EXPECT_EQ(eventos, 1);
}

TEST_F(ComandoTest, AtivarWritesItsBlockAndSetsTheState) {
  driver->Ativar();
  EXPECT_TRUE(driver->Ativo());
  EXPECT_EQ(driver->Estado(), TVozuECFEstado::estDesconhecido);
  const auto log = LinhasDoLog(driver->ArqLOG);
  // The whole block, line breaks included, is written as one entry.
  ASSERT_EQ(log.size(), 1u);
  // A pattern is needed because the time and the device text vary; the port, the model and the
  // time-out are fixed by the fixture.
  const std::regex bloco("\r\n-{80}\r\nATIVAR - \\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d:\\d{3} - Modelo: Teste - Porta: " +
                         dono.dispositivo->Porta() + " - TimeOut: 1\r\n         Device: [^\r]*\r\n-{80}\r\n");
  EXPECT_TRUE(std::regex_match(log[0], bloco)) << log[0];
  driver->Desativar();
  EXPECT_FALSE(driver->Ativo());
  EXPECT_FALSE(dono.dispositivo->Ativo());
  EXPECT_EQ(driver->Estado(), TVozuECFEstado::estNaoInicializada);
}

TEST_F(ComandoTest, BaseWithoutEndOfAnswerTestSaysSo) {
  TVozuECFClass base(&dono);
  dono.driver = &base;
  base.ModeloStr = "Base";
  base.ReTentar = false;
  class TSoEnvia : public TVozuECFClass {
   public:
    using TVozuECFClass::TVozuECFClass;
    // Overrides the sending but not VerificaFimLeitura, so LeResposta runs into the base version,
    // whose error is what the test wants.
    std::string EnviaComando_ECF(const std::string& c) override {
      TransmiteComando(c + "\r");
      LeResposta();
      return RespostaComando;
    }
  } soEnvia(&dono);
  soEnvia.ModeloStr = "Base";
  try {
    soEnvia.EnviaComando("ECO x");
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(e.Message(), "Erro Function VerificaFimLeitura não implementada em Base ");
  }
  // The local drivers end with this test, so the owner is pointed back at the fixture's driver,
  // which outlives them.
  dono.driver = driver.get();
}

TEST_F(ComandoTest, PrintingWaitPollsUntilThePrinterIsDone) {
  // Makes the driver ask for the printing wait and lets only the third check succeed.
  driver->fimImpressaoApos = 3;
  const auto inicio = Relogio::now();
  EXPECT_EQ(driver->EnviaComando("ECO impresso"), "impresso");
  EXPECT_EQ(driver->chamadasFimImpressao, 3);
  // Two polls that said no, 200 ms apart.
  EXPECT_GE(Relogio::now() - inicio, 400ms);
  EXPECT_FALSE(driver->AguardaImpressao);
}

TEST_F(ComandoTest, WaitWindowShowsWorkingThenTheCountDown) {
  ui.janela = true;
  driver->ReTentar = false;
  driver->SetTimeOut(3);
  // Zero lets the messages start at once, and the three-second time-out leaves room for the count
  // to be seen.
  driver->TempoInicioMsg = 0;
  std::vector<std::string> mensagens;
  driver->OnMsgAguarde = [&](const std::string& m) {
    // The same text may be reported many times during the wait; keeping only changes gives a
    // stable sequence to compare.
    if (mensagens.empty() || mensagens.back() != m) mensagens.push_back(m);
  };
  EXPECT_THROW(driver->EnviaComando("MUDO"), EVozuECFErro);
  ASSERT_GE(mensagens.size(), 3u);
  EXPECT_EQ(mensagens.front(), "Impressora está trabalhando");
  EXPECT_EQ(mensagens[1], "Aguardando a resposta da Impressora: 1 segundos");
  EXPECT_EQ(mensagens.back(), "");
  EXPECT_EQ(ui.eventos.front(), "abre modal");
  // The window is closed although the command failed, and the empty message before it clears the
  // text.
  EXPECT_EQ(ui.eventos.back(), "fecha");
}

TEST_F(ComandoTest, WithoutMessagesInputIsBlockedWhileReadingAndReleasedFlushed) {
  ui.janela = true;
  driver->ExibeMensagem = false;
  driver->TempoInicioMsg = 0;
  driver->SetTimeOut(3);
  EXPECT_EQ(driver->EnviaComando("ECO b"), "b");
  // The exact list also proves that no window was opened while the platform block worked.
  EXPECT_EQ(ui.eventos, (std::vector<std::string>{"bloqueia", "libera limpa"}));
  EXPECT_FALSE(driver->MouseTecladoBloqueado);
  // No platform block: the window takes over.
  ui.eventos.clear();
  // The fake records nothing for a refused block, so only the window's own events remain.
  ui.podeBloquear = false;
  EXPECT_EQ(driver->EnviaComando("ECO c"), "c");
  EXPECT_EQ(ui.eventos, (std::vector<std::string>{"abre modal", "fecha"}));
}

TEST(GravaLogTest, HookHandlesAndTranslateOffKeepsControlBytes) {
  vero::testsupport::TToolSandbox box("vero-ecflog");
  TDonoFalso dono;
  TVozuECFClass d(&dono);
  d.ArqLOG = (box.Dir() / "l.log").string();
  std::vector<std::string> recebidas;
  // The hook sees the text after translation and before it is written. Setting tratado keeps the
  // entry out of the file, which is why three texts reach the hook and two reach the log.
  d.OnGravarLog = [&](std::string& s, bool& tratado) {
    recebidas.push_back(s);
    tratado = s == "fica fora";
  };
  d.GravaLog("fica fora");
  d.GravaLog("a\tb", false);
  d.GravaLog("a\tb", true);
  EXPECT_EQ(recebidas, (std::vector<std::string>{"fica fora", "a\tb", "a[TAB]b"}));
  EXPECT_EQ(LinhasDoLog(d.ArqLOG), (std::vector<std::string>{"a\tb", "a[TAB]b"}));
}

}  // namespace
}  // namespace vero::fiscal_printer
