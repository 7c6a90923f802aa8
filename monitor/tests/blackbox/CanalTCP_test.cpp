#include <cerrno>
#include <regex>

#include "Monitor.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/CodePage.h"

namespace vero::monitor::caixapreta {
namespace {

using CanalTCP = CaixaPreta;

// The version the build declares in the top-level CMakeLists.txt's
// project() line, read here from the file itself.
std::string VersaoDoProjeto() {
  const std::string texto = LerArquivo(std::string(VERO_SOURCE_DIR) + "/CMakeLists.txt");
  std::smatch m;
  if (!std::regex_search(texto, m, std::regex(R"(project\(\s*VeroRevaruz\s+VERSION\s+([0-9.]+))"))) return "?";
  return m[1];
}

TEST_F(CanalTCP, GreetingThenOneAnswerPerCommand) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  auto saudacao = c->Resposta();
  ASSERT_TRUE(saudacao);
  const std::string versao = std::regex_replace(VersaoDoProjeto(), std::regex("\\."), "\\.");
  EXPECT_TRUE(std::regex_match(*saudacao, std::regex("ZariDozuzezORUR Ver\\. " + versao + " - x64\r\n"
                                                     "Conectado em: \\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\r\n"
                                                     "Maquina: 127\\.0\\.0\\.1\r\n"
                                                     "Esperando por comandos\\.\x03")))
      << *saudacao;
  c->Comando("VOZU.Ativo");
  EXPECT_EQ(c->Resposta(), "OK: ATIVO\x03");
  c->Comando("Ativo");
  EXPECT_EQ(c->Resposta(), "OK: ATIVO\x03");
  c->Comando("BAL.Hora");
  EXPECT_EQ(c->Resposta(), "ERRO: Comando inválido (hora)\x03");
  c->Comando("NFE.Hora");
  auto hora = c->Resposta();
  ASSERT_TRUE(hora);
  EXPECT_TRUE(std::regex_match(*hora, std::regex("OK: \\d\\d:\\d\\d:\\d\\d\x03"))) << *hora;
}

TEST_F(CanalTCP, NothingIsAnsweredBeforeTheTerminator) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  c->Enviar("VOZU.Ativo\r\n");
  EXPECT_FALSE(c->Resposta(400ms));
  c->Enviar(".\r\n");
  EXPECT_EQ(c->Resposta(), "OK: ATIVO\x03");
  // Two commands in one send are two blocks, answered in order.
  c->Enviar("VOZU.Ativo\r\n.\r\nVOZU.Versao\r\n.\r\n");
  EXPECT_EQ(c->Resposta(), "OK: ATIVO\x03");
  auto versao = c->Resposta();
  ASSERT_TRUE(versao);
  EXPECT_EQ(*versao, "OK: " + VersaoDoProjeto() + "\x03");
}

