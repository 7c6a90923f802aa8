#pragma once
// Error-correction level of a QR symbol: its 2-bit format code and its row in
// the version tables (L, M, Q, H).

namespace vero::foundation::qr {

class TErrorCorrectionLevel {
 public:
  // Format codes of the four levels.
  static constexpr int L = 0x01;
  static constexpr int M = 0x00;
  static constexpr int Q = 0x03;
  static constexpr int H = 0x02;

  explicit TErrorCorrectionLevel(int bits) : FBits(bits) {}

  int GetBits() const { return FBits; }
  // Row of the level in the version tables: L 0, M 1, Q 2, H 3.
  int Ordinal() const;

 private:
  int FBits;
};

}  // namespace vero::foundation::qr
