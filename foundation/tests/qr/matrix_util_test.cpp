// Symbol layout: whole matrices against libqrencode for every mask and the
// three data modes, function patterns, format and version information.

#include "foundation/qr/QRMatrixUtil.h"

#include <gtest/gtest.h>

#include <random>

#include "QRReference.h"
#include "foundation/qr/QREncoder.h"

namespace vero::foundation::qr {
namespace {

const TErrorCorrectionLevel kLevelL(TErrorCorrectionLevel::L);

// The final codeword sequence the encoder lays into the matrix.
TBitArray FinalBits(const std::u16string& text, int options, std::unique_ptr<TVersion>& version) {
  TEncoder encoder;
  const TMode mode = TEncoder::ChooseMode(text, options);
  TBitArray data;
  encoder.AppendBytes(text, mode, data, options);
  const int needed = 4 + GetCharacterCountBits(mode, *TVersion::GetVersionForNumber(40)) + data.GetSize();
  version = encoder.ChooseVersion(needed, kLevelL);
  TBitArray stream;
  stream.AppendBits(static_cast<uint32_t>(GetModeBits(mode)), 4);
  encoder.AppendLengthInfo(mode == TMode::Byte ? data.GetSizeInBytes() : static_cast<int>(text.size()), *version,
                           mode, stream);
  stream.AppendBitArray(data);
  const TECBlocks& blocks = version->GetECBlocksForLevel(kLevelL);
  const int numDataBytes = version->GetTotalCodewords() - blocks.GetTotalECCodewords();
  encoder.TerminateBits(numDataBytes, stream);
  TBitArray result;
  encoder.InterleaveWithECBytes(stream, version->GetTotalCodewords(), numDataBytes, blocks.GetNumBlocks(), result);
  EXPECT_FALSE(encoder.Failed());
  return result;
}

// A byte text that just fits the data codewords of the version.
std::u16string TextForVersion(int number, std::mt19937& random) {
  auto version = TVersion::GetVersionForNumber(number);
  const int numDataBytes =
      version->GetTotalCodewords() - version->GetECBlocksForLevel(kLevelL).GetTotalECCodewords();
  std::u16string text;
  for (int i = 0; i < numDataBytes - 3; ++i) text += static_cast<char16_t>(u'a' + random() % 26);
  return text;
}

TEST(TMatrixUtil, NumericAndAlphanumericSymbolsEqualTheReference) {
  constexpr struct {
    QRencodeMode Mode;
    int Length;
  } kCases[] = {{QR_MODE_NUM, 7}, {QR_MODE_NUM, 41}, {QR_MODE_NUM, 1000}, {QR_MODE_NUM, 5000},
                {QR_MODE_AN, 1}, {QR_MODE_AN, 26}, {QR_MODE_AN, 700}, {QR_MODE_AN, 4296}};
  const std::string numeric = "0123456789";
  const std::string alphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
  for (const auto& c : kCases) {
    const std::string& set = c.Mode == QR_MODE_NUM ? numeric : alphanumeric;
    std::string bytes;
    // Alphanumeric texts start with a letter so the automatic choice agrees.
    for (int i = 0; i < c.Length; ++i) bytes += set[(i * 7 + 10) % set.size()];
    TEncoder encoder;
    TQRCode code;
    encoder.Encode(std::u16string(bytes.begin(), bytes.end()), 0, kLevelL, code);
    ASSERT_FALSE(encoder.Failed());
    auto reference = qrtest::ReferenceSymbol(c.Mode, bytes, code.GetVersion(), code.GetMaskPattern());
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(qrtest::Differences(*code.GetMatrix(), *reference), 0) << c.Length;
  }
}

TEST(TMatrixUtil, EveryMaskEqualsTheReference) {
  for (int number : {1, 7}) {
    std::mt19937 random(number);
    const std::u16string text = TextForVersion(number, random);
    std::unique_ptr<TVersion> version;
    const TBitArray bits = FinalBits(text, 3, version);
    ASSERT_EQ(version->GetVersionNumber(), number);
    for (int mask = 0; mask < 8; ++mask) {
      const int size = version->GetDimensionForVersion();
      TByteMatrix matrix(size, size);
      TMatrixUtil util;
      util.BuildMatrix(bits, kLevelL, *version, mask, matrix);
      EXPECT_FALSE(util.Failed());
      auto reference = qrtest::ReferenceSymbol(QR_MODE_8, std::string(text.begin(), text.end()), number, mask);
      ASSERT_NE(reference, nullptr);
      EXPECT_EQ(qrtest::Differences(matrix, *reference), 0) << "version " << number << " mask " << mask;
    }
  }
}

TEST(TMatrixUtil, FormatInformationOfLevelL) {
  const int kFormat[8] = {0x77C4, 0x72F3, 0x7DAA, 0x789D, 0x662F, 0x6318, 0x6C41, 0x6976};
  for (int mask = 0; mask < 8; ++mask) {
    TMatrixUtil util;
    TBitArray bits;
    util.MakeTypeInfoBits(kLevelL, mask, bits);
    ASSERT_EQ(bits.GetSize(), 15);
    int value = 0;
    for (int i = 0; i < 15; ++i) value = value << 1 | (bits.Get(i) ? 1 : 0);
    EXPECT_EQ(value, kFormat[mask]) << mask;
  }
}

TEST(TMatrixUtil, VersionInformation) {
  constexpr struct {
    int Version, Bits;
  } kInfo[] = {{7, 0x07C94}, {8, 0x085BC}, {21, 0x15683}, {40, 0x28C69}};
  for (const auto& info : kInfo) {
    TMatrixUtil util;
    TBitArray bits;
    util.MakeVersionInfoBits(*TVersion::GetVersionForNumber(info.Version), bits);
    ASSERT_EQ(bits.GetSize(), 18);
    int value = 0;
    for (int i = 0; i < 18; ++i) value = value << 1 | (bits.Get(i) ? 1 : 0);
    EXPECT_EQ(value, info.Bits) << info.Version;
  }
  EXPECT_EQ(TMatrixUtil::CalculateBCHCode(7, 0x1F25), 0xC94);
  EXPECT_EQ(TMatrixUtil::FindMSBSet(0), 0);
  EXPECT_EQ(TMatrixUtil::FindMSBSet(0x537), 11);
}

// A full symbol of the version, built with mask 0 from the encoder's bits.
TByteMatrix SymbolOfVersion(int number) {
  std::mt19937 random(number);
  std::unique_ptr<TVersion> version;
  const TBitArray bits = FinalBits(TextForVersion(number, random), 3, version);
  const int size = version->GetDimensionForVersion();
  TByteMatrix matrix(size, size);
  TMatrixUtil util;
  util.BuildMatrix(bits, kLevelL, *version, 0, matrix);
  EXPECT_FALSE(util.Failed());
  return matrix;
}

bool IsAlignmentPattern(const TByteMatrix& m, int column, int row) {
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const int ring = std::max(std::abs(dx), std::abs(dy));
      if (m.Get(column + dx, row + dy) != (ring == 1 ? 0 : 1)) return false;
    }
  return true;
}

TEST(TMatrixUtil, AlignmentPatterns) {
  const TByteMatrix v2 = SymbolOfVersion(2);
  EXPECT_TRUE(IsAlignmentPattern(v2, 18, 18));

  const TByteMatrix v7 = SymbolOfVersion(7);
  int found = 0;
  for (int row : {6, 22, 38})
    for (int column : {6, 22, 38})
      if (IsAlignmentPattern(v7, column, row)) ++found;
  EXPECT_EQ(found, 6);  // the three pairs on finder patterns are passed over
  // Version information: six rows of three below the top-right finder and
  // its mirror, bit i * 3 + j of 0x07C94.
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 3; ++j) {
      const int bit = (0x07C94 >> (i * 3 + j)) & 1;
      EXPECT_EQ(v7.Get(i, 45 - 11 + j), bit);
      EXPECT_EQ(v7.Get(45 - 11 + j, i), bit);
    }
}

