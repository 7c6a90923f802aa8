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
#include <string>
#include <thread>
#include <utility>
#include <vector>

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

inline int PortaLivre() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t n = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  ::close(fd);
  return ntohs(a.sin_port);
}

// The monitor program in a home folder of its own, with the extra INI
// text after its channel settings (preparar may fill the folder and add
// settings that name it) and the extra environment, ended when the
// benchmarks are done.
class TProgramaMonitor {
 public:
  explicit TProgramaMonitor(const std::string& extraIni = "",
                            const std::vector<std::pair<std::string, std::string>>& ambiente = {},
                            const std::function<std::string(const std::filesystem::path& home)>& preparar = {}) {
    porta_ = PortaLivre();
    const std::string dahome = preparar ? preparar(home_) : std::string();
    // No log file: the benchmark measures the channel, not the disk.
    std::ofstream(home_ / "VeroRevaruz.ini", std::ios::binary)
        << "[VeroRevaruz]\r\nModo_TCP=1\r\nGravar_Log=0\r\nTCP_Porta=" << porta_ << "\r\n" << extraIni << dahome;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setenv("VERO_HOME", home_.c_str(), 1);
      for (const auto& [nome, valor] : ambiente) ::setenv(nome.c_str(), valor.c_str(), 1);
      const int nulo = ::open("/dev/null", O_RDWR);
      ::dup2(nulo, 0);
      ::dup2(nulo, 1);
      ::dup2(nulo, 2);
      ::execl(VERO_MONITOR_EXE, VERO_MONITOR_EXE, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < fim) {
      const int fd = Conectar(porta_);
      if (fd >= 0) {
        ::close(fd);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  TProgramaMonitor(const TProgramaMonitor&) = delete;
  TProgramaMonitor& operator=(const TProgramaMonitor&) = delete;
  int Porta() const { return porta_; }
  const std::filesystem::path& Home() const { return home_; }
  ~TProgramaMonitor() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }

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
