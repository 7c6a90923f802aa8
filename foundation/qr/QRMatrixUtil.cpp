/*
 * Draws a QR symbol in layers, telling free modules from written ones by a marker value.
 * BuildMatrix clears the matrix, draws the fixed patterns, adds format and version bits, and last
 * pours the data into whatever is still free, so those layers must be complete before the data
 * goes in. A failed check sets FFailed, which nothing here resets, so an object that failed once
 * stays failed through later builds.
 */
#include "foundation/qr/QRMatrixUtil.h"

#include "foundation/qr/QRMaskUtil.h"

namespace vero::foundation::qr {

namespace {

constexpr int kPositionDetectionPattern[7][7] = {
    {1, 1, 1, 1, 1, 1, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 0, 1, 1, 1, 0, 1}, {1, 0, 1, 1, 1, 0, 1},
    {1, 0, 1, 1, 1, 0, 1}, {1, 0, 0, 0, 0, 0, 1}, {1, 1, 1, 1, 1, 1, 1},
};

constexpr int kPositionAdjustmentPattern[5][5] = {
    {1, 1, 1, 1, 1}, {1, 0, 0, 0, 1}, {1, 0, 1, 0, 1}, {1, 0, 0, 0, 1}, {1, 1, 1, 1, 1},
};

// Where the 15 format bits go, least significant first, as (column, row).
constexpr int kTypeInfoCoordinates[15][2] = {
    {8, 0}, {8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 7}, {8, 8},
    {7, 8}, {5, 8}, {4, 8}, {3, 8}, {2, 8}, {1, 8}, {0, 8},
};

constexpr int kVersionInfoPoly = 0x1F25;  // x^12 + x^11 + x^10 + x^9 + x^8 + x^5 + x^2 + 1
constexpr int kTypeInfoPoly = 0x537;      // x^10 + x^8 + x^5 + x^4 + x^2 + x + 1
// Without this XOR, level M with mask 0 would have 15 zero format bits and draw no dark module.
constexpr int kTypeInfoMaskPattern = 0x5412;

// Relies on Get returning -1 for a module cleared to 255; otherwise no module would count as free.
bool IsEmpty(int value) { return value == -1; }

}  // namespace

void TMatrixUtil::ClearMatrix(TByteMatrix& matrix) { matrix.Clear(255); }

void TMatrixUtil::BuildMatrix(const TBitArray& dataBits, const TErrorCorrectionLevel& ecLevel,
                              const TVersion& version, int maskPattern, TByteMatrix& matrix) {
  ClearMatrix(matrix);
  EmbedBasicPatterns(version, matrix);
  EmbedTypeInfo(ecLevel, maskPattern, matrix);
  MaybeEmbedVersionInfo(version, matrix);
  EmbedDataBits(dataBits, maskPattern, matrix);
}

void TMatrixUtil::EmbedBasicPatterns(const TVersion& version, TByteMatrix& matrix) {
  EmbedPositionDetectionPatternsAndSeparators(matrix);
  EmbedDarkDotAtLeftBottomCorner(matrix);
  // Has to precede the timing patterns: a centre on row or column 6 would otherwise be found
  // written, and its pattern skipped.
  MaybeEmbedPositionAdjustmentPatterns(version, matrix);
  EmbedTimingPatterns(matrix);
}

void TMatrixUtil::EmbedTypeInfo(const TErrorCorrectionLevel& ecLevel, int maskPattern, TByteMatrix& matrix) {
  TBitArray typeInfoBits;
  MakeTypeInfoBits(ecLevel, maskPattern, typeInfoBits);
  if (FFailed) return;
  for (int i = 0; i < typeInfoBits.GetSize(); ++i) {
    // Bit i counts from the least significant end, hence the read from the back. The second copy
    // takes bits 0 to 7 leftwards from the right edge on row 8, then bits 8 to 14 down column 8,
    // starting just below the dark dot at height - 8.
    const bool bit = typeInfoBits.Get(typeInfoBits.GetSize() - 1 - i);
    matrix.Set(kTypeInfoCoordinates[i][0], kTypeInfoCoordinates[i][1], bit);
    if (i < 8)
      matrix.Set(matrix.GetWidth() - i - 1, 8, bit);
    else
      matrix.Set(8, matrix.GetHeight() - 7 + (i - 8), bit);
  }
}

void TMatrixUtil::MaybeEmbedVersionInfo(const TVersion& version, TByteMatrix& matrix) {
  if (version.GetVersionNumber() < 7) return;
  TBitArray versionInfoBits;
  MakeVersionInfoBits(version, versionInfoBits);
  if (FFailed) return;
  // Starts at index 17, the least significant bit, and fills a block 6 wide and 3 high above the
  // bottom-left finder, plus its transpose beside the top-right one.
  int bitIndex = 6 * 3 - 1;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 3; ++j) {
      const bool bit = versionInfoBits.Get(bitIndex);
      --bitIndex;
      matrix.Set(i, matrix.GetHeight() - 11 + j, bit);
      matrix.Set(matrix.GetHeight() - 11 + j, i, bit);
    }
  }
}

