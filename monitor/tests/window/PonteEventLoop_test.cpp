// Qt's loop driving the event loop: hand-overs from other threads and timers
// run on the main thread, also inside a modal box's loop, and a terminated
// loop ends Qt's.

#include "monitor/window/PonteEventLoop.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "AppQt.h"

namespace vero::monitor::janela::teste {
namespace {

using namespace std::chrono_literals;
using Relogio = std::chrono::steady_clock;

TEST(PonteEventLoop, CallsHandedOverFromThreadsRunOnTheMainThreadInOrder) {
  AppQt();
  vero::rtl::EventLoop loop;
  TPonteEventLoop ponte(loop);
  const auto principal = std::this_thread::get_id();
  std::vector<int> ordem;
  std::atomic<int> foraDoPrincipal{0};
  std::thread outro([&] {
    for (int i = 0; i < 200; ++i) {
      loop.Post([&, i] {
        if (std::this_thread::get_id() != principal) ++foraDoPrincipal;
        ordem.push_back(i);
      });
    }
    // Waits for the main thread, as the TCP server's events do.
    int visto = -1;
    loop.Synchronize([&] { visto = static_cast<int>(ordem.size()); });
    EXPECT_EQ(visto, 200);
    loop.Terminate();
  });
  ponte.Executar();
  outro.join();
  ASSERT_EQ(ordem.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(ordem[i], i);
  EXPECT_EQ(foraDoPrincipal.load(), 0);
}

TEST(PonteEventLoop, TimersFireUnderQtsLoop) {
  AppQt();
  vero::rtl::EventLoop loop;
  TPonteEventLoop ponte(loop);
  int disparos = 0;
  int bombeados = 0;
  ponte.AoBombear([&] { ++bombeados; });
  const auto inicio = Relogio::now();
  vero::rtl::TTimer timer(nullptr, loop);
  timer.SetInterval(30);
  timer.SetOnTimer([&](vero::rtl::TComponent*) {
    if (++disparos == 3) loop.Terminate();
  });
  ponte.Executar();
  EXPECT_EQ(disparos, 3);
  // Armed after inicio: three intervals passed at least.
  EXPECT_GE(Relogio::now() - inicio, 90ms);
  EXPECT_GE(bombeados, 3);
}

// A modal box runs a loop of its own (a nested QEventLoop here): what other
// threads hand over is served meanwhile, as the channels need.
TEST(PonteEventLoop, ServesHandOversInsideANestedQtLoop) {
  AppQt();
  vero::rtl::EventLoop loop;
  TPonteEventLoop ponte(loop);
  bool servidoDentro = false;
  loop.Post([&] {
    QEventLoop modal;
    std::thread outro([&] {
      loop.Synchronize([&] {
        servidoDentro = true;
        modal.quit();
      });
    });
    modal.exec();
    outro.join();
    loop.Terminate();
  });
  ponte.Executar();
  EXPECT_TRUE(servidoDentro);
}

}  // namespace
}  // namespace vero::monitor::janela::teste
