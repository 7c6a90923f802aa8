// Penalty rules and the mask choice.

#include "foundation/qr/QRMaskUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "foundation/qr/QREncoder.h"
#include "foundation/qr/QRMatrixUtil.h"

namespace vero::foundation::qr {
namespace {

// Rows of '1' (dark) and '0' (light).
TByteMatrix FromRows(const std::vector<std::string>& rows) {
  TByteMatrix m(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < m.GetHeight(); ++y)
    for (int x = 0; x < m.GetWidth(); ++x) m.Set(x, y, rows[y][x] == '1' ? 1 : 0);
  return m;
}

TByteMatrix Transposed(const TByteMatrix& m) {
  TByteMatrix t(m.GetHeight(), m.GetWidth());
  for (int y = 0; y < m.GetHeight(); ++y)
    for (int x = 0; x < m.GetWidth(); ++x) t.Set(y, x, m.Get(x, y));
  return t;
}

struct TRuleCase {
  const char* Name;
  std::vector<std::string> Rows;
  int Rule1, Rule2, Rule3;
};

TEST(TMaskUtil, PenaltyRulesOnSmallMatrices) {
  const TRuleCase cases[] = {
      {"run of four", {"1111"}, 0, 0, 0},
      {"run of five", {"11111"}, 3, 0, 0},
      {"run of seven", {"0111111100"}, 5, 0, 0},
      {"two runs in a row", {"000001111100000"}, 9, 0, 0},
      {"runs end at the row end", {"111", "11"  "1"}, 0, 6, 0},
      {"square", {"11", "11"}, 0, 3, 0},
      {"overlapping squares", {"000", "000", "000"}, 0, 12, 0},
      {"checkerboard", {"0101", "1010", "0101", "1010"}, 0, 0, 0},
      {"finder-like then four light", {"10111010000"}, 0, 0, 40},
      {"four light then finder-like", {"00001011101"}, 0, 0, 40},
      {"light on both sides counts once", {"000010111010000"}, 0, 0, 40},
      {"only three light after", {"1011101000"}, 0, 0, 0},
      {"light before cut off by the edge", {"0001011101"}, 0, 0, 0},
      {"not the pattern", {"10111110000"}, 3, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TByteMatrix m = FromRows(c.Rows);
    EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule1(m), c.Rule1);
    EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule2(m), c.Rule2);
    EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule3(m), c.Rule3);
    // Columns count the same as rows.
    const TByteMatrix t = Transposed(m);
    EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule1(t), c.Rule1);
    EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule2(t), c.Rule2);
    EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule3(t), c.Rule3);
  }
}

TEST(TMaskUtil, RowsAndColumnsBothCount) {
  // Five dark in a row and five dark in a column, sharing the corner.
  const TByteMatrix m = FromRows({"11111", "10000", "10000", "10000", "10000"});
  // Row 0 and column 0 score 3 each; the runs of four light modules nothing.
  EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule1(m), 6);
  EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule2(m), 9 * 3);
}

// A finished symbol (only 0 and 1) is scored as rows of bits, 64 lines to
// a word; a matrix with unwritten modules (255) byte by byte. An unwritten
// row added above or below a finished matrix changes nothing for rule 3
// (255 is neither dark nor light) and adds its own run to rule 1, so the
// two ways can be held against each other, across word boundaries too.
TEST(TMaskUtil, FinishedAndUnfinishedMatricesScoreAlike) {
  std::mt19937 random(2718);
  const struct {
    int Width, Height;
  } sizes[] = {{21, 21}, {61, 61}, {64, 64}, {65, 65}, {130, 9}, {9, 130}, {177, 177}, {4, 40}};
  for (const auto& size : sizes) {
    for (int density : {2, 3}) {  // one in two, or two in three, dark
      SCOPED_TRACE(testing::Message() << size.Width << "x" << size.Height << " density " << density);
      TByteMatrix m(size.Width, size.Height);
      for (int y = 0; y < size.Height; ++y)
        for (int x = 0; x < size.Width; ++x) m.Set(x, y, random() % density != 0 ? 1 : 0);
      // A few finder-like stretches with light around them, so rule 3 has work.
      for (int i = 0; i < 6 && size.Width >= 15; ++i) {
        const int y = static_cast<int>(random() % size.Height);
        const int x0 = static_cast<int>(random() % (size.Width - 14));
        const char* kStretch = "000010111010000";
        for (int j = 0; j < 15; ++j) m.Set(x0 + j, y, kStretch[j] == '1' ? 1 : 0);
      }
      const int rule1 = TMaskUtil::ApplyMaskPenaltyRule1(m);
      const int rule3 = TMaskUtil::ApplyMaskPenaltyRule3(m);
      const int unwrittenRun = size.Width >= 5 ? size.Width - 2 : 0;
      for (bool above : {true, false}) {
        TByteMatrix u(size.Width, size.Height + 1);
        u.Clear(255);
        for (int y = 0; y < size.Height; ++y)
          for (int x = 0; x < size.Width; ++x) u.Set(x, y + (above ? 1 : 0), m.Get(x, y));
        EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule1(u), rule1 + unwrittenRun) << (above ? "above" : "below");
        EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule3(u), rule3) << (above ? "above" : "below");
      }
      if (size.Width >= 15) {
        EXPECT_GT(rule3, 0);
      }
    }
  }
}

