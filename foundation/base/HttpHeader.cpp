#include "foundation/base/HttpHeader.h"

#include "foundation/runtime/SysUtils.h"

namespace vero::foundation {

int THttpHeader::IndexOfHeader(const std::string& name) const {
  for (int i = 0; i < Count(); ++i)
    if (Strings(i).compare(0, name.size(), name) == 0) return i;
  return -1;
}

std::string THttpHeader::GetHeaderValue(const std::string& name) const {
  return GetHeaderValue(IndexOfHeader(name));
}

std::string THttpHeader::GetHeaderValue(int index) const {
  if (index < 0 || index >= Count()) return std::string();
  const std::string& line = Strings(index);
  size_t colon = line.find(':');
  if (colon == std::string::npos) return std::string();
  return vero::rtl::Trim(std::string_view(line).substr(colon + 1));
}

int THttpHeader::AddHeader(const std::string& name, const std::string& value) {
  std::string line = name + ": " + value;
  int index = IndexOfHeader(name);
  if (index >= 0) {
    SetStrings(index, line);
    return index;
  }
  return Add(line);
}

}  // namespace vero::foundation
