/*
 * Tests TGif in two ways: against text dumps of fixture files, and against small GIF streams
 * assembled in memory. For fixtures, ReadDump turns a dump into plain structs, and the
 * parameterised test compares them with what TGif decoded from the matching .gif. For in-memory
 * streams, byte strings or GifWriter output go through LoadBytes, or through LoadError when a
 * failure message is expected. Order matters where bitmaps are involved: building the bitmap of a
 * transparent image overwrites an entry of its colour table, and later images that share the table
 * see the change.
 */
#include "foundation/gif/Gif.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "foundation/tests/gif/GifTestSupport.h"

namespace vero::foundation {
namespace {

using giftest::FixturePath;
using giftest::GifWriter;
using giftest::Palette4;

// A test name from a case's description.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  // gtest wants parameter names made of letters, digits and underscores, and unique within a
  // suite. "short signature" becomes "short_signature", so two descriptions that differ only in
  // punctuation would collide.
  std::string name = info.param.Case;
  // The cast is needed because isalnum is undefined for a negative char, which a non-ASCII letter
  // can be.
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// ---- giflib's reading of a fixture (`gifbuild -d`) ----

struct DumpImage {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Interlaced = false;
  bool HasControl = false;
  // Transparent stays -1 when the dump names no transparent index, the same value
  // ImageTransparentIndex gives, so the two compare directly.
  int Disposal = 0, Delay = 0, Transparent = -1;
  bool UserInput = false;
  std::vector<TColor> LocalMap;
  std::vector<std::uint8_t> Pixels;
};

// Loop starts at -1, which is what LoopCount returns for a file without a loop extension; 0 is a
// real value read from a file.
struct Dump {
  int Width = 0, Height = 0;
  int Loop = -1;
  std::vector<TColor> ScreenMap;
  std::vector<DumpImage> Images;
};

// Reads a colour map up to its "end" line, leaving the stream just after it. A colour's index is
// its position among the "rgb" lines; if the third one ends in "is c", keys['c'] becomes 2.
// Clearing keys first means a local map replaces the screen's characters instead of mixing with
// them.
std::vector<TColor> ReadMap(std::istream& in, std::map<char, int>& keys) {
  std::vector<TColor> colors;
  keys.clear();
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "end") break;
    if (word != "rgb") continue;
    int r, g, b;
    words >> r >> g >> b;
    std::string is, key;
    // The "is" part is optional. A colour without a key character is still appended below, so the
    // indexes of later colours stay right.
    if (words >> is >> key && is == "is") keys[key[0]] = int(colors.size());
    colors.push_back(RGBToColor(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)));
  }
  return colors;
}

