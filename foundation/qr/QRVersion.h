#pragma once
// QR versions 1 to 40: error-correction block structure per level,
// alignment-pattern centres and codeword totals, from the standard's tables.

#include <memory>
#include <vector>

#include "foundation/qr/QRErrorCorrectionLevel.h"

namespace vero::foundation::qr {

// One group of blocks: how many blocks, and the data codewords of each.
class TECB {
 public:
  TECB(int count, int dataCodewords) : FCount(count), FDataCodewords(dataCodewords) {}
  int GetCount() const { return FCount; }
  int GetDataCodewords() const { return FDataCodewords; }

 private:
  int FCount;
  int FDataCodewords;
};

// The error-correction structure of one version at one level.
class TECBlocks {
 public:
  TECBlocks(int ecCodewordsPerBlock, std::vector<TECB> ecBlocks)
      : FECCodewordsPerBlock(ecCodewordsPerBlock), FECBlocks(std::move(ecBlocks)) {}

  int GetECCodewordsPerBlock() const { return FECCodewordsPerBlock; }
  const std::vector<TECB>& GetECBlocks() const { return FECBlocks; }
  int GetNumBlocks() const;
  int GetTotalECCodewords() const { return FECCodewordsPerBlock * GetNumBlocks(); }

 private:
  int FECCodewordsPerBlock;
  std::vector<TECB> FECBlocks;
};

class TVersion {
 public:
  // Built from the tables; nullptr for a number outside 1..40.
  static std::unique_ptr<TVersion> GetVersionForNumber(int versionNumber);

  int GetVersionNumber() const { return FVersionNumber; }
  const std::vector<int>& GetAlignmentPatternCenters() const { return FAlignmentPatternCenters; }
  int GetTotalCodewords() const { return FTotalCodewords; }
  int GetDimensionForVersion() const { return 17 + 4 * FVersionNumber; }
  const TECBlocks& GetECBlocksForLevel(const TErrorCorrectionLevel& ecLevel) const {
    return FECBlocks[ecLevel.Ordinal()];
  }

 private:
  TVersion(int versionNumber, std::vector<int> alignmentPatternCenters, std::vector<TECBlocks> ecBlocks);

  int FVersionNumber;
  std::vector<int> FAlignmentPatternCenters;
  std::vector<TECBlocks> FECBlocks;  // L, M, Q, H
  int FTotalCodewords;
};

}  // namespace vero::foundation::qr
