#pragma once
// HTTP header lines ("Name: value") with look-up by header name.

#include <string>

#include "foundation/runtime/StringList.h"

namespace vero::foundation {

class THttpHeader : public vero::rtl::TStringList {
 public:
  // First line that begins with name (case-sensitive; the colon need not
  // follow), or -1.
  int IndexOfHeader(const std::string& name) const;
  std::string GetHeaderValue(const std::string& name) const;
  // The trimmed text after the line's first ':'; empty for a bad index or a
  // line without ':'.
  std::string GetHeaderValue(int index) const;
  // Replaces the header's line, or appends one; returns its index.
  int AddHeader(const std::string& name, const std::string& value);
};

}  // namespace vero::foundation