// Walks the dump line by line, picking a branch by the first two words. A graphics control block
// comes before the image it applies to, so its values wait in pending until the next "image #"
// line takes them over.
Dump ReadDump(const std::string& path) {
  std::istringstream in(giftest::ReadFile(path));
  Dump dump;
  std::map<char, int> screenKeys, imageKeys;
  DumpImage pending;
  // Points into dump.Images, whose push_back may move the elements, so it has to be taken again
  // after every new image.
  DumpImage* image = nullptr;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string a, b;
    words >> a >> b;
    if (a == "screen" && b == "width") words >> dump.Width;
    if (a == "screen" && b == "height") words >> dump.Height;
    if (a == "screen" && b == "map") dump.ScreenMap = ReadMap(in, screenKeys);
    if (a == "netscape" && b == "loop") words >> dump.Loop;
    // Skips the body up to "end", so that text inside a comment or extension is not mistaken for a
    // dump keyword.
    if (a == "comment" || a == "plaintext" || a == "extension")
      while (std::getline(in, line) && line != "end") {
      }
    if (a == "graphics" && b == "control") {
      pending.HasControl = true;
      while (std::getline(in, line) && line != "end") {
        std::istringstream field(line);
        std::string f1, f2, f3;
        field >> f1 >> f2;
        if (f1 == "disposal") field >> pending.Disposal;
        if (f1 == "delay") pending.Delay = std::stoi(f2);
        if (f1 == "transparent") field >> pending.Transparent;
        // The value is the fourth word: the first comma operand reads and drops the third, the
        // second reads "on" or "off".
        if (f1 == "user") pending.UserInput = (field >> f3, field >> f3, f3 == "on");
      }
    }
    if (a == "image" && b == "#") {
      // Resetting pending right after the copy keeps one image's control values from leaking into
      // an image that has none.
      dump.Images.push_back(pending);
      pending = DumpImage{};
      image = &dump.Images.back();
      // An image begins with the screen map's characters; a local map read further down replaces
      // them, so it has to come before the pixel rows.
      imageKeys = screenKeys;
    }
    if (!image || a != "image") continue;
    if (b == "left") words >> image->Left;
    if (b == "top") words >> image->Top;
    if (b == "interlaced") image->Interlaced = true;
    if (b == "map") image->LocalMap = ReadMap(in, imageKeys);
    if (b == "bits") {
      std::string by, mode;
      // The size is written as "W by H", with a trailing "hex" when pixels are two hex digits
      // instead of one key character. In hex mode the row "0A1F" gives 10 and, from offset 2, 31.
      // In character mode an unknown key makes at() throw, which fails the test rather than
      // inventing a pixel.
      words >> image->Width >> by >> image->Height >> mode;
      for (int row = 0; row < image->Height; ++row) {
        std::getline(in, line);
        for (int x = 0; x < image->Width; ++x)
          image->Pixels.push_back(mode == "hex"
                                      ? std::uint8_t(std::stoi(line.substr(std::size_t(x) * 2, 2), nullptr, 16))
                                      : std::uint8_t(imageKeys.at(line[std::size_t(x)])));
      }
    }
  }
  return dump;
}

// Lets any exception from the reader pass to the caller. Tests that expect a failure use LoadError
// instead.
TGif LoadBytes(const std::string& bytes) {
  TGif gif;
  std::istringstream in(bytes);
  gif.ReadFromStream(in);
  return gif;
}

// Turns the outcome into a string, so a test can compare it with one EXPECT_EQ. A file that loads
// when it should not shows up as "(loaded)"; other exception types are not caught and fail the
// test.
std::string LoadError(const std::string& bytes) {
  try {
    LoadBytes(bytes);
  } catch (const EInvalidGraphicOperation& e) {
    return e.Message();
  }
  return "(loaded)";
}

// ---- the fixtures, each written by an encoder that is not ours ----

class GifFixture : public ::testing::TestWithParam<const char*> {};

