#include "foundation/net/VozuTCPServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/tests/net/TestClient.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/Exceptions.h"

using namespace std::chrono_literals;
using vero::foundation::TTCPBlockSocket;
using vero::foundation::TVozuTCPServer;
using vero::rtl::EventLoop;
using vero::testing::TestClient;

namespace {

constexpr const char* kTerminador = "#13,#10,#46,#13,#10";
constexpr const char* kFim = "\r\n.\r\n";
constexpr auto kPatience = 5000ms;

#define EXPECT_RECEIVES(client, text)                         \
  do {                                                        \
    const std::string esperado_ = (text);                     \
    EXPECT_EQ((client).Receive(esperado_.size()), esperado_); \
  } while (0)

struct Evento {
  char tipo;  // 'C' connect, 'R' block received, 'D' disconnect
  TTCPBlockSocket* socket;
  int erro;
  std::string texto;
  std::thread::id thread;
};

// A server on 127.0.0.1 and an ephemeral port whose handlers record every
// event; the block handler answers "R:" + block + ETX.
class TcpServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<TVozuTCPServer>();
    server_->SetIP("127.0.0.1");
    server_->SetTerminador(kTerminador);
    server_->OnConecta = [this](TTCPBlockSocket* s, std::string&) { Registrar({'C', s, 0, "", {}}); };
    server_->OnRecebeDados = [this](TTCPBlockSocket* s, const std::string& recebido, std::string& enviar) {
      enviar = "R:" + recebido + "\x03";
      Registrar({'R', s, 0, recebido, {}});
    };
    server_->OnDesConecta = [this](TTCPBlockSocket* s, int erro, std::string desc) {
      Registrar({'D', s, erro, desc, {}});
    };
  }

  void Registrar(Evento e) {
    e.thread = std::this_thread::get_id();
    {
      std::lock_guard lock(mutex_);
      eventos_.push_back(std::move(e));
    }
    EventLoop::Main().WakeUp();
  }

  std::vector<Evento> Eventos() {
    std::lock_guard lock(mutex_);
    return eventos_;
  }

  int Contar(char tipo) {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const Evento& e : eventos_) n += e.tipo == tipo;
    return n;
  }

  // Serves the main loop until count events of that kind were recorded.
  bool Esperar(char tipo, int count, std::chrono::milliseconds timeout = kPatience) {
    return EventLoop::Main().WaitFor([&] { return Contar(tipo) >= count; }, timeout);
  }

  // Serves the main loop for a while (events that should not come).
  void Servir(std::chrono::milliseconds time) {
    EventLoop::Main().WaitFor([] { return false; }, time);
  }

  int Porta() { return server_->TCPBlockSocket()->GetLocalSinPort(); }

  std::unique_ptr<TestClient> Conectar() {
    auto client = std::make_unique<TestClient>(Porta());
    const int antes = Contar('C');
    EXPECT_TRUE(Esperar('C', antes + 1));
    return client;
  }

  // The record outlives the server: its destructor may still raise events.
  std::mutex mutex_;
  std::vector<Evento> eventos_;
  std::unique_ptr<TVozuTCPServer> server_;
};

TEST_F(TcpServerTest, CreatedOffWithItsDefaults) {
  TVozuTCPServer fresh;
  EXPECT_FALSE(fresh.Ativo());
  EXPECT_EQ(fresh.IP(), "0.0.0.0");
  EXPECT_EQ(fresh.Port(), "0");
  EXPECT_EQ(fresh.TimeOut(), 5000);
  EXPECT_EQ(fresh.WaitInterval(), 200);
  EXPECT_EQ(fresh.Terminador(), "");
  EXPECT_EQ(fresh.TerminadorBytes(), "");
  EXPECT_TRUE(fresh.UsaSynchronize());
  EXPECT_EQ(fresh.TCPBlockSocket()->Socket(), TTCPBlockSocket::INVALID_SOCKET);
  fresh.Ativar();
  EXPECT_TRUE(fresh.Ativo());
  EXPECT_NE(fresh.TCPBlockSocket()->GetLocalSinPort(), 0);
  fresh.SetAtivo(false);
  EXPECT_FALSE(fresh.Ativo());
}

