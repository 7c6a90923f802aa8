#include "foundation/qr/QRBitArray.h"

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

void TBitArray::AppendBits(uint32_t value, int numBits) {
  if (numBits < 0 || numBits > 32) return;
  EnsureCapacity(FSize + numBits);
  for (int left = numBits; left > 0; --left) AppendBit(((value >> (left - 1)) & 1u) == 1u);
}

void TBitArray::AppendBitArray(const TBitArray& other) {
  EnsureCapacity(FSize + other.FSize);
  for (int i = 0; i < other.FSize; ++i) AppendBit(other.Get(i));
}

void TBitArray::Xor(const TBitArray& other) {
  if (other.FSize != FSize) return;
  for (std::size_t i = 0; i < FBits.size(); ++i) FBits[i] ^= other.FBits[i];
}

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