TEST(TMaskUtil, BalanceRule) {
  constexpr struct {
    int Dark, Penalty;
  } kCases[] = {{50, 0}, {54, 0}, {55, 10}, {59, 10}, {60, 20}, {46, 0}, {45, 10}, {41, 10}, {40, 20},
                {0, 100}, {100, 100}};
  for (const auto& c : kCases) {
    TByteMatrix m(10, 10);
    for (int i = 0; i < c.Dark; ++i) m.Set(i % 10, i / 10, 1);
    EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule4(m), c.Penalty) << c.Dark;
  }
  // A share that is not a whole percent: 11 of 21 is 52.4 %, 12 of 21 is 57.1 %.
  TByteMatrix m(21, 1);
  for (int i = 0; i < 11; ++i) m.Set(i, 0, 1);
  EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule4(m), 0);
  m.Set(11, 0, 1);
  EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule4(m), 10);
}

TEST(TMaskUtil, PenaltyIsTheSumOfTheRules) {
  const TByteMatrix m = FromRows({"10111010000", "11111111111", "11111111111"});
  const int sum = TMaskUtil::ApplyMaskPenaltyRule1(m) + TMaskUtil::ApplyMaskPenaltyRule2(m) +
                  TMaskUtil::ApplyMaskPenaltyRule3(m) + TMaskUtil::ApplyMaskPenaltyRule4(m);
  EXPECT_EQ(TMaskUtil::CalculateMaskPenalty(m), sum);
  EXPECT_GT(TMaskUtil::ApplyMaskPenaltyRule4(m), 0);
}

TEST(TMaskUtil, LowestPenaltyWinsAndTheLowerMaskOnATie) {
  const TErrorCorrectionLevel level(TErrorCorrectionLevel::L);
  int ties = 0;
  // Short alphanumeric texts: about one in seventy has two masks at the
  // lowest penalty.
  for (int n = 0; n < 400; ++n) {
    std::u16string text = u"NFCE";
    for (int k = n; k > 0; k /= 36) text += u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[k % 36];
    TEncoder encoder;
    TQRCode code;
    encoder.Encode(text, 0, level, code);
    ASSERT_FALSE(encoder.Failed());
    auto version = TVersion::GetVersionForNumber(code.GetVersion());
    // The codewords again, through the encoder's steps, to score every mask.
    int options = 0;
    const TMode mode = TEncoder::ChooseMode(text, options);
    TBitArray data;
    encoder.AppendBytes(text, mode, data, options);
    TBitArray stream;
    stream.AppendBits(static_cast<uint32_t>(GetModeBits(mode)), 4);
    encoder.AppendLengthInfo(static_cast<int>(text.size()), *version, mode, stream);
    stream.AppendBitArray(data);
    const TECBlocks& blocks = version->GetECBlocksForLevel(level);
    const int numDataBytes = version->GetTotalCodewords() - blocks.GetTotalECCodewords();
    encoder.TerminateBits(numDataBytes, stream);
    TBitArray bits;
    encoder.InterleaveWithECBytes(stream, version->GetTotalCodewords(), numDataBytes, blocks.GetNumBlocks(), bits);

    int penalties[8];
    int best = INT_MAX;
    for (int mask = 0; mask < 8; ++mask) {
      TByteMatrix matrix(21, 21);
      TMatrixUtil util;
      util.BuildMatrix(bits, level, *version, mask, matrix);
      penalties[mask] = TMaskUtil::CalculateMaskPenalty(matrix);
      best = std::min(best, penalties[mask]);
    }
    int first = 0;
    while (penalties[first] != best) ++first;
    EXPECT_EQ(code.GetMaskPattern(), first);
    if (std::count(penalties, penalties + 8, best) > 1) ++ties;
  }
  // The tie rule was exercised.
  EXPECT_GT(ties, 0);
}

}  // namespace
}  // namespace vero::foundation::qr
