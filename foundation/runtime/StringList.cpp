#include "foundation/runtime/StringList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <utility>

#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::rtl {

namespace {

const char* const kSortedListError = "Operation not allowed on sorted list";
const char* const kDuplicateString = "String list does not allow duplicates";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
const char* const kFindNeedsSortedList = "Cannot use find on unsorted list";

bool IsBlank(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 1 && u <= ' ';
}

}  // namespace

void TStringList::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw EStringListError(Format("List index (%d) out of bounds", {index}));
}

const std::string& TStringList::Strings(int index) const {
  CheckIndex(index);
  return items_[static_cast<size_t>(index)].text;
}

void TStringList::SetStrings(int index, const std::string& s) {
  if (sorted_) throw EStringListError(kSortedListError);
  CheckIndex(index);
  items_[static_cast<size_t>(index)].text = s;
}

void* TStringList::Objects(int index) const {
  CheckIndex(index);
  return items_[static_cast<size_t>(index)].object;
}

void TStringList::SetObjects(int index, void* object) {
  CheckIndex(index);
  items_[static_cast<size_t>(index)].object = object;
}

int TStringList::Add(const std::string& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const std::string& s, void* object) {
  int index = Count();
  if (sorted_ && Find(s, index)) {
    if (duplicates_ == TDuplicates::dupIgnore) return index;
    if (duplicates_ == TDuplicates::dupError) throw EStringListError(kDuplicateString);
  }
  InsertItem(index, s, object);
  return index;
}

void TStringList::AddStrings(const TStringList& other) {
  if (&other == this) {
    TStringList copy(other);
    AddStrings(copy);
    return;
  }
  for (const Item& item : other.items_) AddObject(item.text, item.object);
}

void TStringList::Insert(int index, const std::string& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const std::string& s, void* object) {
  if (sorted_) throw EStringListError(kSortedListError);
  if (index < 0 || index > Count()) throw EStringListError(Format("List index (%d) out of bounds", {index}));
  InsertItem(index, s, object);
}

void TStringList::InsertItem(int index, const std::string& s, void* object) {
  items_.insert(items_.begin() + index, Item{s, object});
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
}

void TStringList::Exchange(int index1, int index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  std::swap(items_[static_cast<size_t>(index1)], items_[static_cast<size_t>(index2)]);
}

void TStringList::Assign(const TStringList& other) {
  if (&other == this) return;
  TStringList source(other);  // other may be a view into this list's owner
  Clear();
  nameValueSeparator_ = source.nameValueSeparator_;
  delimiter_ = source.delimiter_;
  quoteChar_ = source.quoteChar_;
  strictDelimiter_ = source.strictDelimiter_;
  lineBreak_ = source.lineBreak_;
  AddStrings(source);
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const {
  return caseSensitive_ ? CompareStr(a, b) : AnsiCompareText(a, b);
}

int TStringList::IndexOf(const std::string& s) const {
  if (sorted_) {
    int index = 0;
    return Find(s, index) ? index : -1;
  }
  // Case changes keep the byte count, so texts of other lengths never match.
  for (int i = 0; i < Count(); ++i) {
    const std::string& t = items_[static_cast<size_t>(i)].text;
    if (t.size() == s.size() && CompareStrings(t, s) == 0) return i;
  }
  return -1;
}

int TStringList::IndexOfObject(const void* object) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)].object == object) return i;
  return -1;
}

bool TStringList::Find(const std::string& s, int& index) const {
  index = -1;
  if (!sorted_) throw EListError(kFindNeedsSortedList);
  bool found = false;
  int low = 0, high = Count() - 1;
  while (low <= high) {
    int middle = (low + high) / 2;
    int c = CompareStrings(items_[static_cast<size_t>(middle)].text, s);
    if (c < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
      if (c == 0) {
        found = true;
        // Accepted duplicates: keep going left to the first equal line.
        if (duplicates_ != TDuplicates::dupAccept) low = middle;
      }
    }
  }
  index = low;
  return found;
}

// ---- name=value lines ----

std::string TStringList::Names(int index) const {
  const std::string& s = Strings(index);
  size_t p = s.find(nameValueSeparator_);
  return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStringList::ValueFromIndex(int index) const {
  const std::string& s = Strings(index);
  size_t p = s.find(nameValueSeparator_);
  return p == std::string::npos ? s : s.substr(p + 1);
}

void TStringList::SetValueFromIndex(int index, const std::string& value) {
  if (value.empty()) {
    Delete(index);
    return;
  }
  if (index < 0) index = Add(std::string());
  std::string name = Names(index);
  SetStrings(index, name + nameValueSeparator_ + value);
}

int TStringList::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::string& s = items_[static_cast<size_t>(i)].text;
    size_t p = s.find(nameValueSeparator_);
    if (p != std::string::npos && CompareStrings(std::string_view(s).substr(0, p), name) == 0) return i;
  }
  return -1;
}

std::string TStringList::Values(const std::string& name) const {
  int i = IndexOfName(name);
  return i < 0 ? std::string() : items_[static_cast<size_t>(i)].text.substr(name.size() + 1);
}

void TStringList::SetValues(const std::string& name, const std::string& value) {
  int i = IndexOfName(name);
  std::string line = name + nameValueSeparator_ + value;
  if (i < 0)
    Add(line);
  else
    SetStrings(i, line);
}

// ---- whole texts ----

std::string TStringList::Text() const {
  std::string result;
  for (const Item& item : items_) {
    result += item.text;
    result += lineBreak_;
  }
  return result;
}

