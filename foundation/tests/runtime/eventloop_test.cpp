/*
 * Checks EventLoop as the place where other threads hand over calls and where timers fire. Post
 * queues a call and returns, Synchronize waits until the call has run and brings its exception
 * back, and the queue is served when the loop's thread pumps through ProcessMessages,
 * HandleMessage, WaitFor or Run. A loop belongs to the thread that creates it, so most tests pump
 * on the test thread and use helper threads as callers. Results shared between threads are atomic,
 * or are read only after a join or a completed hand-over.
 */
#include "foundation/runtime/EventLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/runtime/Exceptions.h"

using namespace std::chrono_literals;
using vero::rtl::EventLoop;
using vero::rtl::TTimer;

namespace {

// Upper limit for waits that should succeed, so that a lost wake-up fails the test instead of
// hanging it; a passing test does not wait this long.
constexpr auto kPatience = 5000ms;

TEST(EventLoopTest, MainLoopBelongsToTheStartingThread) {
  EXPECT_TRUE(EventLoop::Main().InLoopThread());
  bool other = true;
  std::thread([&] { other = EventLoop::Main().InLoopThread(); }).join();
  EXPECT_FALSE(other);
}

TEST(EventLoopTest, PostedCallsRunOnTheLoopThreadInOrder) {
  EventLoop loop;
  std::vector<int> seen;
  std::vector<std::thread::id> threads;
  std::thread poster([&] {
    for (int i = 0; i < 100; ++i) {
      // The index is captured by value, because the call runs long after this iteration has ended.
      loop.Post([&, i] {
        seen.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
    }
  });
  poster.join();
  EXPECT_TRUE(seen.empty());  // nothing runs until the loop is pumped
  loop.ProcessMessages();
  ASSERT_EQ(seen.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(seen[i], i);
    EXPECT_EQ(threads[i], std::this_thread::get_id());
  }
}

TEST(EventLoopTest, NestedPumpKeepsTheOrder) {
  EventLoop loop;
  std::vector<int> seen;
  // The nested pump has to find the calls still queued behind the running one. If the outer pump
  // kept them to itself, the order would be 1, 4, 2, 3.
  loop.Post([&] {
    seen.push_back(1);
    loop.ProcessMessages();  // runs 2 and 3 here
    seen.push_back(4);
  });
  loop.Post([&] { seen.push_back(2); });
  loop.Post([&] { seen.push_back(3); });
  loop.ProcessMessages();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
}

TEST(EventLoopTest, SynchronizeWaitsUntilTheLoopRanTheCall) {
  EventLoop loop;
  std::atomic<bool> returned{false};
  std::thread::id ranOn;
  int value = 0;
  std::thread worker([&] {
    loop.Synchronize([&] {
      ranOn = std::this_thread::get_id();
      value = 42;
    });
    returned = true;
    // The flag changes after the hand-over has been served, so the loop needs another wake to look
    // at the condition again. Setting the flag first ensures that this look finds it true.
    loop.WakeUp();
  });
  // The call can only run in our pump, so the worker is still waiting.
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(returned);
  EXPECT_TRUE(loop.WaitFor([&] { return returned.load(); }, kPatience));
  worker.join();
  EXPECT_EQ(value, 42);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(EventLoopTest, SynchronizeOnTheLoopThreadRunsDirectly) {
  EventLoop loop;
  bool ran = false;
  loop.Synchronize([&] { ran = true; });
  EXPECT_TRUE(ran);
  // No hand-over takes place on the loop's own thread, where waiting for itself would block for
  // good; the exception reaches the caller directly.
  EXPECT_THROW(loop.Synchronize([] { throw vero::rtl::EAbort("x"); }), vero::rtl::EAbort);
}

// The callee's exception reaches the caller with its type and message.
TEST(EventLoopTest, SynchronizeReturnsTheCalleesException) {
  EventLoop loop;
  std::string message;
  bool wasConvert = false, wasRuntime = false, wasOther = false;
  std::atomic<int> finished{0};
  std::thread worker([&] {
    try {
      loop.Synchronize([] { throw vero::rtl::EConvertError("\"x\" is an invalid integer"); });
    } catch (const vero::rtl::EConvertError& e) {
      wasConvert = true;
      message = e.Message();
    }
    try {
      loop.Synchronize([] { throw std::runtime_error("plain"); });
    } catch (const std::runtime_error& e) {
      wasRuntime = std::string(e.what()) == "plain";
    }
    try {
      // A thrown int shows that the exception is carried over whatever its type, not only when it
      // derives from std::exception.
      loop.Synchronize([] { throw 7; });
    } catch (int v) {
      wasOther = v == 7;
    }
    finished = 1;
    loop.WakeUp();
  });
  EXPECT_TRUE(loop.WaitFor([&] { return finished.load() == 1; }, kPatience));
  worker.join();
  EXPECT_TRUE(wasConvert);
  EXPECT_EQ(message, "\"x\" is an invalid integer");
  EXPECT_TRUE(wasRuntime);
  EXPECT_TRUE(wasOther);
}

TEST(EventLoopTest, ManyThreadsSynchronizeOneAtATime) {
  EventLoop loop;
  // Plain integers are enough because the calls run on the loop's thread. If two calls overlapped,
  // most would rise above 1; the total is 8 * 50 = 400.
  int inside = 0, most = 0, total = 0;
  std::atomic<int> done{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < 8; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < 50; ++i) {
        loop.Synchronize([&] {
          most = std::max(most, ++inside);
          ++total;
          --inside;
        });
      }
      ++done;
      loop.WakeUp();
    });
  }
  EXPECT_TRUE(loop.WaitFor([&] { return done.load() == 8; }, kPatience));
  for (auto& w : workers) w.join();
  EXPECT_EQ(total, 400);
  EXPECT_EQ(most, 1);
}

TEST(EventLoopTest, CloseReleasesWaitingCallersAndRefusesNewOnes) {
  EventLoop loop;
  std::promise<std::string> outcome;
  bool ran = false;
  // Another thread sees the hand-over arrive (a wake) and closes the loop
  // while the worker waits; the loop thread never pumps.
  std::thread closer([&] {
    int checks = 0;
    // The first look at the condition makes checks 1 and fails; a later look, after a wake, makes
    // it 2 and ends the wait.
    loop.WaitFor([&] { return ++checks > 1; }, kPatience);
    loop.Close();
  });
  // Gives the closer time to start waiting, so that the wake it sees comes from the worker's
  // hand-over.
  std::this_thread::sleep_for(20ms);
  std::thread worker([&] {
    try {
      loop.Synchronize([&] { ran = true; });
      outcome.set_value("returned");
    } catch (const vero::rtl::Exception& e) {
      outcome.set_value(e.Message());
    }
  });
  auto future = outcome.get_future();
  worker.join();
  closer.join();
  EXPECT_EQ(future.get(), "Event loop closed");
  EXPECT_FALSE(ran);
  bool posted = false;
  // After Close a posted call is dropped silently, while Synchronize raises an exception, since
  // its caller is waiting for a result.
  loop.Post([&] { posted = true; });
  loop.ProcessMessages();
  EXPECT_FALSE(posted);
  std::string refused;
  // A separate thread is needed here, because on the loop's own thread Synchronize runs the call
  // directly.
  std::thread late([&] {
    try {
      loop.Synchronize([] {});
    } catch (const vero::rtl::Exception& e) {
      refused = e.Message();
    }
  });
  late.join();
  EXPECT_EQ(refused, "Event loop closed");
}

TEST(EventLoopTest, RunServesUntilTerminated) {
  std::promise<EventLoop*> started;
  std::thread runner([&] {
    // The loop lives on the runner's stack, so the pointer given to the test is valid only until
    // Run returns. That makes the posted Terminate its last use.
    EventLoop loop;
    started.set_value(&loop);
    loop.Run();
  });
  EventLoop* loop = started.get_future().get();
  int value = 0;
  loop->Synchronize([&] { value = 1; });
  loop->Synchronize([&] { value = 2; });
  EXPECT_EQ(value, 2);
  loop->Post([loop] { loop->Terminate(); });
  runner.join();  // Run returned
}

TEST(EventLoopTest, ExceptionsOfPostedCallsReachTheHandler) {
  EventLoop loop;
  std::vector<std::string> reported;
  loop.OnException = [&](std::exception_ptr e) {
    try {
      // An exception_ptr cannot be inspected directly; rethrowing it gives access to the message.
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      reported.push_back(x.what());
    }
  };
  bool after = false;
  loop.Post([] { throw vero::rtl::Exception("falhou"); });
  loop.Post([&] { after = true; });
  loop.ProcessMessages();
  EXPECT_EQ(reported, std::vector<std::string>{"falhou"});
  // The failing call must not take the rest of the queue with it.
  EXPECT_TRUE(after);
}

TEST(EventLoopTest, WaitForTimesOutWhenNothingHappens) {
  EventLoop loop;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(loop.WaitFor([] { return false; }, 50ms));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
}

TEST(EventLoopTest, WaitForOffTheLoopThreadWakesOnWakeUp) {
  EventLoop loop;
  std::atomic<bool> flag{false};
  std::atomic<bool> result{false};
  std::thread waiter([&] { result = loop.WaitFor([&] { return flag.load(); }, kPatience); });
  std::this_thread::sleep_for(10ms);
  // The flag is set before the wake, otherwise the waiter could look too early and go back to
  // sleep until the time limit.
  flag = true;
  loop.WakeUp();
  waiter.join();
  EXPECT_TRUE(result);
}

TEST(EventLoopTest, TimerFiresEveryIntervalWhileEnabled) {
  EventLoop loop;
  TTimer timer(nullptr, loop);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000u);
  int fired = 0;
  vero::rtl::TComponent* sender = nullptr;
  timer.SetInterval(20);
  const auto start = std::chrono::steady_clock::now();
  timer.SetOnTimer([&](vero::rtl::TComponent* s) {
    sender = s;
    if (++fired == 3) loop.Terminate();
  });
  loop.Run();
  EXPECT_EQ(fired, 3);
  EXPECT_EQ(sender, &timer);
  // Three firings, each a 20 ms interval after the last, take at least 60 ms.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 60ms);
}

