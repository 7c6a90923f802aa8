#pragma once
// The run time's event loop: the main thread's queue of handed-over calls
// and its timers. Other threads reach the main thread through Post (run
// later, don't wait) and Synchronize (wait until it ran; its exception comes
// back to the caller). The main thread runs the loop with Run, or pumps it
// with ProcessMessages / WaitFor while it waits for something itself.
//
// Nothing spins: the loop sleeps on a condition variable until a call is
// handed over, a timer falls due, WakeUp is called or it is terminated.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/runtime/Component.h"

namespace vero::rtl {

class TTimer;

class EventLoop {
 public:
  using Call = std::function<void()>;
  using Clock = std::chrono::steady_clock;

  // A loop whose thread is the calling thread.
  EventLoop();
  // Releases every caller still waiting in Synchronize (see Close).
  ~EventLoop();

  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  // The program's loop, bound to the thread that started the program.
  static EventLoop& Main();

  std::thread::id ThreadId() const { return thread_; }
  bool InLoopThread() const { return std::this_thread::get_id() == thread_; }

  // Runs the loop (handed-over calls and timers) until Terminate. Loop
  // thread only. Returns at once when already terminated.
  void Run();
  // Makes Run return after the call in progress; any thread.
  void Terminate();
  bool Terminated() const;

  // Runs the calls handed over so far and the timers that are due, then
  // returns without waiting. Loop thread only.
  void ProcessMessages();
  // Waits at most maxWait for a call, a due timer or WakeUp, then runs what
  // is ready. Loop thread only. True when something ran.
  bool HandleMessage(std::chrono::milliseconds maxWait);
  // Waits until done() is true or the time-out passes; on the loop thread it
  // serves handed-over calls meanwhile (not timers, as a thread wait of the
  // platform does). done() is looked at after every call that ran and after
  // every WakeUp, so whoever makes it true from another thread calls WakeUp.
  // True when done() became true.
  bool WaitFor(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::milliseconds::max());
  // Wakes whatever waits in HandleMessage, WaitFor or Run; any thread.
  void WakeUp();

  // Hands a call to the loop thread and returns at once; calls run in the
  // order they were handed over. Dropped when the loop is closed.
  void Post(Call call);
  // Runs call on the loop thread and waits until it has run. An exception
  // it raises is raised again here. On the loop thread the call runs
  // directly. Raises Exception when the loop is closed.
  void Synchronize(Call call);

  // Stops serving for good: waiting Synchronize callers get an Exception,
  // posted calls are dropped, later hand-overs are refused. Any thread.
  void Close();
  bool Closed() const;

  // Told whenever the loop gets something to look at (a call handed over, a
  // timer armed or changed, WakeUp, Terminate), on the thread that gave it
  // and under the loop's lock: it may only signal, never call the loop. A
  // toolkit's loop that drives this one (ProcessMessages on its own thread)
  // wakes up from here. Empty to stop.
  void SetOnWork(std::function<void()> hook);
  // When the earliest enabled timer falls due; Clock::time_point::max()
  // when none does.
  Clock::time_point NextDue() const;

  // Receives the exceptions that posted calls and timer handlers let out
  // (the application's exception handler). Without one they are written to
  // stderr. Set it before the loop runs.
  std::function<void(std::exception_ptr)> OnException;

  // Runs every posted call and timer handler, and every Synchronize call
  // (told by the thread that waits for it), so that an owner can keep them
  // apart from work it runs on other threads. Empty: they run as they are.
  // Set and cleared on the loop thread, outside the loop's calls.
  using Guard = std::function<void(const Call& run, std::thread::id waiting)>;
  void SetGuard(Guard guard) { guard_ = std::move(guard); }

 private:
  friend class TTimer;
  struct SyncCall;
  struct Item {
    Call call;
    SyncCall* sync = nullptr;  // set for Synchronize: the waiting caller
    std::thread::id caller{};  // and its thread
  };
  void Guarded(const Call& call, std::thread::id waiting);

  explicit EventLoop(std::thread::id thread);
  // Runs the items queued when it starts (one at a time, so a nested pump
  // keeps the order). True when one ran.
  bool RunQueued();
  bool RunDueTimers();
  void RunItem(Item& item);
  void Report(std::exception_ptr error);
  // Looks, without sleeping, for a call handed over (or the loop's end, or
  // anything else that wakes it) for at most `during`; true when one came.
  bool LookForWork(Clock::duration during);
  static constexpr std::chrono::microseconds kLookAfterWork{100};
  // Earliest due time of the enabled timers, or Clock::time_point::max().
  Clock::time_point NextDueLocked() const;
  void WakeLocked();

  // Timer bookkeeping, called by TTimer.
  void AddTimer(TTimer* timer);
  void RemoveTimer(TTimer* timer);
  void RearmTimer(TTimer* timer);

  const std::thread::id thread_;
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<Item> queue_;
  std::vector<TTimer*> timers_;
  uint64_t wakeGen_ = 0;
  // wakeGen_ for LookForWork, read without the lock: a look that took the
  // lock on every turn held up the very thread that hands work over.
  std::atomic<uint64_t> avisos_{0};
  std::function<void()> onWork_;
  bool terminated_ = false;
  bool closed_ = false;
  Guard guard_;
};

// A timer of the loop: while Enabled, with an Interval above 0 and an
// OnTimer handler, OnTimer runs on the loop's thread every Interval ms
// (counted from when the timer was armed or last fired). Changing Enabled,
// Interval or OnTimer arms it afresh. A timer belongs to its loop's thread:
// free it there (its own handler may free it).
class TTimer : public TComponent {
 public:
  using TNotify = std::function<void(TComponent* sender)>;

  explicit TTimer(TComponent* owner = nullptr, EventLoop& loop = EventLoop::Main());
  ~TTimer() override;

  bool Enabled() const;
  void SetEnabled(bool value);
  // Milliseconds; 1000 by default. 0 stops the timer.
  unsigned Interval() const;
  void SetInterval(unsigned value);
  const TNotify& OnTimer() const { return onTimer_; }
  void SetOnTimer(TNotify handler);

 private:
  friend class EventLoop;
  bool ActiveLocked() const { return enabled_ && interval_ > 0 && static_cast<bool>(onTimer_); }

  EventLoop& loop_;
  bool enabled_ = true;
  unsigned interval_ = 1000;
  TNotify onTimer_;
  EventLoop::Clock::time_point due_{};
};

}  // namespace vero::rtl
