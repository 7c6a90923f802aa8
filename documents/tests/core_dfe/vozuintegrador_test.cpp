/*
 * Exercises the file exchange behind TVozuIntegrador: a request is written as XML into an input
 * folder and the answer is picked up from an output folder, matched by session number. The other
 * side is simulated in two ways. One test runs a real thread against the real clock; the timing,
 * re-send and answer tests install a fake clock whose wait callback plays the partner on the
 * calling thread, so they need no real waiting. The fixture holds the folders, the object under
 * test, the captured log and the fake time, and the wait callback must be installed before Enviar
 * is called.
 */
#include "documents/core/dfe/VozuIntegrador.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "PastaTemporaria.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {
namespace {

namespace fs = std::filesystem;
using testes::EscreverArquivo;
using testes::LerTexto;

// Sorted because directory_iterator gives no fixed order and the tests compare whole lists and
// index into them. A missing folder counts as empty.
std::vector<std::string> Arquivos(const std::string& pasta) {
  std::vector<std::string> v;
  if (!fs::is_directory(pasta)) return v;
  for (const auto& e : fs::directory_iterator(pasta)) v.push_back(e.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}

// Takes the first match, and the two tags must be adjacent with no whitespace between them. Gives
// -1 when there is no session number.
int SessaoDe(const std::string& xml) {
  static const std::regex re("<Identificador><Valor>([0-9]+)</Valor>");
  std::smatch m;
  return std::regex_search(xml, m, re) ? std::stoi(m[1].str()) : -1;
}

// corpo is inserted unescaped after the IntegradorResposta group, so callers pass ready-made XML
// elements.
std::string Resposta(int sessao, const std::string& codigo, const std::string& corpo) {
  return "<?xml version=\"1.0\"?><Integrador><Identificador><Valor>" + std::to_string(sessao) +
         "</Valor></Identificador><IntegradorResposta><Codigo>" + codigo +
         "</Codigo><Valor>Processado</Valor></IntegradorResposta>" + corpo + "</Integrador>";
}

class IntegradorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    integ.SetPastaInput(pasta / "input");
    integ.SetPastaOutput(pasta / "output");
    fs::create_directories(pasta / "input");
    fs::create_directories(pasta / "output");
    // Setting tratado marks the line as handled, which keeps it in memory here instead of going to
    // a log file.
    integ.OnGravarLog = [this](const std::string& linha, bool& tratado) {
      log.push_back(linha);
      tratado = true;
    };
    integ.Componente = "MF-e";
    integ.NomeMetodo = "EnviarDados";
  }

  // A clock that moves only when the loop waits; each wait lets the
  // stand-in Integrador act.
  void RelogioFalso(std::function<void()> aCadaEspera) {
    // Each call starts the clock again at this instant, so a test must read its start time after
    // calling this.
    agora = vero::rtl::EncodeDateTime(2024, 3, 7, 10, 0, 0, 0);
    integ.ComandoIntegrador().Relogio().Agora = [this] { return agora; };
    // aCadaEspera is captured by value because the parameter is gone by the time the loop waits.
    // Time advances before the callback runs, so an answer written there appears after the wait
    // has elapsed.
    integ.ComandoIntegrador().Relogio().Esperar = [this, aCadaEspera](int ms) {
      agora = vero::rtl::IncMilliSecond(agora, ms);
      if (aCadaEspera) aCadaEspera();
    };
  }

  // The stand-in answers the first request in the input folder.
  bool ResponderPedido(const std::string& codigo, const std::string& corpo) {
    for (const auto& nome : Arquivos(pasta / "input")) {
      // The size test comes first because size() - 4 would wrap around for a shorter name.
      if (nome.size() < 4 || nome.substr(nome.size() - 4) != ".xml") continue;
      const std::string pedido = LerTexto(pasta / "input/" + nome);
      pedidos.push_back(nome);
      fs::remove(pasta / "input/" + nome);
      // The session number is copied from the request, since an answer with another number would
      // not be accepted. Writing straight to the final name is fine here: the reader is on this
      // same thread and is waiting.
      EscreverArquivo(pasta / "output/resp.xml", Resposta(SessaoDe(pedido), codigo, corpo));
      return true;
    }
    return false;
  }

