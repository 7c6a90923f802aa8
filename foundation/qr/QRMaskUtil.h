#pragma once
// Data masks of QR symbols and the penalty rules that choose among them.

#include "foundation/qr/QRByteMatrix.h"

namespace vero::foundation::qr {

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

}  // namespace vero::foundation::qr
