#include "monitor/app/TrancaComandos.h"

#include <chrono>

#include "foundation/runtime/EventLoop.h"

namespace vero::monitor {

namespace {

// How often a waiter off the main thread asks whether to give up: the
// release itself wakes it at once.
constexpr std::chrono::milliseconds kOlharDesistencia{20};
// How long a waiter looks at the lock before it sleeps: longer than most
// commands take.
constexpr std::chrono::microseconds kOlhar{200};

}  // namespace

bool TTrancaComandos::Tomar(std::thread::id eu) {
  if (dono_ != std::thread::id{}) return false;
  dono_ = eu;
  livre_.store(false, std::memory_order_relaxed);
  profundidade_ = 1;
  AcordarProximo();
  return true;
}

void TTrancaComandos::AcordarProximo() {
  if (olhando_ == 0 && esperando_ > 0) {
    ++senha_;
    cv_.notify_one();
  }
}

bool TTrancaComandos::Entrar(const std::function<bool()>& desistir) {
  const std::thread::id eu = std::this_thread::get_id();
  std::unique_lock lock(m_);
  if (dono_ == eu) {
    ++profundidade_;
    return true;
  }
  if (Tomar(eu)) return true;
  vero::rtl::EventLoop& loop = vero::rtl::EventLoop::Main();
  if (loop.InLoopThread()) {
    // A holder may be waiting on the loop; what it hands over runs meanwhile.
    ++loopEsperando_;
    lock.unlock();
    loop.WaitFor([&] {
      std::lock_guard l(m_);
      return Tomar(eu);
    });
    lock.lock();
    --loopEsperando_;
    return true;
  }
  for (;;) {
    // A moment looking, then asleep until let go or woken to stand by.
    ++olhando_;
    lock.unlock();
    const auto ate = std::chrono::steady_clock::now() + kOlhar;
    bool tomou = false;
    while (!tomou && std::chrono::steady_clock::now() < ate) {
      if (livre_.load(std::memory_order_relaxed)) {
        lock.lock();
        --olhando_;
        tomou = Tomar(eu);
        ++olhando_;
        lock.unlock();
      } else {
        std::this_thread::yield();
      }
    }
    lock.lock();
    --olhando_;
    if (tomou) return true;
    if (Tomar(eu)) return true;
    ++esperando_;
    const unsigned long long senha = senha_;
    if (desistir) {
      cv_.wait_for(lock, kOlharDesistencia, [&] { return senha_ != senha; });
    } else {
      cv_.wait(lock, [&] { return senha_ != senha; });
    }
    --esperando_;
    if (Tomar(eu)) return true;
    if (desistir) {
      lock.unlock();
      const bool parar = desistir();
      lock.lock();
      if (parar) return false;
    }
  }
}

void TTrancaComandos::Sair() {
  bool acordarLoop = false;
  {
    std::lock_guard lock(m_);
    if (--profundidade_ > 0) return;
    dono_ = {};
    livre_.store(true, std::memory_order_relaxed);
    AcordarProximo();
    acordarLoop = loopEsperando_ > 0;
  }
  if (acordarLoop) vero::rtl::EventLoop::Main().WakeUp();
}

bool TTrancaComandos::TentarEntrar() {
  const std::thread::id eu = std::this_thread::get_id();
  std::lock_guard lock(m_);
  if (dono_ == eu) {
    ++profundidade_;
    return true;
  }
  return Tomar(eu);
}

bool TTrancaComandos::DaThread() const {
  std::lock_guard lock(m_);
  return dono_ == std::this_thread::get_id();
}

void TTrancaComandos::EmNomeDe(std::thread::id dono, const std::function<void()>& f) {
  const std::thread::id eu = std::this_thread::get_id();
  int profundidade = 0;
  {
    std::lock_guard lock(m_);
    if (dono != std::thread::id{} && dono_ == dono) {
      // The holder waits for this call: the lock is this thread's meanwhile.
      dono_ = eu;
      profundidade = profundidade_;
      profundidade_ = 1;
    }
  }
  if (profundidade == 0) {
    TComTranca guarda(*this);
    f();
    return;
  }
  struct Devolver {
    TTrancaComandos& t;
    std::thread::id dono;
    int profundidade;
    ~Devolver() {
      std::lock_guard lock(t.m_);
      t.dono_ = dono;
      t.profundidade_ = profundidade;
    }
  } devolver{*this, dono, profundidade};
  f();
}

}  // namespace vero::monitor
