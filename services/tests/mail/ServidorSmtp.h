#pragma once
// The local SMTP server of the tests (servidor_smtp.py over aiosmtpd) in a
// folder of its own, and the readers of what it stored. Every wait polls
// with a deadline.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "services/tests/comum/Auxiliar.h"
#include "testsupport/ProcessoServidor.h"

namespace vero::services::teste {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

#ifndef VERO_SMTP_SCRIPTS_DIR
#define VERO_SMTP_SCRIPTS_DIR VERO_TEST_SOURCE_DIR
#endif
inline std::string Script(const char* nome) { return std::string(VERO_SMTP_SCRIPTS_DIR) + "/" + nome; }

// A self-signed certificate for 127.0.0.1, made by openssl.
inline void CriarCertificado(const fs::path& pasta) {
  Rodar("openssl req -x509 -newkey rsa:2048 -nodes -keyout '" + (pasta / "chave.pem").string() + "' -out '" +
        (pasta / "cert.pem").string() +
        "' -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>/dev/null");
}

class ServidorSmtp {
 public:
  ServidorSmtp(const fs::path& pasta, std::vector<std::string> args) : saida_(pasta / "msgs") {
    fs::create_directories(saida_);
    const fs::path porta = pasta / ("porta-" + std::to_string(++contador_) + ".txt");
    std::vector<std::string> argv = {VERO_PYTHON3, Script("servidor_smtp.py"), "--out", saida_.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    processo_ = std::make_unique<vero::testsupport::TProcessoServidor>(argv, porta, "PORT");
    porta_ = processo_->Porta();
  }
  ServidorSmtp(const ServidorSmtp&) = delete;
  ServidorSmtp& operator=(const ServidorSmtp&) = delete;

  int Porta() const { return porta_; }
  std::string PortaTexto() const { return std::to_string(porta_); }
  fs::path Eml(int n) const { return saida_ / (std::to_string(n) + ".eml"); }
  bool Recebida(int n, std::chrono::milliseconds limite = 20000ms) const {
    return Esperar([&] { return fs::exists(saida_ / (std::to_string(n) + ".json")); }, limite);
  }
  int Quantas() const {
    int n = 0;
    for (auto& e : fs::directory_iterator(saida_))
      if (e.path().extension() == ".json") ++n;
    return n;
  }
  // The envelope as the server kept it (JSON text).
  std::string Envelope(int n) const { return Ler(saida_ / (std::to_string(n) + ".json")); }
  // Every login tried on the server, one "user<TAB>password" a line.
  std::string Logins() const {
    const fs::path f = saida_ / "logins.txt";
    return fs::exists(f) ? Ler(f) : std::string();
  }
  // Header fields and part tree, as Python's email package reads them.
  std::string Arvore(int n) const {
    return Rodar(std::string(VERO_PYTHON3) + " '" + Script("mime_arvore.py") + "' '" + Eml(n).string() + "'");
  }

 private:
  inline static int contador_ = 0;
  fs::path saida_;
  std::unique_ptr<vero::testsupport::TProcessoServidor> processo_;
  int porta_ = 0;
};

}  // namespace vero::services::teste
