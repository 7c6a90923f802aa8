#include "foundation/qr/QRMaskUtil.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vero::foundation::qr {

namespace {

struct TLineScores {
  int Rule1 = 0;
  int Rule3 = 0;
};

// Rules 1 and 3 over the columns of a row-major width x height block, for
// a matrix with unwritten modules (255) too. The
// matrix is read row after row, with the state of every column kept apart,
// so the inner loop has no branch and no step depends on the one before:
// the scoring is about half of the encoder's time, and data-dependent
// branches on random-looking modules mispredict half the time. Rows are
// scored as the columns of the transposed matrix.
//
// Modules are compared as stored bytes, so an unwritten one (255) equals
// only another unwritten one, and is neither dark nor light for rule 3.
TLineScores ScoreColumns(const uint8_t* data, int width, int height) {
  TLineScores scores;
  if (width <= 0 || height <= 0) return scores;
  const auto w = static_cast<std::size_t>(width);
  std::vector<int32_t> run(w, 1);
  std::vector<uint8_t> prev(data, data + w);
  // The last 15 modules of each column, newest in bit 0: one window for
  // the dark ones, one for the light ones.
  std::vector<uint32_t> dark(w), light(w);
  for (std::size_t x = 0; x < w; ++x) {
    dark[x] = data[x] == 1 ? 1u : 0u;
    light[x] = data[x] == 0 ? 1u : 0u;
  }
  // Finder-like 1011101 followed by four light (A), preceded by four light
  // (B), and both at once (AB), counted once when both hold.
  constexpr uint32_t kADark = 0x5D0, kALight = 0x22F;
  constexpr uint32_t kBDark = 0x05D, kBLight = 0x7A2;
  constexpr uint32_t kABDark = 0x05D0, kABLight = 0x7A2F;
  int32_t rule1 = 0;
  int32_t rule3 = 0;
  for (int y = 1; y < height; ++y) {
    const uint8_t* row = data + static_cast<std::size_t>(y) * w;
    // A and B need 11 modules seen, AB 15.
    const int32_t full11 = y >= 10 ? 1 : 0;
    const int32_t full15 = y >= 14 ? 1 : 0;
    for (std::size_t x = 0; x < w; ++x) {
      const uint8_t bit = row[x];
      const int32_t same = bit == prev[x] ? 1 : 0;
      const int32_t r = run[x] * same + 1;
      run[x] = r;
      prev[x] = bit;
      rule1 += (r == 5 ? 3 : 0) + (r > 5 ? 1 : 0);
      const uint32_t d = (dark[x] << 1) | (bit == 1 ? 1u : 0u);
      const uint32_t l = (light[x] << 1) | (bit == 0 ? 1u : 0u);
      dark[x] = d;
      light[x] = l;
      const int32_t a = ((d & kADark) == kADark) & ((l & kALight) == kALight);
      const int32_t b = ((d & kBDark) == kBDark) & ((l & kBLight) == kBLight);
      const int32_t ab = ((d & kABDark) == kABDark) & ((l & kABLight) == kABLight);
      rule3 += full11 * (a + b) - full15 * ab;
    }
  }
  scores.Rule1 = rule1;
  scores.Rule3 = 40 * rule3;
  return scores;
}

std::vector<uint8_t> Transposed(const TByteMatrix& matrix) {
  const int width = matrix.GetWidth();
  const int height = matrix.GetHeight();
  const uint8_t* data = matrix.Data();
  std::vector<uint8_t> t(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      t[static_cast<std::size_t>(x) * height + y] = data[static_cast<std::size_t>(y) * width + x];
  return t;
}

// A finished symbol holds only 0 and 1: then each line across is a row of
// bits, 64 lines to a word, and both rules are a few word operations per
// step along the lines. lines[step * words + k] holds, in bit b, the
// module at that step of line 64k + b.
struct TBitLines {
  int Lines = 0;
  int Steps = 0;
  int Words = 0;
  std::vector<uint64_t> Dark;
};

// Built twice, with the processor's population count where it has one:
// the generic one is a library call per word.
__attribute__((always_inline)) inline TLineScores ScoreBitLinesBody(const TBitLines& bits) {
  TLineScores scores;
  const auto words = static_cast<std::size_t>(bits.Words);
  const auto dark = [&](int step, std::size_t k) { return bits.Dark[static_cast<std::size_t>(step) * words + k]; };
  int64_t rule1 = 0;
  int64_t rule3 = 0;
  for (std::size_t k = 0; k < words; ++k) {
    const int rest = bits.Lines - static_cast<int>(64 * k);
    const uint64_t valid = rest >= 64 ? ~uint64_t{0} : (uint64_t{1} << rest) - 1;
    const auto light = [&](int step) { return ~dark(step, k) & valid; };
    // same[s]: the module at step s equals the one before it (none at 0).
    std::vector<uint64_t> same(static_cast<std::size_t>(bits.Steps), 0);
    for (int s = 1; s < bits.Steps; ++s) same[s] = ~(dark(s, k) ^ dark(s - 1, k)) & valid;
    // Rule 1: a run of n >= 5 scores n - 2, that is one for every five
    // equal modules ending at a step of it, and two more at the first.
    for (int s = 4; s < bits.Steps; ++s) {
      const uint64_t five = same[s] & same[s - 1] & same[s - 2] & same[s - 3];
      rule1 += __builtin_popcountll(five) + 2 * __builtin_popcountll(five & ~same[s - 4]);
    }
    // Rule 3: 1011101 starting at j with four light after it (A, seen at
    // j + 10) or before it (B, seen at j + 6), both counted once (AB).
    for (int s = 10; s < bits.Steps; ++s) {
      const uint64_t a = dark(s - 10, k) & light(s - 9) & dark(s - 8, k) & dark(s - 7, k) & dark(s - 6, k) &
                         light(s - 5) & dark(s - 4, k) & light(s - 3) & light(s - 2) & light(s - 1) & light(s);
      const uint64_t b = light(s - 10) & light(s - 9) & light(s - 8) & light(s - 7) & dark(s - 6, k) &
                         light(s - 5) & dark(s - 4, k) & dark(s - 3, k) & dark(s - 2, k) & light(s - 1) & dark(s, k);
      rule3 += __builtin_popcountll(a) + __builtin_popcountll(b);
      if (s >= 14)
        rule3 -= __builtin_popcountll(a & light(s - 14) & light(s - 13) & light(s - 12) & light(s - 11));
    }
  }
  scores.Rule1 = static_cast<int>(rule1);
  scores.Rule3 = static_cast<int>(40 * rule3);
  return scores;
}

__attribute__((target("popcnt"))) TLineScores ScoreBitLinesPopcnt(const TBitLines& bits) {
  return ScoreBitLinesBody(bits);
}

TLineScores ScoreBitLinesGeneric(const TBitLines& bits) { return ScoreBitLinesBody(bits); }

// Chosen at the first call rather than by an ifunc: a resolver runs while
// the program is being relocated, before a sanitizer's run-time is up.
TLineScores ScoreBitLines(const TBitLines& bits) {
  static const bool popcnt = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") != 0;
  }();
  return popcnt ? ScoreBitLinesPopcnt(bits) : ScoreBitLinesGeneric(bits);
}

// In place: bit c of word r goes to bit r of word c. Off-diagonal
// halves are swapped, then quarters within them, down to single bits.
void Transpose64(uint64_t a[64]) {
  uint64_t m = 0x00000000FFFFFFFFULL;
  for (int j = 32; j != 0; j >>= 1, m ^= m << j)
    for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
      const uint64_t t = ((a[k] >> j) ^ a[k | j]) & m;
      a[k] ^= t << j;
      a[k | j] ^= t;
    }
}