TEST_F(CanalTCP, Byte3InsideAnAnswerIsRemoved) {
  const int porta = IniTCP("Comandos_Remotos=1\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  const std::string arquivo = Home() + "etx.txt";
  c->Comando("VOZU.SaveToFile(" + arquivo + ",a\\x03b)");
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  EXPECT_EQ(LerArquivo(arquivo), "a\x03" "b\r\n");
  c->Comando("VOZU.LoadFromFile(" + arquivo + ")");
  EXPECT_EQ(c->Resposta(), "OK: ab\r\n\x03");
}

TEST_F(CanalTCP, AnsiOnTheWireUtf8Inside) {
  const int porta = IniTCP("Converte_TCP_Ansi=1\r\nComandos_Remotos=1\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  const std::string arquivo = Home() + "acento.txt";
  c->Comando(vero::foundation::Utf8ToCp1252("VOZU.SaveToFile(" + arquivo + ",ação)"));
  EXPECT_EQ(c->Resposta(), "OK: \x03");
  EXPECT_EQ(LerArquivo(arquivo), "ação\r\n") << "understood as UTF-8 inside";
  c->Comando("VOZU.LoadFromFile(" + arquivo + ")");
  EXPECT_EQ(c->Resposta(), vero::foundation::Utf8ToCp1252("OK: ação\r\n") + "\x03");
}

TEST_F(CanalTCP, UnfinishedBlockEndsTheConnectionAtTheTimeOut) {
  const int porta = IniTCP("TCP_TimeOut=500\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  // Before the send: the program's wait starts once the bytes arrive.
  const auto inicio = Relogio::now();
  c->Enviar("VOZU.Ativo");
  EXPECT_TRUE(c->Encerrada(5000ms));
  EXPECT_GE(Relogio::now() - inicio, 400ms);
  EXPECT_TRUE(Esperar([&] { return Programa().Log().find("ALERTA: Fim da Conexão com: 127.0.0.1") != std::string::npos; }));
  EXPECT_TRUE(Programa().Rodando());
}

TEST_F(CanalTCP, ExitEndsTheClientsConnection) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  c->Comando("VOZU.Exit");
  EXPECT_TRUE(c->Encerrada(3000ms));
  auto outro = Programa().Conectar(porta);
  ASSERT_TRUE(outro && outro->Resposta()) << "the monitor goes on serving";
}

// A client's connection and command never land in the middle of another
// client's running command: each answer reaches the client that asked.
TEST_F(CanalTCP, TwoClientsEachGetTheirOwnAnswers) {
  const int porta = IniTCP("Comandos_Remotos=1\r\n");
  Programa().Iniciar();
  auto a = Programa().Conectar(porta);
  ASSERT_TRUE(a && a->Resposta());
  // Waits a second for a file that never comes, serving messages meanwhile.
  a->Comando("VOZU.LoadFromFile(" + Home() + "nunca.txt,1)");
  std::this_thread::sleep_for(150ms);
  auto b = Programa().Conectar(porta);
  ASSERT_TRUE(b);
  b->Comando("VOZU.Ativo");

  EXPECT_EQ(a->Resposta(), "ERRO: Arquivo " + Home() + "nunca.txt não encontrado\x03");
  auto saudacaoB = b->Resposta();
  ASSERT_TRUE(saudacaoB);
  EXPECT_NE(saudacaoB->find("Esperando por comandos."), std::string::npos);
  EXPECT_EQ(b->Resposta(), "OK: ATIVO\x03");
  EXPECT_FALSE(a->Resposta(300ms)) << "nothing of B reaches A: " << a->Pendente();

  // Both stay served.
  a->Comando("VOZU.Ativo");
  EXPECT_EQ(a->Resposta(), "OK: ATIVO\x03");
}

TEST_F(CanalTCP, LogFileHasTheOpeningLinesCommandsAndAnswers) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  c->Comando("VOZU.Ativo");
  ASSERT_EQ(c->Resposta(), "OK: ATIVO\x03");
  // The answer is logged just after it is sent.
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find(" - OK: ATIVO\r\n") != std::string::npos; }));
  const std::string log = Programa().Log();
  const std::string carimbo = R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d - )";
  for (const std::string& linha :
       {std::string(R"(ZariDozuzezORUR Ver\.[0-9.]+ - x64)"), std::string("Aguardando comandos Vozu"),
        R"(Porta: \[)" + std::to_string(porta) + R"(\])", std::string(R"(VOZU\.Ativo)"), std::string("OK: ATIVO")}) {
    EXPECT_TRUE(std::regex_search(log, std::regex("(^|\r\n)" + carimbo + linha + "\r\n"))) << linha << "\n" << log;
  }
}

