#include "foundation/qr/QRMaskUtil.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace vero::foundation::qr {

namespace {

// Row i (horizontal) or column i of the matrix.
void ReadLine(const TByteMatrix& matrix, bool isHorizontal, int i, std::vector<int>& line) {
  const int length = isHorizontal ? matrix.GetWidth() : matrix.GetHeight();
  line.resize(static_cast<std::size_t>(length));
  if (isHorizontal)
    for (int j = 0; j < length; ++j) line[j] = matrix.Get(j, i);
  else
    for (int j = 0; j < length; ++j) line[j] = matrix.Get(i, j);
}

int Rule1Internal(const TByteMatrix& matrix, bool isHorizontal) {
  int penalty = 0;
  const int lines = isHorizontal ? matrix.GetHeight() : matrix.GetWidth();
  std::vector<int> line;
  for (int i = 0; i < lines; ++i) {
    ReadLine(matrix, isHorizontal, i, line);
    int numSameBitCells = 0;
    int prevBit = -1;
    for (int bit : line) {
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

bool IsLight(const std::vector<int>& line, int from, int to) {
  for (int j = from; j < to; ++j)
    if (line[j] != 0) return false;
  return true;
}

int Rule3Internal(const TByteMatrix& matrix, bool isHorizontal) {
  int penalty = 0;
  const int lines = isHorizontal ? matrix.GetHeight() : matrix.GetWidth();
  std::vector<int> line;
  for (int i = 0; i < lines; ++i) {
    ReadLine(matrix, isHorizontal, i, line);
    const int length = static_cast<int>(line.size());
    for (int j = 0; j + 6 < length; ++j) {
      if (line[j] != 1 || line[j + 1] != 0 || !std::equal(kFinderLike + 2, kFinderLike + 7, line.begin() + j + 2))
        continue;
      // Four light modules after it, or else before it, inside the symbol.
      if ((j + 10 < length && IsLight(line, j + 7, j + 11)) || (j - 4 >= 0 && IsLight(line, j - 4, j))) penalty += 40;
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

}  // namespace vero::foundation::qr