// A timer that is disabled, has no interval or no handler never fires; the
// loop sleeps through it instead of waking.
TEST(EventLoopTest, InactiveTimersDoNotFire) {
  struct Case {
    bool enabled;
    unsigned interval;
  };
  for (const Case c : {Case{false, 10}, Case{true, 0}}) {
    EventLoop loop;
    TTimer timer(nullptr, loop);
    int fired = 0;
    timer.SetInterval(c.interval);
    timer.SetEnabled(c.enabled);
    timer.SetOnTimer([&](vero::rtl::TComponent*) { ++fired; });
    // HandleMessage returns false when nothing was served in the given time. An active 10 ms timer
    // would have come due well within the 60 ms.
    EXPECT_FALSE(loop.HandleMessage(60ms));
    EXPECT_EQ(fired, 0) << c.enabled << " " << c.interval;
  }
}

TEST(EventLoopTest, DisablingInTheHandlerStopsTheTimer) {
  EventLoop loop;
  TTimer timer(nullptr, loop);
  timer.SetInterval(10);
  int fired = 0;
  timer.SetOnTimer([&](vero::rtl::TComponent*) {
    ++fired;
    timer.SetEnabled(false);
  });
  while (fired == 0) loop.HandleMessage(kPatience);
  EXPECT_FALSE(loop.HandleMessage(50ms));
  EXPECT_EQ(fired, 1);
  timer.SetEnabled(true);  // re-armed: fires again an interval later
  while (fired == 1) loop.HandleMessage(kPatience);
  EXPECT_EQ(fired, 2);
}