TEST_F(TcpServerTest, AddressPortAndTerminatorChangeOnlyWhileOff) {
  const std::string kAtivo = "Não é possível modificar as propriedades com o componente Ativo";
  server_->Ativar();
  const std::string porta = server_->Port();
  auto mensagem = [](auto&& f) {
    try {
      f();
    } catch (const vero::rtl::Exception& e) {
      return e.Message();
    }
    return std::string("no exception");
  };
  EXPECT_EQ(mensagem([&] { server_->SetIP("127.0.0.1"); }), kAtivo);  // even unchanged
  EXPECT_EQ(mensagem([&] { server_->SetPort("1234"); }), kAtivo);
  EXPECT_EQ(mensagem([&] { server_->SetTerminador("#10"); }), kAtivo);
  server_->SetPort(porta);             // unchanged: nothing happens
  server_->SetTerminador(kTerminador);  // unchanged
  EXPECT_EQ(server_->Port(), porta);
  EXPECT_EQ(server_->Terminador(), kTerminador);
  server_->SetWaitInterval(300);  // allowed while on
  server_->SetTimeOut(700);
  server_->SetUsaSynchronize(false);
  EXPECT_EQ(server_->WaitInterval(), 300);
  EXPECT_EQ(server_->TimeOut(), 700);
  EXPECT_FALSE(server_->UsaSynchronize());
  server_->Desativar();
  server_->SetIP("0.0.0.0");
  EXPECT_EQ(server_->IP(), "0.0.0.0");
}

TEST_F(TcpServerTest, WaitIntervalIsKeptWithinBounds) {
  const struct {
    int set, read;
  } kCases[] = {{0, 10}, {-5, 10}, {10, 10}, {11, 11}, {4999, 4999}, {5000, 5000}, {60000, 5000}, {200, 200}};
  for (const auto& c : kCases) {
    server_->SetWaitInterval(c.set);
    EXPECT_EQ(server_->WaitInterval(), c.read) << c.set;
  }
}

TEST_F(TcpServerTest, TerminatorTextIsTranslatedToBytes) {
  const struct {
    const char* text;
    const char* stored;
    const char* bytes;
  } kCases[] = {
      {"#13,#10,#46,#13,#10", "#13,#10,#46,#13,#10", "\r\n.\r\n"},
      {"#65,#66 | fim de bloco", "#65,#66 | fim de bloco", "AB"},
      {"FIM", "FIM", "FIM"},
      // Nothing left to translate: the raw bytes, written back as codes.
      {" | x", "#32,#124,#32,#120", " | x"},
      {"", "", ""},
  };
  for (const auto& c : kCases) {
    server_->SetTerminador("#0");  // so that each case is a change
    server_->SetTerminador(c.text);
    EXPECT_EQ(server_->Terminador(), c.stored) << c.text;
    EXPECT_EQ(server_->TerminadorBytes(), c.bytes) << c.text;
  }
}

TEST_F(TcpServerTest, PortInUseFailsWithTheWinsockNumber) {
  // Someone else listens on the port.
  const int other = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  ASSERT_EQ(::bind(other, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(other, 1), 0);
  socklen_t len = sizeof a;
  ::getsockname(other, reinterpret_cast<sockaddr*>(&a), &len);
  const std::string porta = std::to_string(ntohs(a.sin_port));

  server_->SetPort(porta);
  std::string message;
  try {
    server_->Ativar();
  } catch (const vero::rtl::Exception& e) {
    message = e.Message();
  }
  EXPECT_EQ(message, "Erro: " + std::to_string(EADDRINUSE) +
                         " - Endereço já em uso\r\nNão foi possível criar serviço na porta: " + porta);
  EXPECT_FALSE(server_->Ativo());
  EXPECT_EQ(server_->TCPBlockSocket()->Socket(), TTCPBlockSocket::INVALID_SOCKET);
  ::close(other);

  // The port is free now: the same server starts on it.
  server_->Ativar();
  EXPECT_TRUE(server_->Ativo());
  EXPECT_EQ(server_->Port(), porta);
  TestClient client(std::stoi(porta));
  EXPECT_TRUE(Esperar('C', 1));
}

TEST_F(TcpServerTest, UnknownServiceNameFails) {
  server_->SetPort("servico-que-nao-existe");
  try {
    server_->Ativar();
    FAIL() << "no exception";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(),
              "Erro: 10109 - Class type not found\r\nNão foi possível criar serviço na porta: servico-que-nao-existe");
  }
  EXPECT_FALSE(server_->Ativo());
}

TEST_F(TcpServerTest, TerminatorSplitAcrossPacketsMakesOneBlock) {
  server_->Ativar();
  auto client = Conectar();
  client->Send("PRIMEIRO\r\n");
  Servir(30ms);
  client->Send(".\r");
  Servir(30ms);
  EXPECT_EQ(Contar('R'), 0);  // the terminator is not complete yet
  client->Send("\n");
  ASSERT_TRUE(Esperar('R', 1));
  EXPECT_EQ(Eventos().back().texto, "PRIMEIRO");
  EXPECT_RECEIVES(*client, "R:PRIMEIRO\x03");
}

