// The price-checker server over real TCP: terminals are plain sockets on
// threads of their own while this (the main) thread serves the window's
// events and timers.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "JanelaTeste.h"
#include "monitor/app/TrancaComandos.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/tests/net/TestClient.h"
#include "testsupport/PortaLivre.h"
#include "testsupport/TerminalConsulta.h"

namespace vero::monitor {
namespace {

using namespace std::chrono_literals;
using vero::testsupport::PortaLivre;

// Each row is there for one rule: 789 comes twice so that the first must win, 456 has no price,
// "abc" is in lower case, 999 is too long for an answer, and one row has no bar and so no code.
const std::string kPrecos =
    "789|CAFE 500G|12,50|UN\r\n"
    "123|ARROZ 5KG|19,90\r\n"
    "456|FEIJAO\r\n"
    "abc|ACUCAR 1KG|4,99|UN|MARCA\r\n"
    "999|BISCOITO RECHEADO DE CHOCOLATE COM MORANGO 200G|3,49\r\n"
    "SEM SEPARADOR\r\n"
    "789|CAFE REPETIDO|99,99\r\n";

using TTerminal = vero::testsupport::TTerminalConsulta;

// The main thread plays the window and the other threads play the terminals. Prices have to be
// written before Carregar, since the server refuses to start without its file, and they are served
// only after a tick of TimerTC has read them.
class ServidorPrecos : public teste::JanelaTeste {
 protected:
  // What the window's own events and timers do, under the command lock the
  // connection threads' events take too.
  template <class F>
  decltype(auto) NaTranca(F&& f) {
    // Held until f has returned, its result included. decltype(auto) passes that result on as it
    // is, so a reference into the window's data would be used outside the lock.
    TComTranca tranca(Janela().Tranca());
    return f();
  }

  std::string ArquivoPrecos() const { return Pasta() + "PRICETAB.TXT"; }

  void EscreverPrecos(const std::string& texto) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // the method returns. Binary mode keeps the line ends as given.
    std::ofstream(ArquivoPrecos(), std::ios::binary | std::ios::trunc) << texto;
  }

  // The window loaded from an INI that chooses the terminal model: the
  // loader switches the server on.
  void Carregar(const std::string& tc = "", bool comLog = true) {
    // A new free port for each load. The text in tc comes last in the INI and so belongs to the
    // [TC] section, which is where callers add keys such as Nao_Econtrado.
    fPorta = PortaLivre();
    EscreverIni(std::string("[VeroRevaruz]\r\nGravar_Log=") + (comLog ? "1" : "0") +
                "\r\nArquivo_Log=LOG.TXT\r\n[TC]\r\nModelo=1\r\nTCP_Porta=" + std::to_string(fPorta) +
                "\r\nArq_Precos=" + ArquivoPrecos() + "\r\n" + tc);
    NaTranca([&] { Janela().CarregarConfiguracao(true); });
  }


  // Runs each conversation on a thread of its own; meanwhile this thread
  // serves the window's events and timers until all have ended.
  // aCada runs on this thread between the events.
  void Conversar(std::vector<std::function<void()>> conversas, const std::function<void()>& aCada = {}) {
    std::atomic<int> restam{static_cast<int>(conversas.size())};
    std::vector<std::exception_ptr> erros(conversas.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < conversas.size(); ++i) {
      threads.emplace_back([&, i] {
        try {
          conversas[i]();
        } catch (...) {
          // An exception that left a thread's function would end the whole process, so it is kept
          // in the slot of its conversation and raised again on the main thread.
          erros[i] = std::current_exception();
        }
        // Counted down before the wake-up: the other way round the loop could wake, find the old
        // count and go back to waiting.
        --restam;
        vero::rtl::EventLoop::Main().WakeUp();
      });
    }
    ServirAte(
        [&] {
          // Runs inside the condition, so ServirAte calls it with the command lock held; it may
          // read the window's lists without taking the lock itself.
          if (aCada) aCada();
          return restam.load() == 0;
        },
        60s);
    // All threads are joined before any error is raised, because they use the locals of this
    // method. When several conversations failed, the first in the order of the list is reported.
    for (auto& t : threads) t.join();
    for (auto& e : erros) {
      if (e) std::rethrow_exception(e);
    }
  }

