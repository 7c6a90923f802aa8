// A sweep of byte texts over every level and many versions: each symbol,
// laid out with the mask we chose, equals libqrencode's module for module,
// and the choices themselves (version, mask) and the modules fold into one
// digest recorded from the encoder before its Reed-Solomon and bit
// handling were rewritten.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "QRReference.h"
#include "foundation/qr/QREncoder.h"

namespace vero::foundation::qr {
namespace {

struct TLevelCase {
  int Bits;
  QRecLevel Reference;
  uint64_t Digest;
};

// Lengths from 1 to 1,000 bytes, printable and binary, so that versions 1
// to about 31 and every block shape of them are met.
std::string Text(int length, std::mt19937& random, bool binary) {
  std::string s;
  for (int i = 0; i < length; ++i)
    s += static_cast<char>(binary ? random() % 256 : 32 + random() % 95);
  return s;
}

TEST(TEncoder, SweepOfLevelsAndLengthsEqualsTheReference) {
  const TLevelCase cases[] = {
      {TErrorCorrectionLevel::L, QR_ECLEVEL_L, 0x9fc6c480941cbfb9ULL},
      {TErrorCorrectionLevel::M, QR_ECLEVEL_M, 0x67b95fba56255d4aULL},
      {TErrorCorrectionLevel::Q, QR_ECLEVEL_Q, 0x7ab15729a7ca3010ULL},
      {TErrorCorrectionLevel::H, QR_ECLEVEL_H, 0xe1f7e983ad363ac5ULL},
  };
  for (const TLevelCase& c : cases) {
    std::mt19937 random(static_cast<unsigned>(c.Bits) + 7);
    uint64_t h = 1469598103934665603ULL;
    const auto fold = [&h](uint64_t v) {
      h ^= v;
      h *= 1099511628211ULL;
    };
    int symbols = 0;
    for (int length = 1; length <= 1000; length += length < 60 ? 1 : 13) {
      const std::string bytes = Text(length, random, length % 3 == 0);
      // Latin-1 bytes, one 8-bit segment (the reference's form).
      std::u16string content;
      for (unsigned char b : bytes) content += static_cast<char16_t>(b);
      TEncoder encoder;
      TQRCode code;
      encoder.Encode(content, 3, TErrorCorrectionLevel(c.Bits), code);
      if (encoder.Failed()) {
        fold(0xFFFF);
        continue;
      }
      ASSERT_NE(code.GetMatrix(), nullptr);
      const TByteMatrix& m = *code.GetMatrix();
      auto reference = qrtest::ReferenceSymbol(QR_MODE_8, bytes, code.GetVersion(), code.GetMaskPattern(),
                                               c.Reference);
      ASSERT_NE(reference, nullptr) << length;
      ASSERT_EQ(qrtest::Differences(m, *reference), 0) << "level " << c.Bits << " length " << length;
      fold(static_cast<uint64_t>(code.GetVersion()));
      fold(static_cast<uint64_t>(code.GetMaskPattern()));
      for (int y = 0; y < m.GetHeight(); ++y)
        for (int x = 0; x < m.GetWidth(); ++x) fold(static_cast<uint8_t>(m.Get(x, y)));
      ++symbols;
    }
    EXPECT_GT(symbols, 100);
    EXPECT_EQ(h, c.Digest) << std::hex << "level " << c.Bits << " digest 0x" << h;
  }
}

}  // namespace
}  // namespace vero::foundation::qr