TEST(TMatrixUtil, DarkModuleInEveryVersion) {
  for (int number = 1; number <= 40; ++number) {
    const TByteMatrix m = SymbolOfVersion(number);
    EXPECT_EQ(m.Get(8, m.GetHeight() - 8), 1) << number;
  }
}

TEST(TMatrixUtil, DataBitsLeftOverFailTheBuild) {
  auto version = TVersion::GetVersionForNumber(1);
  TBitArray bits;
  for (int i = 0; i < 26; ++i) bits.AppendBits(0xA5, 8);
  {
    TByteMatrix matrix(21, 21);
    TMatrixUtil util;
    util.BuildMatrix(bits, kLevelL, *version, 0, matrix);
    EXPECT_FALSE(util.Failed());
  }
  bits.AppendBit(true);
  TByteMatrix matrix(21, 21);
  TMatrixUtil util;
  util.BuildMatrix(bits, kLevelL, *version, 0, matrix);
  EXPECT_TRUE(util.Failed());
}

TEST(TMatrixUtil, ModulesWithoutBitsAreLightUnderTheMask) {
  // No data at all: every data module is just the mask.
  auto version = TVersion::GetVersionForNumber(1);
  TByteMatrix matrix(21, 21);
  TMatrixUtil util;
  util.BuildMatrix(TBitArray(), kLevelL, *version, 1, matrix);
  EXPECT_FALSE(util.Failed());
  // Column 20, rows 9..20 are data modules: dark on even rows under mask 1.
  for (int y = 9; y < 21; ++y) EXPECT_EQ(matrix.Get(20, y), y % 2 == 0 ? 1 : 0) << y;
}

TEST(TByteMatrix, EmptyCellsReadMinusOne) {
  TByteMatrix matrix(3, 2);
  EXPECT_EQ(matrix.GetWidth(), 3);
  EXPECT_EQ(matrix.GetHeight(), 2);
  EXPECT_EQ(matrix.Get(2, 1), 0);
  matrix.Clear(255);
  EXPECT_EQ(matrix.Get(2, 1), -1);
  matrix.Set(2, 1, true);
  EXPECT_EQ(matrix.Get(2, 1), 1);
  matrix.Set(0, 0, -1);
  EXPECT_EQ(matrix.Get(0, 0), -1);
}

}  // namespace
}  // namespace vero::foundation::qr
