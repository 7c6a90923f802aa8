#include "foundation/runtime/EventLoop.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "foundation/runtime/Exceptions.h"

namespace vero::rtl {

namespace {

// Captured while the program starts, on the thread that runs main().
const std::thread::id g_programThread = std::this_thread::get_id();

constexpr const char* kClosedMessage = "Event loop closed";

}  // namespace

struct EventLoop::SyncCall {
  std::condition_variable cv;
  std::exception_ptr error;
  bool done = false;
};

EventLoop::EventLoop() : EventLoop(std::this_thread::get_id()) {}

EventLoop::EventLoop(std::thread::id thread) : thread_(thread) {}

EventLoop::~EventLoop() { Close(); }

EventLoop& EventLoop::Main() {
  // Asked for before this unit's statics were set up: the caller is still
  // the starting thread.
  static EventLoop loop(g_programThread == std::thread::id() ? std::this_thread::get_id() : g_programThread);
  return loop;
}

void EventLoop::WakeLocked() {
  ++wakeGen_;
  avisos_.store(wakeGen_);
  cv_.notify_all();
  if (onWork_) onWork_();
}

void EventLoop::SetOnWork(std::function<void()> hook) {
  std::function<void()> old;
  std::lock_guard lock(mutex_);
  old.swap(onWork_);
  onWork_ = std::move(hook);
}

EventLoop::Clock::time_point EventLoop::NextDue() const {
  std::lock_guard lock(mutex_);
  return NextDueLocked();
}

void EventLoop::WakeUp() {
  std::lock_guard lock(mutex_);
  WakeLocked();
}

void EventLoop::Terminate() {
  std::lock_guard lock(mutex_);
  terminated_ = true;
  WakeLocked();
}

bool EventLoop::Terminated() const {
  std::lock_guard lock(mutex_);
  return terminated_;
}

bool EventLoop::Closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

void EventLoop::Close() {
  std::deque<Item> dropped;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    for (Item& item : queue_) {
      if (item.sync) {
        item.sync->error = std::make_exception_ptr(Exception(kClosedMessage));
        item.sync->done = true;
        item.sync->cv.notify_one();
      }
    }
    dropped.swap(queue_);
    WakeLocked();
  }
  // The dropped calls' captures are released outside the lock.
}

void EventLoop::Post(Call call) {
  std::lock_guard lock(mutex_);
  if (closed_) return;
  queue_.push_back(Item{std::move(call), nullptr});
  WakeLocked();
}

void EventLoop::Synchronize(Call call) {
  if (InLoopThread()) {
    call();
    return;
  }
  SyncCall sync;
  std::unique_lock lock(mutex_);
  if (closed_) throw Exception(kClosedMessage);
  queue_.push_back(Item{std::move(call), &sync, std::this_thread::get_id()});
  WakeLocked();
  sync.cv.wait(lock, [&] { return sync.done; });
  lock.unlock();
  if (sync.error) std::rethrow_exception(sync.error);
}

void EventLoop::Report(std::exception_ptr error) {
  if (OnException) {
    try {
      OnException(error);
    } catch (...) {
      // The handler of last resort failed too; the loop goes on.
    }
    return;
  }
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "unknown exception\n");
  }
}

void EventLoop::Guarded(const Call& call, std::thread::id waiting) {
  if (guard_) {
    guard_(call, waiting);
  } else {
    call();
  }
}

void EventLoop::RunItem(Item& item) {
  if (!item.sync) {
    // Reported under the guard too: the handler is the owner's.
    try {
      Guarded(
          [&] {
            try {
              item.call();
            } catch (...) {
              Report(std::current_exception());
            }
          },
          {});
    } catch (...) {
      Report(std::current_exception());
    }
    return;
  }
  std::exception_ptr error;
  try {
    Guarded(item.call, item.caller);
  } catch (...) {
    error = std::current_exception();
  }
  std::lock_guard lock(mutex_);
  // Moved, not copied: the caller's thread then holds the only reference
  // and frees the exception itself, instead of this thread dropping the
  // last one after the caller read it (a hand-over no thread checker sees
  // inside the C++ library's reference count).
  item.sync->error = std::move(error);
  item.sync->done = true;
  // Under the lock: the caller frees its SyncCall as soon as it sees done.
  item.sync->cv.notify_one();
}

bool EventLoop::RunQueued() {
  size_t count;
  {
    std::lock_guard lock(mutex_);
    count = queue_.size();
  }
  bool ran = false;
  for (size_t i = 0; i < count; ++i) {
    Item item;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) break;
      item = std::move(queue_.front());
      queue_.pop_front();
    }
    RunItem(item);
    ran = true;
  }
  return ran;
}

EventLoop::Clock::time_point EventLoop::NextDueLocked() const {
  auto next = Clock::time_point::max();
  for (const TTimer* timer : timers_) {
    if (timer->ActiveLocked()) next = std::min(next, timer->due_);
  }
  return next;
}

