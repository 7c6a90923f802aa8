#pragma once
// QR code symbol of a text (Model 2, versions 1 to 40, level L), read one
// module at a time by the image, PDF and report code.
//
// Set the encoding mode and the quiet zone first: both clear the text, and
// setting the text is what generates the symbol.

#include <cstdint>
#include <string>
#include <vector>

namespace vero::foundation {

class TDelphiZXingQRCode {
 public:
  TDelphiZXingQRCode() = default;

  const std::u16string& GetContent() const { return FContent; }
  // Generates the symbol when the text differs from the current one.
  void SetContent(const std::u16string& content);

  // 0 automatic, 1 numeric, 2 alphanumeric, 3 ISO-8859-1 bytes,
  // 4 UTF-8 with byte-order mark, 5 UTF-8.
  uint8_t GetEncodingMode() const { return FEncodingMode; }
  void SetEncodingMode(uint8_t mode);

  // Quiet zone in modules on every side, 0..100.
  int GetMarginModules() const { return FMarginModules; }
  void SetMarginModules(int modules);

  int GetRowCount() const { return FRowCount; }
  int GetColumnCount() const { return FColumnCount; }
  // Row and column from the top-left corner of the quiet zone.
  bool IsDarkModule(int row, int column) const;

 private:
  void Clear();
  void Update();

  std::u16string FContent;
  uint8_t FEncodingMode = 0;
  int FMarginModules = 4;
  int FRowCount = 0;
  int FColumnCount = 0;
  int FDimension = 0;                 // symbol without quiet zone, 0 when none
  std::vector<uint8_t> FElements;     // row by row, 1 = dark
};

}  // namespace vero::foundation