TEST_F(TcpServerTest, SeveralBlocksInOnePacketAreServedWithoutWaiting) {
  server_->Ativar();
  auto client = Conectar();
  // One send; the server must not wait for more bytes between the blocks.
  client->Send(std::string("A") + kFim + "linha 1\r\nlinha 2" + kFim + "C" + kFim);
  ASSERT_TRUE(Esperar('R', 3));
  const auto eventos = Eventos();
  std::vector<std::string> blocos;
  for (const Evento& e : eventos)
    if (e.tipo == 'R') blocos.push_back(e.texto);
  EXPECT_EQ(blocos, (std::vector<std::string>{"A", "linha 1\r\nlinha 2", "C"}));
  EXPECT_RECEIVES(*client, "R:A\x03R:linha 1\r\nlinha 2\x03R:C\x03");
}

TEST_F(TcpServerTest, IncompleteBlockTimesOutWhileAnIdleConnectionStays) {
  server_->SetTimeOut(200);
  server_->Ativar();
  auto idle = Conectar();
  auto partial = Conectar();
  TTCPBlockSocket* partialSocket = Eventos().back().socket;
  const auto start = std::chrono::steady_clock::now();
  partial->Send("sem terminador");
  ASSERT_TRUE(Esperar('D', 1));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
  const Evento fim = Eventos().back();
  EXPECT_EQ(fim.socket, partialSocket);
  EXPECT_EQ(fim.erro, 10060);
  EXPECT_EQ(fim.texto, "Connection timed out");
  EXPECT_TRUE(partial->ClosedByServer());
  EXPECT_EQ(Contar('R'), 0);

  // The idle one has waited longer than the time-out and is still served.
  Servir(300ms);
  EXPECT_EQ(Contar('D'), 1);
  EXPECT_EQ(server_->ThreadList().Count(), 1);
  idle->Send(std::string("ainda aqui") + kFim);
  ASSERT_TRUE(Esperar('R', 1));
  EXPECT_RECEIVES(*idle, "R:ainda aqui\x03");
}

TEST_F(TcpServerTest, WithoutTerminatorEveryReadIsABlock) {
  server_->SetTerminador("");
  server_->Ativar();
  auto client = Conectar();
  client->Send("#789");
  ASSERT_TRUE(Esperar('R', 1));
  EXPECT_RECEIVES(*client, "R:#789\x03");
  client->Send("#live\r\n.\r\n");
  ASSERT_TRUE(Esperar('R', 2));
  EXPECT_EQ(Eventos().back().texto, "#live\r\n.\r\n");
}

TEST_F(TcpServerTest, GreetingOfTheConnectEventIsSentOnce) {
  server_->OnConecta = [this](TTCPBlockSocket* s, std::string& enviar) {
    EXPECT_TRUE(enviar.empty());
    enviar = "Esperando por comandos.\x03";
    Registrar({'C', s, 0, "", {}});
  };
  server_->OnRecebeDados = nullptr;  // blocks are read and dropped
  server_->Ativar();
  auto client = Conectar();
  EXPECT_RECEIVES(*client, "Esperando por comandos.\x03");
  client->Send(std::string("um") + kFim + "dois" + kFim);
  EXPECT_EQ(client->Receive(1, 200), "");  // not sent again after each block
}

TEST_F(TcpServerTest, LimitsAreOffByDefault) {
  EXPECT_EQ(server_->MaxConexoes(), 0);
  EXPECT_EQ(server_->TempoOcioso(), 0);
  EXPECT_EQ(server_->TamanhoMaximoBloco(), 0u);
  // Room for a connection (two descriptors) in three quarters of the limit.
  EXPECT_GE(TVozuTCPServer::ConexoesQueCabem(), 1);
}

TEST_F(TcpServerTest, BlockOverTheMaximumEndsWithMessageTooLong) {
  server_->SetTamanhoMaximoBloco(1000);
  server_->Ativar();
  auto client = Conectar();
  client->Send(std::string(1000, 'a') + kFim);  // exactly the maximum
  ASSERT_TRUE(Esperar('R', 1));
  EXPECT_RECEIVES(*client, "R:" + std::string(1000, 'a') + "\x03");
  client->Send(std::string(5000, 'b'));
  ASSERT_TRUE(Esperar('D', 1));
  EXPECT_EQ(Eventos().back().erro, 10040);
  EXPECT_EQ(Eventos().back().texto, "Message too long");
  EXPECT_EQ(Contar('R'), 1);
  EXPECT_TRUE(client->ClosedByServer());
}

