#pragma once
// Test support: a process started in the background and stopped by its id,
// and polling for a condition with a deadline.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vero::testsupport {

// A child process; stopped (SIGTERM, then waited for) with the object.
class TProcesso {
 public:
  explicit TProcesso(const std::vector<std::string>& AArgs) {
    // Made before fork: the child of a threaded process must not allocate.
    std::vector<char*> argv;
    for (const auto& a : AArgs) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execvp(argv[0], argv.data());
      ::_exit(127);
    }
    if (pid_ < 0) throw std::runtime_error("fork failed");
  }
  ~TProcesso() { Parar(); }
  TProcesso(const TProcesso&) = delete;
  TProcesso& operator=(const TProcesso&) = delete;
  // A helper that catches SIGTERM and then hangs (socat was seen sitting in
  // select for minutes on a loaded machine) is killed after a grace period,
  // so a test never waits for it for ever.
  void Parar() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int st;
      const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (::waitpid(pid_, &st, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= fim) {
          ::kill(pid_, SIGKILL);
          ::waitpid(pid_, &st, 0);
          break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      pid_ = -1;
    }
  }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// Polls until the condition holds or the deadline passes; a busy machine
// may take seconds to start a helper process.
template <typename F>
bool Esperar(F ACondicao, std::chrono::milliseconds APrazo = std::chrono::seconds(30)) {
  const auto fim = std::chrono::steady_clock::now() + APrazo;
  for (;;) {
    if (ACondicao()) return true;
    if (std::chrono::steady_clock::now() >= fim) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

inline bool EsperarArquivo(const std::string& APath) {
  return Esperar([&] { return std::filesystem::exists(APath); });
}

}  // namespace vero::testsupport
