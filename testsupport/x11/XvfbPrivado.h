#pragma once
// Test support: a private X server (Xvfb) on a display number of its own,
// stopped with the object, and the key recorder window that runs on it.

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "testsupport/Processo.h"
#include "testsupport/ToolSandbox.h"

namespace vero::testsupport {

inline bool XvfbInstalado() {
  const char* path = std::getenv("PATH");
  std::stringstream pastas(path ? path : "/usr/bin");
  for (std::string pasta; std::getline(pastas, pasta, ':');) {
    if (!pasta.empty() && ::access((pasta + "/Xvfb").c_str(), X_OK) == 0) return true;
  }
  return false;
}

class TXvfbPrivado {
 public:
  // The server picks a free number itself (-displayfd) and writes it once
  // it accepts connections: no race with other tests starting theirs.
  // tela: the screen's width x height x depth.
  explicit TXvfbPrivado(const std::string& tela = "640x480x24") {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    xvfb_ = std::make_unique<TProcesso>(std::vector<std::string>{
        "Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-screen", "0", tela});
    ::close(fds[1]);
    std::string lido;
    const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (lido.find('\n') == std::string::npos) {
      const auto resta =
          std::chrono::duration_cast<std::chrono::milliseconds>(fim - std::chrono::steady_clock::now()).count();
      pollfd p{fds[0], POLLIN, 0};
      if (resta <= 0 || ::poll(&p, 1, static_cast<int>(resta)) <= 0) break;
      char buf[32];
      const ssize_t n = ::read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      lido.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (lido.find('\n') == std::string::npos) throw std::runtime_error("Xvfb did not start");
    Display = ":" + lido.substr(0, lido.find('\n'));
  }
  std::string Display;
  // A command line run with this display.
  std::string Com(const std::string& comando) const { return "DISPLAY='" + Display + "' " + comando; }

 private:
  std::unique_ptr<TProcesso> xvfb_;
};

// The recorder window (testsupport/x11/GravadorTeclas.cpp) on a display,
// writing its key events to a file of the folder.
class TGravadorTeclas {
 public:
  TGravadorTeclas(const std::string& programa, const TXvfbPrivado& x, const TToolSandbox& pasta,
                  const std::string& titulo, std::vector<std::string> opcoes = {})
      : arquivo_(pasta.Path("gravador-" + std::to_string(++contador_) + ".txt")) {
    std::vector<std::string> args = {programa, x.Display, titulo, arquivo_};
    args.insert(args.end(), opcoes.begin(), opcoes.end());
    proc_ = std::make_unique<TProcesso>(args);
    if (!Esperar([&] { return Linhas().size() >= 1; })) throw std::runtime_error("recorder did not start");
    Id = Linhas().front().substr(std::string("janela ").size());
  }
  // The window id in decimal, as xdotool writes it.
  std::string Id;
  // The lines written so far, the "janela" one first.
  std::vector<std::string> Linhas() const {
    std::vector<std::string> linhas;
    std::string texto;
    try {
      texto = ReadWholeFile(arquivo_);
    } catch (const std::exception&) {
      return linhas;
    }
    std::stringstream s(texto);
    // Only whole lines: the recorder may be writing the last one.
    for (std::string l; std::getline(s, l);) {
      if (!s.eof()) linhas.push_back(l);
    }
    return linhas;
  }

 private:
  static inline int contador_ = 0;
  std::string arquivo_;
  std::unique_ptr<TProcesso> proc_;
};

}  // namespace vero::testsupport
