// The wake-up hook another loop (a toolkit's) drives this one by, and the
// next due time it sleeps until.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/runtime/EventLoop.h"

namespace vero::rtl {
namespace {

using namespace std::chrono_literals;

TEST(EventLoopOnWork, ToldOfEveryHandOverTimerAndTermination) {
  EventLoop loop;
  std::atomic<int> avisos{0};
  loop.SetOnWork([&] { ++avisos; });
  const struct {
    const char* nome;
    std::function<void()> fazer;
  } casos[] = {
      {"Post from a thread", [&] { std::thread([&] { loop.Post([] {}); }).join(); }},
      {"WakeUp", [&] { loop.WakeUp(); }},
      {"timer armed", [&] {
         TTimer t(nullptr, loop);
         t.SetInterval(5000);
       }},
      {"Terminate", [&] { loop.Terminate(); }},
  };
  for (const auto& caso : casos) {
    const int antes = avisos.load();
    caso.fazer();
    EXPECT_GT(avisos.load(), antes) << caso.nome;
  }
  // Dropped: nothing is told any longer.
  loop.SetOnWork(nullptr);
  const int antes = avisos.load();
  loop.Post([] {});
  EXPECT_EQ(avisos.load(), antes);
}

TEST(EventLoopOnWork, NextDueIsTheEarliestEnabledTimer) {
  EventLoop loop;
  EXPECT_EQ(loop.NextDue(), EventLoop::Clock::time_point::max());
  const auto antes = EventLoop::Clock::now();
  TTimer lento(nullptr, loop);
  lento.SetInterval(60000);
  lento.SetOnTimer([](TComponent*) {});
  TTimer rapido(nullptr, loop);
  rapido.SetInterval(1000);
  rapido.SetOnTimer([](TComponent*) {});
  const auto depois = EventLoop::Clock::now();
  EXPECT_GE(loop.NextDue(), antes + 1000ms);
  EXPECT_LE(loop.NextDue(), depois + 1000ms);
  // A disabled timer is not waited for.
  rapido.SetEnabled(false);
  EXPECT_GE(loop.NextDue(), antes + 60000ms);
  lento.SetEnabled(false);
  EXPECT_EQ(loop.NextDue(), EventLoop::Clock::time_point::max());
}

}  // namespace
}  // namespace vero::rtl