TEST_F(TcpServerTest, SilentConnectionEndsAfterTheIdleTime) {
  server_->SetTempoOcioso(300);
  server_->SetWaitInterval(50);
  server_->Ativar();
  // Taken before the connection exists: the server's idle clock starts
  // somewhere after the accept, and the connect event may reach us later.
  const auto start = std::chrono::steady_clock::now();
  auto client = Conectar();
  ASSERT_TRUE(Esperar('D', 1));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
  EXPECT_EQ(Eventos().back().erro, 10060);
  EXPECT_TRUE(client->ClosedByServer());
}

TEST_F(TcpServerTest, ConnectionsBeyondTheMaximumAreClosedWithoutEvents) {
  server_->SetMaxConexoes(2);
  server_->Ativar();
  auto a = Conectar();
  auto b = Conectar();
  TestClient c(Porta());
  EXPECT_TRUE(c.ClosedByServer());
  Servir(100ms);
  EXPECT_EQ(Contar('C'), 2);
  EXPECT_EQ(Contar('D'), 0);
  b->Close();
  ASSERT_TRUE(Esperar('D', 1));
  // A place is free again.
  auto d = Conectar();
  d->Send(std::string("oi") + kFim);
  ASSERT_TRUE(Esperar('R', 1));
  EXPECT_RECEIVES(*d, "R:oi\x03");
}

// The greeting needs no turn on the main thread: it reaches the client
// while the main thread is kept busy, and before the connect event.
TEST_F(TcpServerTest, GreetingIsSentFromTheConnectionThreadAtOnce) {
  std::atomic<bool> noLaco{false};
  server_->OnSaudacao = [&](TTCPBlockSocket*, std::string& enviar) {
    noLaco.store(EventLoop::Main().InLoopThread());
    enviar = "Ola\x03";
  };
  server_->Ativar();
  TestClient client(Porta());
  // The main loop is not served meanwhile: no event can run.
  EXPECT_EQ(client.Receive(4), "Ola\x03");
  EXPECT_FALSE(noLaco.load());
  EXPECT_EQ(Contar('C'), 0);
  ASSERT_TRUE(Esperar('C', 1));
  client.Send(std::string("x") + kFim);
  ASSERT_TRUE(Esperar('R', 1));
  EXPECT_RECEIVES(client, "R:x\x03");
}

TEST_F(TcpServerTest, ClientClosingEndsWithConnectionReset) {
  server_->Ativar();
  auto client = Conectar();
  const Evento conecta = Eventos().back();
  ASSERT_NE(conecta.socket, nullptr);
  EXPECT_EQ(conecta.socket->GetRemoteSinIP(), "127.0.0.1");
  EXPECT_EQ(conecta.socket->GetRemoteSinPort(), client->LocalPort());
  EXPECT_EQ(conecta.thread, std::this_thread::get_id());  // the main thread
  {
    auto& lista = server_->ThreadList().LockList();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0]->TCPBlockSocket(), conecta.socket);
    EXPECT_EQ(conecta.socket->Owner, lista[0]);
    server_->ThreadList().UnlockList();
  }
  client->Close();
  ASSERT_TRUE(Esperar('D', 1));
  const Evento fim = Eventos().back();
  EXPECT_EQ(fim.socket, conecta.socket);
  EXPECT_EQ(fim.erro, 10054);
  EXPECT_EQ(fim.texto, "Connection reset by peer");
  EXPECT_EQ(server_->ThreadList().Count(), 0);
}

TEST_F(TcpServerTest, SocketClosedByAHandlerEndsTheConnection) {
  server_->OnRecebeDados = [this](TTCPBlockSocket* s, const std::string& recebido, std::string&) {
    s->SendString("OK: bye\x03");
    s->CloseSocket();  // the generic command that ends a connection
    Registrar({'R', s, 0, recebido, {}});
  };
  server_->Ativar();
  auto client = Conectar();
  client->Send(std::string("VOZU.Bye") + kFim);
  ASSERT_TRUE(Esperar('D', 1));
  EXPECT_EQ(Eventos().back().erro, -2);
  EXPECT_RECEIVES(*client, "OK: bye\x03");
  EXPECT_TRUE(client->ClosedByServer());
}

TEST_F(TcpServerTest, ClosingFromTheMainThreadWhileTheConnectionWaits) {
  server_->Ativar();
  auto client = Conectar();
  TTCPBlockSocket* socket = Eventos().back().socket;
  Servir(20ms);  // the connection thread is now waiting on its socket
  socket->CloseSocket();
  ASSERT_TRUE(Esperar('D', 1));
  EXPECT_EQ(Eventos().back().erro, -2);
  EXPECT_TRUE(client->ClosedByServer());
}