void TStringList::SetText(std::string_view text) {
  Clear();
  const bool standardBreak = lineBreak_ == "\r\n" || lineBreak_ == "\n" || lineBreak_ == "\r" || lineBreak_.empty();
  size_t p = 0;
  const size_t n = text.size();
  if (standardBreak) {
    while (p < n) {
      size_t start = p;
      while (p < n && text[p] != '\r' && text[p] != '\n') ++p;
      Add(std::string(text.substr(start, p - start)));
      if (p < n && text[p] == '\r') ++p;
      if (p < n && text[p] == '\n') ++p;
    }
  } else {
    while (p < n) {
      size_t q = text.find(lineBreak_, p);
      if (q == std::string_view::npos) q = n;
      Add(std::string(text.substr(p, q - p)));
      p = q < n ? q + lineBreak_.size() : n;
    }
  }
}

std::string TStringList::DelimitedText() const {
  std::string result;
  for (int i = 0; i < Count(); ++i) {
    const std::string& s = items_[static_cast<size_t>(i)].text;
    bool quote = false;
    for (char c : s) {
      // A NUL counts as a break character, as in the run time.
      if (c == '\0' || c == quoteChar_ || c == delimiter_ || (!strictDelimiter_ && IsBlank(c))) {
        quote = true;
        break;
      }
    }
    result += quote ? AnsiQuotedStr(s, quoteChar_) : s;
    if (i < Count() - 1) result += delimiter_;
  }
  if (result.empty() && Count() == 1) result = std::string(2, quoteChar_);
  return result;
}

void TStringList::SetDelimitedText(std::string_view text) {
  Clear();
  AddDelimited(text, strictDelimiter_, quoteChar_, delimiter_);
}

// The run time's splitting, step by step: a quoted item runs to the first
// quote not doubled (or to the end); without StrictDelimiter blanks and
// control characters separate items too and are skipped around them.
void TStringList::AddDelimited(std::string_view text, bool strict, char quote, char delimiter) {
  const size_t len = text.size();
  size_t i = 0;
  bool notFirst = false;
  auto skipBlanks = [&] {
    while (i < len && static_cast<unsigned char>(text[i]) <= ' ') ++i;
  };
  auto addQuoted = [&](size_t from, size_t to) {  // content between the quotes
    std::string doubled(2, quote);
    Add(StringReplace(text.substr(from, to - from), doubled, std::string(1, quote), rfReplaceAll));
  };
  while (i < len) {
    if (notFirst && text[i] == delimiter) ++i;
    if (!strict) skipBlanks();
    if (i < len) {
      if (text[i] == quote) {
        size_t j = i + 1;
        while (j < len && (text[j] != quote || (j + 1 < len && text[j + 1] == quote))) j += text[j] == quote ? 2 : 1;
        addQuoted(i + 1, std::min(j, len));
        i = j + 1;
      } else {
        size_t j = i;
        while (j < len && (strict || static_cast<unsigned char>(text[j]) > ' ') && text[j] != delimiter) ++j;
        Add(std::string(text.substr(i, j - i)));
        i = j;
      }
    } else if (notFirst) {
      Add(std::string());
    }
    if (!strict) skipBlanks();
    notFirst = true;
  }
}

std::string TStringList::CommaText() const {
  // Always ',' and '"', and never strict.
  TStringList view;
  view.items_ = items_;
  return view.DelimitedText();
}

void TStringList::SetCommaText(std::string_view text) {
  Clear();
  AddDelimited(text, strictDelimiter_, '"', ',');
}

// ---- order ----

void TStringList::SetSorted(bool value) {
  if (value == sorted_) return;
  if (value) Sort();
  sorted_ = value;
}

void TStringList::SetCaseSensitive(bool value) {
  if (value == caseSensitive_) return;
  caseSensitive_ = value;
  if (sorted_) {
    sorted_ = false;  // Sort skips a list it believes sorted
    Sort();
    sorted_ = true;
  }
}

void TStringList::Sort() {
  if (sorted_) return;
  CustomSort([](TStringList& list, int i, int j) {
    return list.CompareStrings(list.items_[static_cast<size_t>(i)].text, list.items_[static_cast<size_t>(j)].text);
  });
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
  if (sorted_ || Count() <= 1) return;
  QuickSort(0, Count() - 1, compare);
}

// The run time's quicksort: the compare function sees positions, so the
// exchanges must happen in the list itself.
void TStringList::QuickSort(int left, int right, const TStringListSortCompare& compare) {
  while (left < right) {
    if (right - left == 1) {
      if (compare(*this, left, right) > 0) std::swap(items_[static_cast<size_t>(left)], items_[static_cast<size_t>(right)]);
      break;
    }
    int i = left, j = right, p = (left + right) / 2;
    do {
      while (i != p && compare(*this, i, p) < 0) ++i;
      while (j != p && compare(*this, j, p) > 0) --j;
      if (i <= j) {
        if (i != j) std::swap(items_[static_cast<size_t>(i)], items_[static_cast<size_t>(j)]);
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - left > right - i) {
      if (i < right) QuickSort(i, right, compare);
      right = j;
    } else {
      if (left < j) QuickSort(left, j, compare);
      left = i;
    }
  }
}

// ---- files ----

// Through the guarded reader: a name from outside may be a pipe or a device.
void TStringList::LoadFromFile(const std::string& fileName) {
  const std::string data = LerArquivoComum(fileName);
  std::string_view text(data);
  writeBOM_ = text.substr(0, 3) == kUtf8Bom;
  if (writeBOM_) text.remove_prefix(3);
  SetText(text);
}

void TStringList::SaveToFile(const std::string& fileName) const {
  ReplaceFile(fileName, (writeBOM_ ? std::string(kUtf8Bom) : std::string()) + Text());
}

}  // namespace vero::rtl