// Walks column pairs from the right edge, right module before left, alternately up and down. At
// width 21 the pairs start at x = 20, 18 and so on to 8; then 6 becomes 5, leaving 5, 3 and 1.
void TMatrixUtil::EmbedDataBits(const TBitArray& dataBits, int maskPattern, TByteMatrix& matrix) {
  int bitIndex = 0;
  int direction = -1;
  int x = matrix.GetWidth() - 1;
  int y = matrix.GetHeight() - 1;
  while (x > 0) {
    if (x == 6) x -= 1;  // the vertical timing pattern
    while (y >= 0 && y < matrix.GetHeight()) {
      for (int i = 0; i < 2; ++i) {
        const int xx = x - i;
        if (!IsEmpty(matrix.Get(xx, y))) continue;
        // Free modules left after the data runs out take a 0 bit, still subject to the mask.
        bool bit = false;
        if (bitIndex < dataBits.GetSize()) {
          bit = dataBits.Get(bitIndex);
          ++bitIndex;
        }
        if (TMaskUtil::GetDataMaskBit(maskPattern, xx, y)) bit = !bit;
        matrix.Set(xx, y, bit);
      }
      y += direction;
    }
    direction = -direction;
    // y has just run one row off the matrix; this puts it back on the edge row for the next pair.
    y += direction;
    x -= 2;
  }
  // Spare modules are accepted, but bits left without a module are a failure.
  if (bitIndex != dataBits.GetSize()) FFailed = true;
}

int TMatrixUtil::FindMSBSet(uint32_t value) {
  int numDigits = 0;
  while (value != 0) {
    value >>= 1;
    ++numDigits;
  }
  return numDigits;
}

// Each XOR lines poly up with the top bit of v and clears it. For value 8 and poly 0x537, v starts
// at 0x2000, becomes 0x9B8, then 0x3D6, whose 10 bits are fewer than poly's 11, so the loop ends.
int TMatrixUtil::CalculateBCHCode(int value, int poly) {
  const int msbSetInPoly = FindMSBSet(static_cast<uint32_t>(poly));
  uint32_t v = static_cast<uint32_t>(value) << (msbSetInPoly - 1);
  while (FindMSBSet(v) >= msbSetInPoly) v ^= static_cast<uint32_t>(poly) << (FindMSBSet(v) - msbSetInPoly);
  return static_cast<int>(v);
}

void TMatrixUtil::MakeTypeInfoBits(const TErrorCorrectionLevel& ecLevel, int maskPattern, TBitArray& bits) {
  // maskPattern must be 0 to 7 to stay within the three bits below the level code; L with mask 0
  // gives 8.
  const int typeInfo = (ecLevel.GetBits() << 3) | maskPattern;
  bits.AppendBits(static_cast<uint32_t>(typeInfo), 5);
  bits.AppendBits(static_cast<uint32_t>(CalculateBCHCode(typeInfo, kTypeInfoPoly)), 10);
  TBitArray maskBits;
  maskBits.AppendBits(kTypeInfoMaskPattern, 15);
  bits.Xor(maskBits);
  if (bits.GetSize() != 15) FFailed = true;
}

