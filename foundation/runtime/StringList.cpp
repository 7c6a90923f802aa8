#include "foundation/runtime/StringList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "foundation/runtime/SysUtils.h"

namespace vero::rtl {

namespace {

const char* const kSortedListError = "Operation not allowed on sorted list";
const char* const kDuplicateString = "String list does not allow duplicates";

bool IsBlank(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u >= 1 && u <= ' ';
}

// The run time's extraction of a quoted text starting at s[pos] (the quote),
// ported step by step so that odd inputs give the same answers: doubled
// quotes stand for one; without a closing quote the rest of the text is
// taken. pos ends after the closing quote, or at the end.
std::string ExtractQuotedStr(std::string_view s, size_t& pos, char quote) {
  const long n = static_cast<long>(s.size());
  auto at = [&](long i) { return i < n ? s[static_cast<size_t>(i)] : '\0'; };
  auto scan = [&](long from) -> long {  // -1 when absent
    size_t f = s.find(quote, static_cast<size_t>(from));
    return f == std::string_view::npos ? -1 : static_cast<long>(f);
  };
  if (at(static_cast<long>(pos)) != quote) return std::string();
  long src = static_cast<long>(pos) + 1;
  long dropCount = 1;
  long p = src;
  src = scan(src);
  while (src >= 0) {
    ++src;
    if (at(src) != quote) break;
    ++src;
    ++dropCount;
    src = scan(src);
  }
  const long endSuffix = src < 0 ? 1 : 0;
  if (src < 0) src = n;
  pos = static_cast<size_t>(src);
  if (src - p <= 1 - endSuffix || src - p - dropCount == endSuffix) return std::string();
  if (dropCount == 1) return std::string(s.substr(static_cast<size_t>(p), static_cast<size_t>(src - p - 1 + endSuffix)));
  std::string result;
  src = scan(p);
  while (src >= 0) {
    ++src;
    if (at(src) != quote) break;
    result.append(s.substr(static_cast<size_t>(p), static_cast<size_t>(src - p)));
    ++src;
    p = src;
    src = scan(src);
  }
  if (src < 0) src = n;
  result.append(s.substr(static_cast<size_t>(p), static_cast<size_t>(src - p - 1 + endSuffix)));
  return result;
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
  items_ = other.items_;
  sorted_ = other.sorted_;
  caseSensitive_ = other.caseSensitive_;
  duplicates_ = other.duplicates_;
  nameValueSeparator_ = other.nameValueSeparator_;
  delimiter_ = other.delimiter_;
  quoteChar_ = other.quoteChar_;
  strictDelimiter_ = other.strictDelimiter_;
  lineBreak_ = other.lineBreak_;
}

int TStringList::CompareStrings(std::string_view a, std::string_view b) const {
  return caseSensitive_ ? CompareStr(a, b) : AnsiCompareText(a, b);
}

int TStringList::IndexOf(const std::string& s) const {
  if (sorted_) {
    int index = 0;
    return Find(s, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(items_[static_cast<size_t>(i)].text, s) == 0) return i;
  return -1;
}

int TStringList::IndexOfObject(const void* object) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)].object == object) return i;
  return -1;
}

bool TStringList::Find(const std::string& s, int& index) const {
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
  if (index < 0) return std::string();
  const std::string& s = Strings(index);
  size_t p = s.find(nameValueSeparator_);
  return p == std::string::npos ? std::string() : s.substr(p + 1);
}

void TStringList::SetValueFromIndex(int index, const std::string& value) {
  if (value.empty()) {
    Delete(index);
    return;
  }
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
  if (value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  if (i < 0) i = Add(std::string());
  SetStrings(i, name + nameValueSeparator_ + value);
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
  if (Count() == 1 && items_[0].text.empty()) return std::string(2, quoteChar_);
  std::string result;
  for (const Item& item : items_) {
    const std::string& s = item.text;
    bool quote = false;
    for (char c : s) {
      if (c == '\0') break;
      if (c == quoteChar_ || c == delimiter_ || (!strictDelimiter_ && IsBlank(c))) {
        quote = true;
        break;
      }
    }
    result += quote ? AnsiQuotedStr(s, quoteChar_) : s;
    result += delimiter_;
  }
  if (!result.empty()) result.pop_back();
  return result;
}

void TStringList::SetDelimitedText(std::string_view text) {
  Clear();
  const size_t n = text.size();
  size_t p = 0;
  auto skipBlanks = [&] {
    if (!strictDelimiter_)
      while (p < n && IsBlank(text[p])) ++p;
  };
  skipBlanks();
  while (p < n && text[p] != '\0') {
    std::string s;
    if (text[p] == quoteChar_) {
      s = ExtractQuotedStr(text, p, quoteChar_);
    } else {
      size_t start = p;
      while (p < n && text[p] != '\0' && text[p] != delimiter_ &&
             (strictDelimiter_ || static_cast<unsigned char>(text[p]) > ' '))
        ++p;
      s = std::string(text.substr(start, p - start));
    }
    Add(s);
    skipBlanks();
    if (p < n && text[p] == delimiter_) {
      // A delimiter at the very end stands for one more, empty, item.
      if (p + 1 >= n || text[p + 1] == '\0') Add(std::string());
      do {
        ++p;
      } while (!strictDelimiter_ && p < n && IsBlank(text[p]));
    }
  }
}

std::string TStringList::CommaText() const {
  TStringList& self = const_cast<TStringList&>(*this);
  std::pair<char, char> saved{delimiter_, quoteChar_};
  self.delimiter_ = ',';
  self.quoteChar_ = '"';
  std::string result = DelimitedText();
  self.delimiter_ = saved.first;
  self.quoteChar_ = saved.second;
  return result;
}

void TStringList::SetCommaText(std::string_view text) {
  std::pair<char, char> saved{delimiter_, quoteChar_};
  delimiter_ = ',';
  quoteChar_ = '"';
  try {
    SetDelimitedText(text);
  } catch (...) {
    delimiter_ = saved.first;
    quoteChar_ = saved.second;
    throw;
  }
  delimiter_ = saved.first;
  quoteChar_ = saved.second;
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

void TStringList::LoadFromFile(const std::string& fileName) {
  int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    if (fd >= 0) ::close(fd);
    throw EFOpenError(Format("Unable to open file \"%s\"", {fileName}));
  }
  std::string data;
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      throw EReadError("Stream read error");
    }
    if (got == 0) break;
    data.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  std::string_view text(data);
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  SetText(text);
}

void TStringList::SaveToFile(const std::string& fileName) const {
  int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw EFCreateError(Format("Unable to create file \"%s\"", {fileName}));
  const std::string data = Text();
  size_t done = 0;
  while (done < data.size()) {
    ssize_t put = ::write(fd, data.data() + done, data.size() - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      throw EWriteError("Stream write error");
    }
    done += static_cast<size_t>(put);
  }
  if (::close(fd) != 0) throw EWriteError("Stream write error");
}

}  // namespace vero::rtl
