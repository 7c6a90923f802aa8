#pragma once
// A list of references guarded by its own lock, like the platform's
// thread-safe list: LockList gives the items and holds the lock until
// UnlockList. The lock is recursive, so code run while it is held (an event
// handler) may lock the list again on the same thread.

#include <algorithm>
#include <mutex>
#include <vector>

namespace vero::foundation {

template <typename T>
class TThreadList {
 public:
  std::vector<T*>& LockList() {
    mutex_.lock();
    return items_;
  }
  void UnlockList() { mutex_.unlock(); }

  // Adding an item that is already there does nothing.
  void Add(T* item) {
    std::lock_guard lock(mutex_);
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) {
    std::lock_guard lock(mutex_);
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
  }
  int Count() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(items_.size());
  }

 private:
  std::recursive_mutex mutex_;
  std::vector<T*> items_;
};

}  // namespace vero::foundation