// Compares structure first, then pixels. Counts and sizes that later code uses as indexes or
// bounds are checked with ASSERT, since going on after a mismatch could read outside a vector.
TEST_P(GifFixture, DecodesAsGiflibReadsIt) {
  const std::string name = GetParam();
  const Dump dump = ReadDump(FixturePath(name + ".dump"));
  TGif gif;
  std::ifstream file(FixturePath(name + ".gif"), std::ios::binary);
  ASSERT_TRUE(file) << name;
  gif.ReadFromStream(file);

  EXPECT_EQ(gif.ScreenWidth(), dump.Width);
  EXPECT_EQ(gif.ScreenHeight(), dump.Height);
  EXPECT_EQ(gif.LoopCount(), dump.Loop);
  ASSERT_EQ(gif.ImageCount(), int(dump.Images.size()));

  // Which entries of which table have become the key colour so far.
  std::map<int, std::set<int>> replaced;
  // Images are visited in file order because ImageBitmap changes the shared tables as it goes, and
  // replaced follows those changes in step.
  for (int i = 0; i < gif.ImageCount(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const DumpImage& want = dump.Images[std::size_t(i)];
    const TGifImageDescriptor& got = gif.Image(i);
    EXPECT_EQ(gif.ImageLeft(i), want.Left);
    EXPECT_EQ(gif.ImageTop(i), want.Top);
    EXPECT_EQ(gif.ImageWidth(i), want.Width);
    EXPECT_EQ(gif.ImageHeight(i), want.Height);
    EXPECT_EQ(got.InterlaceFlag, want.Interlaced);
    EXPECT_EQ(got.LocalTableFlag, !want.LocalMap.empty());
    // A delay of 0 and a missing control block both read as 1 through the accessor.
    EXPECT_EQ(gif.ImageDelay(i), want.HasControl && want.Delay > 0 ? want.Delay : 1);
    // The accessor keeps just the low two bits, so a stored 5 reads as 1. The control record
    // checked further down still holds the full value.
    EXPECT_EQ(gif.ImageDisposalMethod(i), want.Disposal & 3);
    EXPECT_EQ(gif.ImageTransparentIndex(i), want.Transparent);
    if (want.HasControl) {
      ASSERT_NE(got.GraphicControl(), nullptr);
      EXPECT_EQ(got.GraphicControl()->DisposalMethod, want.Disposal);
      EXPECT_EQ(got.GraphicControl()->UserInputFlag, want.UserInput);
    }
    ASSERT_EQ(got.Pixels, want.Pixels);

    const std::vector<TColor>& map = want.LocalMap.empty() ? dump.ScreenMap : want.LocalMap;
    const TGifColorTable& table = gif.ColorTables()[std::size_t(got.ColorTableIndex)];
    ASSERT_EQ(table.Count, int(map.size()));

    const TBitmap& bitmap = gif.ImageBitmap(i);
    ASSERT_EQ(bitmap.Width(), want.Width);
    ASSERT_EQ(bitmap.Height(), want.Height);
    // An index past the end of the table counts as no transparency for the bitmap, although
    // ImageTransparentIndex still reports it.
    const bool transparent = want.Transparent >= 0 && want.Transparent < int(map.size());
    // Recorded before the pixels are compared, since this image already shows the key colour. The
    // entry is never removed: later images using the same table get the key colour there too, even
    // without transparency of their own.
    if (transparent) replaced[got.ColorTableIndex].insert(want.Transparent);
    EXPECT_EQ(bitmap.Transparent, transparent);
    if (transparent) {
      EXPECT_EQ(bitmap.TransparentColor, GifTransparentKeyColor);
    }
    for (int y = 0; y < want.Height; ++y)
      for (int x = 0; x < want.Width; ++x) {
        const int index = want.Pixels[std::size_t(y * want.Width + x)];
        const TColor expected =
            replaced[got.ColorTableIndex].count(index) ? GifTransparentKeyColor : map[std::size_t(index)];
        ASSERT_EQ(bitmap.Pixel(x, y), expected) << "pixel " << x << "," << y;
      }
  }
}

// For a name listed here both name.gif and name.dump must exist in the fixture directory.
INSTANTIATE_TEST_SUITE_P(Fixtures, GifFixture,
                         ::testing::Values("still87a", "interlaced16", "interlaced5", "interlaced2", "animation",
                                           "noise_giflib", "noise_pil", "solid", "pil_animation", "deferred_clear",
                                           "banner"));

TEST(TGif, KeepsSignatureAndScreenDescriptor) {
  TGif gif;
  std::ifstream file(FixturePath("still87a.gif"), std::ios::binary);
  gif.ReadFromStream(file);
  EXPECT_EQ(gif.Signature(), "GIF87a");
  EXPECT_TRUE(gif.Screen().GlobalTableFlag);
  // A2 is 1010 0010 in binary. The top bit says a global table follows, the next three hold 2 and
  // are stored plus one as 3, and the low three hold 2 and are stored as they are, which stands
  // for 2^(2+1) = 8 entries.
  EXPECT_EQ(gif.Screen().ColorResolution, 3);  // packed byte A2 hex
  EXPECT_EQ(gif.Screen().GlobalTableSize, 2);
  EXPECT_EQ(gif.Screen().BackgroundIndex, 2);
  EXPECT_EQ(gif.Screen().GlobalTableIndex, 0);
  EXPECT_EQ(gif.ColorTables().size(), 1u);
}

// Sixteen rows are enough for all four interlace passes to contribute. Pixel indexes are compared,
// not colours, so the table may stay all black.
TEST(TGif, InterlacedRowsLandInPassOrder) {
  // Sixteen one-pixel rows; the k-th row of the file carries the value k.
  std::vector<int> fileRows;
  for (int k = 0; k < 16; ++k) fileRows.push_back(k);
  std::vector<TColor> colors(16);
  const TGif gif = LoadBytes(GifWriter()
                                 .Header(1, 16, colors)
                                 .ImageCodes(0, 0, 1, 16, 4, giftest::LiteralCodes(4, fileRows), {}, true)
                                 .Trailer()
                                 .Data());
  // order[k] is the screen row where file row k lands: rows 0 and 8 first, then 4 and 12, then
  // every fourth row from 2, then the odd ones. File row 4, for instance, belongs on screen row 2.
  const int order[16] = {0, 8, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 13, 15};
  for (int k = 0; k < 16; ++k) EXPECT_EQ(gif.Image(0).Pixels[std::size_t(order[k])], k) << "file row " << k;
}

// ---- damaged files ----

struct BadFile {
  const char* Case;
  std::string Bytes;
  const char* Message;
};

// Signature, screen descriptor and a four-colour table, without a trailer, so cases can append
// blocks. It is 6 + 7 + 12 = 25 bytes long; substr(6) drops the signature, and cutting at 9 or 16
// ends inside the descriptor or the table.
std::string Screen() { return GifWriter().Header(2, 1, Palette4).Data(); }
// An image block alone, to be placed after Screen(). Its first 13 bytes are the 10-byte
// descriptor, the code size, a block length and one data byte, so that cut ends within the data.
std::string OneImage() { return GifWriter().Image(0, 0, 2, 1, {1, 2}).Data(); }

// Each case damages one thing in an otherwise complete stream. Literals containing zero bytes
// carry an explicit length, because a plain C string would end at the first zero. In "code above
// next free" the next free entry after 4 and 1 is 6, so 6 would still be accepted and 7 is not. In
// "code size 13" the stored minimum is 12, and the first codes would be one bit wider.
const BadFile BadFiles[] = {
    {"signature", "GIF88a" + Screen().substr(6) + OneImage() + ";", "TGif: Invalid GIF Signature Code"},
    {"short signature", "GIF8", "TGif: Invalid GIF Signature Code"},
    {"no image", Screen() + ";", "TGif: No Image Description"},
    {"stray byte", Screen() + "\x2A" + OneImage() + ";", "TGif: Unknown Graphics Operation Code"},
    {"control size 5", Screen() + std::string("\x21\xF9\x05\x00\x00\x00\x00\x00\x00", 9) + OneImage() + ";",
     "TGif: Invalid Extension Block Size"},
    {"control terminator", Screen() + std::string("\x21\xF9\x04\x00\x00\x00\x00\x07", 8) + OneImage() + ";",
     "TGif: Invalid Extension Block Terminator"},
    {"plain text size", Screen() + std::string("\x21\x01\x0B", 3) + std::string(11, '\0') + '\0' + OneImage() + ";",
     "TGif: Invalid Extension Block Size"},
    {"application size", Screen() + std::string("\x21\xFF\x0A", 3) + "NETSCAPE2." + '\0' + OneImage() + ";",
     "TGif: Invalid Extension Block Size"},
    {"unknown label", Screen() + std::string("\x21\xFA\x00", 3) + OneImage() + ";", "TGif: unknown extension: 00FA"},
    {"no colour table", GifWriter().Header(2, 1, {}).Image(0, 0, 2, 1, {1, 2}).Trailer().Data(),
     "TGif: No Local or Global Color Table for Image"},
    {"no trailer", Screen() + OneImage(), "TGif: No GIF Terminator Found"},
    {"ends in screen descriptor", Screen().substr(0, 9), "TGif: No GIF Terminator Found"},
    {"ends in colour table", Screen().substr(0, 16), "TGif: No GIF Terminator Found"},
    {"ends in image data", Screen() + OneImage().substr(0, 13), "TGif: No GIF Terminator Found"},
    {"ends in extension", Screen() + std::string("\x21\xFE\x05hel", 6), "TGif: No GIF Terminator Found"},
    {"code size 13", Screen() + GifWriter().ImageCodes(0, 0, 2, 1, 12, {}).Data() + ";", "TGif: Invalid LZW Code Size"},
    {"code above next free", Screen() + GifWriter().ImageCodes(0, 0, 2, 1, 2, {4, 1, 7, 5}).Data() + ";",
     "TGif: Invalid LZW Data Format"},
    {"end right after clear", Screen() + GifWriter().ImageCodes(0, 0, 2, 1, 2, {4, 5}).Data() + ";",
     "TGif: Invalid LZW Data Format"},
};

class GifBadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(GifBadFile, FailsWithItsMessage) { EXPECT_EQ(LoadError(GetParam().Bytes), GetParam().Message); }

// CaseName puts the description into the test's name, so a failure shows which kind of damage was
// not reported as expected.
INSTANTIATE_TEST_SUITE_P(Errors, GifBadFile, ::testing::ValuesIn(BadFiles), CaseName<BadFile>);

// ---- accepted oddities ----

TEST(TGif, AcceptsLowerCaseSignatureAndZeroBytesBetweenBlocks) {
  // The signature is matched without regard to case but kept as written. Zero bytes are passed
  // over both before the image and between it and the trailer.
  const TGif gif = LoadBytes("gif89a" + Screen().substr(6) + std::string(3, '\0') + OneImage() + '\0' + ";");
  EXPECT_EQ(gif.Signature(), "gif89a");
  ASSERT_EQ(gif.ImageCount(), 1);
  EXPECT_EQ(gif.Image(0).Pixels, (std::vector<std::uint8_t>{1, 2}));
}

TEST(TGif, LoopCountComesFromTheNetscapeExtensionOnly) {
  struct Case {
    std::string Extension;
    int Loop;
  };
  // The count is stored low byte first: 2C 01 hex is 44 + 1 * 256 = 300. The last case has a
  // well-formed loop block under another application name, so it must not set the count.
  const Case cases[] = {
      {"", -1},
      {GifWriter().Netscape({1, 0, 0}).Data(), 0},
      {GifWriter().Netscape({1, 0x2C, 0x01}).Data(), 300},
      {GifWriter().Netscape({9, 5, 0}).Data(), 5},      // first byte not looked at
      {GifWriter().Netscape({1, 5, 0, 0}).Data(), -1},  // sub-block not 3 bytes long
      {GifWriter().Bytes({0x21, 0xFF, 11}).Text("ANIMEXTS1.0").Bytes({3, 1, 5, 0, 0}).Data(), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadBytes(Screen() + c.Extension + OneImage() + ";").LoopCount(), c.Loop);
}

TEST(TGif, FrameValuesFromTheFirstGraphicControl) {
  // In the raw control block, 08 hex puts 2 in the disposal bits and leaves the transparency bit
  // clear; 7, 0 is the delay. The third image has no control block at all.
  const TGif gif = LoadBytes(GifWriter()
                                 .Header(2, 1, Palette4)
                                 .GraphicControl(5, 0, 3, true)
                                 .GraphicControl(2, 40, 1)  // a second one does not count
                                 .Image(0, 0, 2, 1, {1, 2})
                                 .Bytes({0x21, 0xF9, 4, 0x08, 7, 0, 2, 0})  // index 2, flag clear
                                 .Image(0, 0, 2, 1, {1, 2})
                                 .Image(1, 0, 1, 1, {3})
                                 .Trailer()
                                 .Data());
  ASSERT_EQ(gif.ImageCount(), 3);
  EXPECT_EQ(gif.ImageDelay(0), 1);
  // 5 & 3 is 1, while the control record below keeps the 5.
  EXPECT_EQ(gif.ImageDisposalMethod(0), 1);
  EXPECT_EQ(gif.ImageTransparentIndex(0), 3);
  EXPECT_EQ(gif.Image(0).GraphicControl()->DisposalMethod, 5);
  EXPECT_TRUE(gif.Image(0).GraphicControl()->UserInputFlag);
  // The ignored second control block is still stored with the image; it is just not used for the
  // frame values.
  EXPECT_EQ(gif.Image(0).Extensions.size(), 2u);
  EXPECT_EQ(gif.ImageDelay(1), 7);
  EXPECT_EQ(gif.ImageDisposalMethod(1), 2);
  EXPECT_EQ(gif.ImageTransparentIndex(1), -1);
  // Without a control block the values fall back to defaults and are not inherited from the image
  // before.
  EXPECT_EQ(gif.ImageDelay(2), 1);
  EXPECT_EQ(gif.ImageDisposalMethod(2), 0);
  EXPECT_EQ(gif.ImageTransparentIndex(2), -1);
  EXPECT_TRUE(gif.Image(2).Extensions.empty());
  EXPECT_EQ(gif.ImageLeft(2), 1);
}

TEST(TGif, ExtensionsBelongToTheNextImage) {
  // The size 12 covers four 16-bit words and four single bytes. The text follows in sub-blocks of
  // its own.
  std::string plainText =
      GifWriter().Bytes({0x21, 0x01, 12}).Word(1).Word(2).Word(30).Word(8).Bytes({6, 8, 3, 0}).Data();
  plainText += GifWriter().SubBlocks({'O', 'l', 'a'}).Data();
  const TGif gif = LoadBytes(GifWriter()
                                 .Header(2, 1, Palette4)
                                 .Comment("primeiro")
                                 .Image(0, 0, 2, 1, {0, 1})
                                 .Text(plainText)
                                 .Loop(2)
                                 .Image(0, 0, 2, 1, {2, 3})
                                 .Comment("depois da ultima")
                                 .Trailer()
                                 .Data());
  ASSERT_EQ(gif.ImageCount(), 2);
  ASSERT_EQ(gif.Image(0).Extensions.size(), 1u);
  // std::get throws if the extension was stored as another type, so this line also checks the kind
  // of block.
  const auto& comment = std::get<TGifComment>(gif.Image(0).Extensions[0]);
  ASSERT_EQ(comment.Data.size(), 1u);
  EXPECT_EQ(std::string(comment.Data[0].begin(), comment.Data[0].end()), "primeiro");

  // Exactly two, in file order: the comment after the last image has no following image and is not
  // attached to this one.
  ASSERT_EQ(gif.Image(1).Extensions.size(), 2u);
  const auto& text = std::get<TGifPlainText>(gif.Image(1).Extensions[0]);
  EXPECT_EQ(text.BlockSize, 12);
  EXPECT_EQ(text.GridLeft, 1);
  EXPECT_EQ(text.GridTop, 2);
  EXPECT_EQ(text.GridWidth, 30);
  EXPECT_EQ(text.GridHeight, 8);
  EXPECT_EQ(text.CellWidth, 6);
  EXPECT_EQ(text.CellHeight, 8);
  EXPECT_EQ(text.ForegroundIndex, 3);
  EXPECT_EQ(text.BackgroundIndex, 0);
  ASSERT_EQ(text.Data.size(), 1u);
  EXPECT_EQ(std::string(text.Data[0].begin(), text.Data[0].end()), "Ola");
  const auto& app = std::get<TGifApplication>(gif.Image(1).Extensions[1]);
  EXPECT_EQ(app.Identifier, "NETSCAPE");
  EXPECT_EQ(std::string(app.AuthenticationCode.begin(), app.AuthenticationCode.end()), "2.0");
  EXPECT_EQ(gif.LoopCount(), 2);
}

// With two images, -1 and 2 are the nearest invalid numbers on either side. ImageBitmap is called
// in a try block because its message is checked as well as the type.
TEST(TGif, ImageNumberOutsideTheListFails) {
  TGif gif = LoadBytes(Screen() + OneImage() + OneImage() + ";");
  for (int bad : {-1, 2}) {
    EXPECT_THROW(gif.ImageLeft(bad), EInvalidGraphicOperation);
    EXPECT_THROW(gif.ImageDelay(bad), EInvalidGraphicOperation);
    EXPECT_THROW(gif.ImageDisposalMethod(bad), EInvalidGraphicOperation);
    EXPECT_THROW(gif.ImageTransparentIndex(bad), EInvalidGraphicOperation);
    try {
      gif.ImageBitmap(bad);
      ADD_FAILURE() << "image " << bad;
    } catch (const EInvalidGraphicOperation& e) {
      EXPECT_EQ(e.Message(), "TGif: Value Out Of Range");
    }
  }
}

TEST(TGif, NewLoadReplacesThePreviousOne) {
  TGif gif;
  std::ifstream first(FixturePath("animation.gif"), std::ios::binary);
  gif.ReadFromStream(first);
  // Makes sure there is earlier content to discard; otherwise the checks after the second load
  // would prove little.
  ASSERT_EQ(gif.ImageCount(), 3);
  std::istringstream second(Screen() + OneImage() + ";");
  second.seekg(0, std::ios::end);  // read from the beginning all the same
  gif.ReadFromStream(second);
  EXPECT_EQ(gif.ImageCount(), 1);
  EXPECT_EQ(gif.ColorTables().size(), 1u);
  EXPECT_EQ(gif.LoopCount(), -1);
  EXPECT_EQ(gif.ScreenWidth(), 2);
}

// ---- LZW corners, with codes written by hand (min code size 2: clear 4,
// end 5, first free 6) ----

struct CodeCase {
  const char* Case;
  int Width;
  std::vector<int> Codes;
  // The full expected image, including pixels the codes never reach, which stay 0.
  std::vector<std::uint8_t> Pixels;
};

// In "string codes", 1 and 2 define entry 6 as {1, 2}; code 6 writes it and defines 7 as {2, 1},
// giving 1 2 1 2 2 1. In "code defined by itself", 6 is used while it is being defined, so it is
// the previous string plus its own first pixel: {3, 3}. After a clear in the middle, 6 means {3,
// 3} and no longer {1, 2}. An unknown code straight after a clear yields one pixel of 0, and codes
// past the last pixel are dropped.
const CodeCase CodeCases[] = {
    {"first code without clear", 3, {1, 2, 6, 5}, {1, 2, 1, 2, 0, 0}},
    {"code defined by itself", 4, {4, 3, 6, 5}, {3, 3, 3, 0}},
    {"repeated clear codes", 2, {4, 4, 4, 2, 1, 5}, {2, 1}},
    {"unknown code after clear", 2, {4, 7, 1, 5}, {0, 1}},
    {"clear in the middle", 4, {4, 1, 2, 4, 3, 6, 5}, {1, 2, 3, 3}},
    {"no end code", 2, {4, 1, 2}, {1, 2}},
    {"data past the image", 2, {4, 1, 2, 3, 3, 5}, {1, 2}},
    {"string codes", 6, {4, 1, 2, 6, 7, 5}, {1, 2, 1, 2, 2, 1}},
};

class GifCodes : public ::testing::TestWithParam<CodeCase> {};

TEST_P(GifCodes, DecodeToPixels) {
  const CodeCase& c = GetParam();
  // The height follows from the expected pixels, 6 / 3 = 2 rows in the first case, so their number
  // must be a multiple of the width.
  const int height = int(c.Pixels.size()) / c.Width;
  const TGif gif = LoadBytes(
      GifWriter().Header(c.Width, height, Palette4).ImageCodes(0, 0, c.Width, height, 2, c.Codes).Trailer().Data());
  EXPECT_EQ(gif.Image(0).Pixels, c.Pixels);
}

INSTANTIATE_TEST_SUITE_P(Lzw, GifCodes, ::testing::ValuesIn(CodeCases), CaseName<CodeCase>);

// Code 2 occupies bits 6 to 8 and crosses the byte border, and code 3 sits in bits 9 to 11. A
// decoder that stops once the input bytes are used up, with bits still buffered, would lose the
// last pixel.
TEST(TGif, CodeInTheLastByteIsDecoded) {
  // Clear, 1, 2, 3 at three bits each end in the last of two bytes; there is
  // no end code.
  const TGif gif =
      LoadBytes(GifWriter().Header(3, 1, Palette4).ImageCodes(0, 0, 3, 1, 2, {4, 1, 2, 3}).Trailer().Data());
  EXPECT_EQ(gif.Image(0).Pixels, (std::vector<std::uint8_t>{1, 2, 3}));
}

// ---- bitmaps and the transparent colour ----

TEST(TGif, TransparentEntryBecomesTheKeyColourInTheSharedTable) {
  // The first two images share the global table and the other two bring their own, which shows how
  // far a replaced entry reaches.
  TGif gif = LoadBytes(GifWriter()
                           .Header(2, 2, Palette4)
                           .GraphicControl(0, 10, 2)
                           .Image(0, 0, 2, 2, {0, 1, 2, 3})
                           .Image(0, 0, 2, 2, {2, 2, 1, 1})  // no transparency, same table
                           .GraphicControl(0, 10, 1)
                           .Image(0, 0, 2, 1, {1, 3}, {0x111111, 0x222222})  // index 1 of a local table
                           .GraphicControl(0, 10, 7)                         // index beyond the local table
                           .Image(0, 0, 1, 1, {1}, {0x333333, 0x444444})
                           .Trailer()
                           .Data());
  EXPECT_EQ(gif.TransparentColor(), Palette4[2]);  // before any bitmap
  const TBitmap& first = gif.ImageBitmap(0);
  EXPECT_TRUE(first.Transparent);
  EXPECT_EQ(first.TransparentColor, GifTransparentKeyColor);
  EXPECT_EQ(first.Pixel(0, 0), Palette4[0]);
  EXPECT_EQ(first.Pixel(1, 0), Palette4[1]);
  EXPECT_EQ(first.Pixel(0, 1), GifTransparentKeyColor);
  EXPECT_EQ(first.Pixel(1, 1), Palette4[3]);
  EXPECT_EQ(gif.TransparentColor(), GifTransparentKeyColor);

  const TBitmap& second = gif.ImageBitmap(1);
  EXPECT_FALSE(second.Transparent);
  // Index 2 was overwritten when bitmap 0 was built, so this depends on bitmap 0 having been
  // requested first.
  EXPECT_EQ(second.Pixel(0, 0), GifTransparentKeyColor);
  EXPECT_EQ(second.Pixel(0, 1), Palette4[1]);

  const TBitmap& third = gif.ImageBitmap(2);
  EXPECT_TRUE(third.Transparent);
  EXPECT_EQ(third.Pixel(0, 0), GifTransparentKeyColor);
  EXPECT_EQ(third.Pixel(1, 0), 0u);  // index past the table's two entries

  // Index 7 does not exist in a two-entry table, so nothing is replaced and the pixel keeps its
  // own colour.
  EXPECT_FALSE(gif.ImageBitmap(3).Transparent);
  EXPECT_EQ(gif.ImageBitmap(3).Pixel(0, 0), 0x444444u);
}

TEST(TGif, TransparentColourIgnoresTheFlagAndDefaultsToEntryZero) {
  // The packed byte is 0, so the transparency flag is clear, yet the index byte says 3.
  // ImageTransparentIndex honours the flag, while TransparentColor uses the index regardless.
  const TGif withIndex = LoadBytes(GifWriter()
                                       .Header(2, 1, Palette4)
                                       .Bytes({0x21, 0xF9, 4, 0, 0, 0, 3, 0})
                                       .Image(0, 0, 2, 1, {1, 2})
                                       .Trailer()
                                       .Data());
  EXPECT_EQ(withIndex.ImageTransparentIndex(0), -1);
  EXPECT_EQ(withIndex.TransparentColor(), Palette4[3]);
  EXPECT_EQ(LoadBytes(Screen() + OneImage() + ";").TransparentColor(), Palette4[0]);
}

}  // namespace
}  // namespace vero::foundation
