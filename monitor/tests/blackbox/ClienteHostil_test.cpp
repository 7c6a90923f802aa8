// The monitor against careless and hostile clients: idle crowds, endless
// lines, devices given as files, NUL bytes and absurd arguments. Each case
// ends with the monitor still serving.

#include <sys/stat.h>

#include <atomic>

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

using namespace std::string_literals;
using ClienteHostil = CaixaPreta;

// Resident memory of a process, in kB.
long MemoriaResidente(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string linha;
  while (std::getline(in, linha)) {
    if (linha.rfind("VmRSS:", 0) == 0) return std::stol(linha.substr(6));
  }
  return -1;
}

// A fresh client is greeted and answered.
void AindaAtende(Monitor& monitor, int porta) {
  std::unique_ptr<Cliente> c;
  ASSERT_TRUE(Esperar(
      [&] {
        c = monitor.Conectar(porta);
        return c && c->Resposta(2000ms).has_value();
      },
      20000ms))
      << "no greeting any more";
  c->Comando("VOZU.Ativo");
  EXPECT_EQ(c->Resposta(), "OK: ATIVO\x03");
}

// Far more idle connections than the descriptor limit allows: the surplus
// is refused, the monitor lives on and serves again once they go. Once
// with the cap that fits the limit, once with a cap set far too high.
class DescritoresEsgotados : public CaixaPreta, public ::testing::WithParamInterface<const char*> {};

TEST_P(DescritoresEsgotados, SurplusIsRefusedAndServingGoesOn) {
  const int porta = IniTCP(GetParam());
  Programa().LimitarDescritores(128);
  Programa().Iniciar();
  ASSERT_TRUE(Programa().Conectar(porta));
  std::vector<std::unique_ptr<Cliente>> ociosos;
  for (int i = 0; i < 200 && Programa().Rodando(); ++i) ociosos.push_back(std::make_unique<Cliente>(porta));
  // Whatever the monitor took, it greeted; the rest it closed.
  int saudados = 0;
  int recusados = 0;
  for (auto& c : ociosos) {
    if (c->Resposta(10000ms)) {
      ++saudados;
    } else if (c->Encerrada(10000ms)) {
      ++recusados;
    }
  }
  ASSERT_TRUE(Programa().Rodando()) << Programa().Stderr();
  EXPECT_GT(saudados, 0);
  EXPECT_GT(recusados, 0);
  EXPECT_EQ(saudados + recusados, static_cast<int>(ociosos.size()));
  ociosos.clear();
  AindaAtende(Programa(), porta);
  EXPECT_TRUE(Programa().Rodando());
}

INSTANTIATE_TEST_SUITE_P(ClienteHostil, DescritoresEsgotados,
                         ::testing::Values("", "TCP_MaxConexoes=1000\r\n"),
                         [](const auto& info) { return info.index == 0 ? "CapFromTheLimit" : "CapTooHigh"; });

TEST_F(ClienteHostil, ConnectionsBeyondTheCapAreClosedAtOnce) {
  const int porta = IniTCP("TCP_MaxConexoes=3\r\n");
  Programa().Iniciar();
  std::vector<std::unique_ptr<Cliente>> clientes;
  for (int i = 0; i < 3; ++i) {
    clientes.push_back(Programa().Conectar(porta));
    ASSERT_TRUE(clientes.back() && clientes.back()->Resposta());
  }
  Cliente quarto(porta);
  EXPECT_TRUE(quarto.Encerrada(5000ms));
  EXPECT_EQ(quarto.Pendente(), "");
  for (auto& c : clientes) {
    c->Comando("VOZU.Ativo");
    EXPECT_EQ(c->Resposta(), "OK: ATIVO\x03");
  }
  clientes.pop_back();
  AindaAtende(Programa(), porta);
}

TEST_F(ClienteHostil, SilentConnectionIsClosedAfterTheIdleTime) {
  const int porta = IniTCP("TCP_TempoOcioso=1\r\n");
  Programa().Iniciar();
  auto calado = Programa().Conectar(porta);
  auto ativo = Programa().Conectar(porta);
  ASSERT_TRUE(calado && calado->Resposta());
  ASSERT_TRUE(ativo && ativo->Resposta());
  // Not before its second of silence is up.
  EXPECT_FALSE(calado->Encerrada(400ms));
  // The one that keeps talking stays, well past the idle time.
  for (int i = 0; i < 6; ++i) {
    ativo->Comando("VOZU.Ativo");
    EXPECT_EQ(ativo->Resposta(), "OK: ATIVO\x03");
    std::this_thread::sleep_for(400ms);
  }
  EXPECT_TRUE(calado->Encerrada(10000ms));
  ativo->Comando("VOZU.Ativo");
  EXPECT_EQ(ativo->Resposta(), "OK: ATIVO\x03");
}