  // Declared before integ, so it is built first and destroyed last.
  testes::PastaTemporaria pasta;
  TVozuIntegrador integ;
  std::vector<std::string> log;
  std::vector<std::string> pedidos;
  // Counted in days, as the DateTime functions do; a difference times 86400 gives seconds.
  double agora = 0;
};

TEST_F(IntegradorTest, RequestFileLayout) {
  integ.NumeroSessao = 123;
  integ.Parametros().Add("numeroSessao=123");
  // A value already wrapped in CDATA must pass through untouched, while the plain text in the next
  // parameter has its < and & escaped.
  integ.Parametros().Add("dados=<![CDATA[<a>x</a>]]>");
  integ.Parametros().Add("texto=a<b & c");
  EXPECT_EQ(integ.GerarArquivo(),
            "<Integrador><Identificador><Valor>123</Valor></Identificador><Componente Nome=\"MF-e\">"
            "<Metodo Nome=\"EnviarDados\"><Parametros>"
            "<Parametro><Nome>numeroSessao</Nome><Valor>123</Valor></Parametro>"
            "<Parametro><Nome>dados</Nome><Valor><![CDATA[<a>x</a>]]></Valor></Parametro>"
            "<Parametro><Nome>texto</Nome><Valor>a&lt;b &amp; c</Valor></Parametro>"
            "</Parametros></Metodo></Componente></Integrador>");
  // An independent parser takes it as well-formed XML.
  EscreverArquivo(pasta / "pedido.xml", integ.GerarArquivo());
  // Needs xmllint on the path; if it cannot be run, the result is not 0 and the test fails.
  EXPECT_EQ(std::system(("xmllint --noout " + pasta / "pedido.xml").c_str()), 0);
}

