#pragma once
// One Qt application for the whole test program, on the offscreen platform
// unless another one is asked for; made on first use, so that listing the
// tests needs no display.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <functional>

namespace vero::monitor::janela::teste {

inline QApplication& AppQt() {
  static QApplication* app = [] {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char nome[] = "test_monitor_window";
    static char* argv[] = {nome, nullptr};
    // Lives until the program ends: Qt's own statics go after it.
    auto* a = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return a;
  }();
  return *app;
}

// Plays the person in front of a modal window: every 10 ms, until the
// deadline, asks agir (given the active modal widget, maybe none) whether it
// is done. Runs beside whatever modal loop the test starts next; false
// from Concluido() when the deadline passed first.
class TPessoa {
 public:
  explicit TPessoa(std::function<bool(QWidget* modal)> agir, std::chrono::milliseconds limite = std::chrono::seconds(20))
      : fAgir(std::move(agir)), fFim(std::chrono::steady_clock::now() + limite) {
    fTimer.setInterval(10);
    QObject::connect(&fTimer, &QTimer::timeout, [this] {
      if (fConcluido) return;
      if (fAgir(QApplication::activeModalWidget())) {
        fConcluido = true;
        fTimer.stop();
      } else if (std::chrono::steady_clock::now() > fFim) {
        fTimer.stop();
        // Nobody answered: the window goes away so the test can fail.
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
      }
    });
    fTimer.start();
  }
  bool Concluido() const { return fConcluido; }

 private:
  std::function<bool(QWidget*)> fAgir;
  std::chrono::steady_clock::time_point fFim;
  QTimer fTimer;
  bool fConcluido = false;
};

}  // namespace vero::monitor::janela::teste