TEST_F(TcpServerTest, HandlerExceptionEndsOnlyThatConnection) {
  server_->OnRecebeDados = [this](TTCPBlockSocket* s, const std::string& recebido, std::string&) {
    Registrar({'R', s, 0, recebido, {}});
    if (recebido == "falha") throw vero::rtl::Exception("falhou");
  };
  server_->Ativar();
  auto bad = Conectar();
  auto good = Conectar();
  bad->Send(std::string("falha") + kFim);
  ASSERT_TRUE(Esperar('D', 1));
  EXPECT_EQ(Eventos().back().erro, 0);  // the code as it stood
  EXPECT_TRUE(bad->ClosedByServer());
  good->Send(std::string("ok") + kFim);
  ASSERT_TRUE(Esperar('R', 2));
  auto third = Conectar();  // still accepting
  EXPECT_EQ(server_->ThreadList().Count(), 2);
}

TEST_F(TcpServerTest, BlocksQueuedBehindAFailedEventAreNotServed) {
  server_->OnRecebeDados = [&](TTCPBlockSocket* s, const std::string& recebido, std::string& enviar) {
    Registrar({'R', s, 0, recebido, {}});
    if (recebido == "falha") {
      // A slow command: the blocks behind it are read meanwhile.
      Servir(200ms);
      throw vero::rtl::Exception("falhou");
    }
    enviar = "R:" + recebido + "\x03";
  };
  server_->Ativar();
  auto client = Conectar();
  client->Send(std::string("falha") + kFim + "depois" + kFim + "mais" + kFim);
  ASSERT_TRUE(Esperar('D', 1));
  EXPECT_TRUE(client->ClosedByServer());
  std::string ordem;
  for (const Evento& e : Eventos()) ordem += e.tipo + e.texto + " ";
  EXPECT_EQ(ordem, "C Rfalha D ");
  EXPECT_EQ(Eventos().back().erro, 0);
}

TEST_F(TcpServerTest, SwitchingOffReportsEveryConnectionAndJoinsThem) {
  server_->Ativar();
  const std::string porta = std::to_string(Porta());
  auto first = Conectar();
  TTCPBlockSocket* s1 = Eventos().back().socket;
  auto second = Conectar();
  TTCPBlockSocket* s2 = Eventos().back().socket;
  server_->Desativar();
  EXPECT_FALSE(server_->Ativo());
  // All of it happened before Desativar returned.
  const auto eventos = Eventos();
  ASSERT_EQ(eventos.size(), 7u);
  EXPECT_EQ(eventos[2].tipo, 'D');
  EXPECT_EQ(eventos[2].socket, s2);  // last connected first
  EXPECT_EQ(eventos[2].erro, -5);
  EXPECT_EQ(eventos[2].texto, "TVozuTCPServer.Desativar");
  EXPECT_EQ(eventos[3].socket, s1);
  EXPECT_EQ(eventos[3].erro, -5);
  EXPECT_EQ(eventos[4].socket, nullptr);
  EXPECT_EQ(eventos[4].erro, -6);
  EXPECT_EQ(eventos[4].texto, "TVozuTCPServer.Desativar");
  for (size_t i : {5u, 6u}) {
    EXPECT_EQ(eventos[i].tipo, 'D');
    EXPECT_EQ(eventos[i].erro, -1);
    EXPECT_TRUE(eventos[i].socket == s1 || eventos[i].socket == s2);
  }
  EXPECT_NE(eventos[5].socket, eventos[6].socket);
  EXPECT_EQ(server_->ThreadList().Count(), 0);
  EXPECT_TRUE(first->ClosedByServer());
  EXPECT_TRUE(second->ClosedByServer());
  EXPECT_THROW(TestClient{std::stoi(porta)}, std::runtime_error);  // nobody listens

  // On again, on the same port.
  server_->SetPort(porta);
  server_->Ativar();
  auto again = Conectar();
  again->Send(std::string("de novo") + kFim);
  ASSERT_TRUE(Esperar('R', 1));
  EXPECT_RECEIVES(*again, "R:de novo\x03");
}

TEST_F(TcpServerTest, SwitchingOffDoesNotWaitForAReceiveInProgress) {
  server_->SetTimeOut(5000);
  server_->Ativar();
  auto client = Conectar();
  client->Send("meio bloco");
  Servir(30ms);
  const auto start = std::chrono::steady_clock::now();
  server_->Desativar();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1000ms);
  EXPECT_EQ(Eventos().back().erro, -1);
  EXPECT_EQ(Contar('R'), 0);
}