TEST_F(ClienteHostil, CommandOverTheMaximumSizeIsRefusedAndEndsTheConnection) {
  const int porta = IniTCP("TamanhoMaximoComando=1048576\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  // Right at the limit still goes through.
  std::string comando = "VOZU.Ativo(";
  comando += std::string(1048576 - comando.size() - 1, 'x') + ")";
  c->Comando(comando);
  EXPECT_EQ(c->Resposta(15000ms), "OK: ATIVO\x03");

  // A line that never ends, sent while the answer is read.
  std::thread envio([&] { c->Enviar("VOZU.Ativo(" + std::string(8 << 20, 'y')); });
  EXPECT_EQ(c->Resposta(15000ms),
            "ERRO: Comando maior que o tamanho máximo de 1048576 bytes (TamanhoMaximoComando). Conexão encerrada.\x03");
  EXPECT_TRUE(c->Encerrada(15000ms));
  envio.join();
  AindaAtende(Programa(), porta);
}

TEST_F(ClienteHostil, MemoryIsGivenBackAfterALargeCommand) {
  const int porta = IniTCP();
  // Freed memory held for error detection would read as kept.
  const char* asan = std::getenv("ASAN_OPTIONS");
  Programa().Ambiente("ASAN_OPTIONS", std::string(asan ? asan : "") + ":quarantine_size_mb=0");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  c->Comando("VOZU.Ativo");
  ASSERT_EQ(c->Resposta(), "OK: ATIVO\x03");
  const long antes = MemoriaResidente(Programa().Pid());
  c->Comando("VOZU.Ativo(" + std::string(30 << 20, 'z') + ")");
  // Under ThreadSanitizer on a busy machine the 30 MB line takes over a minute.
  EXPECT_EQ(c->Resposta(180000ms), "OK: ATIVO\x03");
  c->Comando("VOZU.Ativo");
  ASSERT_EQ(c->Resposta(), "OK: ATIVO\x03");
  long depois = 0;
  // Within 48 MB of where it was: far less than two copies of the command.
  EXPECT_TRUE(Esperar(
      [&] {
        depois = MemoriaResidente(Programa().Pid());
        return depois - antes < 48 * 1024;
      },
      10000ms))
      << antes << " kB before, " << depois << " kB after";
}

struct CasoArquivo {
  const char* nome;
  std::string comando;  // {} stands for the file
  std::string arquivo;
  std::string resposta;  // {} stands for the file
};

std::string Trocar(std::string texto, const std::string& arquivo) {
  for (size_t p; (p = texto.find("{}")) != std::string::npos;) texto.replace(p, 2, arquivo);
  return texto;
}

TEST_F(ClienteHostil, FileCommandsReadRegularFilesUpToTheLimitOnly) {
  const int porta = IniTCP("Comandos_Remotos=1\r\nTamanhoMaximoArquivo=1000\r\n");
  const std::string fifo = Home() + "fila";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  GravarArquivo(Home() + "grande.txt", std::string(1001, 'g'));
  GravarArquivo(Home() + "certo.txt", std::string(1000, 'c'));
  const CasoArquivo casos[] = {
      {"device", "VOZU.LoadFromFile({},0)", "/dev/zero", "ERRO: Arquivo {} não é um arquivo comum"},
      {"fifo", "VOZU.LoadFromFile({},0)", fifo, "ERRO: Arquivo {} não é um arquivo comum"},
      {"too large", "VOZU.LoadFromFile({},0)", Home() + "grande.txt",
       "ERRO: Arquivo {} excede o tamanho máximo de 1000 bytes (TamanhoMaximoArquivo)"},
      {"at the limit", "VOZU.LoadFromFile({},0)", Home() + "certo.txt", "OK: " + std::string(1000, 'c') + "\r\n"},
      {"base64 device", "VOZU.EncodeBase64({},0)", "/dev/zero", "ERRO: Arquivo {} não é um arquivo comum"},
      {"base64 too large", "VOZU.EncodeBase64({},0)", Home() + "grande.txt",
       "ERRO: Arquivo {} excede o tamanho máximo de 1000 bytes (TamanhoMaximoArquivo)"},
      {"copy device", "VOZU.CopyFile({}," + Home() + "copia.bin)", "/dev/zero",
       "ERRO: Arquivo {} não é um arquivo comum"},
      {"image fifo", "ESCPOS.ImprimirImagemArquivo({})", fifo, "ERRO: Arquivo {} não é um arquivo comum"},
      {"logo too large", "ESCPOS.GravarLogoArquivo({},1,1)", Home() + "grande.txt",
       "ERRO: Arquivo {} excede o tamanho máximo de 1000 bytes (TamanhoMaximoArquivo)"},
  };
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  for (const CasoArquivo& caso : casos) {
    c->Comando(Trocar(caso.comando, caso.arquivo));
    EXPECT_EQ(c->Resposta(10000ms), Trocar(caso.resposta, caso.arquivo) + "\x03") << caso.nome;
  }
  EXPECT_FALSE(std::filesystem::exists(Home() + "copia.bin"));
}

TEST_F(ClienteHostil, NulByteIsKeptInTheAnswerAndEscapedInTheLog) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  c->Comando("VOZU.Ati\0vo"s);
  EXPECT_EQ(c->Resposta(), "ERRO: Comando inválido (ati\0vo)\x03"s);
  c->Comando("VOZU.Ativo(a\0b)"s);
  EXPECT_EQ(c->Resposta(), "OK: ATIVO\x03");
  EXPECT_TRUE(Esperar([&] { return Programa().Log().find("Comando inválido (ati\\x00vo)") != std::string::npos; }))
      << Programa().Log();
  const std::string log = Programa().Log();
  EXPECT_NE(log.find("VOZU.Ati\\x00vo"), std::string::npos);
  EXPECT_NE(log.find("VOZU.Ativo(a\\x00b)"), std::string::npos);
  EXPECT_EQ(log.find('\0'), std::string::npos);
}

