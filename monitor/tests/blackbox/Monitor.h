#pragma once
// The real monitor program started in a temporary home folder (VERO_HOME),
// reached over real TCP sockets and real folders. Every wait is bounded;
// a monitor still running when its test ends is killed.

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "testsupport/LinhaDeComando.h"
#include "testsupport/PortaLivre.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {

using namespace std::chrono_literals;
using Relogio = std::chrono::steady_clock;

// Deadlines are generous: a busy machine may take seconds to start the
// program; only a failing test waits them out.
inline bool Esperar(const std::function<bool()>& pronto, std::chrono::milliseconds limite = 30000ms) {
  const auto fim = Relogio::now() + limite;
  while (Relogio::now() < fim) {
    if (pronto()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return pronto();
}

inline std::string LerArquivo(const std::string& nome) {
  std::ifstream in(nome, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void GravarArquivo(const std::string& nome, const std::string& texto) {
  std::ofstream(nome, std::ios::binary) << texto;
}

// A free loopback port: bound to 0, read back, released.
// A whole answer over TCP, as the channel ends it.
inline std::string Ok(const std::string& s) { return "OK: " + s + "\x03"; }
inline std::string Erro(const std::string& s) { return "ERRO: " + s + "\x03"; }

// The value of one key in one section of an INI text ("(ausente)" when missing).
inline std::string ValorIni(const std::string& texto, const std::string& secao, const std::string& chave) {
  std::istringstream in(texto);
  std::string linha, atual;
  while (std::getline(in, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (linha.size() > 1 && linha.front() == '[' && linha.back() == ']') {
      atual = linha.substr(1, linha.size() - 2);
    } else if (atual == secao && linha.rfind(chave + "=", 0) == 0) {
      return linha.substr(chave.size() + 1);
    }
  }
  return "(ausente)";
}

using vero::testsupport::PortaLivre;

// One client connection.
class Cliente {
 public:
  explicit Cliente(int porta) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(porta));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    conectado_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
  }
  ~Cliente() { Fechar(); }
  Cliente(const Cliente&) = delete;
  Cliente& operator=(const Cliente&) = delete;

  bool Conectado() const { return conectado_; }
  void Fechar() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  void Enviar(const std::string& bytes) {
    size_t feito = 0;
    while (feito < bytes.size()) {
      ssize_t n = ::send(fd_, bytes.data() + feito, bytes.size() - feito, MSG_NOSIGNAL);
      if (n <= 0) return;
      feito += static_cast<size_t>(n);
    }
  }
  void Comando(const std::string& comando) { Enviar(comando + "\r\n.\r\n"); }

  // Bytes up to and including the next byte 3; nothing when the time runs
  // out or the connection ends first. The deadline is generous: a document
  // command under ThreadSanitizer on a busy machine takes its time.
  std::optional<std::string> Resposta(std::chrono::milliseconds limite = 120000ms) {
    const auto fim = Relogio::now() + limite;
    for (;;) {
      size_t etx = buffer_.find('\x03');
      if (etx != std::string::npos) {
        std::string r = buffer_.substr(0, etx + 1);
        buffer_.erase(0, etx + 1);
        return r;
      }
      if (!Receber(fim)) return std::nullopt;
    }
  }

  // True when the monitor closed the connection within the time.
  bool Encerrada(std::chrono::milliseconds limite) {
    const auto fim = Relogio::now() + limite;
    while (Receber(fim)) {
    }
    return fechada_;
  }

  const std::string& Pendente() const { return buffer_; }

 private:
  bool Receber(Relogio::time_point fim) {
    auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fim - Relogio::now()).count();
    if (resta <= 0 || fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(resta)) <= 0) return false;
    char bloco[4096];
    ssize_t n = ::recv(fd_, bloco, sizeof(bloco), 0);
    if (n <= 0) {
      fechada_ = true;
      return false;
    }
    buffer_.append(bloco, static_cast<size_t>(n));
    return true;
  }

  int fd_ = -1;
  bool conectado_ = false;
  bool fechada_ = false;
  std::string buffer_;
};

// A running monitor in its own home folder.
class Monitor {
 public:
  explicit Monitor(std::filesystem::path home) : home_(std::move(home)) {}
  ~Monitor() {
    Matar();
    std::error_code ignorado;
    if (!copia_.empty()) std::filesystem::remove_all(copia_, ignorado);
  }
  Monitor(const Monitor&) = delete;
  Monitor& operator=(const Monitor&) = delete;

  void Iniciar() {
    const std::string saida = (home_ / ("stderr-" + std::to_string(++inicios_) + ".txt")).string();
    stderr_ = saida;
    const std::string programa = ProgramaAlcancavel();
    // The user's certificate stores live under XDG_CONFIG_HOME: the real
    // user's stay out. Headless unless the test names a display: a desktop
    // session around the test run must not open windows or modal boxes.
    std::map<std::string, std::string> definir{{"VERO_HOME", home_.string()},
                                               {"XDG_CONFIG_HOME", (home_ / "config").string()}};
    for (const auto& [nome, valor] : ambiente_) definir[nome] = valor;
    const vero::testsupport::TLinhaDeComando linha({programa}, definir, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
    const std::string trabalho = trabalho_.string();
    pid_ = ::fork();
    if (pid_ == 0) {
      if (!trabalho.empty() && ::chdir(trabalho.c_str()) != 0) ::_exit(125);
      if (descritores_ > 0) {
        rlimit r{descritores_, descritores_};
        ::setrlimit(RLIMIT_NOFILE, &r);
      }
      int fd = ::open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(fd, 2);
      int nulo = ::open("/dev/null", O_RDWR);
      ::dup2(nulo, 0);
      ::dup2(nulo, 1);
      if (usuario_ >= 0 && (::setgid(static_cast<gid_t>(usuario_)) != 0 || ::setuid(static_cast<uid_t>(usuario_)) != 0))
        ::_exit(126);
      ::execve(linha.Programa(), linha.Argv(), linha.Envp());
      ::_exit(127);
    }
  }

  // The next start runs under this user and group id (started as root).
  void ComoUsuario(int id) { usuario_ = id; }
  // The next start runs in this working folder, from a copy of the program
  // in a folder of its own (PastaDoExecutavel), so that a test sees what
  // lands beside the executable.
  void PastaDeTrabalho(std::filesystem::path pasta) { trabalho_ = std::move(pasta); }
  void ExecutavelCopiado() { copiar_ = true; }
  std::filesystem::path PastaDoExecutavel() { return std::filesystem::path(ProgramaAlcancavel()).parent_path(); }
  // For the next start: what `ulimit -n` would set, and variables of its
  // environment.
  void LimitarDescritores(rlim_t n) { descritores_ = n; }
  void Ambiente(const std::string& nome, const std::string& valor) { ambiente_[nome] = valor; }

  pid_t Pid() const { return pid_; }
  std::string Stderr() const { return LerArquivo(stderr_); }
  std::string Log() const { return LerArquivo((home_ / "LOG.TXT").string()); }

  // The exit code once it ended within the time; nothing otherwise.
  std::optional<int> Aguardar(std::chrono::milliseconds limite = 30000ms) {
    if (pid_ <= 0) return codigo_;
    const auto fim = Relogio::now() + limite;
    do {
      int status = 0;
      pid_t r = ::waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        pid_ = -1;
        codigo_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return codigo_;
      }
      std::this_thread::sleep_for(20ms);
    } while (Relogio::now() < fim);
    return std::nullopt;
  }

  bool Rodando() { return !Aguardar(0ms).has_value(); }

  void Sinal(int sinal) {
    if (pid_ > 0) ::kill(pid_, sinal);
  }

  // Connects as soon as the port answers.
  std::unique_ptr<Cliente> Conectar(int porta, std::chrono::milliseconds limite = 30000ms) {
    std::unique_ptr<Cliente> c;
    Esperar(
        [&] {
          c = std::make_unique<Cliente>(porta);
          return c->Conectado() || !Rodando();
        },
        limite);
    return c && c->Conectado() ? std::move(c) : nullptr;
  }

  void Matar() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      int status = 0;
      ::waitpid(pid_, &status, 0);
      pid_ = -1;
    }
  }

 private:
  // Another user may not reach the build folder (a clone under /root): the
  // program then runs from a folder anyone may read. The sanitised build is
  // close to a gigabyte, and several tests run at once on a small temporary
  // disk, so the program is hard-linked where it can be (beside the build's
  // own copy when no other user runs it) and copied only when no link can be
  // made.
  std::string ProgramaAlcancavel() {
    if (usuario_ < 0 && !copiar_) return VERO_MONITOR_EXE;
    if (copia_.empty()) {
      const std::filesystem::path original = VERO_MONITOR_EXE;
      const std::filesystem::path base = usuario_ < 0 || AlcancavelPorTodos(original.parent_path())
                                             ? original.parent_path()
                                             : std::filesystem::temp_directory_path();
      std::string modelo = (base / "vero-programa-XXXXXX").string();
      if (::mkdtemp(modelo.data()) == nullptr) throw std::runtime_error("mkdtemp failed in " + base.string());
      std::filesystem::permissions(modelo, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                               std::filesystem::perms::group_exec |
                                               std::filesystem::perms::others_read |
                                               std::filesystem::perms::others_exec);
      copia_ = modelo;
      // The program's modules (vero_*.so) travel with it: it opens them
      // from its own folder.
      std::vector<std::filesystem::path> arquivos{original};
      for (const auto& e : std::filesystem::directory_iterator(original.parent_path())) {
        const std::string nome = e.path().filename().string();
        if (nome.starts_with("vero_") && nome.ends_with(".so")) arquivos.push_back(e.path());
      }
      for (const auto& arquivo : arquivos) {
        const auto destino = copia_ / (arquivo == original ? std::filesystem::path("VeroRevaruz") : arquivo.filename());
        std::error_code ec;
        std::filesystem::create_hard_link(arquivo, destino, ec);
        if (ec) std::filesystem::copy_file(arquivo, destino);
      }
    }
    return (copia_ / "VeroRevaruz").string();
  }

  // Every folder on the way may be passed by any user.
  static bool AlcancavelPorTodos(const std::filesystem::path& pasta) {
    for (auto p = std::filesystem::absolute(pasta); ; p = p.parent_path()) {
      std::error_code ec;
      const auto st = std::filesystem::status(p, ec);
      if (ec || (st.permissions() & std::filesystem::perms::others_exec) == std::filesystem::perms::none) return false;
      if (p == p.root_path()) return true;
    }
  }

  std::filesystem::path home_;
  std::filesystem::path copia_;
  std::filesystem::path trabalho_;
  bool copiar_ = false;
  std::string stderr_;
  pid_t pid_ = -1;
  std::optional<int> codigo_;
  int inicios_ = 0;
  int usuario_ = -1;
  rlim_t descritores_ = 0;
  std::map<std::string, std::string> ambiente_;
};

