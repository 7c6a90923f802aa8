#pragma once
// The one lock every command runs under, whichever thread reads it: the
// connection threads of both servers, and the main thread for the TXT
// channel, its timers and what is handed over to it. So commands and the
// log stay one at a time, in the order they take the lock.
//
// A thread that holds it takes it again at no cost. The main thread waits
// for it serving what is handed over to the loop, and work a holder hands
// to the main thread and waits for (Synchronize) runs there in the holder's
// name: neither can wait for the other.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace vero::monitor {

class TTrancaComandos {
 public:
  // Held once it returns true; false when desistir() said so meanwhile
  // (looked at now and then while waiting, off the main thread only).
  bool Entrar(const std::function<bool()>& desistir = {});
  void Sair();
  // Held once it returns true, at once or never: false while another
  // thread holds it.
  bool TentarEntrar();
  bool DaThread() const;
  // Runs f on the main thread for dono, which holds the lock and waits for
  // f; without that, under the lock taken here.
  void EmNomeDe(std::thread::id dono, const std::function<void()>& f);

 private:

  // With m_ held: the lock taken, and the next waiter woken to stand by.
  bool Tomar(std::thread::id eu);
  void AcordarProximo();

  mutable std::mutex m_;
  std::condition_variable cv_;
  std::thread::id dono_{};
  // dono_ unset, for those who look without m_.
  std::atomic<bool> livre_{true};
  int profundidade_ = 0;
  // Off the main thread: those asleep, and those looking at the lock a
  // moment before they sleep. A command is short; a waiter woken only once
  // the lock is let go would leave it idle for as long as its wake-up takes,
  // so one stands by while the lock is held.
  int esperando_ = 0;
  int olhando_ = 0;
  unsigned long long senha_ = 0;  // changes to wake the sleepers
  int loopEsperando_ = 0;         // the main thread, nested waits counted
};

// Held for its scope; a wait given up leaves it not held (false).
class TComTranca {
 public:
  explicit TComTranca(TTrancaComandos& t, const std::function<bool()>& desistir = {})
      : t_(t), dentro_(t.Entrar(desistir)) {}
  ~TComTranca() {
    if (dentro_) t_.Sair();
  }
  TComTranca(const TComTranca&) = delete;
  TComTranca& operator=(const TComTranca&) = delete;
  explicit operator bool() const { return dentro_; }

 private:
  TTrancaComandos& t_;
  bool dentro_;
};

}  // namespace vero::monitor
