/*
 * These tests check zip archives both ways: unzip reads what ZipFileCompress writes, and
 * DeCompress reads what zip and python's zipfile write. Unpacking yields one run of bytes, the
 * contents of the entries joined in archive order, without their names. The last tests cover
 * archives that cannot be opened, an entry whose content was altered, and an unzipper used without
 * input.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/compress/ViveZorizize.h"
#include "foundation/tests/compress/CompressTestTools.h"

namespace vero::foundation {
namespace {

using namespace std::string_literals;
using testing::SampleBytes;
using testing::TToolSandbox;

// Builds an archive with python's zipfile: entries in the order given.
std::string PythonZip(const TToolSandbox& sandbox, const std::string& entries, const char* method = "ZIP_DEFLATED") {
  // The entries text is pasted unquoted into the script, so it must be a valid python list of name
  // and bytes pairs.
  auto result = sandbox.Python(
      "import io,sys,zipfile\n"
      "buf = io.BytesIO()\n"
      "with zipfile.ZipFile(buf, 'w', zipfile." + std::string(method) + ") as z:\n"
      "    for name, data in " + entries + ":\n"
      "        z.writestr(name, data)\n"
      "sys.stdout.buffer.write(buf.getvalue())\n");
  EXPECT_EQ(result.exitCode, 0);
  return result.output;
}

TEST(ZipFileCompress, UnzipFindsOneEntryNamedFilenameByDefault) {
  std::string payload = SampleBytes(20000);
  TToolSandbox sandbox;
  sandbox.Write("a.zip", ZipFileCompress(payload));
  auto names = sandbox.Run("unzip -Z1 a.zip");
  EXPECT_EQ(names.exitCode, 0);
  EXPECT_EQ(names.output, "filename\n");
  auto content = sandbox.Run("unzip -p a.zip filename");
  EXPECT_EQ(content.exitCode, 0);
  EXPECT_EQ(content.output, payload);
  EXPECT_EQ(sandbox.Run("unzip -tq a.zip").exitCode, 0);
}

TEST(ZipFileCompress, StoresTheEntryUnderTheGivenNameAndReadsTheStreamFromItsStart) {
  std::istringstream stream("<NFSe>conteudo</NFSe>");
  // Offset 5 stands behind "<NFSe", so an entry packed from the current position would lack its
  // opening tag.
  stream.seekg(5);
  TToolSandbox sandbox;
  sandbox.Write("b.zip", ZipFileCompress(stream, "nfse-123.xml"));
  EXPECT_EQ(sandbox.Run("unzip -Z1 b.zip").output, "nfse-123.xml\n");
  EXPECT_EQ(sandbox.Run("unzip -p b.zip nfse-123.xml").output, "<NFSe>conteudo</NFSe>");
}

TEST(ZipFileCompress, RoundTripsThroughDeCompress) {
  // The second payload carries a zero byte and a local header signature as data; neither may end
  // the entry or be taken for a new one.
  for (const std::string& payload : {""s, "\0\x01\x02PK\x03\x04"s, SampleBytes(150000, 9)}) {
    std::string archive = ZipFileCompress(payload);
    std::istringstream stream(archive);
    EXPECT_EQ(DetectarTipoCompressao(stream), TipoCompressaoZip);
    EXPECT_EQ(DeCompress(archive), payload);
  }
}

TEST(DeCompress, UnpacksTheOneEntryOfAnArchiveWrittenByZip) {
  std::string payload = SampleBytes(30000);
  TToolSandbox sandbox;
  sandbox.Write("retorno.xml", payload);
  auto zipped = sandbox.Run("zip -q -X - retorno.xml");
  ASSERT_EQ(zipped.exitCode, 0);
  EXPECT_EQ(DeCompress(zipped.output), payload);
}

TEST(DeCompress, ConcatenatesEveryEntryInArchiveOrder) {
  TToolSandbox sandbox;
  for (const char* method : {"ZIP_DEFLATED", "ZIP_STORED"}) {
    // The names are deliberately out of alphabetical order, so sorting would put <a> first. The
    // folder entry has no content and must add nothing.
    std::string archive =
        PythonZip(sandbox, "[('z-segundo.xml', b'<b/>'), ('pasta/', b''), ('a-primeiro.xml', b'<a>1</a>')]", method);
    EXPECT_EQ(DeCompress(archive), "<b/><a>1</a>") << method;
  }
}

TEST(DescompactarZip, WritesIntoTheCallersStreamFromTheInputsStart) {
  TToolSandbox sandbox;
  std::istringstream input(PythonZip(sandbox, "[('um', b'1'), ('dois', b'22')]"));
  input.seekg(0, std::ios::end);
  // With ios::ate writing begins behind the prefix; without it the entries would overwrite the
  // first characters. Contents 1 and 22 then give "prefixo:122".
  std::ostringstream output("prefixo:", std::ios::ate);
  EXPECT_TRUE(DescompactarZip(input, output));
  EXPECT_EQ(output.str(), "prefixo:122");
}

TEST(DeCompress, ArchiveTheUnzipperCannotReadRaisesItsError) {
  try {
    // The four signature bytes are enough to be detected as zip, so the text reaches the unzipper
    // and fails there.
    DeCompress("PK\x03\x04 nao e um arquivo zip"s);
    FAIL() << "no error";
  } catch (const EZipError& e) {
    EXPECT_EQ(e.Message(), "Not a zip archive");
  }
}

TEST(DeCompress, DamagedEntryRaisesTheUnzippersCrcError) {
  TToolSandbox sandbox;
  std::string archive = PythonZip(sandbox, "[('nota.xml', b'conteudo intacto da nota')]", "ZIP_STORED");
  auto at = archive.find("intacto");
  ASSERT_NE(at, std::string::npos);
  // ZIP_STORED leaves the text readable in the archive, so it can be found. Swapping one letter
  // for another keeps sizes and offsets valid, and only the CRC disagrees.
  archive[at] = 'I';
  try {
    DeCompress(archive);
    FAIL() << "no error";
  } catch (const EZipError& e) {
    EXPECT_EQ(e.Message(), "CRC error");
  }
}

TEST(TVozuUnZipper, WithoutAnInputStreamHasNothingToOpen) {
  TVozuUnZipper unzipper;
  std::ostringstream output;
  // With the output set, the missing input is the one thing left to cause the error.
  unzipper.SetOutputStream(&output);
  EXPECT_THROW(unzipper.UnZipAllFiles(), EZipError);
}

}  // namespace
}  // namespace vero::foundation
