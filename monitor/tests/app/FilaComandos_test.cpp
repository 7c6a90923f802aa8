#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <regex>
#include <stdexcept>

#include "JanelaTeste.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor {
namespace {

// The queue run by the TXT channel, its answers read back from the files.
class FilaComandos : public teste::JanelaTeste {
 protected:
  void Iniciar(const std::string& extra = "") {
    std::filesystem::create_directories(Pasta() + "in");
    std::filesystem::create_directories(Pasta() + "out");
    EscreverIni("[VeroRevaruz]\r\nModo_TXT=1\r\nTXT_Entrada=" + Pasta() + "in/ENT.TXT\r\nTXT_Saida=" + Pasta() +
                "out/SAI.TXT\r\n" + extra);
    Janela().DoVozuTimer();  // the first tick: start-up
    ASSERT_TRUE(Janela().Timer1().Enabled());
  }

  void Entrada(const std::string& nome, const std::string& texto) {
    std::ofstream(Pasta() + "in/" + nome, std::ios::binary) << texto;
  }

  std::vector<std::string> Respostas(const std::string& nome) { return Linhas(Pasta() + "out/" + nome); }

  // Position of a line in the log; the end when it is not there.
  size_t NoLog(const std::vector<std::string>& log, const std::string& linha) {
    return static_cast<size_t>(std::find(log.begin(), log.end(), linha) - log.begin());
  }
};

// While a command waits serving messages, a timer tick of the channel and a
// posted call that runs the queue come in, and a second input arrives: none
// of it runs inside the waiting command. Its answer is its own, the rest of
// its input follows it, and the second input is answered afterwards.
TEST_F(FilaComandos, TimerAndPostedCallWhileACommandWaitsRunNothingInsideIt) {
  Iniciar("Comandos_Remotos=1\r\n");
  const std::string chega = Pasta() + "chega.txt";
  Entrada("ENT.TXT", "VOZU.LoadFromFile(" + chega + ",5)\r\nVOZU.Ativo\r\n");

  int disparos = 0;
  bool postadaRodou = false;
  vero::rtl::TTimer relogio;
  relogio.SetInterval(30);
  relogio.SetOnTimer([&](vero::rtl::TComponent*) {
    ++disparos;
    if (disparos == 1) {
      Entrada("ENT2.TXT", "VOZU.Versao\r\n");
      // As the channel's own tick would, and as a handler queueing a command would.
      Janela().DoVozuTimer();
      vero::rtl::EventLoop::Main().Post([&] {
        postadaRodou = true;
        Janela().DoVozuTimer();
        Janela().ProcessarFilaComandos();
      });
    } else if (postadaRodou) {
      std::ofstream(chega, std::ios::binary) << "conteudo";
      relogio.SetEnabled(false);
    }
  });

  Janela().DoVozuTimer();

  ASSERT_GE(disparos, 2) << "the timer fired while the command waited";
  EXPECT_TRUE(postadaRodou);
  // The file's text comes back with its line break.
  EXPECT_EQ(Respostas("SAI.TXT"), (std::vector<std::string>{"OK: conteudo", "", "OK: ATIVO"}));
  EXPECT_TRUE(std::filesystem::exists(Pasta() + "in/ENT2.TXT")) << "the second input waits for its turn";
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "out/SAI2.TXT"));
  EXPECT_FALSE(std::filesystem::exists(Pasta() + "out/SAI2.tmp"));
  EXPECT_TRUE(Janela().Timer1().Enabled());

  Janela().DoVozuTimer();
  const auto segunda = Respostas("SAI2.TXT");
  ASSERT_EQ(segunda.size(), 1u);
  EXPECT_TRUE(std::regex_match(segunda[0], std::regex(R"(OK: [0-9.]+)"))) << segunda[0];
  EXPECT_EQ(Respostas("SAI.TXT").size(), 3u);

  // One command at a time: each answer follows its own command in the log.
  const auto log = LinhasLog();
  const size_t carregar = NoLog(log, "VOZU.LoadFromFile(" + chega + ",5)");
  ASSERT_LT(carregar, log.size());
  EXPECT_EQ(NoLog(log, "OK: conteudo"), carregar + 1);
  const size_t ativo = NoLog(log, "VOZU.Ativo");
  EXPECT_EQ(ativo, carregar + 3);
  EXPECT_EQ(NoLog(log, "OK: ATIVO"), ativo + 1);
  EXPECT_GT(NoLog(log, "VOZU.Versao"), ativo + 1);
  EXPECT_LT(NoLog(log, "VOZU.Versao"), log.size());
}

// A command object that fails the way library code does: NFE.Hora with a
// standard exception, NFE.Ativo out of memory, NFE.Data with something
// that is no exception class.
class TObjetoQueFalha : public TVozuObjeto {
 public:
  TObjetoQueFalha() : TVozuObjeto(nullptr) {}
  void Executar(TVozuCmd& cmd) override {
    if (vero::rtl::UpperCase(cmd.Metodo()) == "HORA") throw std::out_of_range("vector::_M_range_check");
    if (vero::rtl::UpperCase(cmd.Metodo()) == "ATIVO") throw std::bad_alloc();
    throw 42;
  }
};

// Any exception is answered with its message; a thrown value that is no
// exception has none, and gets a text of ours.
TEST_F(FilaComandos, LibraryExceptionIsAnsweredWithItsMessage) {
  Iniciar();
  RegistrarObjetoGenerico([](TMonitorConfig*) { return std::make_unique<TObjetoQueFalha>(); });

  Entrada("ENT.TXT", "VOZU.Ativo\r\nNFE.Hora\r\n");
  Janela().DoVozuTimer();
  EXPECT_EQ(Respostas("SAI.TXT"), (std::vector<std::string>{"OK: ATIVO", "ERRO: vector::_M_range_check"}));

  std::filesystem::remove(Pasta() + "out/SAI.TXT");
  Entrada("ENT.TXT", "NFE.Data\r\n");
  Janela().DoVozuTimer();
  EXPECT_EQ(Respostas("SAI.TXT"), (std::vector<std::string>{"ERRO: Erro inesperado: exceção de tipo desconhecido"}));

  // Out of memory in one command: answered, and the next command served.
  std::filesystem::remove(Pasta() + "out/SAI.TXT");
  Entrada("ENT.TXT", "NFE.Ativo\r\n");
  Janela().DoVozuTimer();
  EXPECT_EQ(Respostas("SAI.TXT"), (std::vector<std::string>{"ERRO: Memória insuficiente para executar o comando"}));
  std::filesystem::remove(Pasta() + "out/SAI.TXT");
  Entrada("ENT.TXT", "VOZU.Ativo\r\n");
  Janela().DoVozuTimer();
  EXPECT_EQ(Respostas("SAI.TXT"), (std::vector<std::string>{"OK: ATIVO"}));

  // The run time's own exceptions keep their message as it is.
  std::filesystem::remove(Pasta() + "out/SAI.TXT");
  Entrada("ENT.TXT", "VOZU.NaoExiste\r\n");
  Janela().DoVozuTimer();
  EXPECT_EQ(Respostas("SAI.TXT"), (std::vector<std::string>{"ERRO: Comando inválido (naoexiste)"}));
}

}  // namespace
}  // namespace vero::monitor