// Many clients at once, so that the program serves several commands in one
// go: each client finds its command's line and its answer's line in the
// log by the time the answer reaches it, and the log holds every client's
// lines in the order its commands went.
TEST_F(CanalTCP, EveryAnswerOfManyClientsIsLoggedBeforeItArrives) {
  const int porta = IniTCP();
  Programa().Iniciar();
  constexpr int kClientes = 8;
  constexpr int kComandos = 25;
  std::vector<std::unique_ptr<Cliente>> clientes;
  for (int i = 0; i < kClientes; ++i) {
    clientes.push_back(Programa().Conectar(porta));
    ASSERT_TRUE(clientes.back() && clientes.back()->Resposta());
  }
  // A method no object has: answered at once, and both lines name it.
  auto metodo = [](int c, int n) { return "Cliente" + std::to_string(c) + "Pedido" + std::to_string(n); };
  auto linhaComando = [&](int c, int n) { return " - BAL." + metodo(c, n) + "\r\n"; };
  auto resposta = [&](int c, int n) { return "ERRO: Comando inválido (" + vero::rtl::LowerCase(metodo(c, n)) + ")"; };
  std::vector<std::string> falhas(kClientes);
  std::vector<std::thread> threads;
  for (int c = 0; c < kClientes; ++c) {
    threads.emplace_back([&, c] {
      for (int n = 0; n < kComandos && falhas[c].empty(); ++n) {
        clientes[c]->Comando("BAL." + metodo(c, n));
        const auto veio = clientes[c]->Resposta();
        const std::string log = Programa().Log();
        if (veio != resposta(c, n) + "\x03") {
          falhas[c] = "answer " + veio.value_or("(none)");
        } else if (log.find(linhaComando(c, n)) == std::string::npos ||
                   log.find(" - " + resposta(c, n) + "\r\n") == std::string::npos) {
          falhas[c] = "not logged before its answer: " + resposta(c, n);
        }
      }
    });
  }
  for (auto& t : threads) t.join();
  for (int c = 0; c < kClientes; ++c) EXPECT_EQ(falhas[c], "") << "client " << c;

  // Each client's lines once each, in its order: command, answer, next command...
  const std::string log = Programa().Log();
  for (int c = 0; c < kClientes; ++c) {
    size_t pos = 0;
    for (int n = 0; n < kComandos; ++n) {
      for (const std::string& linha : {linhaComando(c, n), " - " + resposta(c, n) + "\r\n"}) {
        const size_t achou = log.find(linha, pos);
        ASSERT_NE(achou, std::string::npos) << "client " << c << " line " << linha << " missing or out of order";
        EXPECT_EQ(log.find(linha, achou + 1), std::string::npos) << "logged twice: " << linha;
        pos = achou + linha.size();
      }
    }
  }
}

// The log's entries after a point, without their time stamps; an entry
// may hold line breaks of its own (the greeting).
std::vector<std::string> EntradasDoLog(const std::string& log, size_t desde) {
  static const std::regex carimbo(R"((^|\r\n)\d\d/\d\d/\d{4} \d\d:\d\d:\d\d - )");
  std::vector<std::string> entradas;
  const std::string resto = log.substr(desde);
  std::vector<size_t> inicios;
  std::vector<size_t> textos;
  for (auto it = std::sregex_iterator(resto.begin(), resto.end(), carimbo); it != std::sregex_iterator(); ++it) {
    inicios.push_back(static_cast<size_t>(it->position(0)));
    textos.push_back(static_cast<size_t>(it->position(0) + it->length(0)));
  }
  for (size_t i = 0; i < textos.size(); ++i) {
    const size_t fim = i + 1 < inicios.size() ? inicios[i + 1] : resto.size();
    std::string e = resto.substr(textos[i], fim - textos[i]);
    if (e.size() >= 2 && e.compare(e.size() - 2, 2, "\r\n") == 0) e.resize(e.size() - 2);
    entradas.push_back(std::move(e));
  }
  return entradas;
}

