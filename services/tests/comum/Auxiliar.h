/*
 * Small header-only tools for tests that deal with other processes and files. They rely on popen
 * and mkdtemp, so they need a POSIX system.
 */
#pragma once
// Helpers of the services' tests: bounded waits, files, commands and a
// temporary folder.

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace vero::services::teste {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls every 20 ms on a clock that system time changes do not affect. The limit does not
// interrupt a slow pronto.
inline bool Esperar(const std::function<bool()>& pronto, std::chrono::milliseconds limite = 20000ms) {
  const auto fim = std::chrono::steady_clock::now() + limite;
  while (std::chrono::steady_clock::now() < fim) {
    if (pronto()) return true;
    std::this_thread::sleep_for(20ms);
  }
  // One last look, for a condition met during the final sleep; with a limit of zero it is the only
  // one.
  return pronto();
}

inline std::string Ler(const fs::path& p) {
  // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty text.
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Standard output of a command.
inline std::string Rodar(const std::string& comando) {
  std::string r;
  FILE* f = ::popen(comando.c_str(), "r");
  // A failed start looks the same as a command that printed nothing.
  if (!f) return r;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) r.append(buf, n);
  ::pclose(f);
  return r;
}

// A temporary folder removed at the end.
class Pasta {
 public:
  Pasta() {
    // mkdtemp overwrites the six X's in place, so the template must be a writable string ending in
    // them.
    std::string modelo = (fs::temp_directory_path() / "vero-mail-XXXXXX").string();
    caminho_ = ::mkdtemp(modelo.data());
  }
  ~Pasta() {
    // With an error code, a failed removal does not throw out of the destructor, which would end
    // the test program.
    std::error_code ec;
    fs::remove_all(caminho_, ec);
  }
  const fs::path& Caminho() const { return caminho_; }

 private:
  fs::path caminho_;
};

}  // namespace vero::services::teste
