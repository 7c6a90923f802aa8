// Bit sequence: most significant bit first, bytes taken eight bits at a time.

#include "foundation/qr/QRBitArray.h"

#include <gtest/gtest.h>

namespace vero::foundation::qr {
namespace {

std::string Bits(const TBitArray& bits) {
  std::string s;
  for (int i = 0; i < bits.GetSize(); ++i) s += bits.Get(i) ? '1' : '0';
  return s;
}

TEST(TBitArray, AppendsFromTheMostSignificantBit) {
  TBitArray bits;
  EXPECT_EQ(bits.GetSize(), 0);
  EXPECT_EQ(bits.GetSizeInBytes(), 0);
  // The three appends give 0101, 1 and 010, together the byte 0x5A.
  bits.AppendBits(0x5, 4);
  bits.AppendBit(true);
  bits.AppendBits(0x2, 3);
  EXPECT_EQ(Bits(bits), "01011010");
  EXPECT_EQ(bits.GetSizeInBytes(), 1);
  // A ninth bit starts a second byte, as the byte count rounds up.
  bits.AppendBit(false);
  EXPECT_EQ(bits.GetSizeInBytes(), 2);
  bits.AppendBits(0, 0);
  EXPECT_EQ(bits.GetSize(), 9);
}

TEST(TBitArray, CrossesWordBoundaries) {
  TBitArray bits;
  // After 30 bits, both 32-bit values straddle a multiple of 32: they take bits 30..61 and 62..93.
  bits.AppendBits(0x1, 30);
  bits.AppendBits(0xFFFFFFFFu, 32);
  bits.AppendBits(0xABCDEF01u, 32);
  EXPECT_EQ(bits.GetSize(), 94);
  EXPECT_TRUE(bits.Get(29));
  EXPECT_FALSE(bits.Get(28));
  for (int i = 30; i < 62; ++i) EXPECT_TRUE(bits.Get(i)) << i;
  std::vector<uint8_t> bytes(4);
  bits.ToBytes(62, bytes, 0, 4);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xAB, 0xCD, 0xEF, 0x01}));
}

TEST(TBitArray, ToBytesAtAnOffset) {
  TBitArray bits;
  for (int b : {0x12, 0x34, 0x56}) bits.AppendBits(static_cast<uint32_t>(b), 8);
  std::vector<uint8_t> bytes(5, 0xEE);
  // Starts at bit 8, which skips 0x12, and writes two bytes from index 2. The 0xEE filler shows
  // that the bytes around them stay untouched.
  bits.ToBytes(8, bytes, 2, 2);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xEE, 0xEE, 0x34, 0x56, 0xEE}));
  // Not on a byte boundary: bits 4..11 are 0010 0011.
  bits.ToBytes(4, bytes, 0, 1);
  EXPECT_EQ(bytes[0], 0x23);
}

TEST(TBitArray, AppendBitArrayAndXor) {
  TBitArray a;
  a.AppendBits(0x5412, 15);
  TBitArray b;
  b.AppendBits(0x0003, 15);
  TBitArray joined;
  // Joined before the Xor, which changes a in place. The second array lands at bit 15, off a byte
  // boundary.
  joined.AppendBitArray(a);
  joined.AppendBitArray(b);
  EXPECT_EQ(Bits(joined), Bits(a) + Bits(b));
  a.Xor(b);
  TBitArray expected;
  // 0x5412 xor 0x0003 is 0x5411: the two low bits go from 10 to 01.
  expected.AppendBits(0x5411, 15);
  EXPECT_EQ(Bits(a), Bits(expected));
}

}  // namespace
}  // namespace vero::foundation::qr
