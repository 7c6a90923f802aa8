#pragma once
// Test support: a stand-in server run as a child process (a Python script,
// mostly) that tells its ports on the first line of its standard output,
// as a word and numbers ("PORTAS 40001 40002", "PORT 40003"). That output
// goes to a file, so nothing the child writes later can block it; the object
// polls the file for the line within a deadline and stops the child with
// itself.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "testsupport/ToolSandbox.h"

namespace vero::testsupport {

class TProcessoServidor {
 public:
  // AArgs[0] is looked up on PATH unless it holds a '/'. With
  // AEntradaAberta the child's standard input is a pipe held open while the
  // object lives: the stand-ins that read it end when it closes.
  TProcessoServidor(std::vector<std::string> AArgs, const std::filesystem::path& ASaida, const std::string& APalavra,
                    bool AEntradaAberta = false,
                    std::chrono::milliseconds APrazo = std::chrono::milliseconds(120000))
      : fSaida(ASaida) {
    int entrada[2] = {-1, -1};
    // The parent's end is not inherited by later children: one of them
    // holding it open would keep this stand-in from ever seeing its end.
    if (AEntradaAberta && pipe2(entrada, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::vector<char*> argv;
    for (std::string& a : AArgs) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string saida = ASaida.string();
    fPid = fork();
    if (fPid < 0) throw std::runtime_error("fork failed");
    if (fPid == 0) {
      const int fd = open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0) _exit(126);
      dup2(fd, STDOUT_FILENO);
      if (AEntradaAberta) dup2(entrada[0], STDIN_FILENO);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    if (AEntradaAberta) {
      close(entrada[0]);
      fEntrada = entrada[1];
    }
    try {
      AguardarPortas(AArgs[0], APalavra, APrazo);
    } catch (...) {
      Parar();
      throw;
    }
  }
  ~TProcessoServidor() { Parar(); }
  TProcessoServidor(const TProcessoServidor&) = delete;
  TProcessoServidor& operator=(const TProcessoServidor&) = delete;

  const std::vector<int>& Portas() const { return fPortas; }
  int Porta(std::size_t AIndice = 0) const { return AIndice < fPortas.size() ? fPortas[AIndice] : 0; }

  // Closes the child's input (when it has one) and gives it two seconds to
  // end; then SIGTERM, and two more seconds; then SIGKILL.
  void Parar() {
    if (fEntrada >= 0) {
      close(fEntrada);
      fEntrada = -1;
      if (Terminou(std::chrono::milliseconds(2000))) return;
    }
    if (fPid <= 0) return;
    kill(fPid, SIGTERM);
    if (Terminou(std::chrono::milliseconds(2000))) return;
    kill(fPid, SIGKILL);
    waitpid(fPid, nullptr, 0);
    fPid = -1;
  }

 private:
  std::string Texto() const {
    std::error_code erro;
    if (!std::filesystem::exists(fSaida, erro)) return {};
    return ReadWholeFile(fSaida);
  }

  void AguardarPortas(const std::string& ANome, const std::string& APalavra, std::chrono::milliseconds APrazo) {
    const auto fim = std::chrono::steady_clock::now() + APrazo;
    while (!LerPortas(APalavra)) {
      if (waitpid(fPid, nullptr, WNOHANG) == fPid) {
        fPid = -1;
        throw std::runtime_error(ANome + " ended before telling its ports: " + Texto());
      }
      if (std::chrono::steady_clock::now() > fim)
        throw std::runtime_error(ANome + " did not tell its ports in time: " + Texto());
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // The first line, once whole: the word, then at least one number.
  bool LerPortas(const std::string& APalavra) {
    const std::string texto = Texto();
    const std::size_t fimLinha = texto.find('\n');
    if (fimLinha == std::string::npos) return false;
    std::istringstream linha(texto.substr(0, fimLinha));
    std::string palavra;
    linha >> palavra;
    if (palavra != APalavra) throw std::runtime_error("stand-in's first line: " + texto.substr(0, fimLinha));
    std::vector<int> portas;
    for (int p; linha >> p;) portas.push_back(p);
    if (portas.empty()) throw std::runtime_error("stand-in told no port: " + texto.substr(0, fimLinha));
    fPortas = std::move(portas);
    return true;
  }

  bool Terminou(std::chrono::milliseconds APrazo) {
    if (fPid <= 0) return true;
    const auto fim = std::chrono::steady_clock::now() + APrazo;
    do {
      if (waitpid(fPid, nullptr, WNOHANG) == fPid) {
        fPid = -1;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < fim);
    return false;
  }

  std::filesystem::path fSaida;
  pid_t fPid = -1;
  int fEntrada = -1;
  std::vector<int> fPortas;
};

}  // namespace vero::testsupport