// Many clients sending mixed commands at once get the answers, and leave
// the log, that the same clients get and leave one after another: each
// command's entry followed at once by its answer's (nothing of another
// command in between), each client's entries in its own order.
TEST_F(CanalTCP, ManyClientsAtOnceAnswerAndLogAsOneAfterAnother) {
  const int porta = IniTCP();
  Programa().Iniciar();
  constexpr int kClientes = 50;
  constexpr int kComandos = 200;
  std::vector<std::unique_ptr<Cliente>> clientes;
  for (int i = 0; i < kClientes; ++i) {
    clientes.push_back(Programa().Conectar(porta));
    ASSERT_TRUE(clientes.back() && clientes.back()->Resposta());
  }
  // Answered OK, answered ERRO, one without a point and one of a device
  // family; each names its client and its place, so its entries are its own.
  auto comando = [](int c, int n) {
    const std::string id = "C" + std::to_string(c) + "N" + std::to_string(n);
    switch (n % 4) {
      case 0: return "VOZU.Ativo(" + id + ")";
      case 1: return "BAL." + id;
      case 2: return "Versao(" + id + ")";
      default: return "GAV.Abrir" + id + "(1, \"x\")";
    }
  };
  // Every greeting in the log before the count starts.
  ASSERT_TRUE(Esperar([&] {
    const std::string log = Programa().Log();
    size_t n = 0;
    for (size_t p = log.find("Esperando por comandos."); p != std::string::npos;
         p = log.find("Esperando por comandos.", p + 1))
      ++n;
    return n == kClientes;
  }));

  // One after another: each client sends all of its commands in turn.
  std::vector<std::vector<std::string>> esperadas(kClientes);
  size_t antes = Programa().Log().size();
  for (int c = 0; c < kClientes; ++c) {
    for (int n = 0; n < kComandos; ++n) {
      clientes[c]->Comando(comando(c, n));
      auto r = clientes[c]->Resposta();
      ASSERT_TRUE(r) << comando(c, n);
      esperadas[c].push_back(*r);
    }
  }
  std::string log;
  ASSERT_TRUE(Esperar([&] {
    log = Programa().Log();
    return EntradasDoLog(log, antes).size() >= size_t{2} * kClientes * kComandos;
  }));
  const std::vector<std::string> sozinhas = EntradasDoLog(log, antes);
  ASSERT_EQ(sozinhas.size(), size_t{2} * kClientes * kComandos);
  // Each client's entries, command then answer, as they came one after another.
  std::vector<std::vector<std::string>> porCliente(kClientes);
  for (size_t i = 0; i < sozinhas.size(); ++i) porCliente[i / (2 * kComandos)].push_back(sozinhas[i]);

  // All at once.
  antes = log.size();
  std::vector<std::vector<std::string>> recebidas(kClientes);
  std::vector<std::thread> threads;
  for (int c = 0; c < kClientes; ++c) {
    threads.emplace_back([&, c] {
      for (int n = 0; n < kComandos; ++n) {
        clientes[c]->Comando(comando(c, n));
        recebidas[c].push_back(clientes[c]->Resposta().value_or("(none)"));
      }
    });
  }
  for (auto& t : threads) t.join();
  for (int c = 0; c < kClientes; ++c) EXPECT_EQ(recebidas[c], esperadas[c]) << "client " << c;

  ASSERT_TRUE(Esperar([&] {
    log = Programa().Log();
    return EntradasDoLog(log, antes).size() >= size_t{2} * kClientes * kComandos;
  }));
  const std::vector<std::string> juntas = EntradasDoLog(log, antes);
  ASSERT_EQ(juntas.size(), size_t{2} * kClientes * kComandos);
  // Read in pairs: each must be some client's next command and its answer.
  std::vector<size_t> proximo(kClientes, 0);
  for (size_t i = 0; i + 1 < juntas.size(); i += 2) {
    int dono = -1;
    for (int c = 0; c < kClientes && dono < 0; ++c) {
      const size_t p = proximo[c];
      if (p + 1 < porCliente[c].size() && porCliente[c][p] == juntas[i] && porCliente[c][p + 1] == juntas[i + 1]) {
        dono = c;
      }
    }
    ASSERT_GE(dono, 0) << "entries " << i << " and " << i + 1 << " are no client's next command and answer: ["
                       << juntas[i] << "] [" << juntas[i + 1] << "]";
    proximo[dono] += 2;
  }
  for (int c = 0; c < kClientes; ++c) EXPECT_EQ(proximo[c], porCliente[c].size()) << "client " << c;
}

// Two commands sent together, the second waiting seconds without serving
// messages: the first one's answer does not wait for the second, and the
// second's line is in the log while it waits.
TEST_F(CanalTCP, AnswerDoesNotWaitForALongCommandSentBehindIt) {
  const int porta = IniTCP("Comandos_Remotos=1\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  const std::string falta = Home() + "nunca.bin";
  const auto inicio = Relogio::now();
  c->Enviar("VOZU.Ativo\r\n.\r\nVOZU.EncodeBase64(" + falta + ",5)\r\n.\r\n");
  EXPECT_EQ(c->Resposta(), "OK: ATIVO\x03");
  EXPECT_LT(Relogio::now() - inicio, 2500ms);
  EXPECT_TRUE(Esperar([&] { return Programa().Log().find(" - VOZU.EncodeBase64(" + falta + ",5)\r\n") != std::string::npos; }));
  EXPECT_LT(Relogio::now() - inicio, 4000ms) << "the line came only with the answer";
  EXPECT_EQ(c->Resposta(), "ERRO: Arquivo " + falta + " não existe.\x03");
  EXPECT_GE(Relogio::now() - inicio, 4500ms);
}

// The log file moved away while the program runs (a rotation): the lines
// that follow go to a new file under the configured name, none to the old one.
TEST_F(CanalTCP, LogMovedAwayIsFollowedByANewFileUnderItsName) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  c->Comando("VOZU.Ativo");
  ASSERT_EQ(c->Resposta(), "OK: ATIVO\x03");
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find(" - OK: ATIVO\r\n") != std::string::npos; }));
  std::filesystem::rename(Home() + "LOG.TXT", Home() + "LOG.1");
  const std::string antes = LerArquivo(Home() + "LOG.1");

  c->Comando("VOZU.Versao");
  ASSERT_TRUE(c->Resposta());
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find("\r\n") != Programa().Log().rfind("\r\n"); }));
  const std::string carimbo = R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d - )";
  EXPECT_TRUE(std::regex_match(Programa().Log(), std::regex(carimbo + "VOZU\\.Versao\r\n" + carimbo + "OK: [^\r\n]*\r\n")))
      << Programa().Log();
  EXPECT_EQ(LerArquivo(Home() + "LOG.1"), antes);
}