TEST_F(TcpServerTest, DestroyingWhileOnRaisesNoDisconnection) {
  server_->Ativar();
  auto first = Conectar();
  auto second = Conectar();
  first->Send("meio");
  server_.reset();
  EXPECT_EQ(Contar('D'), 0);
  EXPECT_TRUE(first->ClosedByServer());
  EXPECT_TRUE(second->ClosedByServer());
}

// Encerrar returns once every connection thread has ended, raising no event
// meanwhile, so the owner may then change its handlers; under
// ThreadSanitizer a thread still reading them would be a reported race.
TEST_F(TcpServerTest, EncerrarEndsEveryConnectionBeforeTheHandlersChange) {
  std::atomic<int> saudacoes{0};
  server_->OnSaudacao = [&](TTCPBlockSocket*, std::string&) { ++saudacoes; };
  server_->Ativar();
  auto busy = Conectar();
  auto idle = Conectar();
  // One client keeps its connection thread reaching for the block handler.
  std::atomic<bool> parar{false};
  std::thread remetente([&] {
    try {
      while (!parar.load()) {
        busy->Send(std::string("x") + kFim);
        std::this_thread::sleep_for(1ms);
      }
    } catch (const std::exception&) {
      // The server closed the connection.
    }
  });
  ASSERT_TRUE(Esperar('R', 3));

  server_->Encerrar();
  server_->OnConecta = [this](TTCPBlockSocket* s, std::string&) { Registrar({'c', s, 0, "", {}}); };
  server_->OnSaudacao = nullptr;
  server_->OnRecebeDados = [this](TTCPBlockSocket* s, const std::string&, std::string&) {
    Registrar({'r', s, 0, "", {}});
  };
  server_->OnDesConecta = nullptr;
  const size_t depois = Eventos().size();

  EXPECT_FALSE(server_->Ativo());
  EXPECT_TRUE(idle->ClosedByServer());
  EXPECT_TRUE(busy->ClosedByServer());
  parar.store(true);
  remetente.join();
  EXPECT_EQ(Contar('D'), 0);
  EXPECT_EQ(saudacoes.load(), 2);

  // Switched on again it serves connections but raises nothing.
  server_->Ativar();
  TestClient late(Porta());
  late.Send(std::string("y") + kFim);
  Servir(200ms);
  EXPECT_EQ(Eventos().size(), depois);
  EXPECT_EQ(late.Receive(1, 100), "");
}

TEST_F(TcpServerTest, SwitchingOffFromInsideAnEvent) {
  server_->OnRecebeDados = [this](TTCPBlockSocket* s, const std::string& recebido, std::string& enviar) {
    Registrar({'R', s, 0, recebido, {}});
    enviar = "tchau";
    server_->Desativar();
    Registrar({'X', s, 0, "", {}});
  };
  server_->Ativar();
  auto client = Conectar();
  auto other = Conectar();
  client->Send(std::string("desligar") + kFim);
  // -5 twice and -6 inside the handler, then -1 for each connection.
  ASSERT_TRUE(Esperar('D', 5));
  EXPECT_FALSE(server_->Ativo());
  const auto eventos = Eventos();
  ASSERT_EQ(eventos.size(), 9u);
  EXPECT_EQ(eventos[2].tipo, 'R');
  EXPECT_EQ(eventos[3].erro, -5);
  EXPECT_EQ(eventos[4].erro, -5);
  EXPECT_EQ(eventos[5].erro, -6);
  EXPECT_EQ(eventos[6].tipo, 'X');
  EXPECT_EQ(eventos[7].erro, -1);
  EXPECT_EQ(eventos[8].erro, -1);
  EXPECT_TRUE(client->ClosedByServer());
  EXPECT_TRUE(other->ClosedByServer());
}