  // The window's events and timers until pronto() or the time is up.
  bool ServirAte(const std::function<bool()>& pronto, std::chrono::milliseconds espera = 10s) {
    auto& laco = vero::rtl::EventLoop::Main();
    const auto limite = std::chrono::steady_clock::now() + espera;
    // The lock is held only while the condition is checked and is free again while events are
    // handled, so the connection threads can go on. The condition is looked at before the clock,
    // so one that already holds succeeds even with no time left.
    while (!NaTranca(pronto)) {
      if (std::chrono::steady_clock::now() >= limite) return false;
      laco.HandleMessage(20ms);
    }
    return true;
  }

  // Needs the whole line to match. Lines that end in a time of day have to be looked for with
  // ComecaNoLog.
  bool NoLog(const std::string& linha) {
    const auto log = LinhasLog();
    return std::find(log.begin(), log.end(), linha) != log.end();
  }
  bool ComecaNoLog(const std::string& inicio) {
    for (const std::string& l : LinhasLog()) {
      // Searching backwards from position 0 can match only at the start of the line, which makes
      // this a test for a prefix.
      if (l.rfind(inicio, 0) == 0) return true;
    }
    return false;
  }

  // On a terminal's thread: until the server has taken the identification
  // of that many terminals. A request sent before would be read with the
  // identification, as the one packet the server waits for after "#ok".
  // The deadline is wide: under ThreadSanitizer on a loaded machine a dozen
  // connections may take a while to be taken.
  void Identificadas(int conexoes) {
    // The count is of all connections open at the moment, not of new ones: a second terminal waits
    // for 2. It throws instead of using a test macro, and Conversar carries the error to the main
    // thread.
    const auto limite = std::chrono::steady_clock::now() + 30s;
    while (Janela().TCPServerTC().ThreadList().Count() < conexoes) {
      if (std::chrono::steady_clock::now() >= limite) throw std::runtime_error("connect event not run");
      std::this_thread::yield();
    }
  }

