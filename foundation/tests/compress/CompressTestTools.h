#pragma once
// Runs the independent tools (gzip, python3's zlib and zipfile, unzip) on
// bytes kept in a temporary folder that disappears with the object.

#include <cstddef>
#include <string>

#include "testsupport/ToolSandbox.h"

namespace vero::foundation::testing {

using vero::testsupport::TToolResult;

// The compression tests' sandbox: the shared one under a name of its own.
class TToolSandbox : public vero::testsupport::TToolSandbox {
 public:
  TToolSandbox() : vero::testsupport::TToolSandbox("vero-compress") {}
};

// Bytes that compress but are not trivially repetitive.
inline std::string SampleBytes(std::size_t size, unsigned seed = 1) {
  std::string bytes(size, '\0');
  unsigned state = seed;
  for (std::size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    bytes[i] = static_cast<char>(i % 7 == 0 ? (state >> 16) & 0xFF : 'a' + (i / 13) % 26);
  }
  return bytes;
}

}  // namespace vero::foundation::testing