// A log that cannot be written fails each command with its message, and
// the connection stays: the blocks behind a failed answer are answered too.
TEST_F(CanalTCP, LogThatCannotBeWrittenLeavesEveryBlockAnswered) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  c->Comando("VOZU.Ativo");
  ASSERT_EQ(c->Resposta(), "OK: ATIVO\x03");
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find(" - OK: ATIVO\r\n") != std::string::npos; }));
  // A folder where the log file was: every write to it fails from now on.
  std::filesystem::remove(Home() + "LOG.TXT");
  std::filesystem::create_directory(Home() + "LOG.TXT");

  c->Enviar("VOZU.Ativo\r\n.\r\nVOZU.Versao\r\n.\r\n");
  const std::string erro = "ERRO: Unable to create file \"" + Home() + "LOG.TXT\"\x03";
  EXPECT_EQ(c->Resposta(), erro);
  EXPECT_EQ(c->Resposta(), erro);

  std::filesystem::remove(Home() + "LOG.TXT");
  c->Comando("VOZU.Ativo");
  EXPECT_EQ(c->Resposta(), "OK: ATIVO\x03");
  EXPECT_TRUE(Programa().Rodando());
}

// An answer that reached the client before its log line failed is the
// only answer of its command: a second one would be read as the answer to
// the client's next command.
TEST_F(CanalTCP, AnswerSentBeforeTheLogFailedIsNotFollowedByAnother) {
  const int porta = IniTCP("Comandos_Remotos=1\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  const std::string chega = Home() + "chega.txt";
  c->Comando("VOZU.LoadFromFile(" + chega + ",20)");
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find("chega.txt") != std::string::npos; }));
  // While the command waits, its log goes bad, then its file comes.
  std::filesystem::remove(Home() + "LOG.TXT");
  std::filesystem::create_directory(Home() + "LOG.TXT");
  GravarArquivo(chega, "conteudo");
  EXPECT_EQ(c->Resposta(), "OK: conteudo\r\n\x03");

  std::filesystem::remove(Home() + "LOG.TXT");
  c->Comando("VOZU.Ativo");
  EXPECT_EQ(c->Resposta(), "OK: ATIVO\x03");
}

TEST_F(CanalTCP, PortInUseIsLoggedReportedAndEndsTheProgram) {
  int ocupado = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_ANY);
  ASSERT_EQ(::bind(ocupado, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
  ::listen(ocupado, 1);
  socklen_t n = sizeof(a);
  ::getsockname(ocupado, reinterpret_cast<sockaddr*>(&a), &n);
  const int porta = ntohs(a.sin_port);
  Ini("[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" + std::to_string(porta) + "\r\n");
  Programa().Iniciar();
  EXPECT_TRUE(Esperar([&] {
    return Programa().Log().find("Não foi possível criar serviço na porta: " + std::to_string(porta)) !=
           std::string::npos;
  }));
  EXPECT_EQ(Programa().Log().find("Porta: ["), std::string::npos);
  // The system's own number, its text in Portuguese.
  const std::string causa = "Erro: " + std::to_string(EADDRINUSE) + " - Endereço já em uso\r\n";
  EXPECT_NE(Programa().Log().find(causa), std::string::npos) << Programa().Log();
  // No channel is open: standard error has the reason and the status is a failure.
  EXPECT_EQ(Programa().Aguardar(10000ms), 2);
  EXPECT_NE(Programa().Stderr().find("Não foi possível criar serviço na porta: " + std::to_string(porta)),
            std::string::npos);
  EXPECT_NE(Programa().Stderr().find("nenhum canal de comandos aberto"), std::string::npos);
  ::close(ocupado);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
