#pragma once
// Data masks of QR symbols and the penalty rules that choose among them.

#include "foundation/qr/QRByteMatrix.h"

namespace vero::foundation::qr {

// A mask number outside 0..7 inverts no module.
inline constexpr int kNoMask = -1;

class TMaskUtil {
 public:
  // Runs of five or more equal modules in rows and columns: 3 + (length - 5).
  static int ApplyMaskPenaltyRule1(const TByteMatrix& matrix);
  // Every 2 x 2 square of equal modules: 3.
  static int ApplyMaskPenaltyRule2(const TByteMatrix& matrix);
  // Finder-like 1011101 with four light modules after or before it: 40.
  static int ApplyMaskPenaltyRule3(const TByteMatrix& matrix);
  // 10 for every full 5 percent the dark share lies away from 50 percent.
  static int ApplyMaskPenaltyRule4(const TByteMatrix& matrix);
  static int CalculateMaskPenalty(const TByteMatrix& matrix);

  // True where mask maskPattern inverts the module at column x, row y.
  static bool GetDataMaskBit(int maskPattern, int x, int y);
};

// Inline: evaluated for every data module of every trial matrix.
inline bool TMaskUtil::GetDataMaskBit(int maskPattern, int x, int y) {
  const int i = y;  // row
  const int j = x;  // column
  int intermediate;
  switch (maskPattern) {
    case 0: intermediate = (i + j) % 2; break;
    case 1: intermediate = i % 2; break;
    case 2: intermediate = j % 3; break;
    case 3: intermediate = (i + j) % 3; break;
    case 4: intermediate = (i / 2 + j / 3) % 2; break;
    case 5: intermediate = (i * j) % 2 + (i * j) % 3; break;
    case 6: intermediate = ((i * j) % 2 + (i * j) % 3) % 2; break;
    case 7: intermediate = ((i + j) % 2 + (i * j) % 3) % 2; break;
    default: return false;
  }
  return intermediate == 0;
}

}  // namespace vero::foundation::qr
