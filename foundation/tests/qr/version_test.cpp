// Version tables: block structure of every version and level against
// libqrencode's tables, totals, alignment centres.

#include "foundation/qr/QRVersion.h"

#include <gtest/gtest.h>

#include "QRReference.h"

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

TEST(TVersion, EveryBlockStructureMatchesTheReference) {
  for (int number = 1; number <= 40; ++number) {
    auto version = TVersion::GetVersionForNumber(number);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->GetVersionNumber(), number);
    EXPECT_EQ(version->GetDimensionForVersion(), 17 + 4 * number);
    for (const auto& level : kLevels) {
      SCOPED_TRACE(testing::Message() << "version " << number << " level " << level.Bits);
      int spec[5];
      QRspec_getEccSpec(number, level.Reference, spec);
      const TECBlocks& blocks = version->GetECBlocksForLevel(TErrorCorrectionLevel(level.Bits));
      EXPECT_EQ(blocks.GetECCodewordsPerBlock(), spec[2]);
      const auto& groups = blocks.GetECBlocks();
      ASSERT_EQ(groups.size(), spec[3] == 0 ? 1u : 2u);
      EXPECT_EQ(groups[0].GetCount(), spec[0]);
      EXPECT_EQ(groups[0].GetDataCodewords(), spec[1]);
      if (groups.size() == 2) {
        EXPECT_EQ(groups[1].GetCount(), spec[3]);
        EXPECT_EQ(groups[1].GetDataCodewords(), spec[4]);
      }
      EXPECT_EQ(blocks.GetNumBlocks(), spec[0] + spec[3]);
      EXPECT_EQ(blocks.GetTotalECCodewords(), spec[2] * (spec[0] + spec[3]));
      // Every level fills the same number of codewords.
      int total = 0;
      for (const auto& g : groups) total += g.GetCount() * (g.GetDataCodewords() + blocks.GetECCodewordsPerBlock());
      EXPECT_EQ(total, version->GetTotalCodewords());
    }
  }
}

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
