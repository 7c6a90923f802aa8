#pragma once
// Helpers of the services' tests: bounded waits, files, commands and a
// temporary folder.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "monitor/command/VozuCmd.h"

namespace vero::services::teste {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline bool Esperar(const std::function<bool()>& pronto, std::chrono::milliseconds limite = 20000ms) {
  const auto fim = std::chrono::steady_clock::now() + limite;
  while (std::chrono::steady_clock::now() < fim) {
    if (pronto()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return pronto();
}

inline std::string Ler(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Standard output of a command.
inline std::string Rodar(const std::string& comando) {
  std::string r;
  FILE* f = ::popen(comando.c_str(), "r");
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
    std::string modelo = (fs::temp_directory_path() / "vero-mail-XXXXXX").string();
    caminho_ = ::mkdtemp(modelo.data());
  }
  ~Pasta() {
    std::error_code ec;
    fs::remove_all(caminho_, ec);
  }
  const fs::path& Caminho() const { return caminho_; }

 private:
  fs::path caminho_;
};

// Starts argv with its standard output in the file; the process id.
inline pid_t IniciarProcesso(std::vector<std::string> argv, const fs::path& saida) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    int fd = ::open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, 1);
    std::vector<char*> c;
    for (auto& a : argv) c.push_back(a.data());
    c.push_back(nullptr);
    ::execv(c[0], c.data());
    ::_exit(127);
  }
  return pid;
}

inline void EncerrarProcesso(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  int st = 0;
  ::waitpid(pid, &st, 0);
}

// The port a stand-in printed as "PORT <n>" into its output file; 0 when
// none came within the time.
inline int LerPorta(const fs::path& saida) {
  int porta = 0;
  Esperar([&] {
    const std::string t = Ler(saida);
    if (t.starts_with("PORT ") && t.find('\n') != std::string::npos) porta = std::stoi(t.substr(5));
    return porta > 0;
  });
  return porta;
}

// A command line run on a command object: its answer.
template <class Objeto>
std::string ExecutarComando(Objeto& objeto, const std::string& linha) {
  vero::monitor::TVozuCmd cmd;
  cmd.SetComando(linha);
  objeto.Executar(cmd);
  return cmd.Resposta();
}

// The message of the exception the command ends with, "(sem erro)" without one.
template <class Objeto>
std::string ErroDoComando(Objeto& objeto, const std::string& linha) {
  try {
    ExecutarComando(objeto, linha);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(sem erro)";
}

}  // namespace vero::services::teste