void TMatrixUtil::MakeVersionInfoBits(const TVersion& version, TBitArray& bits) {
  bits.AppendBits(static_cast<uint32_t>(version.GetVersionNumber()), 6);
  bits.AppendBits(static_cast<uint32_t>(CalculateBCHCode(version.GetVersionNumber(), kVersionInfoPoly)), 12);
  if (bits.GetSize() != 18) FFailed = true;
}

void TMatrixUtil::EmbedTimingPatterns(TByteMatrix& matrix) {
  for (int i = 8; i < matrix.GetWidth() - 8; ++i) {
    const int bit = (i + 1) % 2;
    // Alignment patterns already crossing row or column 6 are kept.
    if (IsEmpty(matrix.Get(i, 6))) matrix.Set(i, 6, bit);
    if (IsEmpty(matrix.Get(6, i))) matrix.Set(6, i, bit);
  }
}

void TMatrixUtil::EmbedDarkDotAtLeftBottomCorner(TByteMatrix& matrix) { matrix.Set(8, matrix.GetHeight() - 8, 1); }

void TMatrixUtil::EmbedHorizontalSeparationPattern(int xStart, int yStart, TByteMatrix& matrix) {
  for (int x = 0; x < 8; ++x) {
    if (!IsEmpty(matrix.Get(xStart + x, yStart))) {
      FFailed = true;
      return;
    }
    matrix.Set(xStart + x, yStart, 0);
  }
}

// Seven modules, not eight: the corner belongs to the horizontal strip, and meeting a written
// module would set FFailed.
void TMatrixUtil::EmbedVerticalSeparationPattern(int xStart, int yStart, TByteMatrix& matrix) {
  for (int y = 0; y < 7; ++y) {
    if (!IsEmpty(matrix.Get(xStart, yStart + y))) {
      FFailed = true;
      return;
    }
    matrix.Set(xStart, yStart + y, 0);
  }
}

void TMatrixUtil::EmbedPositionAdjustmentPattern(int xStart, int yStart, TByteMatrix& matrix) {
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      if (!IsEmpty(matrix.Get(xStart + x, yStart + y))) {
        FFailed = true;
        return;
      }
      matrix.Set(xStart + x, yStart + y, kPositionAdjustmentPattern[y][x]);
    }
  }
}

void TMatrixUtil::EmbedPositionDetectionPattern(int xStart, int yStart, TByteMatrix& matrix) {
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) matrix.Set(xStart + x, yStart + y, kPositionDetectionPattern[y][x]);
}

void TMatrixUtil::EmbedPositionDetectionPatternsAndSeparators(TByteMatrix& matrix) {
  const int width = matrix.GetWidth();
  EmbedPositionDetectionPattern(0, 0, matrix);
  EmbedPositionDetectionPattern(width - 7, 0, matrix);
  EmbedPositionDetectionPattern(0, width - 7, matrix);
  EmbedHorizontalSeparationPattern(0, 7, matrix);
  EmbedHorizontalSeparationPattern(width - 8, 7, matrix);
  EmbedHorizontalSeparationPattern(0, width - 8, matrix);
  EmbedVerticalSeparationPattern(7, 0, matrix);
  EmbedVerticalSeparationPattern(width - 8, 0, matrix);
  EmbedVerticalSeparationPattern(7, width - 7, matrix);
}

void TMatrixUtil::MaybeEmbedPositionAdjustmentPatterns(const TVersion& version, TByteMatrix& matrix) {
  if (version.GetVersionNumber() < 2) return;
  const std::vector<int>& centers = version.GetAlignmentPatternCenters();
  for (int y : centers) {
    for (int x : centers) {
      // Centres on a finder pattern are already written and passed over.
      if (IsEmpty(matrix.Get(x, y))) EmbedPositionAdjustmentPattern(x - 2, y - 2, matrix);
    }
  }
}

}  // namespace vero::foundation::qr
