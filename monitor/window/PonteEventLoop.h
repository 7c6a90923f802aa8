#pragma once
// Qt's loop driving the program's event loop on the main thread: a hand-over
// from any thread, a timer armed or WakeUp signal an eventfd that Qt
// watches; a single-shot Qt timer waits for the next due timer. Each wake-up
// pumps the loop once (ProcessMessages), also inside a modal box's loop, and
// a terminated loop ends Qt's.

#include <memory>

#include "foundation/runtime/EventLoop.h"

namespace vero::monitor::janela {

class TPonteEventLoop {
 public:
  // A QCoreApplication must exist; the loop's thread is this one.
  explicit TPonteEventLoop(vero::rtl::EventLoop& loop);
  ~TPonteEventLoop();
  TPonteEventLoop(const TPonteEventLoop&) = delete;
  TPonteEventLoop& operator=(const TPonteEventLoop&) = delete;

  // Runs Qt's loop until the event loop is terminated (at once when it is
  // already).
  void Executar();
  // Runs after every pump (a window layer brings its widgets in step).
  void AoBombear(std::function<void()> chamada);

 private:
  struct TDados;
  std::unique_ptr<TDados> d;
};

}  // namespace vero::monitor::janela