// Rows and columns both.
TLineScores ScoreLines(const TByteMatrix& matrix) {
  const int width = matrix.GetWidth();
  const int height = matrix.GetHeight();
  const uint8_t* data = matrix.Data();
  const std::size_t total = static_cast<std::size_t>(width) * height;
  bool binary = true;
  for (std::size_t i = 0; i < total; ++i) binary &= data[i] <= 1;
  if (binary && total > 0) {
    // columns: lines are columns, stepping down the rows; rows the other way
    TBitLines columns{width, height, (width + 63) / 64, {}};
    TBitLines rows{height, width, (height + 63) / 64, {}};
    columns.Dark.assign(static_cast<std::size_t>(columns.Steps) * columns.Words, 0);
    rows.Dark.assign(static_cast<std::size_t>(rows.Steps) * rows.Words, 0);
    // Rows of bytes packed eight modules at a time (each byte is 0 or 1,
    // and the product gathers them into the top byte); the other direction
    // is the bit transpose of that, 64 by 64.
    for (int y = 0; y < height; ++y) {
      const uint8_t* row = data + static_cast<std::size_t>(y) * width;
      uint64_t* out = columns.Dark.data() + static_cast<std::size_t>(y) * columns.Words;
      int x = 0;
      for (; x + 8 <= width; x += 8) {
        uint64_t eight;
        std::memcpy(&eight, row + x, 8);
        out[x / 64] |= ((eight * 0x0102040810204080ULL) >> 56) << (x % 64);
      }
      for (; x < width; ++x) out[x / 64] |= static_cast<uint64_t>(row[x]) << (x % 64);
    }
    uint64_t block[64];
    for (int j = 0; j < rows.Words; ++j)
      for (int k = 0; k < columns.Words; ++k) {
        for (int r = 0; r < 64; ++r) {
          const int y = 64 * j + r;
          block[r] = y < height ? columns.Dark[static_cast<std::size_t>(y) * columns.Words + k] : 0;
        }
        Transpose64(block);
        for (int b = 0; b < 64 && 64 * k + b < width; ++b)
          rows.Dark[static_cast<std::size_t>(64 * k + b) * rows.Words + j] = block[b];
      }
    const TLineScores c = ScoreBitLines(columns);
    const TLineScores r = ScoreBitLines(rows);
    return {c.Rule1 + r.Rule1, c.Rule3 + r.Rule3};
  }
  const TLineScores columns = ScoreColumns(data, width, height);
  const std::vector<uint8_t> t = Transposed(matrix);
  const TLineScores rows = ScoreColumns(t.data(), height, width);
  return {columns.Rule1 + rows.Rule1, columns.Rule3 + rows.Rule3};
}

}  // namespace