TEST(EventLoopTest, TimerMayFreeItselfInItsHandler) {
  EventLoop loop;
  auto owned = std::make_unique<TTimer>(nullptr, loop);
  TTimer second(nullptr, loop);
  int firstFired = 0, secondFired = 0;
  owned->SetInterval(5);
  second.SetInterval(5);
  owned->SetOnTimer([&](vero::rtl::TComponent*) {
    ++firstFired;
    // This destroys the timer whose handler is running, so the handler does nothing after it. The
    // second timer then has to reach three firings, which shows that the loop goes on serving.
    owned.reset();
  });
  second.SetOnTimer([&](vero::rtl::TComponent*) { ++secondFired; });
  while (secondFired < 3) loop.HandleMessage(kPatience);
  EXPECT_EQ(firstFired, 1);
  EXPECT_EQ(owned, nullptr);
}

TEST(EventLoopTest, OwnerFreesItsTimer) {
  EventLoop loop;
  int fired = 0;
  {
    vero::rtl::TComponent owner;
    auto* timer = new TTimer(&owner, loop);
    timer->SetInterval(5);
    timer->SetOnTimer([&](vero::rtl::TComponent*) { ++fired; });
  }
  // The freed timer must have left the loop: waiting six of its intervals serves nothing.
  EXPECT_FALSE(loop.HandleMessage(30ms));
  EXPECT_EQ(fired, 0);
}

TEST(EventLoopTest, WaitForServesHandOversButNotTimers) {
  EventLoop loop;
  TTimer timer(nullptr, loop);
  timer.SetInterval(1);
  int fired = 0;
  timer.SetOnTimer([&](vero::rtl::TComponent*) { ++fired; });
  std::atomic<bool> done{false};
  std::thread worker([&] {
    std::this_thread::sleep_for(20ms);
    // Returns only once WaitFor has served the call, by which time the 1 ms timer has long been
    // due.
    loop.Synchronize([] {});
    done = true;
    loop.WakeUp();
  });
  EXPECT_TRUE(loop.WaitFor([&] { return done.load(); }, kPatience));
  worker.join();
  EXPECT_EQ(fired, 0);
  loop.ProcessMessages();
  // The overdue timer fires once, not once for each interval missed during the wait.
  EXPECT_EQ(fired, 1);
}

}  // namespace
