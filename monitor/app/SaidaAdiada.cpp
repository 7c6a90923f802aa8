#include "monitor/app/SaidaAdiada.h"

#include <algorithm>

#include "foundation/net/TCPBlockSocket.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::monitor {

namespace {

// Looks without anything held for this many turns before sleeping until
// something is: an idle program does not wake up for nothing.
constexpr int kTurnosAntesDeDormir = 50;

}  // namespace

TSaidaAdiada::TSaidaAdiada(vero::foundation::TArquivoAnexavel& log, std::chrono::microseconds espera)
    : log_(log), espera_(espera), vigia_([this] { Vigiar(); }) {}

TSaidaAdiada::~TSaidaAdiada() {
  {
    std::lock_guard lock(mutexVigia_);
    parar_ = true;
  }
  cv_.notify_all();
  vigia_.join();
  try {
    log_.Descarregar();
  } catch (...) {
    // Nobody left to tell.
  }
}

namespace {

long long Agora() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void TSaidaAdiada::Marcar() {
  if (desde_.load() != 0) return;
  // At least 1: 0 means nothing held.
  desde_.store(std::max(Agora(), 1LL));
  if (dormindo_.load()) {
    std::lock_guard lock(mutexVigia_);
    cv_.notify_all();
  }
}

void TSaidaAdiada::Soltar(std::exception_ptr& erro) {
  desde_.store(0);
  try {
    log_.Descarregar();
  } catch (...) {
    if (!erro) erro = std::current_exception();
  }
  std::vector<std::pair<vero::foundation::TTCPBlockSocket*, std::string>> respostas;
  respostas.swap(respostas_);
  for (size_t i = 0; i < respostas.size(); ++i) {
    auto& [socket, texto] = respostas[i];
    if (enviar_) {
      enviar_(socket, std::move(texto), i + 1 < respostas.size());
    } else {
      socket->SendString(texto);
    }
  }
}

void TSaidaAdiada::SetEnviar(TEnviar enviar) {
  std::lock_guard lock(mutex_);
  enviar_.swap(enviar);
}

void TSaidaAdiada::AdiarLinha(const std::string& arquivo, const std::string& linha) {
  std::lock_guard lock(mutex_);
  log_.Adiar(arquivo, linha, true);
  if (log_.TemAdiadas()) Marcar();
}

void TSaidaAdiada::AdiarResposta(vero::foundation::TTCPBlockSocket* socket, std::string texto) {
  std::lock_guard lock(mutex_);
  respostas_.emplace_back(socket, std::move(texto));
  Marcar();
}

void TSaidaAdiada::AnexarLinha(const std::string& arquivo, const std::string& linha) {
  std::lock_guard lock(mutex_);
  struct Enviar {
    TSaidaAdiada& s;
    ~Enviar() {
      std::exception_ptr ignorado;
      // The lines held were written with this one (or lost with it).
      s.Soltar(ignorado);
    }
  } enviar{*this};
  log_.Anexar(arquivo, linha, true);
}

void TSaidaAdiada::Descarregar() {
  std::exception_ptr erro;
  {
    std::lock_guard lock(mutex_);
    Soltar(erro);
    if (!erro) erro = erroVigia_;
    erroVigia_ = nullptr;
  }
  if (erro) std::rethrow_exception(erro);
}

void TSaidaAdiada::DescarregarLinhas() {
  std::lock_guard lock(mutex_);
  log_.Descarregar();
}

void TSaidaAdiada::FecharLog() {
  std::lock_guard lock(mutex_);
  log_.Fechar();
}

void TSaidaAdiada::Vigiar() {
  const long long espera = std::chrono::duration_cast<std::chrono::nanoseconds>(espera_).count();
  int ociosos = 0;
  std::unique_lock lock(mutexVigia_);
  while (!parar_) {
    if (ociosos >= kTurnosAntesDeDormir) {
      // Marcar sees this or this sees its mark: both are seq_cst.
      dormindo_.store(true);
      cv_.wait(lock, [&] { return parar_ || desde_.load() != 0; });
      dormindo_.store(false);
      ociosos = 0;
      continue;
    }
    cv_.wait_for(lock, espera_, [&] { return parar_; });
    if (parar_) break;
    const long long desde = desde_.load();
    if (desde == 0) {
      ++ociosos;
      continue;
    }
    ociosos = 0;
    if (Agora() - desde < espera) continue;
    lock.unlock();
    {
      std::lock_guard guarda(mutex_);
      // Let go meanwhile by the batch's end, or held anew since.
      const long long agora = desde_.load();
      if (agora != 0 && Agora() - agora >= espera) Soltar(erroVigia_);
    }
    lock.lock();
  }
}

}  // namespace vero::monitor