  int fPorta = 0;
};

TEST_F(ServidorPrecos, DefaultsPollEveryThreeSecondsAndStartOff) {
  EscreverPrecos(kPrecos);
  // Nothing was loaded from an INI here, so these are the values that the window is built with.
  EXPECT_EQ(Janela().TimerTC().Interval(), 3000u);
  EXPECT_FALSE(Janela().TCPServerTC().Ativo());
  EXPECT_FALSE(Controle<TButton>("bTCAtivar").Enabled()) << "no model chosen";
  EXPECT_EQ(Controle<TButton>("bTCAtivar").Text(), "&Ativar");
}

TEST_F(ServidorPrecos, GreetingIdentificationAndTheEndOfTheConnection) {
  EscreverPrecos(kPrecos);
  Carregar();
  ASSERT_TRUE(Janela().TCPServerTC().Ativo());
  // The tick reads the price file. Without it the request below could still meet an empty list.
  NaTranca([&] { Janela().TimerTCTimer(); });

  std::string saudacao;
  std::string resposta;
  Conversar({[&] {
    // The blanks and the line end around the name must be gone from the log, where it stands as
    // [TERM-07].
    TTerminal t(fPorta, "  TERM-07\r\n");
    Identificadas(1);
    saudacao = t.Saudacao();
    // The second argument is the number of bytes to wait for: "#CAFE 500G|12,50" has 16.
    resposta = t.Pedir("#789", 16);
  }});
  EXPECT_EQ(saudacao, "#ok");
  EXPECT_EQ(resposta, "#CAFE 500G|12,50");
  EXPECT_TRUE(ComecaNoLog("T.C. Inicio Conexão IP: [127.0.0.1] ID: [TERM-07] em: "));
  EXPECT_TRUE(NoLog("TC: [127.0.0.1] RX: <- [#789]"));
  EXPECT_TRUE(NoLog("     TX: -> [#CAFE 500G|12,50]"));

  // Once the terminal hangs up its address leaves the list.
  EXPECT_TRUE(ServirAte([&] { return Controle<TMemo>("mTCConexoes").Lines().Count() == 0; }));
  EXPECT_TRUE(ComecaNoLog("T.C. Fim Conexão IP: [127.0.0.1] em: "));
}

TEST_F(ServidorPrecos, ConnectedTerminalsAreListedOncePerAddress) {
  EscreverPrecos(kPrecos);
  Carregar();
  // A handshake between the two threads: ambos says that both terminals are connected, visto that
  // the list has been copied. The terminals stay open until then, because hanging up would take
  // the address off the list.
  std::atomic<bool> ambos{false};
  std::atomic<bool> visto{false};
  std::vector<std::string> linhas;
  Conversar({[&] {
              TTerminal a(fPorta, "A");
              Identificadas(1);
              TTerminal b(fPorta, "B");
              Identificadas(2);
              // Both connect events have run once each has had its answer.
              a.Pedir("#1", 23);
              b.Pedir("#1", 23);
              ambos = true;
              // A limit of its own, so a failing test ends with a wrong list instead of hanging.
              const auto limite = std::chrono::steady_clock::now() + 10s;
              while (!visto.load() && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
            }},
            [&] {
              // Copies once only: after visto is set the later rounds do nothing, or the lines
              // would be added again.
              if (!ambos.load() || visto.load()) return;
              const auto& l = Controle<TMemo>("mTCConexoes").Lines();
              for (int i = 0; i < l.Count(); ++i) linhas.push_back(l[i]);
              visto = true;
            });
  // Two connections but a single line, as both come from the same address.
  EXPECT_EQ(linhas, std::vector<std::string>{"127.0.0.1"});
  int inicios = 0;
  for (const std::string& l : LinhasLog())
    inicios += l.rfind("T.C. Inicio Conexão IP: [127.0.0.1] ID: [A] em: ", 0) == 0;
  EXPECT_EQ(inicios, 1) << "the second terminal of the address is not logged";
}

// Nome appears only in the message of a failed row. The size of Resposta is also the number of
// bytes the test waits for.
struct TCasoPreco {
  const char* Nome;
  std::string Pedido;
  std::string Resposta;  // empty: no answer
};

// One connection for the whole table: an answer longer or shorter than
// its row shifts every answer after it. The same answers with the log off.
class ServidorPrecosLog : public ServidorPrecos, public ::testing::WithParamInterface<bool> {};

TEST_P(ServidorPrecosLog, AnswersAsTheTableSays) {
  const bool comLog = GetParam();
  // With "#" in front this has 53 characters. The cut to 45 falls right after the "2" of "200G",
  // so the price is lost from the answer.
  const std::string descricao60 = "BISCOITO RECHEADO DE CHOCOLATE COM MORANGO 200G|3,49";
  // The row with a NUL byte gives its length, 9, because a string built from the bare literal
  // would end at that byte. The rows with "#78" and "#ABC" together show that codes are compared
  // whole but without regard to case.
  const TCasoPreco casos[] = {
      {"first two fields after the code, first line of the code", "#789", "#CAFE 500G|12,50"},
      {"line with fewer than three bars to its end", "#123", "#ARROZ 5KG|19,90"},
      {"one field", "#456", "#FEIJAO"},
      {"codes compared regardless of case", "#ABC", "#ACUCAR 1KG|4,99"},
      {"a poll reply and a request in one packet", "#live#123", "#ARROZ 5KG|19,90"},
      {"a poll reply alone is not answered", "#live", ""},
      {"code missing", "#000", "#PRODUTO|NAO ENCONTRADO"},
      {"cut to 45 characters", "#999", ("#" + descricao60).substr(0, 45)},
      {"blanks around and NUL bytes taken out",
       std::string(" \t#7\0"
                   "89\r\n",
                   9),
       "#CAFE 500G|12,50"},
      {"a text without # gets an empty answer", "ABC", "#"},
      {"a code is not a prefix", "#78", "#PRODUTO|NAO ENCONTRADO"},
      {"a line without a bar has no code", "#SEM SEPARADOR", "#PRODUTO|NAO ENCONTRADO"},
  };
  EscreverPrecos(kPrecos);
  Carregar("", comLog);
  // Loads the prices before the terminal connects, so that no row depends on when the timer runs.
  Janela().TimerTCTimer();
  ASSERT_EQ(("#" + descricao60).size(), 53u);

  std::vector<std::string> recebidas;
  std::string final;
  Conversar({[&] {
    TTerminal t(fPorta, "T1");
    Identificadas(1);
    for (const TCasoPreco& c : casos) {
      // There is nothing to wait for, so the request is only sent. Should it reach the server
      // joined to the next one, that is the case of "#live#123" above, which is answered for its
      // code.
      if (c.Resposta.empty()) {
        t.Enviar(c.Pedido);
        recebidas.push_back("");
      } else {
        recebidas.push_back(t.Pedir(c.Pedido, c.Resposta.size()));
      }
    }
    // Anything left over from the rows above would come first.
    final = t.Pedir("#456", 7);
  }});
  // The answers are indexed by row below, so their number is asserted first.
  ASSERT_EQ(recebidas.size(), std::size(casos));
  for (size_t i = 0; i < std::size(casos); ++i) EXPECT_EQ(recebidas[i], casos[i].Resposta) << casos[i].Nome;
  EXPECT_EQ(final, "#FEIJAO");
  // The sent text is logged as cut, not as found in the list, and only when the log is on.
  EXPECT_EQ(NoLog("     TX: -> [" + ("#" + descricao60).substr(0, 45) + "]"), comLog);
  if (!comLog) {
    EXPECT_FALSE(ComecaNoLog("TC: ["));
  }
}

INSTANTIATE_TEST_SUITE_P(Log, ServidorPrecosLog, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LogOn" : "LogOff"; });

// Terminals asking at once, with polls going out meanwhile: each gets its
// own answers, whole and in the order it asked, whichever thread sends
// them. Answers of several lengths (one cut, one missing code) so that a
// lost, doubled or mixed answer shifts the ones after it.
TEST_F(ServidorPrecos, ManyTerminalsEachGetTheirAnswersWholeAndInOrder) {
  constexpr int kTerminais = 12;
  constexpr int kPedidos = 150;
  constexpr int kProdutos = 40;
  // Every tenth product gets 50 equal letters and so goes past the limit: 10 gives fifty "B" and
  // "10|10,90". The others vary in length with p % 7: 1 gives "ITEM X1|1,90".
  auto campos = [](int p) {
    return (p % 10 == 0 ? std::string(50, static_cast<char>('A' + p / 10)) : "ITEM " + std::string(p % 7, 'X')) +
           std::to_string(p) + "|" + std::to_string(p) + ",90";
  };
  std::string precos;
  for (int p = 0; p < kProdutos; ++p) precos += std::to_string(1000 + p) + "|" + campos(p) + "|UN\r\n";
  EscreverPrecos(precos);
  // Polls sent by the timer on this thread beside the answers.
  Janela().DefinirSondagemTC(10, 1000000);
  Carregar("", false);
  Janela().TimerTCTimer();

  // One slot for each terminal, so the threads never write to the same element and need no lock.
  // The main thread reads the slots only after Conversar has joined them.
  std::vector<int> erradas(kTerminais, 0);
  std::vector<std::string> primeiraErrada(kTerminais);
  std::vector<std::string> finais(kTerminais);
  std::vector<std::function<void()>> conversas;
  for (int t = 0; t < kTerminais; ++t) {
    conversas.push_back([&, t] {
      TTerminal terminal(fPorta, "T" + std::to_string(t));
      // Each terminal waits for all twelve, so that the requests of all of them overlap from the
      // first one on.
      Identificadas(kTerminais);
      for (int i = 0; i < kPedidos; ++i) {
        // 7 and 40 have no common factor, so 40 requests in a row touch each product once, and t
        // only moves the start: terminal 0 begins with product 0, terminal 1 with 13.
        const int p = (t * 13 + i * 7) % kProdutos;
        const bool falta = i % 5 == 4;
        // Every fifth request asks for a code that is not in the list. Real codes run from 1000 to
        // 1039, while these begin with 9: for terminal 0 and i = 4, p is 28 and the request
        // "#928".
        const std::string pedido = falta ? "#9" + std::to_string(p) : "#" + std::to_string(1000 + p);
        const std::string esperada = falta ? "#PRODUTO|NAO ENCONTRADO" : ("#" + campos(p)).substr(0, 45);
        const std::string recebida = terminal.Pedir(pedido, esperada.size());
        // Counts every wrong answer but keeps only the first: once one answer is off, the ones
        // after it are shifted and tell little.
        if (recebida != esperada && erradas[t]++ == 0) primeiraErrada[t] = pedido + " -> " + recebida;
      }
      finais[t] = terminal.Pedir("#1001", 13);
    });
  }
  Conversar(std::move(conversas));
  for (int t = 0; t < kTerminais; ++t) {
    EXPECT_EQ(erradas[t], 0) << "terminal " << t << ", first: " << primeiraErrada[t];
    EXPECT_EQ(finais[t], "#ITEM X1|1,90") << "terminal " << t;
  }
  // Makes sure that the list did hold a product long enough to be cut.
  ASSERT_EQ(("#" + campos(10)).substr(0, 45).size(), 45u);
}

TEST_F(ServidorPrecos, MissingProductAnswersTheConfiguredTextCut) {
  // 61 characters with "#" in front, so the answer ends in "PROCURE O CA". The configured text is
  // cut to 45 like a product's, and the request after it shows that the rest is not sent later.
  const std::string texto = "PRODUTO SEM CADASTRO NESTA LOJA|PROCURE O CAIXA MAIS PROXIMO";
  EscreverPrecos(kPrecos);
  Carregar("Nao_Econtrado=" + texto + "\r\n");
  Janela().TimerTCTimer();
  std::string semCadastro, cadastrado;
  Conversar({[&] {
    TTerminal t(fPorta, "T1");
    Identificadas(1);
    semCadastro = t.Pedir("#555", 45);
    cadastrado = t.Pedir("#456", 7);
  }});
  EXPECT_EQ(semCadastro, ("#" + texto).substr(0, 45));
  EXPECT_EQ(cadastrado, "#FEIJAO");
}

TEST_F(ServidorPrecos, PriceListIsEmptyUntilTheFirstTick) {
  EscreverPrecos(kPrecos);
  // At 600000 ms the timer cannot tick while the test runs, so the server is on but has read no
  // prices yet.
  Janela().DefinirSondagemTC(600000, 11);
  Carregar();
  std::string resposta;
  Conversar({[&] {
    TTerminal t(fPorta, "T1");
    Identificadas(1);
    resposta = t.Pedir("#789", 23);
  }});
  EXPECT_EQ(resposta, "#PRODUTO|NAO ENCONTRADO");
}

TEST_F(ServidorPrecos, ChangedPriceFileIsPickedUpWithoutRestart) {
  EscreverPrecos(kPrecos);
  // The first number is the timer's interval in milliseconds, the second how many polls in a row
  // may stay unanswered. 50 makes the reload quick, and 1000 keeps the terminal connected
  // meanwhile.
  Janela().DefinirSondagemTC(50, 1000);
  // As long as the answers, so that each request reads one whole answer.
  Carregar("Nao_Econtrado=SEM PRECO AINDA\r\n");
  ASSERT_TRUE(Janela().TimerTC().Enabled());

  std::string antes, depois;
  Conversar({[&] {
    TTerminal t(fPorta, "T1");
    Identificadas(1);
    const auto limite = std::chrono::steady_clock::now() + 10s;
    // The first tick loads the file.
    do {
      // All the answers possible here have 16 bytes: "#SEM PRECO AINDA" and the product with the
      // old or the new price. Reading a fixed number therefore never leaves a piece for the next
      // request.
      antes = t.Pedir("#789", 16);
    } while (antes != "#CAFE 500G|12,50" && std::chrono::steady_clock::now() < limite);

    // Taken before the file is written again, as the base for a time that is later than the loaded
    // one for certain.
    const auto idade = std::filesystem::last_write_time(ArquivoPrecos());
    EscreverPrecos("789|CAFE 500G|13,75|UN\r\n");
    // A later time than the one loaded, whatever the clock's resolution.
    std::filesystem::last_write_time(ArquivoPrecos(), idade + 5s);
    // Shares its limit with the first loop: the ten seconds are for both.
    do {
      depois = t.Pedir("#789", 16);
    } while (depois != "#CAFE 500G|13,75" && std::chrono::steady_clock::now() < limite);
  }});
  EXPECT_EQ(antes, "#CAFE 500G|12,50");
  EXPECT_EQ(depois, "#CAFE 500G|13,75");
}

TEST_F(ServidorPrecos, ChosenFileIsLoadedEvenWhenOlder) {
  EscreverPrecos(kPrecos);
  Carregar();
  Janela().TimerTCTimer();
  ASSERT_GE(Janela().ListaPrecos().IndexOfName("789"), 0);

  const std::string outro = Pasta() + "outro.txt";
  std::ofstream(outro, std::ios::binary) << "321|LEITE 1L|5,49\r\n";
  // An hour older than the file already loaded. A check for a newer time alone would skip it, so
  // choosing a file has to force the next tick to read it.
  std::filesystem::last_write_time(outro, std::filesystem::last_write_time(ArquivoPrecos()) - 1h);
  fHost.Respostas.push_back(outro);
  Controle<TButton>("sbTCArqPrecosFind").Click();
  ASSERT_EQ(fHost.Dialogos.size(), 1u);
  EXPECT_EQ(fHost.Dialogos[0].Filtro, "Arquivos txt|*.txt|Arquivos TXT|*.TXT");
  EXPECT_EQ(Controle<TEdit>("edTCArqPrecos").Text(), outro);

  Janela().TimerTCTimer();
  // The list is replaced and not added to: the codes of the former file are gone.
  EXPECT_EQ(Janela().ListaPrecos().IndexOfName("789"), -1);
  EXPECT_GE(Janela().ListaPrecos().IndexOfName("321"), 0);

  // A cancelled dialog leaves the name.
  Controle<TButton>("sbTCArqPrecosFind").Click();
  EXPECT_EQ(Controle<TEdit>("edTCArqPrecos").Text(), outro);
}

TEST_F(ServidorPrecos, SilentTerminalIsDroppedAfterItsPollsOthersStay) {
  EscreverPrecos(kPrecos);
  // A poll every 200 ms, and the connection ends with the third that gets no answer.
  Janela().DefinirSondagemTC(200, 3);
  Carregar();

  bool silenciosoFechado = false;
  int sondagensSilencioso = 0;
  std::string restoSilencioso;
  int respondidas = 0;
  bool atentoFechado = false;
  int sondagensAtento = 0;
  Conversar({[&] {
               TTerminal t(fPorta, "MUDO");
               // Never sends anything after its name, so the polls alone decide when it is closed.
               silenciosoFechado = t.AguardarFechamento();
               sondagensSilencioso = t.Sondagens();
               restoSilencioso = t.Resto();
             },
             [&] {
               TTerminal t(fPorta, "ATENTO");
               // Twice as many polls answered as a silent one gets.
               for (; respondidas < 6 && t.AguardarSondagem(); ++respondidas) t.Enviar("#live");
               atentoFechado = t.AguardarFechamento();
               sondagensAtento = t.Sondagens();
             }});
  EXPECT_TRUE(silenciosoFechado);
  // Exactly three here, as no answer ever sets the count back.
  EXPECT_EQ(sondagensSilencioso, 3) << "polled, then closed with the third";
  EXPECT_EQ(restoSilencioso, "");
  EXPECT_EQ(respondidas, 6) << "answering keeps the connection";
  EXPECT_TRUE(atentoFechado) << "and silence ends it";
  // Six polls answered and then three left unanswered. At least nine means that each reply starts
  // the count again; otherwise the connection would have ended at the third.
  EXPECT_GE(sondagensAtento, 6 + 3);
}

TEST_F(ServidorPrecos, RequestsKeepATerminalConnected) {
  EscreverPrecos(kPrecos);
  Janela().DefinirSondagemTC(200, 3);
  Carregar();
  int sondagens = 0;
  bool fechado = false;
  Conversar({[&] {
    TTerminal t(fPorta, "T1");
    Identificadas(1);
    // A request after each poll, never a poll reply.
    for (int i = 0; i < 6 && t.AguardarSondagem(); ++i) t.Pedir("#000", 23);
    sondagens = t.Sondagens();
    fechado = t.AguardarFechamento();
  }});
  // Six is twice the limit of three, so the requests must count as signs of life just as "#live"
  // does.
  EXPECT_GE(sondagens, 6);
  EXPECT_TRUE(fechado);
}

TEST_F(ServidorPrecos, PageStateFollowsModelPortAndServer) {
  EscreverPrecos(kPrecos);
  struct TCaso {
    int Modelo;
    std::string Porta;
    bool CamposHabilitados;
    bool BotaoHabilitado;
  };
  // Without a model everything is off. With a model but a port that is 0, not a number or empty,
  // only the button stays off, so that the port can still be corrected.
  const TCaso casos[] = {
      {0, "6500", false, false}, {1, "6500", true, true}, {1, "0", true, false},
      {1, "abc", true, false},   {1, "", true, false},
  };
  for (const TCaso& c : casos) {
    Controle<TComboBox>("cbxTCModelo").SetItemIndex(c.Modelo);
    Controle<TEdit>("edTCPort").SetText(c.Porta);
    // The state is worked out when the page is shown, so this call has to follow the changes to
    // the controls.
    Janela().tsTCShow();
    SCOPED_TRACE(std::to_string(c.Modelo) + " " + c.Porta);
    for (const char* nome : {"edTCPort", "edTCArqPrecos", "sbTCArqPrecosEdit", "sbTCArqPrecosFind"}) {
      // Looked up without a type because the list mixes edits and buttons.
      EXPECT_EQ(Janela().Controles().Encontrar(nome)->Enabled(), c.CamposHabilitados) << nome;
    }
    EXPECT_EQ(Controle<TButton>("bTCAtivar").Enabled(), c.BotaoHabilitado);
  }
}

TEST_F(ServidorPrecos, ButtonSwitchesOnAndOff) {
  EscreverPrecos(kPrecos);
  Carregar();
  auto& servidor = Janela().TCPServerTC();
  auto& botao = Controle<TButton>("bTCAtivar");
  ASSERT_TRUE(servidor.Ativo());
  EXPECT_EQ(servidor.Port(), std::to_string(fPorta));
  EXPECT_EQ(botao.Text(), "&Desativar");
  EXPECT_EQ(Controle<TStatusLight>("shpTC").Cor(), 0x00FF00u);
  EXPECT_TRUE(Janela().TimerTC().Enabled());
  EXPECT_TRUE(NoLog("Servidor de Terminal de Consulta: ATIVADO"));
  {
    vero::testing::TestClient c(fPorta);
    // The greeting comes before the terminal has sent anything, so this client need not identify
    // itself. Leaving the block hangs up, which the wait below relies on.
    EXPECT_EQ(c.Receive(3), "#ok") << "listening on the configured port";
  }
  // The connection's end is handled on its own thread, which changes the
  // list too: only then is the list touched here.
  ASSERT_TRUE(ServirAte([&] { return ComecaNoLog("T.C. Fim Conexão IP: [127.0.0.1]"); }));

  // Put in by hand, for an address without a connection: switching off must empty the whole list,
  // not just drop those that hang up.
  NaTranca([&] { Controle<TMemo>("mTCConexoes").Lines().Add("10.0.0.9"); });
  botao.Click();
  EXPECT_FALSE(servidor.Ativo());
  EXPECT_EQ(botao.Text(), "&Ativar");
  EXPECT_EQ(Controle<TStatusLight>("shpTC").Cor(), 0x0000FFu);
  EXPECT_FALSE(Janela().TimerTC().Enabled());
  EXPECT_EQ(Controle<TMemo>("mTCConexoes").Lines().Count(), 0);
  EXPECT_TRUE(NoLog("Servidor de Terminal de Consulta: DESATIVADO"));

  // The port is taken from the page only while off.
  const std::string outra = std::to_string(PortaLivre());
  Controle<TEdit>("edTCPort").SetText(outra);
  botao.Click();
  EXPECT_EQ(servidor.Port(), outra);
  // Changed while the server is on. The next click switches off and must leave the port as it was;
  // only a later start would take the new one.
  Controle<TEdit>("edTCPort").SetText(std::to_string(fPorta));
  botao.Click();
  EXPECT_EQ(servidor.Port(), outra);
  EXPECT_FALSE(servidor.Ativo());

  // Choosing a model switches off.
  botao.Click();
  ASSERT_TRUE(servidor.Ativo());
  // Setting the index runs the handler of the change, without a call from the test. It has to stop
  // the timer along with the server.
  Controle<TComboBox>("cbxTCModelo").SetItemIndex(0);
  EXPECT_FALSE(servidor.Ativo());
  EXPECT_FALSE(Janela().TimerTC().Enabled());
  EXPECT_FALSE(botao.Enabled());
}

TEST_F(ServidorPrecos, MissingPriceFileRefusesBothWays) {
  EscreverPrecos(kPrecos);
  Carregar();
  auto& servidor = Janela().TCPServerTC();
  ASSERT_TRUE(servidor.Ativo());
  std::filesystem::remove(ArquivoPrecos());
  const std::string mensagem = "Arquivo de Preços não encontrado em: [" + ArquivoPrecos() + "]";
  // First with the server on, where the click would switch it off, then with it off. The file is
  // checked before either, so the same error comes up and nothing changes.
  for (bool ligado : {true, false}) {
    SCOPED_TRACE(ligado);
    try {
      Janela().bTCAtivarClick();
      ADD_FAILURE() << "no exception";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), mensagem);
    }
    EXPECT_EQ(servidor.Ativo(), ligado) << "the state does not change";
    EXPECT_EQ(Janela().TimerTC().Enabled(), ligado);
    // The click failed and left the server on, so changing the model is what switches it off for
    // the second round. The model is then set and the page refreshed, so that only the missing
    // file can refuse the start.
    if (ligado) Janela().cbxTCModeloChange();
    Controle<TComboBox>("cbxTCModelo").SetItemIndex(1);
    Janela().tsTCShow();
  }
}

TEST_F(ServidorPrecos, LoaderSwitchesOffThenOnByTheModel) {
  EscreverPrecos(kPrecos);
  Carregar();
  auto& servidor = Janela().TCPServerTC();
  ASSERT_TRUE(servidor.Ativo());
  {
    vero::testing::TestClient c(fPorta);
    ASSERT_EQ(c.Receive(3), "#ok");
    // The terminal has to identify itself to get into the list, and the wait below makes sure that
    // the reload meets a live connection.
    c.Send("T1");
    ASSERT_TRUE(ServirAte([&] { return Controle<TMemo>("mTCConexoes").Lines().Count() == 1; }));
    // A reload switches off first: the terminal is disconnected, the
    // server comes back.
    NaTranca([&] { Janela().CarregarConfiguracao(false); });
    EXPECT_TRUE(c.ClosedByServer());
  }
  EXPECT_TRUE(servidor.Ativo());

  // Without a model the loader only does its first half, switching off.
  EscreverIni("[TC]\r\nModelo=0\r\nTCP_Porta=" + std::to_string(fPorta) + "\r\nArq_Precos=" + ArquivoPrecos() + "\r\n");
  Janela().CarregarConfiguracao(false);
  EXPECT_FALSE(servidor.Ativo());
  EXPECT_FALSE(Janela().TimerTC().Enabled());

  // A model is chosen but the price file does not exist. The loader lets the error out, and the
  // server that was off before stays off.
  EscreverIni("[TC]\r\nModelo=1\r\nTCP_Porta=" + std::to_string(fPorta) + "\r\nArq_Precos=" + Pasta() + "nada.txt\r\n");
  try {
    Janela().CarregarConfiguracao(false);
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Arquivo de Preços não encontrado em: [" + Pasta() + "nada.txt]");
  }
  EXPECT_FALSE(servidor.Ativo());
}

TEST_F(ServidorPrecos, PortInUseLeavesTheServerOff) {
  EscreverPrecos(kPrecos);
  // The free port is taken at once by a listening socket on all addresses, so the server cannot
  // bind to it.
  const int porta = PortaLivre();
  const int ocupada = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(porta));
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  ASSERT_EQ(::bind(ocupada, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(ocupada, 1), 0);
  // The page is filled in by hand and not by an INI, so that the start is tried by the click and
  // the error comes out of it.
  Controle<TComboBox>("cbxTCModelo").SetItemIndex(1);
  Controle<TEdit>("edTCPort").SetText(std::to_string(porta));
  Controle<TEdit>("edTCArqPrecos").SetText(ArquivoPrecos());
  Janela().tsTCShow();
  EXPECT_ANY_THROW(Janela().bTCAtivarClick());
  ::close(ocupada);
  // After a failed start the server, the timer and the button's text must agree that it is off, or
  // the next click would try to stop what never ran.
  EXPECT_FALSE(Janela().TCPServerTC().Ativo());
  EXPECT_FALSE(Janela().TimerTC().Enabled());
  EXPECT_EQ(Controle<TButton>("bTCAtivar").Text(), "&Ativar");
}

}  // namespace
}  // namespace vero::monitor
