#include "foundation/qr/QRErrorCorrectionLevel.h"

namespace vero::foundation::qr {

namespace {
// Format code -> row of the version tables.
constexpr struct {
  int Bits;
  int Ordinal;
} kLevels[] = {
    {TErrorCorrectionLevel::L, 0},
    {TErrorCorrectionLevel::M, 1},
    {TErrorCorrectionLevel::Q, 2},
    {TErrorCorrectionLevel::H, 3},
};
}  // namespace

int TErrorCorrectionLevel::Ordinal() const {
  for (const auto& level : kLevels)
    if (level.Bits == FBits) return level.Ordinal;
  return 0;
}

}  // namespace vero::foundation::qr
