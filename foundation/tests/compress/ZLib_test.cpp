/*
 * These tests cover the zlib format, with python's zlib module and the linked adler32 as judges.
 * Compressed data takes one of two paths when unpacked: a stream starting with 78 9C is recognised
 * and its trailer decides the verdict, while another header is handed to zlib, which raises its
 * own errors. Many cases exist to keep these paths apart, since the same damage has a different
 * result on each.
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

// Without a window argument python expects a zlib header and checks the Adler-32 at the end, so a
// zero exit code vouches for both.
constexpr const char* kPythonInflate =
    "import sys,zlib\n"
    "sys.stdout.buffer.write(zlib.decompress(sys.stdin.buffer.read()))\n";

// Returns the whole target by str(), which doesn't depend on the read position.
std::string Compact(const std::string& payload, TCompressionLevel level, int format) {
  std::istringstream source(payload);
  std::stringstream target;
  CompactarStreamFormato(source, target, level, format);
  return target.str();
}

// zlib stores its trailer highest byte first, the reverse of gzip: 12 34 56 78 gives 0x12345678.
std::uint32_t BE32At(const std::string& bytes, std::size_t at) {
  auto b = [&](std::size_t i) { return std::uint32_t{static_cast<unsigned char>(bytes[at + i])}; };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

struct TZLibPayload {
  const char* name;
  std::string bytes;
};

void PrintTo(const TZLibPayload& c, std::ostream* os) { *os << c.name; }

const TZLibPayload kZLibPayloads[] = {
    {"empty", ""},
    {"text", "{\"cStat\":100,\"xMotivo\":\"Autorizado o uso da NF-e\"}"},
    {"severalBlocks", SampleBytes(200000, 11)},
    // Long runs of 0xFF push the Adler sums furthest between reductions.
    {"highBytes", std::string(1 << 20, '\xFF')},
};

class ZLibPayloadTest : public ::testing::TestWithParam<TZLibPayload> {};

TEST_P(ZLibPayloadTest, PythonUnpacksTheZlibFormatAndItsAdlerMatches) {
  const std::string& payload = GetParam().bytes;
  std::string packed = Compact(payload, TCompressionLevel::clDefault, FormatoZLib);
  EXPECT_EQ(packed.substr(0, 2), "\x78\x9C"s);
  // Adler-32 starts from 1, not 0, so the empty payload must end in 00 00 00 01.
  EXPECT_EQ(BE32At(packed, packed.size() - 4),
            adler32(1, reinterpret_cast<const Bytef*>(payload.data()), static_cast<uInt>(payload.size())));

  TToolSandbox sandbox;
  auto python = sandbox.Python(kPythonInflate, packed);
  EXPECT_EQ(python.exitCode, 0);
  EXPECT_EQ(python.output, payload);

  std::istringstream source(packed);
  std::stringstream target;
  EXPECT_TRUE(DescompactarStreamFormato(source, target));
  EXPECT_EQ(target.str(), payload);
}

TEST_P(ZLibPayloadTest, DeCompressUnpacksWhatPythonWritesAtEveryLevel) {
  const std::string& payload = GetParam().bytes;
  TToolSandbox sandbox;
  // Python's levels 1, 6 and 9 write the headers 78 01, 78 9C and 78 DA. Only the middle one is
  // recognised, so the loop sends data down both unpacking paths.
  for (int level : {1, 6, 9}) {
    auto python = sandbox.Python(
        "import sys,zlib\nsys.stdout.buffer.write(zlib.compress(sys.stdin.buffer.read(), " + std::to_string(level) +
            "))\n",
        payload);
    ASSERT_EQ(python.exitCode, 0);
    EXPECT_EQ(DeCompress(python.output), payload) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Payloads, ZLibPayloadTest, ::testing::ValuesIn(kZLibPayloads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompactarStreamFormato, OtherFormatsWriteZlibsOwnStream) {
  std::string payload = SampleBytes(5000);
  TToolSandbox sandbox;
  struct {
    TCompressionLevel level;
    std::string header;
  } const cases[] = {
      {TCompressionLevel::clDefault, "\x78\x9C"s},
      {TCompressionLevel::clMax, "\x78\xDA"s},
      {TCompressionLevel::clFastest, "\x78\x01"s},
  };
  for (const auto& c : cases) {
    // None of these numbers selects a special format, so the header must follow the level alone
    // and the result must be the same kind of stream for each.
    for (int format : {0, 1, 4}) {
      std::string packed = Compact(payload, c.level, format);
      EXPECT_EQ(packed.substr(0, 2), c.header) << format;
      auto python = sandbox.Python(kPythonInflate, packed);
      EXPECT_EQ(python.output, payload) << format;
      EXPECT_EQ(DeCompress(packed), payload) << format;
    }
  }
}

TEST(DescompactarStreamFormato, UnrecognisedHeaderGoesToZlibAndGivesNoVerdict) {
  std::string payload = SampleBytes(3000);
  std::string packed = Compact(payload, TCompressionLevel::clMax, 0);
  ASSERT_EQ(packed.substr(0, 2), "\x78\xDA"s);
  std::istringstream source(packed);
  std::stringstream target;
  // The data is whole and the verdict is still false: on this path false means that no trailer was
  // judged, not that it was wrong.
  EXPECT_FALSE(DescompactarStreamFormato(source, target));
  EXPECT_EQ(target.str(), payload);
  EXPECT_EQ(target.tellg(), std::streampos(0));
}

TEST(DeCompress, WrongZlibTrailerAfter789CStillYieldsTheBytes) {
  std::string payload = SampleBytes(3000);
  std::string packed = Compact(payload, TCompressionLevel::clDefault, FormatoZLib);
  // The last byte is the lowest of the Adler-32, so the deflate data stays intact and only the
  // checksum differs.
  packed.back() ^= 0x01;
  std::istringstream source(packed);
  std::stringstream target;
  EXPECT_FALSE(DescompactarStreamFormato(source, target));
  EXPECT_EQ(target.str(), payload);
  EXPECT_EQ(DeCompress(packed), payload);
}

// The same flipped byte as behind 78 9C, but here zlib reads the trailer itself and its refusal
// becomes an exception.
TEST(DeCompress, WrongTrailerBehind78DAIsCaughtByZlibItself) {
  std::string packed = Compact(SampleBytes(3000), TCompressionLevel::clMax, 0);
  packed.back() ^= 0x01;
  try {
    DeCompress(packed);
    FAIL() << "no error";
  } catch (const EDecompressionError& e) {
    EXPECT_EQ(e.Message(), "incorrect data check");
  }
}

// zlib wants the first two bytes, read as one big-endian number, to be a multiple of 31. "PO" is
// 0x504F, or 20559, which leaves 6.
TEST(DeCompress, PlainTextIsNotZlibData) {
  try {
    DeCompress("POST /ws/nfeautorizacao4 HTTP/1.1"s);
    FAIL() << "no error";
  } catch (const EDecompressionError& e) {
    EXPECT_EQ(e.Message(), "incorrect header check");
  }
}

TEST(DeCompress, ReadsTheStreamFromItsStart) {
  std::string payload = "retorno do servico";
  std::istringstream stream(Compact(payload, TCompressionLevel::clDefault, FormatoZLib));
  // At the end nothing is left to read, so a result proves that DeCompress goes back to the start.
  stream.seekg(0, std::ios::end);
  EXPECT_EQ(DeCompress(stream), payload);
}

}  // namespace
}  // namespace vero::foundation
