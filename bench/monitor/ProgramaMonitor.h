#pragma once
// The monitor program as the benchmarks start it over loopback: the
// connection helpers and the program in a home folder of its own.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "testsupport/PortaLivre.h"
#include "testsupport/ToolSandbox.h"

namespace vero::bench {

inline int Conectar(int porta) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(porta));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(fd);
    return -1;
  }
  const int um = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
  return fd;
}

// Up to and including the next byte 3; false when the peer closed.
inline bool LerResposta(int fd, std::string& resposta) {
  resposta.clear();
  char c[512];
  for (;;) {
    const ssize_t n = ::recv(fd, c, sizeof c, 0);
    if (n <= 0) return false;
    resposta.append(c, static_cast<size_t>(n));
    if (resposta.back() == '\x03') return true;
  }
}

// A program started with its arguments and extra environment, its standard
// streams on /dev/null.
inline pid_t IniciarPrograma(const std::string& programa, const std::vector<std::string>& argumentos,
                             const std::vector<std::pair<std::string, std::string>>& ambiente = {}) {
  std::vector<char*> argv{const_cast<char*>(programa.c_str())};
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (const auto& [nome, valor] : ambiente) ::setenv(nome.c_str(), valor.c_str(), 1);
    const int nulo = ::open("/dev/null", O_RDWR);
    ::dup2(nulo, 0);
    ::dup2(nulo, 1);
    ::dup2(nulo, 2);
    ::execv(programa.c_str(), argv.data());
    ::_exit(127);
  }
  return pid;
}

inline void EncerrarPrograma(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

// Until a connection to the port gets its greeting (up to byte 3) or the
// deadline passes; tried again every millisecond.
inline bool AguardarSaudacao(int porta, std::chrono::steady_clock::time_point limite) {
  std::string saudacao;
  while (std::chrono::steady_clock::now() < limite) {
    const int fd = Conectar(porta);
    if (fd >= 0) {
      const bool ok = LerResposta(fd, saudacao);
      ::close(fd);
      if (ok) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// Resident memory of a process: RSS, USS (the pages only it holds, what
// ending it would free) and the anonymous pages (what it allocated, its
// mapped files left out), in kB from /proc/PID/smaps_rollup.
struct TMemoria {
  double rss = -1, uss = -1, anon = -1;
};
inline TMemoria MemoriaDe(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  TMemoria m;
  double limpa = 0, suja = 0;
  // The first line names the range; then "Key:  value kB" lines.
  std::string linha;
  while (std::getline(in, linha)) {
    std::istringstream campos(linha);
    std::string chave;
    double valor = 0;
    if (!(campos >> chave >> valor)) continue;
    if (chave == "Rss:") m.rss = valor;
    if (chave == "Private_Clean:") limpa = valor;
    if (chave == "Private_Dirty:") suja = valor;
    if (chave == "Anonymous:") m.anon = valor;
  }
  if (m.rss >= 0) m.uss = limpa + suja;
  return m;
}

using vero::testsupport::PortaLivre;

// The monitor program in a home folder of its own, with the extra INI
// text after its channel settings (preparar may fill the folder and add
// settings that name it) and the extra environment, ended when the
// benchmarks are done. Another build of the program may stand in for it.
class TProgramaMonitor {
 public:
  explicit TProgramaMonitor(const std::string& extraIni = "",
                            const std::vector<std::pair<std::string, std::string>>& ambiente = {},
                            const std::function<std::string(const std::filesystem::path& home)>& preparar = {},
                            const std::string& programa = VERO_MONITOR_EXE) {
    porta_ = PortaLivre();
    const std::string dahome = preparar ? preparar(home_) : std::string();
    // No log file unless asked for: most benchmarks measure the channel,
    // not the disk.
    const bool comLog = extraIni.find("Gravar_Log=") != std::string::npos;
    std::ofstream(home_ / "VeroRevaruz.ini", std::ios::binary)
        << "[VeroRevaruz]\r\nModo_TCP=1\r\n" << (comLog ? "" : "Gravar_Log=0\r\n") << "TCP_Porta=" << porta_
        << "\r\n" << extraIni << dahome;
    std::vector<std::pair<std::string, std::string>> todoAmbiente{{"VERO_HOME", home_.string()}};
    todoAmbiente.insert(todoAmbiente.end(), ambiente.begin(), ambiente.end());
    pid_ = IniciarPrograma(programa, {}, todoAmbiente);
    AguardarSaudacao(porta_, std::chrono::steady_clock::now() + std::chrono::seconds(10));
  }
  TProgramaMonitor(const TProgramaMonitor&) = delete;
  TProgramaMonitor& operator=(const TProgramaMonitor&) = delete;
  int Porta() const { return porta_; }
  const std::filesystem::path& Home() const { return home_; }
  ~TProgramaMonitor() { EncerrarPrograma(pid_); }

 private:
  vero::testsupport::TToolSandbox pasta_{"vero-bench"};
  const std::filesystem::path& home_ = pasta_.Dir();
  int porta_ = 0;
  pid_t pid_ = -1;
};


// The program with no settings of its own, started on first use.
inline TProgramaMonitor& ProgramaMonitor() {
  static TProgramaMonitor m;
  return m;
}

}  // namespace vero::bench