// While one connection's event runs on the main thread, even when it pumps
// the loop, no other connection's event runs: an answer can only go to the
// client whose block produced it.
TEST_F(TcpServerTest, OtherConnectionsWaitWhileAnEventRuns) {
  std::atomic<bool> firstRunning{false}, secondConnected{false};
  server_->OnRecebeDados = [&](TTCPBlockSocket* s, const std::string& recebido, std::string& enviar) {
    Registrar({'R', s, 0, recebido, {}});
    firstRunning = true;
    // The queue processor lets the window handle messages before and after
    // each command.
    EventLoop::Main().WaitFor([&] { return secondConnected.load(); }, kPatience);
    for (int i = 0; i < 10; ++i) {
      EventLoop::Main().ProcessMessages();
      std::this_thread::sleep_for(10ms);
    }
    enviar = "OK: " + recebido + "\x03";
    Registrar({'E', s, 0, recebido, {}});
  };
  server_->Ativar();
  auto first = Conectar();
  // A second client comes along while the first one's command runs.
  std::unique_ptr<TestClient> second;
  std::thread connector([&] {
    while (!firstRunning) std::this_thread::sleep_for(1ms);
    second = std::make_unique<TestClient>(Porta());
    second->Send(std::string("ECF.Estado") + kFim);
    std::this_thread::sleep_for(30ms);  // accepted and its block read
    secondConnected = true;
    EventLoop::Main().WakeUp();
  });
  first->Send(std::string("NFE.StatusServico") + kFim);
  ASSERT_TRUE(Esperar('E', 2));
  connector.join();
  EXPECT_RECEIVES(*first, "OK: NFE.StatusServico\x03");
  EXPECT_RECEIVES(*second, "OK: ECF.Estado\x03");
  std::string ordem;
  for (const Evento& e : Eventos()) ordem += e.tipo;
  EXPECT_EQ(ordem, "CRECRE");
}

// A handler may hold its answer back for the end of the run of events it
// came in (several clients at once share runs): the answers sent there
// reach their clients, and every event ran inside a run.
class TcpServerLotes : public TcpServerTest, public ::testing::WithParamInterface<int> {};

TEST_P(TcpServerLotes, AnswersHeldBackGoOutAtTheEndOfTheirRun) {
  const auto pausa = std::chrono::milliseconds(GetParam());
  std::vector<std::pair<TTCPBlockSocket*, std::string>> retidas;
  std::vector<size_t> porLote;
  std::atomic<int> foraDoLote{0};
  server_->OnRecebeDados = [&](TTCPBlockSocket* s, const std::string& recebido, std::string&) {
    if (!server_->EmLote()) ++foraDoLote;
    std::this_thread::sleep_for(pausa);
    retidas.emplace_back(s, "OK: " + recebido + "\x03");
  };
  server_->OnLoteConcluido = [&] {
    porLote.push_back(retidas.size());
    for (auto& [s, texto] : retidas) s->SendString(texto);
    retidas.clear();
  };
  server_->Ativar();
  constexpr int kClients = 12, kRequests = 20;
  std::atomic<int> terminados{0}, certos{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      TestClient client(Porta());
      for (int r = 0; r < kRequests; ++r) {
        const std::string pedido = "cliente " + std::to_string(c) + " pedido " + std::to_string(r);
        client.Send(pedido + kFim);
        const std::string esperado = "OK: " + pedido + "\x03";
        if (client.Receive(esperado.size()) == esperado) ++certos;
      }
      ++terminados;
      EventLoop::Main().WakeUp();
    });
  }
  EXPECT_TRUE(EventLoop::Main().WaitFor([&] { return terminados.load() == kClients; }, 30000ms));
  for (auto& t : clients) t.join();
  EXPECT_EQ(certos.load(), kClients * kRequests);
  EXPECT_EQ(foraDoLote.load(), 0);
  EXPECT_FALSE(server_->EmLote());
  EXPECT_TRUE(retidas.empty());
  size_t total = 0;
  size_t maior = 0;
  for (size_t n : porLote) {
    total += n;
    maior = std::max(maior, n);
  }
  EXPECT_EQ(total, static_cast<size_t>(kClients * kRequests));
  EXPECT_LE(maior, TVozuTCPServer::kEventosPorLote);
  // An event longer than a run may take ends its run: an answer held back
  // never waits for the events behind it.
  if (pausa >= TVozuTCPServer::kTempoPorLote) {
    EXPECT_EQ(maior, 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, TcpServerLotes, ::testing::Values(0, 2),
                         [](const auto& info) { return info.param ? "LongEvents" : "ShortEvents"; });

// Answers through Responder, several blocks sent in one go: sent at once or
// by the connection's thread, each client gets all of them in order, also
// when it stops sending right after its blocks (the connection then ends
// with answers still to go).
struct CasoResponder {
  const char* nome;
  // Where the answers are given: 'H' in the handler, more to come;
  // 'A' in the handler, more to come every second one; 'L' held for the
  // run's end as a batch.
  char onde;
  bool fechaEscrita;
};

class TcpServerResponder : public TcpServerTest, public ::testing::WithParamInterface<CasoResponder> {};

TEST_P(TcpServerResponder, EveryAnswerArrivesInOrder) {
  const CasoResponder caso = GetParam();
  std::vector<std::pair<TTCPBlockSocket*, std::string>> retidas;
  int n = 0;
  server_->OnRecebeDados = [&](TTCPBlockSocket* s, const std::string& recebido, std::string&) {
    std::string texto = "OK: " + recebido + "\x03";
    if (caso.onde == 'L') {
      retidas.emplace_back(s, std::move(texto));
    } else {
      server_->Responder(s, std::move(texto), caso.onde == 'H' || n++ % 2 == 0);
    }
  };
  server_->OnLoteConcluido = [&] {
    for (size_t i = 0; i < retidas.size(); ++i)
      server_->Responder(retidas[i].first, std::move(retidas[i].second), i + 1 < retidas.size());
    retidas.clear();
  };
  server_->Ativar();
  constexpr int kClients = 4, kBlocos = 30;
  std::atomic<int> terminados{0}, certos{0}, fechados{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      TestClient client(Porta());
      std::string pedidos, esperado;
      for (int b = 0; b < kBlocos; ++b) {
        const std::string pedido = "c" + std::to_string(c) + " b" + std::to_string(b);
        pedidos += pedido + kFim;
        esperado += "OK: " + pedido + "\x03";
      }
      client.Send(pedidos);
      if (caso.fechaEscrita) client.ShutdownWrite();
      if (client.Receive(esperado.size()) == esperado) ++certos;
      if (caso.fechaEscrita && client.ClosedByServer()) ++fechados;
      ++terminados;
      EventLoop::Main().WakeUp();
    });
  }
  EXPECT_TRUE(EventLoop::Main().WaitFor([&] { return terminados.load() == kClients; }, 20000ms));
  for (auto& t : clients) t.join();
  EXPECT_EQ(certos.load(), kClients);
  EXPECT_EQ(fechados.load(), caso.fechaEscrita ? kClients : 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, TcpServerResponder,
                         ::testing::Values(CasoResponder{"ByTheConnection", 'H', false},
                                           CasoResponder{"ByTheConnectionThenClosed", 'H', true},
                                           CasoResponder{"MixedWithSentAtOnce", 'A', false},
                                           CasoResponder{"HeldForTheRun", 'L', false},
                                           CasoResponder{"HeldForTheRunThenClosed", 'L', true}),
                         [](const auto& info) { return std::string(info.param.nome); });

