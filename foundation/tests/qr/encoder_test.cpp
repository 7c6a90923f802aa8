// Encoding steps: mode choice, filtering, data bits, version choice,
// termination and padding, blocks and interleaving.

#include "foundation/qr/QREncoder.h"

#include <gtest/gtest.h>

#include "QRReference.h"

namespace vero::foundation::qr {
namespace {

std::string Bits(const TBitArray& bits) {
  std::string s;
  for (int i = 0; i < bits.GetSize(); ++i) s += bits.Get(i) ? '1' : '0';
  return s;
}

// The size rounds up to whole bytes; the callers here pass multiples of eight bits.
std::vector<uint8_t> Bytes(const TBitArray& bits) {
  std::vector<uint8_t> bytes(bits.GetSizeInBytes());
  bits.ToBytes(0, bytes, 0, static_cast<int>(bytes.size()));
  return bytes;
}

const TErrorCorrectionLevel kLevelL(TErrorCorrectionLevel::L);

// Options is the requested mode, 0 for automatic. ResolvedOptions is what ChooseMode leaves in its
// reference argument: 1 to 5, with the byte encodings told apart as 3, 4 and 5.
struct TModeCase {
  std::u16string Text;
  int Options;
  TMode Mode;
  int ResolvedOptions;
};

// Automatic choice takes the narrowest mode that holds the whole text, and one character above
// U+00FF is enough to move from option 3 to 4. An explicit option wins even where the text does
// not suit it: "ABC" with option 1 stays Numeric.
TEST(TEncoder, ChooseMode) {
  const TModeCase cases[] = {
      {u"0123456789", 0, TMode::Numeric, 1},
      {u"HELLO WORLD", 0, TMode::Alphanumeric, 2},
      {u"$%*+-./:", 0, TMode::Alphanumeric, 2},
      {u"Hello", 0, TMode::Byte, 3},
      {u"a\u00FF", 0, TMode::Byte, 3},
      {u"\u20AC", 0, TMode::Byte, 4},
      {u"A\u0100", 0, TMode::Byte, 4},
      {u"", 0, TMode::Byte, 4},  // empty: byte-order mark only
      {u"ABC", 1, TMode::Numeric, 1},
      {u"123", 2, TMode::Alphanumeric, 2},
      {u"123", 3, TMode::Byte, 3},
      {u"123", 4, TMode::Byte, 4},
      {u"123", 5, TMode::Byte, 5},
  };
  for (const auto& c : cases) {
    // A copy, since ChooseMode writes to it and the table is const.
    int options = c.Options;
    EXPECT_EQ(TEncoder::ChooseMode(c.Text, options), c.Mode);
    EXPECT_EQ(options, c.ResolvedOptions);
  }
}

TEST(TEncoder, FilterContentDropsWhatTheModeCannotCarry) {
  EXPECT_EQ(TEncoder::FilterContent(u"12a3", TMode::Numeric, 1), u"123");
  // The comma and the lower-case letters go, but both spaces stay, the last one included.
  EXPECT_EQ(TEncoder::FilterContent(u"R$ 1,50 total", TMode::Alphanumeric, 2), u"R$ 150 ");
  // Option 3 is Latin-1, so U+20AC and U+0100 are dropped while U+00E7 stays. Options 4 and 5
  // write UTF-8 and keep them all.
  EXPECT_EQ(TEncoder::FilterContent(u"a\u00E7\u20AC\u0100b", TMode::Byte, 3), u"a\u00E7b");
  EXPECT_EQ(TEncoder::FilterContent(u"a\u00E7\u20AC", TMode::Byte, 4), u"a\u00E7\u20AC");
  EXPECT_EQ(TEncoder::FilterContent(u"a\u00E7\u20AC", TMode::Byte, 5), u"a\u00E7\u20AC");
}

TEST(TEncoder, AlphanumericSet) {
  // The position in this string is the code itself: '0' is 0, 'A' is 10, the space is 36 and ':'
  // is 44.
  const std::u16string set = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
  for (std::size_t i = 0; i < set.size(); ++i) EXPECT_EQ(TEncoder::GetAlphanumericCode(set[i]), static_cast<int>(i));
  for (int code : {int{'a'}, int{'z'}, int{'#'}, int{','}, int{'_'}, 95, 96, 200, 0xFF01}) EXPECT_EQ(TEncoder::GetAlphanumericCode(code), -1);
}

TEST(TEncoder, ContentBytes) {
  EXPECT_EQ(TEncoder::ContentBytes(u"a\u00E7", 3), "a\xE7");
  EXPECT_EQ(TEncoder::ContentBytes(u"a\u00E7", 4), "\xEF\xBB\xBF" "a\xC3\xA7");
  EXPECT_EQ(TEncoder::ContentBytes(u"a\u00E7", 5), "a\xC3\xA7");
  // U+1F600 is two UTF-16 units and must come out as one sequence of four bytes, not as two of
  // three.
  EXPECT_EQ(TEncoder::ContentBytes(u"\u20AC\U0001F600", 5), "\xE2\x82\xAC\xF0\x9F\x98\x80");
  EXPECT_EQ(TEncoder::ContentBytes(u"", 4), "\xEF\xBB\xBF");
  EXPECT_EQ(TEncoder::ContentBytes(u"", 5), "");
}

TEST(TEncoder, DataBitsOfTheStandardsExamples) {
  TEncoder encoder;
  TBitArray numeric;
  encoder.AppendBytes(u"01234567", TMode::Numeric, numeric, 1);
  // Three digits take 10 bits and a final pair 7: 012 is 0000001100, 345 is 0101011001 and 67 is
  // 1000011.
  EXPECT_EQ(Bits(numeric), "000000110001010110011000011");
  TBitArray single;
  encoder.AppendBytes(u"1234", TMode::Numeric, single, 1);
  // A single digit left at the end takes 4 bits.
  EXPECT_EQ(Bits(single), "0001111011" "0100");
  TBitArray alphanumeric;
  encoder.AppendBytes(u"AC-42", TMode::Alphanumeric, alphanumeric, 2);
  // A pair takes 11 bits as 45 * first + second: AC is 45 * 10 + 12 = 462 and -4 is 45 * 41 + 4 =
  // 1849. The odd 2 takes 6 bits.
  EXPECT_EQ(Bits(alphanumeric), "00111001110" "11100111001" "000010");
  TBitArray bytes;
  encoder.AppendBytes(u"\u00E7", TMode::Byte, bytes, 4);
  EXPECT_EQ(Bytes(bytes), (std::vector<uint8_t>{0xEF, 0xBB, 0xBF, 0xC3, 0xA7}));
  EXPECT_FALSE(encoder.Failed());
}

// The count field widens at versions 10 and 27, except in byte mode, which stays at 16 bits from
// version 10 on. The count 5 fits every width, so only the size is of interest.
TEST(TEncoder, LengthInfoWidthPerVersionClass) {
  constexpr struct {
    TMode Mode;
    int Version, Width;
  } kWidths[] = {
      {TMode::Numeric, 1, 10}, {TMode::Numeric, 10, 12}, {TMode::Numeric, 27, 14},
      {TMode::Alphanumeric, 9, 9}, {TMode::Alphanumeric, 26, 11}, {TMode::Alphanumeric, 40, 13},
      {TMode::Byte, 1, 8}, {TMode::Byte, 10, 16}, {TMode::Byte, 40, 16},
  };
  for (const auto& w : kWidths) {
    TEncoder encoder;
    TBitArray bits;
    encoder.AppendLengthInfo(5, *TVersion::GetVersionForNumber(w.Version), w.Mode, bits);
    EXPECT_EQ(bits.GetSize(), w.Width);
    EXPECT_FALSE(encoder.Failed());
  }
  TEncoder encoder;
  TBitArray bits;
  // 256 needs nine bits, and byte mode in version 1 has eight.
  encoder.AppendLengthInfo(256, *TVersion::GetVersionForNumber(1), TMode::Byte, bits);
  EXPECT_TRUE(encoder.Failed());
}

TEST(TEncoder, TerminationAndPadCodewords) {
  TEncoder encoder;
  TBitArray bits;
  bits.AppendBits(0x4, 4);  // byte mode
  bits.AppendBits(1, 8);
  bits.AppendBits('A', 8);
  // 20 bits and a four-bit terminator make three bytes, 40 14 10. The other 16 of the 19 codewords
  // are padding, 236 and 17 in turn.
  encoder.TerminateBits(19, bits);
  ASSERT_FALSE(encoder.Failed());
  EXPECT_EQ(Bytes(bits), (std::vector<uint8_t>{0x40, 0x14, 0x10, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17, 236,
                                               17, 236, 17, 236, 17}));
}

TEST(TEncoder, TerminatorNeverPassesTheCapacity) {
  // Two bits short of the capacity: two terminator bits, no pad codeword.
  TEncoder encoder;
  TBitArray bits;
  bits.AppendBits(0x3F, 6);
  // The capacity is given in codewords, so 1 means eight bits.
  encoder.TerminateBits(1, bits);
  EXPECT_FALSE(encoder.Failed());
  EXPECT_EQ(Bits(bits), "11111100");

  // Exactly full: nothing appended.
  TBitArray full;
  full.AppendBits(0xAB, 8);
  encoder.TerminateBits(1, full);
  EXPECT_FALSE(encoder.Failed());
  EXPECT_EQ(full.GetSize(), 8);

  // One bit over: failed.
  TBitArray over;
  over.AppendBits(0x1FF, 9);
  // The failing case comes last, so its flag cannot affect the two checks before it.
  encoder.TerminateBits(1, over);
  EXPECT_TRUE(encoder.Failed());
}

TEST(TEncoder, InterleavingOfTwoGroups) {
  // Version 5-Q: 2 blocks of 15 and 2 of 16 data codewords, 18 EC each.
  TBitArray data;
  // Each codeword holds its own index, so a value in the output tells where it came from.
  for (int i = 0; i < 62; ++i) data.AppendBits(static_cast<uint32_t>(i), 8);
  TEncoder encoder;
  TBitArray result;
  // 134 codewords less 62 of data leave 72 for error correction, 18 for each of the 4 blocks.
  encoder.InterleaveWithECBytes(data, 134, 62, 4, result);
  ASSERT_FALSE(encoder.Failed());
  const std::vector<uint8_t> out = Bytes(result);
  ASSERT_EQ(out.size(), 134u);
  const int starts[4] = {0, 15, 30, 46};
  // The blocks are read in turn, one codeword from each: 0, 15, 30, 46, 1, 16, 31, 47 and so on.
  for (int i = 0; i < 15; ++i)
    for (int b = 0; b < 4; ++b) EXPECT_EQ(out[i * 4 + b], starts[b] + i);
  EXPECT_EQ(out[60], 45);  // the 16th codewords of the longer blocks
  EXPECT_EQ(out[61], 61);
  std::vector<std::vector<uint8_t>> ec;
  // The error correction is computed again block by block with the encoder's own GenerateECBytes,
  // so this checks the order of the codewords, not their values.
  for (int b = 0; b < 4; ++b) {
    std::vector<uint8_t> block;
    for (int i = starts[b]; i < starts[b] + (b < 2 ? 15 : 16); ++i) block.push_back(static_cast<uint8_t>(i));
    ec.push_back(TEncoder::GenerateECBytes(block, 18));
  }
  for (int i = 0; i < 18; ++i)
    for (int b = 0; b < 4; ++b) EXPECT_EQ(out[62 + i * 4 + b], ec[b][i]);
}

TEST(TEncoder, InterleavingChecks) {
  TBitArray data;
  for (int i = 0; i < 50; ++i) data.AppendBits(1, 8);
  {
    // The block split cannot hold 50 data codewords in 3 blocks of 100.
    TEncoder encoder;
    TBitArray result;
    // 100 splits into 33, 33 and 34, but 50 splits into 16, 17 and 17. One longer block against
    // two cannot give every block the same number of error correction codewords.
    encoder.InterleaveWithECBytes(data, 100, 50, 3, result);
    EXPECT_TRUE(encoder.Failed());
  }
  {
    // Stream size differs from the data codewords.
    TEncoder encoder;
    TBitArray result;
    encoder.InterleaveWithECBytes(data, 100, 51, 1, result);
    EXPECT_TRUE(encoder.Failed());
  }
}

struct TVersionCase {
  std::u16string Text;
  int Options;
  int Version;
};

// The width of the count field depends on the version, and the version on the total length.
// Version 10 at level L holds 274 codewords, or 2192 bits: 272 bytes need 4 + 8 + 2176 = 2188 with
// the narrow count but 2196 with the 16-bit one, hence version 11.
TEST(TEncoder, VersionChoiceInTwoPasses) {
  const TVersionCase cases[] = {
      {std::u16string(17, u'a'), 0, 1},
      {std::u16string(18, u'a'), 0, 2},
      {std::u16string(230, u'a'), 0, 9},
      {std::u16string(231, u'a'), 0, 10},
      {std::u16string(271, u'a'), 0, 10},
      // fits version 10 with the 8-bit count of version 1, not with its own 16 bits
      {std::u16string(272, u'a'), 0, 11},
      {std::u16string(552, u'7'), 0, 9},
      {std::u16string(553, u'7'), 0, 10},
  };
  for (const auto& c : cases) {
    TEncoder encoder;
    TQRCode code;
    encoder.Encode(c.Text, c.Options, kLevelL, code);
    ASSERT_FALSE(encoder.Failed()) << c.Text.size();
    EXPECT_EQ(code.GetVersion(), c.Version) << c.Text.size();
    ASSERT_NE(code.GetMatrix(), nullptr);
    EXPECT_EQ(code.GetMatrix()->GetWidth(), 17 + 4 * c.Version);
    // The reference picks the same smallest version for the same segment.
    const std::string bytes(c.Text.begin(), c.Text.end());
    // Version 0 lets libqrencode choose the smallest version that fits.
    QRinput* input = QRinput_new2(0, QR_ECLEVEL_L);
    QRinput_append(input, c.Text[0] == u'a' ? QR_MODE_8 : QR_MODE_NUM, static_cast<int>(bytes.size()),
                   reinterpret_cast<const unsigned char*>(bytes.data()));
    QRcode* reference = QRcode_encodeInput(input);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->version, c.Version);
    QRcode_free(reference);
    QRinput_free(input);
  }
}

TEST(TEncoder, ResultRecordsModeLevelVersionAndMask) {
  TEncoder encoder;
  TQRCode code;
  encoder.Encode(u"HELLO WORLD", 0, kLevelL, code);
  ASSERT_FALSE(encoder.Failed());
  EXPECT_EQ(code.GetMode(), TMode::Alphanumeric);
  ASSERT_NE(code.GetECLevel(), nullptr);
  EXPECT_EQ(code.GetECLevel()->GetBits(), TErrorCorrectionLevel::L);
  EXPECT_EQ(code.GetVersion(), 1);
  EXPECT_GE(code.GetMaskPattern(), 0);
  EXPECT_LE(code.GetMaskPattern(), 7);
  ASSERT_NE(code.GetMatrix(), nullptr);
  // Every module must have ended up as 0 or 1; a cell left without a colour would fail here.
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) EXPECT_TRUE(code.GetMatrix()->Get(x, y) == 0 || code.GetMatrix()->Get(x, y) == 1);
}

TEST(TEncoder, TooLongTextFailsWithoutMatrix) {
  // Each text is one character over version 40 at level L; in the last, the three bytes of the
  // byte-order mark fill up the 2953. Version is not read here.
  const TVersionCase cases[] = {
      {std::u16string(7090, u'1'), 0, 0},
      {std::u16string(4297, u'A'), 0, 0},
      {std::u16string(2954, u'a'), 0, 0},
      {std::u16string(2951, u'a'), 4, 0},
  };
  for (const auto& c : cases) {
    TEncoder encoder;
    TQRCode code;
    encoder.Encode(c.Text, c.Options, kLevelL, code);
    EXPECT_TRUE(encoder.Failed()) << c.Text.size();
    // The null matrix keeps a failed encoding from being taken for a symbol.
    EXPECT_EQ(code.GetMatrix(), nullptr);
  }
}

}  // namespace
}  // namespace vero::foundation::qr