TEST_F(IntegradorTest, ExchangeWithARunningIntegrador) {
  integ.SetPastaBackup(pasta / "backup");
  // An answer of another session stays where it is.
  EscreverArquivo(pasta / "output/outra.xml", Resposta(999999, "AA", "<retorno>x</retorno>"));

  // Atomic because this thread writes it while the partner thread polls it.
  std::atomic<bool> parar{false};
  std::thread integrador([&] {
    while (!parar) {
      for (const auto& nome : Arquivos(pasta / "input")) {
        if (nome.size() < 4 || nome.substr(nome.size() - 4) != ".xml") continue;
        const std::string pedido = LerTexto(pasta / "input/" + nome);
        fs::remove(pasta / "input/" + nome);
        const int sessao = SessaoDe(pedido);
        // Written under a .tmp name and then renamed, so the polling side cannot pick up a
        // half-written resp.xml.
        EscreverArquivo(pasta / "output/resp.tmp",
                        Resposta(sessao, "AA", "<retorno>" + std::to_string(sessao) + "|06000|Emitido</retorno>"));
        fs::rename(pasta / "output/resp.tmp", pasta / "output/resp.xml");
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  integ.OnGetNumeroSessao = [](int& n) { n = 4242; };
  integ.Parametros().Add("dados=teste");
  std::string resposta;
  // The thread must be joined on the failure path too: destroying a joinable std::thread ends the
  // whole process. The join also means the folder checks below run with nobody else touching the
  // files.
  try {
    resposta = integ.Enviar();
  } catch (...) {
    parar = true;
    integrador.join();
    throw;
  }
  parar = true;
  integrador.join();

  EXPECT_EQ(integ.NumeroSessao, 4242);
  EXPECT_EQ(resposta, "4242|06000|Emitido");
  // The answer is split at each bar: 4242, 06000 and Emitido give three entries, so index 1 is
  // 06000.
  ASSERT_EQ(integ.Respostas().Count(), 3);
  EXPECT_EQ(integ.Respostas()[1], "06000");
  // The session parameter goes to the front, although dados was added earlier.
  EXPECT_EQ(integ.Parametros()[0], "numeroSessao=4242");
  EXPECT_EQ(integ.ComandoIntegrador().IntegradorResposta().Identificador(), 4242);
  EXPECT_EQ(integ.ComandoIntegrador().IntegradorResposta().Codigo(), "AA");
  EXPECT_EQ(integ.ComandoIntegrador().IntegradorResposta().Valor(), "Processado");
  EXPECT_FALSE(integ.ErroTimeout());
  EXPECT_EQ(Arquivos(pasta / "input"), std::vector<std::string>{});
  EXPECT_EQ(Arquivos(pasta / "output"), std::vector<std::string>{"outra.xml"});

  // Backups of the request and the answer in the folder of the day.
  const std::string dia = pasta / "backup/" + vero::rtl::FormatDateTime("yyyymmdd", vero::rtl::Now());
  const auto copias = Arquivos(dia);
  // Stops the test here if a copy is missing, since the lines below index both entries.
  ASSERT_EQ(copias.size(), 2u);
  // Sorted by byte: the answer's name keeps the method's case.
  EXPECT_TRUE(std::regex_match(copias[0], std::regex("EnviarDados-[0-9]{14}-resposta-4242\\.xml"))) << copias[0];
  EXPECT_TRUE(std::regex_match(copias[1], std::regex("enviardados-[0-9]{14}-4242\\.xml"))) << copias[1];
  EXPECT_NE(LerTexto(dia + "/" + copias[0]).find("06000"), std::string::npos);
  EXPECT_EQ(SessaoDe(LerTexto(dia + "/" + copias[1])), 4242);
}

TEST_F(IntegradorTest, NoAnswerWaitsAtLeast25Seconds) {
  // The 10 seconds asked for are below the minimum, so the wait must still last 25.
  integ.SetTimeout(10);
  RelogioFalso(nullptr);
  const double inicio = agora;
  try {
    integ.Enviar();
    ADD_FAILURE() << "no exception";
  } catch (const EComandoIntegradorException& e) {
    EXPECT_EQ(e.Message(), "Sem Resposta do Integrador");
  }
  const double segundos = (agora - inicio) * 86400.0;
  EXPECT_GE(segundos, 25.0);
  // The one second of slack allows for the last wait step overshooting the limit.
  EXPECT_LT(segundos, 26.0);
  EXPECT_TRUE(integ.ErroTimeout());
  // A request nobody took is withdrawn on timeout, so it cannot be processed later.
  EXPECT_EQ(Arquivos(pasta / "input"), std::vector<std::string>{});
  EXPECT_EQ(log.back(), "EComandoIntegradorException: Sem Resposta do Integrador");

  // A waiting time above 25 seconds is kept.
  integ.SetTimeout(40);
  // The clock is not reset for the second run, so the start is taken again from where the first
  // run ended.
  const double inicio2 = agora;
  EXPECT_THROW(integ.Enviar(), EComandoIntegradorException);
  EXPECT_GE((agora - inicio2) * 86400.0, 40.0);
  EXPECT_LT((agora - inicio2) * 86400.0, 41.0);
}

TEST_F(IntegradorTest, ARequestNotTakenIsWrittenAgain) {
  bool respondeu = false;
  int esperas = 0;
  RelogioFalso([&] {
    // The stand-in wakes up only after the first re-send.
    ++esperas;
    // Stays silent for the first 60 waits, then answers only when a single request file is present
    // and the log shows that the earlier one was deleted. respondeu keeps it to one answer.
    if (!respondeu && esperas > 60 && Arquivos(pasta / "input").size() == 1 &&
        Arquivos(pasta / "input")[0].find(".xml") != std::string::npos) {
      bool reenviado = false;
      // rfind with position 0 tests only the start of the line, so this means "begins with".
      for (const auto& l : log) reenviado = reenviado || l.rfind("Apagando arquivo não processado: ", 0) == 0;
      if (reenviado) respondeu = ResponderPedido("AA", "<retorno>ok</retorno>");
    }
  });
  EXPECT_EQ(integ.Enviar(), "ok");
  // Only one name is recorded because the first request was removed by the sender, not taken by
  // ResponderPedido.
  ASSERT_EQ(pedidos.size(), 1u);
  // The second request carries the time suffix after the session number.
  const std::string sessao = std::to_string(integ.NumeroSessao);
  EXPECT_TRUE(std::regex_match(pedidos[0], std::regex("enviardados-[0-9]{14}-" + sessao + "-[0-9]{6}\\.xml")))
      << pedidos[0];
  EXPECT_EQ(Arquivos(pasta / "input"), std::vector<std::string>{});
}

TEST_F(IntegradorTest, AnswerKinds) {
  // Code EE: the whole answer.
  RelogioFalso([&] { ResponderPedido("EE", "<retorno>nao usado</retorno>"); });
  const std::string inteira = integ.Enviar();
  EXPECT_EQ(inteira.rfind("<?xml", 0), 0u);
  EXPECT_NE(inteira.find("<Codigo>EE</Codigo>"), std::string::npos);

  // No retorno: the field Resposta.
  integ.Limpar();
  // Limpar empties the method name, and Enviar refuses to run without one. The later cases in this
  // test reuse this name.
  integ.NomeMetodo = "Consultar";
  RelogioFalso([&] { ResponderPedido("AA", "<Resposta>A|B</Resposta>"); });
  EXPECT_EQ(integ.Enviar(), "A|B");
  EXPECT_EQ(integ.Respostas().Count(), 2);

  // An error group and no value: its text is the failure.
  RelogioFalso([&] { ResponderPedido("AA", "<Erro><Codigo>1</Codigo><Valor>falhou</Valor></Erro>"); });
  try {
    integ.Enviar();
    ADD_FAILURE() << "no exception";
  } catch (const EIntegradorException& e) {
    // The message is the whole Erro element with its tags, not just the inner text falhou.
    EXPECT_EQ(e.Message(), "<Erro><Codigo>1</Codigo><Valor>falhou</Valor></Erro>");
  }

  // Neither value nor error: the whole answer, no failure.
  RelogioFalso([&] { ResponderPedido("AA", "<Outro>x</Outro>"); });
  EXPECT_NE(integ.Enviar().find("<Outro>x</Outro>"), std::string::npos);

  // A leading backslash and quote are dropped.
  RelogioFalso([&] { ResponderPedido("AA", "<retorno>\\\"1|2</retorno>"); });
  EXPECT_EQ(integ.Enviar(), "1|2");
}

TEST_F(IntegradorTest, MethodNameAndLog) {
  integ.SetNomeMetodo("NfeStatusServico2Soap12", true);
  EXPECT_EQ(integ.NomeMetodo, "HNfeStatusServico2Soap12");
  // The name is replaced on each call, so the H from the call before does not linger.
  integ.SetNomeMetodo("NfeStatusServico2Soap12", false);
  EXPECT_EQ(integ.NomeMetodo, "NfeStatusServico2Soap12");

  integ.Limpar();
  EXPECT_EQ(integ.NomeMetodo, "");
  EXPECT_EQ(integ.Componente, "");
  EXPECT_EQ(integ.Parametros().Count(), 0);
  try {
    // False turns off the automatic numeroSessao parameter, which is why the list is still empty
    // below. No fake clock is needed, as the missing name ends the call with an exception.
    integ.Enviar(false);
    ADD_FAILURE() << "no exception";
  } catch (const EIntegradorException& e) {
    EXPECT_EQ(e.Message(), "NomeMetodo não definido");
  }
  EXPECT_EQ(log.back(), "EIntegradorException: NomeMetodo não definido");
  EXPECT_EQ(integ.Parametros().Count(), 0);  // no session parameter without the flag

  // The log file gets the time, " - " and the line unless the handler took it.
  integ.OnGravarLog = nullptr;
  integ.SetArqLOG(pasta / "integrador.log");
  integ.GravarLog("linha um");
  EXPECT_TRUE(std::regex_match(LerTexto(pasta / "integrador.log"),
                               std::regex("[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3} - "
                                          "linha um\r?\n")));

  // SetUp passed the folder without a trailing slash; the getter returns it with one.
  EXPECT_EQ(integ.PastaInput(), pasta / "input/");
  // A fresh object shows the defaults, because SetUp has already changed the fixture's own.
  TVozuIntegrador padrao;
  EXPECT_EQ(padrao.Timeout(), 30);
  EXPECT_EQ(padrao.PastaBackup(), "");
}

}  // namespace
}  // namespace vero::documents