// Many clients at once, with the events on the main thread or on each
// connection's thread.
class TcpServerManyClients : public TcpServerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TcpServerManyClients, EveryAnswerReachesItsClient) {
  const bool sincronizado = GetParam();
  std::atomic<int> dentro{0}, maximo{0};
  std::atomic<int> noPrincipal{0};
  const auto principal = std::this_thread::get_id();
  server_->SetUsaSynchronize(sincronizado);
  server_->OnRecebeDados = [&](TTCPBlockSocket*, const std::string& recebido, std::string& enviar) {
    const int agora = ++dentro;
    int m = maximo.load();
    while (agora > m && !maximo.compare_exchange_weak(m, agora)) {
    }
    if (std::this_thread::get_id() == principal) ++noPrincipal;
    std::this_thread::sleep_for(1ms);
    enviar = "OK: " + recebido + "\x03";
    --dentro;
  };
  server_->Ativar();
  constexpr int kClients = 16, kRequests = 5;
  std::atomic<int> terminados{0}, certos{0};
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    clients.emplace_back([&, c] {
      TestClient client(Porta());
      for (int r = 0; r < kRequests; ++r) {
        const std::string pedido = "cliente " + std::to_string(c) + " pedido " + std::to_string(r);
        client.Send(pedido + kFim);
        const std::string esperado = "OK: " + pedido + "\x03";
        if (client.Receive(esperado.size()) == esperado) ++certos;
      }
      ++terminados;
      EventLoop::Main().WakeUp();
    });
  }
  EXPECT_TRUE(EventLoop::Main().WaitFor([&] { return terminados.load() == kClients; }, 20000ms));
  for (auto& t : clients) t.join();
  EXPECT_EQ(certos.load(), kClients * kRequests);
  if (sincronizado) {
    EXPECT_EQ(maximo.load(), 1);
    EXPECT_EQ(noPrincipal.load(), kClients * kRequests);
  } else {
    EXPECT_EQ(noPrincipal.load(), 0);
  }
  EXPECT_TRUE(Esperar('D', kClients));
}

INSTANTIATE_TEST_SUITE_P(Events, TcpServerManyClients, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "OnTheMainThread" : "OnConnectionThreads"; });

}  // namespace
