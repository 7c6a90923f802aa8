/*
 * These tests check the gzip side of the compression code in both directions against outside
 * judges: the gzip command, python's zlib module and the linked zlib. Payloads from empty to
 * several blocks go through GZipCompress and DeCompress, while the stream functions are used where
 * the compression level or the true or false verdict on the trailer matters. The later tests build
 * members by hand or damage them, and fix which faults raise an error and which only turn the
 * verdict false.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <sstream>
#include <string>

#include "foundation/compress/ViveZorizize.h"
#include "foundation/tests/compress/CompressTestTools.h"

namespace vero::foundation {
namespace {

using namespace std::string_literals;
using testing::SampleBytes;
using testing::TToolSandbox;

// The 31 is 16 + 15: the 16 asks zlib for a gzip wrapper and the 15 for the largest window. Python
// thus checks header, CRC and size as well as the data.
constexpr const char* kPythonGunzip =
    "import sys,zlib\n"
    "sys.stdout.buffer.write(zlib.decompress(sys.stdin.buffer.read(), 31))\n";

// Reads four bytes with the lowest first, as gzip stores its trailer: 78 56 34 12 gives
// 0x12345678. The cast through unsigned char stops bytes from 0x80 up from being sign-extended
// into the other positions. The caller must make sure that at + 4 does not pass the end.
std::uint32_t LE32At(const std::string& bytes, std::size_t at) {
  auto b = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(bytes[at + i])}; };
  return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
}

// zlib's own crc32, started from 0, gives a value that doesn't depend on the code under test. The
// length is narrowed to uInt, which suits these small payloads.
std::uint32_t ZLibCrc(const std::string& bytes) {
  return static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

struct TPayload {
  const char* name;
  std::string bytes;
};

void PrintTo(const TPayload& c, std::ostream* os) { *os << c.name; }

// The sizes aim at block edges: 65535 is the longest stored deflate block, so 131070 fills exactly
// two, while 300000 is four of them plus 37860 bytes. The names become part of the test names, so
// they must be unique and hold only letters, digits or underscores.
const TPayload kPayloads[] = {
    {"empty", ""},
    {"oneByte", "x"},
    {"text", "<retConsStatServ><cStat>107</cStat><xMotivo>Servico em Operacao</xMotivo></retConsStatServ>"},
    {"allByteValues",
     [] {
       // Appending byte by byte lets the zero byte in as data; a string built from a C literal
       // would end at it.
       std::string s;
       for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
       return s;
     }()},
    {"exactlyTwoBlocks", SampleBytes(2 * 65535, 3)},
    {"severalBlocks", SampleBytes(300000, 7)},
};

class GZipPayloadTest : public ::testing::TestWithParam<TPayload> {};

TEST_P(GZipPayloadTest, GzipAndPythonUnpackWhatGZipCompressWrites) {
  const std::string& payload = GetParam().bytes;
  std::string packed = GZipCompress(payload);
  TToolSandbox sandbox;

  auto gunzip = sandbox.Run("gzip -dc", packed);
  EXPECT_EQ(gunzip.exitCode, 0);
  EXPECT_EQ(gunzip.output, payload);

  auto python = sandbox.Python(kPythonGunzip, packed);
  EXPECT_EQ(python.exitCode, 0);
  EXPECT_EQ(python.output, payload);
}

TEST_P(GZipPayloadTest, DeCompressUnpacksWhatGzipWrites) {
  const std::string& payload = GetParam().bytes;
  TToolSandbox sandbox;
  auto gzip = sandbox.Run("gzip -c", payload);
  // Without a good exit code the output is no valid reference, so the test stops here.
  ASSERT_EQ(gzip.exitCode, 0);
  EXPECT_EQ(DeCompress(gzip.output), payload);
}

TEST_P(GZipPayloadTest, TrailerHoldsTheCrcAndSizeAndTheVerdictIsTrue) {
  const std::string& payload = GetParam().bytes;
  std::string packed = GZipCompress(payload);
  // A member has at least 10 header bytes and 8 trailer bytes. Stopping below 18 also keeps the
  // unsigned subtractions that follow from wrapping round.
  ASSERT_GE(packed.size(), 18u);
  EXPECT_EQ(LE32At(packed, packed.size() - 8), ZLibCrc(payload));
  // gzip stores the size modulo 2^32; the payloads are far below that, so the plain size can be
  // compared.
  EXPECT_EQ(LE32At(packed, packed.size() - 4), payload.size());

  std::istringstream source(packed);
  std::stringstream target;
  EXPECT_TRUE(DescompactarStreamFormato(source, target));
  EXPECT_EQ(target.str(), payload);
}

// The text is deflated in one call, a stream through buffers: the member
// is the same either way.
TEST_P(GZipPayloadTest, TextAndStreamGiveTheSameMember) {
  const std::string& payload = GetParam().bytes;
  std::istringstream stream(payload);
  EXPECT_EQ(GZipCompress(payload), GZipCompress(stream));
}

INSTANTIATE_TEST_SUITE_P(Payloads, GZipPayloadTest, ::testing::ValuesIn(kPayloads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GZipCompress, HeaderHasNoTimeNoFlagsDefaultXflAndUnknownOs) {
  std::string packed = GZipCompress("abc"s);
  EXPECT_EQ(packed.substr(0, 10), "\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\xFF"s);
}

TEST(GZipCompress, EmptyInputHasZeroCrcAndSizeAndUnpacksToEmpty) {
  std::string packed = GZipCompress(""s);
  // The CRC-32 of no bytes is 0 and so is the size, which makes all eight trailer bytes zero.
  EXPECT_EQ(packed.substr(packed.size() - 8), std::string(8, '\0'));
  EXPECT_EQ(DeCompress(packed), "");
}

TEST(GZipCompress, ReadsTheStreamFromItsStart) {
  std::istringstream stream("conteudo completo");
  // Offset 9 stands just behind "conteudo ", so compressing from the current position would give
  // only "completo".
  stream.seekg(9);
  EXPECT_EQ(DeCompress(GZipCompress(stream)), "conteudo completo");
}

struct TLevelCase {
  TCompressionLevel level;
  unsigned char xfl;
};

// Byte 8 of the header is XFL, where gzip marks the slowest method with 2 and the fastest with 4.
// The other two levels are expected to leave it 0.
TEST(CompactarStreamFormato, GzipXflFollowsTheLevelAndGzipAcceptsEveryLevel) {
  const TLevelCase cases[] = {
      {TCompressionLevel::clNone, 0x00},
      {TCompressionLevel::clFastest, 0x04},
      {TCompressionLevel::clDefault, 0x00},
      {TCompressionLevel::clMax, 0x02},
  };
  std::string payload = SampleBytes(70000, 5);
  TToolSandbox sandbox;
  for (const auto& c : cases) {
    std::istringstream source(payload);
    std::stringstream target;
    CompactarStreamFormato(source, target, c.level, FormatoGZip);
    // The target comes back rewound, so a caller can read the result at once without seeking.
    EXPECT_EQ(target.tellg(), std::streampos(0));
    std::string packed = target.str();
    EXPECT_EQ(static_cast<unsigned char>(packed[8]), c.xfl) << static_cast<int>(c.level);
    auto gunzip = sandbox.Run("gzip -dc", packed);
    EXPECT_EQ(gunzip.exitCode, 0);
    EXPECT_EQ(gunzip.output, payload) << static_cast<int>(c.level);
  }
}

TEST(CompactarStreamFormato, NoCompressionLevelStoresTheBytes) {
  // 1000 bytes fit into one stored block. Beyond 65535 bytes, block headers would lie between the
  // pieces and the search for the whole payload would fail.
  std::string payload = SampleBytes(1000);
  std::istringstream source(payload);
  std::stringstream target;
  CompactarStreamFormato(source, target, TCompressionLevel::clNone, FormatoGZip);
  // Stored blocks carry the input as it is.
  EXPECT_NE(target.str().find(payload), std::string::npos);
}

// gzip members with optional header fields, written by zlib itself.
std::string ZLibGzipMember(const std::string& payload, gz_header* header) {
  // The zeroed structure leaves the allocator pointers null, which makes zlib use its default
  // ones.
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY), Z_OK);
  if (header) {
    // zlib accepts the header only after deflateInit2 and before the first deflate call. It keeps
    // the pointer, so the header and the fields it points to must live until deflate has written
    // them.
    EXPECT_EQ(deflateSetHeader(&zs, header), Z_OK);
  }
  // One call has to finish the stream: if the buffer filled up, deflate would return Z_OK rather
  // than Z_STREAM_END. The extra 1024 bytes leave room for the optional header fields.
  std::string out(deflateBound(&zs, payload.size()) + 1024, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(payload.data()));
  zs.avail_in = static_cast<uInt>(payload.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  // The buffer was sized for the worst case, so it is cut to the bytes really written.
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

TEST(DeCompress, SkipsEveryOptionalGzipHeaderField) {
  std::string payload = "<nfeProc versao=\"4.00\">" + SampleBytes(3000) + "</nfeProc>";
  // An extra subfield is a two-byte id, a little-endian length and the data: "AB", 4, "data",
  // eight bytes in all. The literal is split because \x00 would otherwise swallow the hex digits
  // "da" of "data".
  std::string extra = "AB\x04\x00" "data"s;
  char name[] = "nota.xml";
  char comment[] = "resposta do servico";
  struct {
    const char* what;
    bool extra, name, comment, hcrc;
  } const cases[] = {
      {"extra", true, false, false, false},   {"name", false, true, false, false},
      {"comment", false, false, true, false}, {"hcrc", false, false, false, true},
      {"all", true, true, true, true},
  };
  for (const auto& c : cases) {
    // A fresh zeroed header for each case keeps fields of the previous case out; a null pointer
    // means that the field is not written.
    gz_header header{};
    header.os = 3;
    if (c.extra) {
      header.extra = reinterpret_cast<Bytef*>(extra.data());
      header.extra_len = static_cast<uInt>(extra.size());
    }
    if (c.name) header.name = reinterpret_cast<Bytef*>(name);
    if (c.comment) header.comment = reinterpret_cast<Bytef*>(comment);
    header.hcrc = c.hcrc ? 1 : 0;
    std::string packed = ZLibGzipMember(payload, &header);
    std::istringstream source(packed);
    std::stringstream target;
    EXPECT_TRUE(DescompactarStreamFormato(source, target)) << c.what;
    EXPECT_EQ(target.str(), payload) << c.what;
  }
}

TEST(DeCompress, WrongTrailerStillYieldsTheBytesButTheVerdictIsFalse) {
  std::string payload = SampleBytes(4000);
  std::string packed = GZipCompress(payload);
  std::string badCrc = packed;
  // Eight bytes from the end lies the lowest CRC byte, and the last byte is the highest of the
  // size. For 4000, or 0x00000FA0, flipping its low bit makes the stored size 0x01000FA0.
  badCrc[badCrc.size() - 8] ^= 0x01;
  std::string badSize = packed;
  badSize[badSize.size() - 1] ^= 0x01;
  for (const auto& bytes : {badCrc, badSize}) {
    std::istringstream source(bytes);
    std::stringstream target;
    EXPECT_FALSE(DescompactarStreamFormato(source, target));
    EXPECT_EQ(target.str(), payload);
    // DeCompress has no way to return the verdict, so a wrong trailer goes unreported here.
    EXPECT_EQ(DeCompress(bytes), payload);
  }
}

// Whatever follows the first trailer is ignored without an error, even a complete second member.
TEST(DeCompress, OnlyTheFirstGzipMemberIsUnpacked) {
  std::string packed = GZipCompress("primeiro"s) + GZipCompress("segundo"s);
  EXPECT_EQ(DeCompress(packed), "primeiro");
}

// The byte 07 is binary 111: the lowest bit marks the final block and the next two give type 3.
// The ten bytes before it form a valid header, so the error comes from the deflate data.
TEST(DeCompress, CorruptDeflateDataRaiseTheZlibError) {
  // A final block of the reserved type 3.
  std::string packed = "\x1F\x8B\x08\x00\x00\x00\x00\x00\x00\xFF\x07\x00"s + std::string(8, '\0');
  try {
    DeCompress(packed);
    FAIL() << "no error";
  } catch (const EDecompressionError& e) {
    EXPECT_EQ(e.Message(), "invalid block type");
  }
}

TEST(DeCompress, CutDeflateDataRaiseAnErrorInsteadOfAShortAnswer) {
  std::string packed = GZipCompress(SampleBytes(100000));
  // The trailer is only eight bytes, so half the member ends well inside the deflate data.
  std::string cut = packed.substr(0, packed.size() / 2);
  try {
    DeCompress(cut);
    FAIL() << "no error";
  } catch (const EDecompressionError& e) {
    EXPECT_EQ(e.Message(), "unexpected end of compressed data");
  }
}

TEST(DeCompress, CutGzipHeaderRaisesTheReadError) {
  // The three cuts hit the fixed header after five bytes, a name without its closing zero, and an
  // extra field that announces 0x50, or 80, bytes but has three. All hold the four bytes needed
  // for detection, so the error arises while the header is skipped.
  for (const std::string& bytes : {"\x1F\x8B\x08\x00\x00"s, "\x1F\x8B\x08\x08\0\0\0\0\0\xFFnome-sem-fim"s,
                                  "\x1F\x8B\x08\x04\0\0\0\0\0\xFF\x50\x00" "abc"s}) {
    EXPECT_THROW(DeCompress(bytes), rtl::EReadError);
  }
}

}  // namespace
}  // namespace vero::foundation
