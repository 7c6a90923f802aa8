// The whole symbol, module for module, for a table of texts: version, the
// mask chosen and a digest of every module, as the encoder gave them before
// the mask scoring was made faster. Any change in scoring that picks
// another mask, or in laying out the modules, shows here.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/qr/QREncoder.h"

namespace vero::foundation::qr {
namespace {

// FNV-1a over the modules, row by row.
uint64_t Digest(const TByteMatrix& m) {
  // Each step builds on the one before, so the digest depends on the order of the modules as well
  // as their values. Changing the start value or the order of the loops would invalidate every
  // recorded digest.
  uint64_t h = 1469598103934665603ULL;
  for (int y = 0; y < m.GetHeight(); ++y)
    for (int x = 0; x < m.GetWidth(); ++x) {
      h ^= static_cast<uint8_t>(m.Get(x, y));
      // The unsigned product wraps modulo 2^64, as the hash expects.
      h *= 1099511628211ULL;
    }
  return h;
}

std::u16string Ascii(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// Repeats the unit and cuts the result to length: "Vero consulta " at 17 gives "Vero consulta
// Ver". The unit must not be empty, or the loop would not end.
std::string Pattern(const std::string& unit, size_t length) {
  std::string s;
  while (s.size() < length) s += unit;
  s.resize(length);
  return s;
}

// The text is cut at length, or starts over from the beginning when length exceeds it.
std::string NfceAddress(size_t length) {
  return Pattern(
      "https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx?chNFe=43250612345678000195650010000012341123456780"
      "&nVersao=100&tpAmb=2&cDest=12345678909&dhEmi=323032352d30362d31355431303a32303a33302d30333a3030"
      "&vNF=1234.56&vICMS=0.00&digVal=6d395a7251544b4d7876374131426c6e662f6e6d4e4756582b4e383d"
      "&cIdToken=000001&cHashQRCode=9C886E1A36ADC68CAFDF114F3424CD30E8371631",
      length);
}

// The first three fields are input; Version, Mask and Digest are the recorded output. Level is an
// index into kLevelBits, not the value stored in the symbol.
struct TGoldenCase {
  const char* Name;
  std::string Text;
  int Level;  // TErrorCorrectionLevel bits order: L M Q H as 0..3
  int Version;
  int Mask;
  uint64_t Digest;
};

TEST(TEncoder, SymbolsEqualTheRecordedOnes) {
  // The table runs from version 1 to 40 and uses all four levels. The same 300 characters need
  // version 11 at level L, 13 at M and 18 at H. No case here ends with mask 5.
  const TGoldenCase cases[] = {
      {"digits", Pattern("0123456789", 41), 0, 1, 3, 0x09b19855160fd097ULL},
      {"alphanumeric", Pattern("NFCE 0123456789ABCDEF$%*+-./:", 120), 0, 5, 0, 0xe581540ed0c62205ULL},
      {"bytes", Pattern("Vero consulta ", 17), 0, 1, 1, 0x43b2fef601360b51ULL},
      {"nfce url 100", NfceAddress(100), 0, 5, 2, 0x5b9320efa838ca77ULL},
      {"nfce url 300", NfceAddress(300), 0, 11, 2, 0x625ca2c7102421edULL},
      {"nfce url 300 level M", NfceAddress(300), 1, 13, 2, 0xa96c1238b95b8451ULL},
      {"nfce url 300 level H", NfceAddress(300), 3, 18, 2, 0x2f7b72ec53d72409ULL},
      {"version 7 boundary", Pattern("abcdefghij", 154), 0, 7, 2, 0x382849e13e47d491ULL},
      {"long bytes", Pattern("x9;Q", 1200), 0, 25, 2, 0xa3d437b629b86013ULL},
      {"version 40 digits", Pattern("31415926535", 7089), 0, 40, 1, 0xd0e98e9dc56ccfe8ULL},
      {"version 40 bytes level Q", Pattern("The 40th version. ", 1200), 2, 34, 6, 0x70aef7a6116a22f1ULL},
      {"short alphanumeric", Pattern("A", 10), 0, 1, 7, 0x937dcd93611259dfULL},
      {"alphanumeric level M", Pattern("AB", 30), 1, 2, 2, 0xb06ef144b1bca10fULL},
      {"bytes level Q", Pattern("hello ", 50), 2, 5, 2, 0x18efe45e545b4aabULL},
      {"digits level H", Pattern("777", 300), 3, 11, 3, 0x839a04d6404c55b3ULL},
      {"alphanumeric version 11", Pattern("QRZ", 400), 0, 11, 2, 0xef376a1092df5809ULL},
      {"bytes version 17", Pattern("q", 500), 1, 17, 4, 0xb9e254440b891122ULL},
      {"mixed level Q", Pattern("12AB", 60), 2, 4, 6, 0xa7e70bf20c5682b0ULL},
      {"bytes level H", Pattern("z0", 900), 3, 34, 2, 0xfdc8682a38fd1b45ULL},
      {"address", Pattern("https://x.y/", 77), 0, 4, 2, 0xfd475d5e43ae316aULL},
      {"many digits level M", Pattern("00", 2000), 1, 23, 0, 0x36320616e8401935ULL},
      {"alphanumeric version 20", Pattern("MM", 700), 2, 20, 0, 0x62f6018a82354237ULL},
      {"bytes version 4 level H", Pattern("k", 33), 3, 4, 1, 0x188a3640ad1a6f75ULL},
  };
  // Maps the index in the table to the constants, so the table does not depend on their numeric
  // values.
  const int kLevelBits[] = {TErrorCorrectionLevel::L, TErrorCorrectionLevel::M, TErrorCorrectionLevel::Q,
                            TErrorCorrectionLevel::H};
  for (const TGoldenCase& c : cases) {
    TEncoder encoder;
    TQRCode code;
    // Option 0 leaves the mode to the encoder, so a change in mode choice would show up here as
    // well.
    encoder.Encode(Ascii(c.Text), 0, TErrorCorrectionLevel(kLevelBits[c.Level]), code);
    ASSERT_FALSE(encoder.Failed()) << c.Name;
    ASSERT_NE(code.GetMatrix(), nullptr) << c.Name;
    // These three checks do not stop the test, so one run shows how far a change reaches: a digest
    // that differs under the same version and mask points to the data or the layout.
    EXPECT_EQ(code.GetVersion(), c.Version) << c.Name;
    EXPECT_EQ(code.GetMaskPattern(), c.Mask) << c.Name;
    EXPECT_EQ(Digest(*code.GetMatrix()), c.Digest) << c.Name;
  }
}

}  // namespace
}  // namespace vero::foundation::qr