bool EventLoop::RunDueTimers() {
  const auto passStart = Clock::now();
  bool ran = false;
  for (;;) {
    TTimer* timer = nullptr;
    TTimer::TNotify handler;
    {
      std::lock_guard lock(mutex_);
      if (closed_) break;
      for (TTimer* t : timers_) {
        if (t->ActiveLocked() && t->due_ <= passStart && (!timer || t->due_ < timer->due_)) timer = t;
      }
      if (!timer) break;
      // Re-armed before the handler runs: each timer fires at most once a
      // pass, and a handler that frees its timer leaves nothing behind.
      timer->due_ = Clock::now() + std::chrono::milliseconds(timer->interval_);
      handler = timer->onTimer_;
    }
    try {
      Guarded(
          [&] {
            try {
              handler(timer);
            } catch (...) {
              Report(std::current_exception());
            }
          },
          {});
    } catch (...) {
      Report(std::current_exception());
    }
    ran = true;
  }
  return ran;
}

void EventLoop::ProcessMessages() {
  RunQueued();
  RunDueTimers();
}

bool EventLoop::HandleMessage(std::chrono::milliseconds maxWait) {
  {
    std::unique_lock lock(mutex_);
    const uint64_t gen = wakeGen_;
    auto ready = [&] {
      return !queue_.empty() || wakeGen_ != gen || terminated_ || closed_ || NextDueLocked() <= Clock::now();
    };
    const auto now = Clock::now();
    auto until = NextDueLocked();
    if (maxWait != std::chrono::milliseconds::max()) until = std::min(until, now + maxWait);
    if (until == Clock::time_point::max()) {
      cv_.wait(lock, ready);
    } else {
      cv_.wait_until(lock, until, ready);
    }
  }
  bool ran = RunQueued();
  ran = RunDueTimers() || ran;
  return ran;
}

bool EventLoop::LookForWork(Clock::duration during) {
  const uint64_t visto = avisos_.load();
  {
    std::lock_guard lock(mutex_);
    if (!queue_.empty() || terminated_ || closed_) return true;
  }
  // Whatever comes from now on changes avisos_ (every hand-over wakes).
  const auto until = Clock::now() + during;
  while (avisos_.load() == visto) {
    if (Clock::now() >= until) return false;
    std::this_thread::yield();
  }
  return true;
}

void EventLoop::Run() {
  bool ran = false;
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (terminated_ || closed_) return;
    }
    // Work comes in runs (a client that got its answer sends its next
    // command at once): looking a moment for it costs less than going to
    // sleep and being woken for it.
    if (ran) LookForWork(kLookAfterWork);
    ran = HandleMessage(std::chrono::milliseconds::max());
  }
}

bool EventLoop::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const bool inLoop = InLoopThread();
  const bool forever = timeout == std::chrono::milliseconds::max();
  const auto deadline = forever ? Clock::time_point::max() : Clock::now() + timeout;
  for (;;) {
    uint64_t gen;
    {
      std::lock_guard lock(mutex_);
      gen = wakeGen_;
    }
    if (done()) return true;
    {
      std::unique_lock lock(mutex_);
      auto ready = [&] { return wakeGen_ != gen || (inLoop && !queue_.empty()); };
      if (forever) {
        cv_.wait(lock, ready);
      } else if (!cv_.wait_until(lock, deadline, ready)) {
        lock.unlock();
        return done();
      }
    }
    if (inLoop) RunQueued();
  }
}

void EventLoop::AddTimer(TTimer* timer) {
  std::lock_guard lock(mutex_);
  timers_.push_back(timer);
  timer->due_ = Clock::now() + std::chrono::milliseconds(timer->interval_);
  WakeLocked();
}

void EventLoop::RemoveTimer(TTimer* timer) {
  std::lock_guard lock(mutex_);
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

void EventLoop::RearmTimer(TTimer* timer) {
  // Caller holds mutex_.
  timer->due_ = Clock::now() + std::chrono::milliseconds(timer->interval_);
  WakeLocked();
}

// ---- TTimer ----

TTimer::TTimer(TComponent* owner, EventLoop& loop) : TComponent(owner), loop_(loop) { loop_.AddTimer(this); }

TTimer::~TTimer() { loop_.RemoveTimer(this); }

bool TTimer::Enabled() const {
  std::lock_guard lock(loop_.mutex_);
  return enabled_;
}

void TTimer::SetEnabled(bool value) {
  std::lock_guard lock(loop_.mutex_);
  if (enabled_ == value) return;
  enabled_ = value;
  loop_.RearmTimer(this);
}

unsigned TTimer::Interval() const {
  std::lock_guard lock(loop_.mutex_);
  return interval_;
}

void TTimer::SetInterval(unsigned value) {
  std::lock_guard lock(loop_.mutex_);
  if (interval_ == value) return;
  interval_ = value;
  loop_.RearmTimer(this);
}

void TTimer::SetOnTimer(TNotify handler) {
  TNotify old;
  std::lock_guard lock(loop_.mutex_);
  old.swap(onTimer_);
  onTimer_ = std::move(handler);
  loop_.RearmTimer(this);
}

}  // namespace vero::rtl
