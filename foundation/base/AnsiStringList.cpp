#include "foundation/base/AnsiStringList.h"

#include "foundation/runtime/Exceptions.h"

namespace vero::foundation {

int TAnsiStringList::Add(const std::string& s) {
  fItems.push_back(s);
  return Count() - 1;
}

const std::string& TAnsiStringList::GetItem(int index) const {
  // Checked here, unlike the original array access: a bad index must not
  // read outside the list.
  if (index < 0 || index >= Count())
    throw vero::rtl::EListError("List index (" + std::to_string(index) + ") out of bounds");
  return fItems[static_cast<size_t>(index)];
}

std::string TAnsiStringList::GetText() const {
  std::string result;
  for (const auto& s : fItems) result += s;
  return result;
}

}  // namespace vero::foundation
