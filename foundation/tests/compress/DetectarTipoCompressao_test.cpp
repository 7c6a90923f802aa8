/*
 * These tests pin down how DetectarTipoCompressao names a compression format from the first four
 * bytes of a stream. A table of hand-written signatures drives the parameterised test, which also
 * checks that the caller's read position survives the call. The remaining tests cover a stream
 * already read to its end, streams too short to judge, and the output of gzip, python and zip as
 * they write it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/compress/ViveZorizize.h"
#include "foundation/tests/compress/CompressTestTools.h"

namespace vero::foundation {
namespace {

using namespace std::string_literals;

struct TDetectCase {
  const char* name;
  std::string bytes;
  int kind;
};

void PrintTo(const TDetectCase& c, std::ostream* os) { *os << c.name; }

// The s suffix keeps the zero bytes: as a plain C string, 1F 8B 08 00 would shrink to three bytes
// and raise the read error instead. Of the zlib headers only 78 9C counts as known; 78 DA and 78
// 01 are expected as TipoCompressaoNenhum.
const TDetectCase kDetectCases[] = {
    {"gzip", "\x1F\x8B\x08\x00"s, TipoCompressaoGZip},
    {"gzipWithNameFlag", "\x1F\x8B\x08\x08rest"s, TipoCompressaoGZip},
    {"gzipOtherMethod", "\x1F\x8B\x09\x00"s, TipoCompressaoNenhum},
    {"zlibDefault", "\x78\x9C\x03\x00"s, TipoCompressaoZLib},
    {"zlibBest", "\x78\xDA\x03\x00"s, TipoCompressaoNenhum},
    {"zlibFastest", "\x78\x01\x03\x00"s, TipoCompressaoNenhum},
    {"zipLocalHeader", "PK\x03\x04"s, TipoCompressaoZip},
    {"zipEmptyArchive", "PK\x05\x06"s, TipoCompressaoNenhum},
    {"httpText", "POST /ws HTTP/1.1"s, TipoCompressaoNenhum},
    {"zeros", "\0\0\0\0"s, TipoCompressaoNenhum},
};

class DetectarTipoCompressaoTest : public ::testing::TestWithParam<TDetectCase> {};

TEST_P(DetectarTipoCompressaoTest, RecognisesTheLeadingBytesAndKeepsThePosition) {
  std::istringstream stream(GetParam().bytes);
  // From offset 2 the signature is out of sight, so the right kind proves a read from offset 0,
  // and the later tellg proves the return to 2.
  stream.seekg(2);
  EXPECT_EQ(DetectarTipoCompressao(stream), GetParam().kind);
  EXPECT_EQ(stream.tellg(), std::streampos(2));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DetectarTipoCompressaoTest, ::testing::ValuesIn(kDetectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DetectarTipoCompressao, ReadsFromTheStartAfterTheStreamWasReadToItsEnd) {
  std::istringstream stream("PK\x03\x04 and more"s);
  std::string all{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  EXPECT_EQ(DetectarTipoCompressao(stream), TipoCompressaoZip);
}

TEST(DetectarTipoCompressao, StreamShorterThanFourBytesFailsWithTheReadError) {
  for (const std::string& bytes : {""s, "\x1F"s, "\x1F\x8B\x08"s}) {
    std::istringstream stream(bytes);
    try {
      DetectarTipoCompressao(stream);
      ADD_FAILURE() << "no error for " << bytes.size() << " bytes";
    } catch (const rtl::EReadError& e) {
      EXPECT_EQ(e.Message(), "Stream read error");
    }
    // DeCompress passes the same error on, even for the empty string, which is therefore not taken
    // as an empty payload.
    EXPECT_THROW(DeCompress(bytes), rtl::EReadError);
  }
}

TEST(DetectarTipoCompressao, KnowsTheOutputOfTheStandardTools) {
  // Given a file name, gzip stores it in the header, while -n leaves it out, so the two gzip
  // commands produce different flag bytes.
  testing::TToolSandbox sandbox;
  std::string text = testing::SampleBytes(5000);
  sandbox.Write("nota.xml", text);

  struct {
    const char* command;
    int kind;
  } const tools[] = {
      {"gzip -c nota.xml", TipoCompressaoGZip},
      {"gzip -9 -n -c nota.xml", TipoCompressaoGZip},
      {"python3 -c 'import sys,zlib; sys.stdout.buffer.write(zlib.compress(open(\"nota.xml\",\"rb\").read()))'",
       TipoCompressaoZLib},
      {"zip -q - nota.xml", TipoCompressaoZip},
  };
  for (const auto& tool : tools) {
    auto result = sandbox.Run(tool.command);
    ASSERT_EQ(result.exitCode, 0) << tool.command;
    std::istringstream stream(result.output);
    EXPECT_EQ(DetectarTipoCompressao(stream), tool.kind) << tool.command;
  }
}

}  // namespace
}  // namespace vero::foundation
