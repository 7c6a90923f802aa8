#pragma once
// Test helpers: a symbol rendered to a grayscale PNG and read back with
// zbarimg, the independent decoder.

#include <functional>
#include <string>

#include "testsupport/ToolSandbox.h"

namespace vero::foundation::qrtest {

// Writes a size x size image, scale pixels per module, dark where isDark says,
// with a quiet zone of quiet modules around it.
void WriteSymbolPng(const std::string& path, int size, const std::function<bool(int row, int column)>& isDark,
                    int scale = 4, int quiet = 0);

// Runs zbarimg on the image; the raw bytes of the symbol (no character-set
// guessing), ok = false when nothing was decoded.
std::string DecodeWithZbar(const std::string& path, bool& ok);

// A temporary file name that is removed with the object.
class TTempPng {
 public:
  TTempPng() : FPath(FPasta.Path("qr.png")) {}
  const std::string& Path() const { return FPath; }

 private:
  vero::testsupport::TToolSandbox FPasta{"vero_qr"};
  std::string FPath;
};

}  // namespace vero::foundation::qrtest