// The running test's name, fit for a folder name (parameterised tests
// carry a '/').
inline std::string NomeDoTeste() {
  std::string nome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : nome) {
    if (c == '/') c = '_';
  }
  return nome;
}

// A home folder of its own per test, removed afterwards.
class CaixaPreta : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = std::make_unique<vero::testsupport::TToolSandbox>("vero-bb-" + NomeDoTeste());
    home_ = pasta_->Dir();
    monitor_ = std::make_unique<Monitor>(home_);
  }
  void TearDown() override {
    monitor_.reset();
    pasta_.reset();
  }

  std::string Home() const { return home_.string() + "/"; }
  void Ini(const std::string& texto) { GravarArquivo(Home() + "VeroRevaruz.ini", texto); }
  // An INI for the TCP channel on a free port; extra lines join its section.
  int IniTCP(const std::string& extra = "") {
    const int porta = PortaLivre();
    Ini("[VeroRevaruz]\r\nModo_TCP=1\r\nTCP_Porta=" + std::to_string(porta) + "\r\n" + extra);
    return porta;
  }
  Monitor& Programa() { return *monitor_; }
  // The program started and a client connected, its greeting read; nothing
  // when it did not come up.
  std::unique_ptr<Cliente> IniciarConectado(int porta) {
    Programa().Iniciar();
    auto c = Programa().Conectar(porta);
    if (c && !c->Resposta()) return nullptr;
    return c;
  }
  // One command and its answer, or "(sem resposta)" when none came in time.
  static std::string Pedir(Cliente& c, const std::string& comando, std::chrono::milliseconds limite = 120000ms) {
    c.Comando(comando);
    return c.Resposta(limite).value_or("(sem resposta)");
  }

  std::unique_ptr<vero::testsupport::TToolSandbox> pasta_;
  std::filesystem::path home_;
  std::unique_ptr<Monitor> monitor_;
};

}  // namespace vero::monitor::caixapreta
