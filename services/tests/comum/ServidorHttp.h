#pragma once
// The HTTP stand-in of the look-up tests (servidor_http.py): canned answers
// by method and path, every request recorded.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/tests/comum/Auxiliar.h"
#include "testsupport/PedidosGravados.h"
#include "testsupport/ProcessoServidor.h"

namespace vero::services::teste {

struct TResposta {
  std::string Metodo;
  std::string Caminho;
  int Status = 200;
  std::string Corpo;
  std::string Tipo = "text/plain; charset=utf-8";
  // The body's encoding on the wire (Python codec name).
  std::string Codificacao = "utf-8";
  // Packed with gzip without a Content-Encoding header.
  bool GzipCru = false;
  // With GzipCru: the body this many times over, packed as it goes.
  int Repetir = 1;
};

class ServidorHttp {
 public:
  explicit ServidorHttp(const fs::path& pasta) : ServidorHttp(pasta, {}) {}
  // With a certificate, key and trusted client certificates (PEM files): TLS
  // asking for a client certificate.
  ServidorHttp(const fs::path& pasta, const std::vector<std::string>& tls) : pasta_(pasta / "http") {
    fs::create_directories(pasta_);
    const fs::path porta = pasta_ / "porta.txt";
    std::vector<std::string> argv = {VERO_PYTHON3, std::string(VERO_SERVICOS_TESTES_DIR) + "/comum/servidor_http.py",
                                     pasta_.string()};
    argv.insert(argv.end(), tls.begin(), tls.end());
    tls_ = tls.size() == 3;
    processo_ = std::make_unique<vero::testsupport::TProcessoServidor>(argv, porta, "PORT");
    porta_ = processo_->Porta();
  }
  ServidorHttp(const ServidorHttp&) = delete;
  ServidorHttp& operator=(const ServidorHttp&) = delete;

  int Porta() const { return porta_; }
  // Where respostas.json is read from.
  const fs::path& PastaRespostas() const { return pasta_; }
  std::string Base() const { return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(porta_); }

  void Responder(const std::vector<TResposta>& respostas) const {
    nlohmann::json j = nlohmann::json::array();
    for (const auto& r : respostas)
      j.push_back({{"metodo", r.Metodo}, {"caminho", r.Caminho}, {"status", r.Status}, {"corpo", r.Corpo},
                   {"tipo", r.Tipo}, {"codificacao", r.Codificacao}, {"gzip_cru", r.GzipCru},
                   {"repetir", r.Repetir}});
    const fs::path tmp = pasta_ / "respostas.tmp";
    std::ofstream(tmp) << j.dump();
    fs::rename(tmp, pasta_ / "respostas.json");
  }
  // The requests received so far, in order.
  std::vector<nlohmann::json> Pedidos() const {
    return vero::testsupport::LerPedidosGravados(pasta_ / "pedidos.jsonl");
  }
  void LimparPedidos() const { fs::remove(pasta_ / "pedidos.jsonl"); }

 private:
  fs::path pasta_;
  std::unique_ptr<vero::testsupport::TProcessoServidor> processo_;
  int porta_ = 0;
  bool tls_ = false;
};

}  // namespace vero::services::teste
