#include "monitor/window/PonteEventLoop.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <stdexcept>

namespace vero::monitor::janela {

struct TPonteEventLoop::TDados {
  vero::rtl::EventLoop& loop;
  int fd = -1;
  std::unique_ptr<QSocketNotifier> aviso;
  std::unique_ptr<QTimer> relogio;
  std::function<void()> aoBombear;
  bool executando = false;

  explicit TDados(vero::rtl::EventLoop& l) : loop(l) {}

  void Bombear() {
    loop.ProcessMessages();
    if (aoBombear) aoBombear();
    if (loop.Terminated() || loop.Closed()) {
      // exit, not quit: quit would first ask every window to close.
      if (executando) QCoreApplication::exit(0);
      return;
    }
    Agendar();
  }

  void Agendar() {
    const auto proximo = loop.NextDue();
    if (proximo == vero::rtl::EventLoop::Clock::time_point::max()) {
      relogio->stop();
      return;
    }
    const auto falta = proximo - vero::rtl::EventLoop::Clock::now();
    // Rounded up: woken before it is due, the pump would find nothing to run.
    auto ms = std::chrono::ceil<std::chrono::milliseconds>(falta).count();
    if (ms < 0) ms = 0;
    relogio->start(static_cast<int>(std::min<long long>(ms, 24LL * 3600 * 1000)));
  }
};

TPonteEventLoop::TPonteEventLoop(vero::rtl::EventLoop& loop) : d(std::make_unique<TDados>(loop)) {
  d->fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (d->fd < 0) throw std::runtime_error("eventfd failed");
  d->relogio = std::make_unique<QTimer>();
  d->relogio->setSingleShot(true);
  d->relogio->setTimerType(Qt::PreciseTimer);
  QObject::connect(d->relogio.get(), &QTimer::timeout, [this] { d->Bombear(); });
  d->aviso = std::make_unique<QSocketNotifier>(d->fd, QSocketNotifier::Read);
  QObject::connect(d->aviso.get(), &QSocketNotifier::activated, [this] {
    uint64_t n = 0;
    // Read first: what is handed over while the pump runs wakes it again.
    [[maybe_unused]] ssize_t lido = ::read(d->fd, &n, sizeof(n));
    d->Bombear();
  });
  const int fd = d->fd;
  d->loop.SetOnWork([fd] {
    const uint64_t um = 1;
    [[maybe_unused]] ssize_t escrito = ::write(fd, &um, sizeof(um));
  });
}

TPonteEventLoop::~TPonteEventLoop() {
  d->loop.SetOnWork(nullptr);
  d->aviso.reset();
  d->relogio.reset();
  ::close(d->fd);
}

void TPonteEventLoop::AoBombear(std::function<void()> chamada) { d->aoBombear = std::move(chamada); }

void TPonteEventLoop::Executar() {
  if (d->loop.Terminated() || d->loop.Closed()) return;
  d->executando = true;
  // What was handed over before the bridge existed runs first.
  QTimer::singleShot(0, d->relogio.get(), [this] { d->Bombear(); });
  QCoreApplication::exec();
  d->executando = false;
}

}  // namespace vero::monitor::janela
