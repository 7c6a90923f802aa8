#pragma once
// A scale at the far end of a pseudo-terminal pair: it answers each request
// of its protocol with the frame it was given, keeps every byte it was sent,
// and can send a frame by itself (the monitoring mode's scales do).

#include <mutex>
#include <string>
#include <utility>

#include "testsupport/PontaPty.h"

namespace vero::devices::testing {

class TSimuladorBalanca {
 public:
  // An empty answer leaves the scale silent.
  TSimuladorBalanca(const std::string& APty, std::string ARequisicao, std::string AResposta)
      : requisicao_(std::move(ARequisicao)),
        resposta_(std::move(AResposta)),
        ponta_(APty, [this](const char* b, std::size_t n) { Receber(b, n); }) {}

  std::string Recebido() {
    std::lock_guard<std::mutex> l(m_);
    return recebido_;
  }
  void SetResposta(std::string AResposta) {
    std::lock_guard<std::mutex> l(m_);
    resposta_ = std::move(AResposta);
  }
  void Enviar(const std::string& AFrame) { ponta_.Escrever(AFrame); }

 private:
  void Receber(const char* buf, std::size_t n) {
    std::string resposta;
    {
      std::lock_guard<std::mutex> l(m_);
      recebido_.append(buf, n);
      pendente_.append(buf, n);
      if (pendente_.size() >= requisicao_.size() &&
          pendente_.compare(pendente_.size() - requisicao_.size(), requisicao_.size(), requisicao_) == 0) {
        pendente_.clear();
        resposta = resposta_;
      }
    }
    if (!resposta.empty()) ponta_.Escrever(resposta);
  }

  std::string requisicao_;
  std::string resposta_;
  std::string pendente_;
  std::string recebido_;
  std::mutex m_;
  vero::testsupport::TPontaPty ponta_;
};

}  // namespace vero::devices::testing
