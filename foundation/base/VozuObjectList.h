#pragma once
// An object list that frees its items when it owns them, with a binary
// search that refuses to run on a list not sorted since its last Add.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/runtime/Exceptions.h"

namespace vero::foundation {

template <typename T>
class TVozuObjectList {
 public:
  // Compares two items: -1, 0 or 1.
  using TCompare = std::function<int(const T* item1, const T* item2)>;

  explicit TVozuObjectList(bool freeObjects = true) : ownsObjects_(freeObjects) {}
  ~TVozuObjectList() { Clear(); }
  TVozuObjectList(const TVozuObjectList&) = delete;
  TVozuObjectList& operator=(const TVozuObjectList&) = delete;

  bool OwnsObjects() const { return ownsObjects_; }
  void SetOwnsObjects(bool value) { ownsObjects_ = value; }
  bool Sorted() const { return sorted_; }

  int Count() const { return static_cast<int>(items_.size()); }
  T* Items(int index) const {
    CheckIndex(index);
    return items_[static_cast<size_t>(index)];
  }
  T* operator[](int index) const { return Items(index); }
  T* First() const { return Items(0); }
  T* Last() const { return Items(Count() - 1); }

  // Appends; the list is no longer known to be sorted.
  int Add(T* item) {
    items_.push_back(item);
    sorted_ = false;
    return Count() - 1;
  }
  int Add(std::unique_ptr<T> item) { return Add(item.release()); }

  // The other changes leave Sorted as it was.
  void Insert(int index, T* item) {
    if (index < 0 || index > Count()) ThrowIndex(index);
    items_.insert(items_.begin() + index, item);
  }
  // Replaces an item, freeing the old one when the list owns its items.
  void SetItems(int index, T* item) {
    CheckIndex(index);
    T*& slot = items_[static_cast<size_t>(index)];
    if (slot != item) {
      if (ownsObjects_) delete slot;
      slot = item;
    }
  }
  void Delete(int index) {
    CheckIndex(index);
    T* item = items_[static_cast<size_t>(index)];
    items_.erase(items_.begin() + index);
    if (ownsObjects_) delete item;
  }
  // Removes and frees (when owning) the item; its former index or -1.
  int Remove(T* item) {
    int index = IndexOf(item);
    if (index >= 0) Delete(index);
    return index;
  }
  // Removes the item without freeing it; the caller now owns it.
  std::unique_ptr<T> Extract(T* item) {
    int index = IndexOf(item);
    if (index < 0) return nullptr;
    items_.erase(items_.begin() + index);
    return std::unique_ptr<T>(item);
  }
  void Exchange(int index1, int index2) {
    CheckIndex(index1);
    CheckIndex(index2);
    std::swap(items_[static_cast<size_t>(index1)], items_[static_cast<size_t>(index2)]);
  }
  void Clear() {
    std::vector<T*> old;
    old.swap(items_);
    if (ownsObjects_)
      for (auto it = old.rbegin(); it != old.rend(); ++it) delete *it;
  }
  int IndexOf(const T* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  void Sort(const TCompare& compare) {
    std::stable_sort(items_.begin(), items_.end(), [&](const T* a, const T* b) { return compare(a, b) < 0; });
    sorted_ = true;
  }

  // Binary search for key; compare(key, item) answers -1, 0 or 1. Gives the
  // first of a run of equal items, or -1 (with nearest: where key would be
  // inserted) when there is none.
  template <typename Key, typename Compare>
  int BuscarObjeto(const Key& key, Compare compare, bool nearest = false) const {
    if (!sorted_) throw vero::rtl::Exception("Lista de Objetos não foi ordenada por chamada ao método \"Sort\"");
    int low = 0, high = Count() - 1, result = -1;
    while (result == -1 && low <= high) {
      int middle = (low + high) / 2;
      int c = compare(key, items_[static_cast<size_t>(middle)]);
      if (c == -1) {
        high = middle - 1;
      } else if (c == 1) {
        low = middle + 1;
      } else {
        result = middle;
        while (result > low && compare(key, items_[static_cast<size_t>(result - 1)]) == 0) --result;
      }
    }
    if (result == -1 && nearest) result = low;
    return result;
  }

 private:
  void CheckIndex(int index) const {
    if (index < 0 || index >= Count()) ThrowIndex(index);
  }
  [[noreturn]] static void ThrowIndex(int index) {
    throw vero::rtl::EListError("List index (" + std::to_string(index) + ") out of bounds");
  }

  std::vector<T*> items_;
  bool ownsObjects_;
  bool sorted_ = false;
};

}  // namespace vero::foundation
