// Version tables: totals, alignment centres, and every version and level
// judged through whole symbols against libqrencode.

#include "foundation/qr/QRVersion.h"

#include <gtest/gtest.h>

#include <random>

#include "QRReference.h"
#include "foundation/qr/QREncoder.h"

namespace vero::foundation::qr {
namespace {

constexpr struct {
  int Bits;
  QRecLevel Reference;
} kLevels[] = {
    {TErrorCorrectionLevel::L, QR_ECLEVEL_L},
    {TErrorCorrectionLevel::M, QR_ECLEVEL_M},
    {TErrorCorrectionLevel::Q, QR_ECLEVEL_Q},
    {TErrorCorrectionLevel::H, QR_ECLEVEL_H},
};

TEST(TVersion, EveryLevelAddsUpToTheTotal) {
  for (int number = 1; number <= 40; ++number) {
    auto version = TVersion::GetVersionForNumber(number);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetVersionNumber(), number);
    EXPECT_EQ(version->GetDimensionForVersion(), 17 + 4 * number);
    for (const auto& level : kLevels) {
      const TECBlocks& blocks = version->GetECBlocksForLevel(TErrorCorrectionLevel(level.Bits));
      int total = 0;
      int count = 0;
      for (const auto& g : blocks.GetECBlocks()) {
        total += g.GetCount() * (g.GetDataCodewords() + blocks.GetECCodewordsPerBlock());
        count += g.GetCount();
      }
      EXPECT_EQ(total, version->GetTotalCodewords()) << "version " << number << " level " << level.Bits;
      EXPECT_EQ(blocks.GetNumBlocks(), count);
      EXPECT_EQ(blocks.GetTotalECCodewords(), count * blocks.GetECCodewordsPerBlock());
    }
  }
}

// Each row of the tables decides the version choice, the blocks and the
// format information of a symbol: a text that just fits the version at the
// level must give the reference's symbol module for module.
class TVersionLevel : public ::testing::TestWithParam<int> {};

TEST_P(TVersionLevel, EveryVersionGivesTheReferenceSymbol) {
  const auto& level = kLevels[GetParam()];
  const TErrorCorrectionLevel ecLevel(level.Bits);
  std::mt19937 random(40 + GetParam());
  for (int number = 1; number <= 40; ++number) {
    SCOPED_TRACE(testing::Message() << "version " << number);
    auto version = TVersion::GetVersionForNumber(number);
    const int numDataBytes = version->GetTotalCodewords() - version->GetECBlocksForLevel(ecLevel).GetTotalECCodewords();
    std::u16string text;
    for (int i = 0; i < numDataBytes - 3; ++i) text += static_cast<char16_t>(u'a' + random() % 26);
    TEncoder encoder;
    TQRCode code;
    encoder.Encode(text, 3, ecLevel, code);
    ASSERT_FALSE(encoder.Failed());
    ASSERT_EQ(code.GetVersion(), number);
    auto reference = qrtest::ReferenceSymbol(QR_MODE_8, std::string(text.begin(), text.end()), number,
                                             code.GetMaskPattern(), level.Reference);
    ASSERT_NE(reference, nullptr);
    ASSERT_EQ(reference->version, number);
    EXPECT_EQ(qrtest::Differences(*code.GetMatrix(), *reference), 0);
  }
}

// L, M, Q, H
INSTANTIATE_TEST_SUITE_P(Levels, TVersionLevel, ::testing::Values(0, 1, 2, 3));

TEST(TVersion, TotalCodewords) {
  constexpr struct {
    int Number, Total;
  } kTotals[] = {{1, 26}, {2, 44}, {6, 172}, {7, 196}, {10, 346}, {27, 1828}, {40, 3706}};
  for (const auto& t : kTotals) EXPECT_EQ(TVersion::GetVersionForNumber(t.Number)->GetTotalCodewords(), t.Total);
}

TEST(TVersion, AlignmentPatternCentres) {
  EXPECT_TRUE(TVersion::GetVersionForNumber(1)->GetAlignmentPatternCenters().empty());
  EXPECT_EQ(TVersion::GetVersionForNumber(2)->GetAlignmentPatternCenters(), (std::vector<int>{6, 18}));
  EXPECT_EQ(TVersion::GetVersionForNumber(7)->GetAlignmentPatternCenters(), (std::vector<int>{6, 22, 38}));
  EXPECT_EQ(TVersion::GetVersionForNumber(36)->GetAlignmentPatternCenters(),
            (std::vector<int>{6, 24, 50, 76, 102, 128, 154}));
  for (int number = 2; number <= 40; ++number) {
    const auto version = TVersion::GetVersionForNumber(number);
    const auto& centers = version->GetAlignmentPatternCenters();
    ASSERT_FALSE(centers.empty());
    EXPECT_EQ(centers.front(), 6);
    // The last centre sits 7 modules from the far edge.
    EXPECT_EQ(centers.back(), 17 + 4 * number - 7) << "version " << number;
    EXPECT_EQ(centers.size(), static_cast<std::size_t>(number / 7 + 2)) << "version " << number;
  }
}

TEST(TVersion, NumbersOutsideTheRangeGiveNone) {
  for (int number : {-1, 0, 41, 100}) EXPECT_EQ(TVersion::GetVersionForNumber(number), nullptr) << number;
}

}  // namespace
}  // namespace vero::foundation::qr
