/*
 * Appends, combines and reads back bits packed in 32-bit words. Values and whole sequences both go
 * through AppendInOrder, which places up to 32 bits at once. Appending only ORs ones in, so the
 * bits past FSize must still be zero, as EnsureCapacity leaves them in new words.
 */
#include "foundation/qr/QRBitArray.h"

#include <algorithm>
#include <cstddef>

namespace vero::foundation::qr {

void TBitArray::EnsureCapacity(int size) {
  const std::size_t words = static_cast<std::size_t>((size + 31) / 32);
  if (FBits.size() < words) FBits.resize(words, 0);
}

void TBitArray::AppendBit(bool bit) {
  EnsureCapacity(FSize + 1);
  if (bit) FBits[FSize / 32] |= uint32_t{1} << (FSize % 32);
  ++FSize;
}

// n bits (1..32) in sequence order, the first in bit 0, placed at the end
// with two word writes instead of one call per bit.
void TBitArray::AppendInOrder(uint32_t bits, int n) {
  EnsureCapacity(FSize + n);
  // A shift by 32 is undefined, so a full word skips the mask.
  if (n < 32) bits &= (uint32_t{1} << n) - 1;
  // At FSize 30, four bits land at positions 30 to 33: two end word 0 and two start word 1.
  const uint64_t placed = static_cast<uint64_t>(bits) << (FSize % 32);
  const std::size_t word = static_cast<std::size_t>(FSize / 32);
  FBits[word] |= static_cast<uint32_t>(placed);
  if ((placed >> 32) != 0) FBits[word + 1] |= static_cast<uint32_t>(placed >> 32);
  FSize += n;
}

void TBitArray::AppendBits(uint32_t value, int numBits) {
  if (numBits <= 0 || numBits > 32) return;
  // Most significant first: the value's bits reversed.
  uint32_t r = value;
  r = ((r >> 1) & 0x55555555u) | ((r & 0x55555555u) << 1);
  r = ((r >> 2) & 0x33333333u) | ((r & 0x33333333u) << 2);
  r = ((r >> 4) & 0x0F0F0F0Fu) | ((r & 0x0F0F0F0Fu) << 4);
  r = ((r >> 8) & 0x00FF00FFu) | ((r & 0x00FF00FFu) << 8);
  r = (r >> 16) | (r << 16);
  // Reversal leaves the wanted bits at the top: 6 in 3 bits (110) comes down as 3, whose bit 0 is
  // the leading 1.
  AppendInOrder(r >> (32 - numBits), numBits);
}

void TBitArray::AppendBitArray(const TBitArray& other) {
  EnsureCapacity(FSize + other.FSize);
  for (int i = 0; i < other.FSize; i += 32)
    AppendInOrder(other.FBits[static_cast<std::size_t>(i / 32)], std::min(32, other.FSize - i));
}

void TBitArray::Xor(const TBitArray& other) {
  if (other.FSize != FSize) return;
  for (std::size_t i = 0; i < FBits.size(); ++i) FBits[i] ^= other.FBits[i];
}

// The array must already hold offset + numBytes elements; it is not grown here.
void TBitArray::ToBytes(int bitOffset, std::vector<uint8_t>& array, int offset, int numBytes) const {
  for (int i = 0; i < numBytes; ++i) {
    int theByte = 0;
    for (int j = 0; j < 8; ++j) {
      if (Get(bitOffset)) theByte |= 1 << (7 - j);
      ++bitOffset;
    }
    array[offset + i] = static_cast<uint8_t>(theByte);
  }
}

}  // namespace vero::foundation::qr