int TMaskUtil::ApplyMaskPenaltyRule1(const TByteMatrix& matrix) { return ScoreLines(matrix).Rule1; }

int TMaskUtil::ApplyMaskPenaltyRule2(const TByteMatrix& matrix) {
  const auto width = static_cast<std::size_t>(matrix.GetWidth());
  const uint8_t* data = matrix.Data();
  int penalty = 0;
  for (int y = 0; y < matrix.GetHeight() - 1; ++y) {
    const uint8_t* top = data + static_cast<std::size_t>(y) * width;
    const uint8_t* bottom = top + width;
    for (std::size_t x = 0; x + 1 < width; ++x) {
      const uint8_t value = top[x];
      penalty += (value == top[x + 1]) & (value == bottom[x]) & (value == bottom[x + 1]);
    }
  }
  return 3 * penalty;
}

int TMaskUtil::ApplyMaskPenaltyRule3(const TByteMatrix& matrix) { return ScoreLines(matrix).Rule3; }

int TMaskUtil::ApplyMaskPenaltyRule4(const TByteMatrix& matrix) {
  const int64_t numTotalCells = static_cast<int64_t>(matrix.GetHeight()) * matrix.GetWidth();
  if (numTotalCells == 0) return 0;
  const uint8_t* data = matrix.Data();
  int64_t numDarkCells = 0;
  for (int64_t i = 0; i < numTotalCells; ++i) numDarkCells += data[i] == 1 ? 1 : 0;
  // 10 * floor(|100 * dark / total - 50| / 5), in integers so that exactly
  // 45 or 55 percent is not lost to rounding.
  return 10 * static_cast<int>(std::llabs(100 * numDarkCells - 50 * numTotalCells) / (5 * numTotalCells));
}

int TMaskUtil::CalculateMaskPenalty(const TByteMatrix& matrix) {
  const TLineScores lines = ScoreLines(matrix);
  return lines.Rule1 + ApplyMaskPenaltyRule2(matrix) + lines.Rule3 + ApplyMaskPenaltyRule4(matrix);
}

}  // namespace vero::foundation::qr
