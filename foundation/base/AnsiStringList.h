#pragma once
// A plain growable list of 8-bit strings, stored byte for byte.

#include <string>
#include <vector>

namespace vero::foundation {

class TAnsiStringList {
 public:
  TAnsiStringList() { Clear(); }

  void Clear() { fItems.clear(); }
  // Appends and returns the new item's index.
  int Add(const std::string& s);
  int Count() const { return static_cast<int>(fItems.size()); }
  // Zero-based; an index outside 0 .. Count-1 raises EListError.
  const std::string& GetItem(int index) const;
  const std::string& Items(int index) const { return GetItem(index); }
  // The items joined with no separator.
  std::string GetText() const;
  std::string Text() const { return GetText(); }

 private:
  std::vector<std::string> fItems;
};

}  // namespace vero::foundation
