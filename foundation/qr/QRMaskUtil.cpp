#include "foundation/qr/QRMaskUtil.h"

#include <cstdint>
#include <cstdlib>

namespace vero::foundation::qr {

namespace {

int Rule1Internal(const TByteMatrix& matrix, bool isHorizontal) {
  int penalty = 0;
  const int iLimit = isHorizontal ? matrix.GetHeight() : matrix.GetWidth();
  const int jLimit = isHorizontal ? matrix.GetWidth() : matrix.GetHeight();
  for (int i = 0; i < iLimit; ++i) {
    int numSameBitCells = 0;
    int prevBit = -1;
    for (int j = 0; j < jLimit; ++j) {
      const int bit = isHorizontal ? matrix.Get(j, i) : matrix.Get(i, j);
      if (bit == prevBit) {
        ++numSameBitCells;
        if (numSameBitCells == 5)
          penalty += 3;
        else if (numSameBitCells > 5)
          penalty += 1;
      } else {
        numSameBitCells = 1;
        prevBit = bit;
      }
    }
  }
  return penalty;
}

// The finder-like sequence dark, light, dark, dark, dark, light, dark.
constexpr int kFinderLike[7] = {1, 0, 1, 1, 1, 0, 1};

int Rule3Internal(const TByteMatrix& matrix, bool isHorizontal) {
  int penalty = 0;
  const int iLimit = isHorizontal ? matrix.GetHeight() : matrix.GetWidth();
  const int jLimit = isHorizontal ? matrix.GetWidth() : matrix.GetHeight();
  auto at = [&](int i, int j) { return isHorizontal ? matrix.Get(j, i) : matrix.Get(i, j); };
  auto lightRun = [&](int i, int from, int to) {
    for (int j = from; j < to; ++j)
      if (at(i, j) != 0) return false;
    return true;
  };
  for (int i = 0; i < iLimit; ++i) {
    for (int j = 0; j + 6 < jLimit; ++j) {
      bool matches = true;
      for (int k = 0; k < 7 && matches; ++k) matches = at(i, j + k) == kFinderLike[k];
      if (!matches) continue;
      if ((j + 10 < jLimit && lightRun(i, j + 7, j + 11)) || (j - 4 >= 0 && lightRun(i, j - 4, j))) penalty += 40;
    }
  }
  return penalty;
}

}  // namespace

int TMaskUtil::ApplyMaskPenaltyRule1(const TByteMatrix& matrix) {
  return Rule1Internal(matrix, true) + Rule1Internal(matrix, false);
}

int TMaskUtil::ApplyMaskPenaltyRule2(const TByteMatrix& matrix) {
  int penalty = 0;
  for (int y = 0; y < matrix.GetHeight() - 1; ++y) {
    for (int x = 0; x < matrix.GetWidth() - 1; ++x) {
      const int value = matrix.Get(x, y);
      if (value == matrix.Get(x + 1, y) && value == matrix.Get(x, y + 1) && value == matrix.Get(x + 1, y + 1))
        penalty += 3;
    }
  }
  return penalty;
}

int TMaskUtil::ApplyMaskPenaltyRule3(const TByteMatrix& matrix) {
  return Rule3Internal(matrix, true) + Rule3Internal(matrix, false);
}

int TMaskUtil::ApplyMaskPenaltyRule4(const TByteMatrix& matrix) {
  int64_t numDarkCells = 0;
  for (int y = 0; y < matrix.GetHeight(); ++y)
    for (int x = 0; x < matrix.GetWidth(); ++x)
      if (matrix.Get(x, y) == 1) ++numDarkCells;
  const int64_t numTotalCells = static_cast<int64_t>(matrix.GetHeight()) * matrix.GetWidth();
  if (numTotalCells == 0) return 0;
  // 10 * floor(|100 * dark / total - 50| / 5), in integers so that exactly
  // 45 or 55 percent is not lost to rounding.
  return 10 * static_cast<int>(std::llabs(100 * numDarkCells - 50 * numTotalCells) / (5 * numTotalCells));
}

int TMaskUtil::CalculateMaskPenalty(const TByteMatrix& matrix) {
  return ApplyMaskPenaltyRule1(matrix) + ApplyMaskPenaltyRule2(matrix) + ApplyMaskPenaltyRule3(matrix) +
         ApplyMaskPenaltyRule4(matrix);
}

bool TMaskUtil::GetDataMaskBit(int maskPattern, int x, int y) {
  // i is the row (y), j the column (x).
  const int i = y;
  const int j = x;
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
