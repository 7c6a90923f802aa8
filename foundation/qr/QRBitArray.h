#pragma once
// Growable bit sequence of the QR encoder: bits packed in 32-bit words, bit i
// in word i / 32 at position i % 32; values are appended from their most
// significant bit down.

#include <cstdint>
#include <vector>

namespace vero::foundation::qr {

class TBitArray {
 public:
  TBitArray() = default;

  int GetSize() const { return FSize; }
  int GetSizeInBytes() const { return (FSize + 7) / 8; }
  bool Get(int i) const { return (FBits[i / 32] & (uint32_t{1} << (i % 32))) != 0; }

  void AppendBit(bool bit);
  // The numBits lowest bits of value (0..32), most significant first.
  void AppendBits(uint32_t value, int numBits);
  void AppendBitArray(const TBitArray& other);
  // Bitwise exclusive or with a sequence of the same size.
  void Xor(const TBitArray& other);
  // numBytes bytes starting at bitOffset into array[offset..]; the first bit
  // of each group of eight becomes the byte's most significant bit.
  void ToBytes(int bitOffset, std::vector<uint8_t>& array, int offset, int numBytes) const;

 private:
  void EnsureCapacity(int size);
  void AppendInOrder(uint32_t bits, int n);

  std::vector<uint32_t> FBits;
  int FSize = 0;
};

}  // namespace vero::foundation::qr
