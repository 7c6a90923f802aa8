/*
 * Holds the symbol of one text as a flat grid of modules and answers lookups on it. Only
 * SetContent starts an encoding; the setters for mode and margin discard the result instead.
 * Update copies the matrix out, so the encoder's own objects end with the call.
 */
#include "foundation/qr/DelphiZXingQRCode.h"

#include <memory>

#include "foundation/qr/QREncoder.h"

namespace vero::foundation {

void TDelphiZXingQRCode::Clear() {
  FContent.clear();
  FDimension = 0;
  FElements.clear();
  FRowCount = 0;
  FColumnCount = 0;
}

void TDelphiZXingQRCode::SetEncodingMode(uint8_t mode) {
  // Values without a meaning are refused like an out-of-range quiet zone.
  if (mode > 5 || mode == FEncodingMode) return;
  FEncodingMode = mode;
  // The text goes too, so setting the same non-empty text again is not taken for unchanged and
  // encodes with the new mode.
  Clear();
}

void TDelphiZXingQRCode::SetMarginModules(int modules) {
  if (modules == FMarginModules || modules < 0 || modules > 100) return;
  FMarginModules = modules;
  Clear();
}

void TDelphiZXingQRCode::SetContent(const std::u16string& content) {
  if (content == FContent) return;
  FContent = content;
  Update();
}

void TDelphiZXingQRCode::Update() {
  auto level = std::make_unique<qr::TErrorCorrectionLevel>(qr::TErrorCorrectionLevel::L);
  auto encoder = std::make_unique<qr::TEncoder>();
  auto qrCode = std::make_unique<qr::TQRCode>();
  encoder->Encode(FContent, FEncodingMode, *level, *qrCode);

  FDimension = 0;
  FElements.clear();
  // A failed encoding stores no matrix: the dimension stays 0 and every lookup answers light.
  if (const qr::TByteMatrix* matrix = qrCode->GetMatrix()) {
    FDimension = matrix->GetWidth();
    FElements.resize(static_cast<std::size_t>(FDimension) * FDimension);
    for (int row = 0; row < FDimension; ++row)
      for (int column = 0; column < FDimension; ++column)
        FElements[static_cast<std::size_t>(row) * FDimension + column] = matrix->Get(column, row) == 1 ? 1 : 0;
  }
  FRowCount = 2 * FMarginModules + FDimension;
  FColumnCount = FRowCount;
}

bool TDelphiZXingQRCode::IsDarkModule(int row, int column) const {
  // With a margin of 4, row 4 is symbol row 0, and rows 0 to 3 turn negative and read as light.
  const int r = row - FMarginModules;
  const int c = column - FMarginModules;
  if (r < 0 || c < 0 || r >= FDimension || c >= FDimension) return false;
  return FElements[static_cast<std::size_t>(r) * FDimension + c] == 1;
}

}  // namespace vero::foundation
