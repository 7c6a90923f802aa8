#pragma once
// Lays a QR symbol out: function patterns, format and version information,
// and the data bits under a mask.

#include "foundation/qr/QRBitArray.h"
#include "foundation/qr/QRByteMatrix.h"
#include "foundation/qr/QRErrorCorrectionLevel.h"
#include "foundation/qr/QRVersion.h"

namespace vero::foundation::qr {

class TMatrixUtil {
 public:
  // Fills the whole matrix; a failed check leaves Failed() true.
  void BuildMatrix(const TBitArray& dataBits, const TErrorCorrectionLevel& ecLevel, const TVersion& version,
                   int maskPattern, TByteMatrix& matrix);
  bool Failed() const { return FFailed; }

  void ClearMatrix(TByteMatrix& matrix);
  void EmbedBasicPatterns(const TVersion& version, TByteMatrix& matrix);
  void EmbedTypeInfo(const TErrorCorrectionLevel& ecLevel, int maskPattern, TByteMatrix& matrix);
  void MaybeEmbedVersionInfo(const TVersion& version, TByteMatrix& matrix);
  void EmbedDataBits(const TBitArray& dataBits, int maskPattern, TByteMatrix& matrix);

  // Number of significant bits of value (0 for 0).
  static int FindMSBSet(uint32_t value);
  // Remainder of value * x^(degree of poly) divided by poly, over GF(2).
  static int CalculateBCHCode(int value, int poly);
  void MakeTypeInfoBits(const TErrorCorrectionLevel& ecLevel, int maskPattern, TBitArray& bits);
  void MakeVersionInfoBits(const TVersion& version, TBitArray& bits);

 private:
  void EmbedPositionDetectionPatternsAndSeparators(TByteMatrix& matrix);
  void EmbedHorizontalSeparationPattern(int xStart, int yStart, TByteMatrix& matrix);
  void EmbedVerticalSeparationPattern(int xStart, int yStart, TByteMatrix& matrix);
  void EmbedPositionDetectionPattern(int xStart, int yStart, TByteMatrix& matrix);
  void EmbedPositionAdjustmentPattern(int xStart, int yStart, TByteMatrix& matrix);
  void MaybeEmbedPositionAdjustmentPatterns(const TVersion& version, TByteMatrix& matrix);
  void EmbedTimingPatterns(TByteMatrix& matrix);
  void EmbedDarkDotAtLeftBottomCorner(TByteMatrix& matrix);

  bool FFailed = false;
};

}  // namespace vero::foundation::qr