TEST_F(ClienteHostil, RoundABNTRefusesMoreDecimalsThanADoubleHolds) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  const std::pair<std::string, std::string> casos[] = {
      {"VOZU.RoundABNT(1,127)", "ERRO: Número de casas decimais inválido: 127 (máximo 15)"},
      {"VOZU.RoundABNT(\"1,5\",19)", "ERRO: Número de casas decimais inválido: 19 (máximo 15)"},
      {"VOZU.RoundABNT(\"1,5\",16)", "ERRO: Número de casas decimais inválido: 16 (máximo 15)"},
      {"VOZU.RoundABNT(\"1,5\",-16)", "ERRO: Número de casas decimais inválido: -16 (máximo 15)"},
      {"VOZU.RoundABNT(\"1,5\",200)", "ERRO: Número de casas decimais inválido: 200 (máximo 15)"},
      // Taken as a signed byte, as always: 258 is 2.
      {"VOZU.RoundABNT(\"1,255\",258)", "OK: 1,26"},
      {"VOZU.RoundABNT(\"1,5\",15)", "OK: 1,5"},
      {"VOZU.RoundABNT(\"9,25\",1)", "OK: 9,2"},
      {"VOZU.RoundABNT(\"9,25\",-1)", "OK: 9,2"},
  };
  for (const auto& [comando, resposta] : casos) {
    c->Comando(comando);
    EXPECT_EQ(c->Resposta(), resposta + "\x03") << comando;
  }
}

// A new client is greeted while another client's command runs; its own
// command still waits its turn, and each answer reaches its client.
TEST_F(ClienteHostil, GreetingDoesNotWaitForTheRunningCommand) {
  const int porta = IniTCP("Comandos_Remotos=1\r\n");
  Programa().Iniciar();
  auto a = Programa().Conectar(porta);
  ASSERT_TRUE(a && a->Resposta());
  const std::string arquivo = Home() + "chega.txt";
  a->Comando("VOZU.FilesExists(" + arquivo + ",120)");
  ASSERT_TRUE(Esperar([&] { return Programa().Log().find("FilesExists") != std::string::npos; }, 20000ms));
  auto b = Programa().Conectar(porta);
  ASSERT_TRUE(b);
  auto saudacao = b->Resposta(20000ms);
  ASSERT_TRUE(saudacao) << "greeting held back by A's command";
  EXPECT_NE(saudacao->find("Esperando por comandos.\x03"), std::string::npos);
  EXPECT_FALSE(a->Resposta(0ms)) << "A's command is still running";
  b->Comando("VOZU.Ativo");
  EXPECT_FALSE(b->Resposta(200ms)) << "B's command waits for A's";

  GravarArquivo(arquivo, "x");
  EXPECT_EQ(a->Resposta(20000ms), "OK: True\x03");
  EXPECT_EQ(b->Resposta(20000ms), "OK: ATIVO\x03");
  EXPECT_FALSE(a->Resposta(300ms)) << a->Pendente();
  // The greeting is logged too.
  EXPECT_TRUE(Esperar([&] {
    const std::string log = Programa().Log();
    size_t primeira = log.find("Esperando por comandos.");
    return primeira != std::string::npos && log.find("Esperando por comandos.", primeira + 1) != std::string::npos;
  }));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
