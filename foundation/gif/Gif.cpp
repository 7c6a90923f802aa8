/*
 * Reads a whole GIF into memory and decodes it to colour indexes, then to bitmaps on demand.
 * ReadFromStream walks the blocks through Reader; extensions wait in a pending list until the next
 * image takes them, and DecodeLzw fills that image's pixels through PixelWriter. ImageBitmap later
 * has BuildBitmap turn the indexes into colours. Images refer to colour tables by index and may
 * share one, so changing a table affects later bitmaps. Damaged input ends in an exception raised
 * through GifFail.
 */
#include "foundation/gif/Gif.h"

#include <cctype>
#include <cstdio>
#include <iterator>
#include <sstream>

namespace vero::foundation {

namespace {

struct TGifErrorText {
  int Number;
  const char* Text;
};

constexpr TGifErrorText GifErrorTexts[] = {
    {1, "Invalid GIF Signature Code"},
    {2, "No Local or Global Color Table for Image"},
    {4, "Unknown Graphics Operation Code"},
    {5, "Invalid Extension Block Size"},
    {7, "Invalid Extension Block Terminator"},
    {9, "No GIF Terminator Found"},
    {12, "Invalid LZW Code Size"},
    {13, "Invalid LZW Data Format"},
    {15, "Value Out Of Range"},
    {18, "No Image Description"},
};

[[noreturn]] void GifFail(const std::string& text) { throw EInvalidGraphicOperation("TGif: " + text); }

// A number without an entry in the table is reported as the number itself.
[[noreturn]] void GifError(int number) {
  for (const auto& e : GifErrorTexts)
    if (e.Number == number) GifFail(e.Text);
  GifFail(std::to_string(number));
}

[[noreturn]] void UnknownExtension(int label) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%04X", label);
  GifFail(std::string("unknown extension: ") + hex);
}

// Equal to 1 << LzwMaxCodeSize, so a code of the greatest width still indexes within the tables.
constexpr int LzwTableSize = 4096;
constexpr int LzwMaxCodeSize = 12;

// Puts decoded colour indexes where they belong, row by row or by the four
// interlace passes.
class PixelWriter {
 public:
  explicit PixelWriter(TGifImageDescriptor& image) : image_(image) {}

  // Values beyond the last row of a plain image are dropped, so surplus data cannot write outside
  // Pixels.
  void Put(std::uint8_t value) {
    if (image_.Pixels.empty()) return;
    if (row_ < image_.Height && column_ < image_.Width)
      image_.Pixels[std::size_t(row_) * image_.Width + std::size_t(column_)] = value;
    if (++column_ < image_.Width) return;
    column_ = 0;
    if (!image_.InterlaceFlag) {
      ++row_;
      return;
    }
    static constexpr int start[4] = {0, 4, 2, 1};
    static constexpr int step[4] = {8, 8, 4, 2};
    // A 10-row image is filled in the order 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9. With 3
    // rows the second pass is skipped, giving 0, 2, 1.
    row_ += step[pass_];
    // Passes whose first row lies past the bottom are empty in a short image.
    for (int tries = 0; row_ >= image_.Height && tries < 4; ++tries) {
      pass_ = (pass_ + 1) % 4;
      row_ = start[pass_];
    }
  }

 private:
  TGifImageDescriptor& image_;
  int row_ = 0;
  int column_ = 0;
  int pass_ = 0;
};

void DecodeLzw(const std::vector<std::uint8_t>& data, TGifImageDescriptor& image) {
  const int minCodeSize = image.LzwMinimumCodeSize;
  std::vector<std::uint16_t> prefix(LzwTableSize);
  std::vector<std::uint8_t> suffix(LzwTableSize);
  std::vector<std::uint8_t> stack(LzwTableSize);
  PixelWriter out(image);

  // A minimum code size of 2 gives clear code 4, end code 5, first free code 6 and 3-bit codes.
  // The bound of 31 avoids an undefined shift; sizes that large are refused by the first readCode.
  const int clearCode = minCodeSize < 31 ? 1 << minCodeSize : 0;
  const int endCode = clearCode + 1;
  int codeSize = 0, nextCode = 0, limit = 0;
  auto reset = [&] {
    codeSize = minCodeSize + 1;
    nextCode = endCode + 1;
    limit = codeSize <= LzwMaxCodeSize ? 1 << codeSize : 0;
  };
  reset();

  std::size_t pos = 0;
  std::uint32_t bitBuffer = 0;
  int bitCount = 0;
  // False once the data cannot supply another whole code.
  auto readCode = [&](int& code) {
    if (codeSize > LzwMaxCodeSize) GifError(12);
    // Running out of bits ends the decoding without an error, and pixels not yet written keep
    // index 0.
    if (std::uint64_t(bitCount) + 8 * std::uint64_t(data.size() - pos) < std::uint64_t(codeSize)) return false;
    while (bitCount < codeSize) {
      // Codes are packed from the lowest bit up. At most 11 bits are left before a byte is added,
      // so the 32-bit buffer cannot overflow.
      bitBuffer |= std::uint32_t(data[pos++]) << bitCount;
      bitCount += 8;
    }
    code = int(bitBuffer & ((1u << codeSize) - 1));
    bitBuffer >>= codeSize;
    bitCount -= codeSize;
    return true;
  };
  // Writes the string of a code, first value first; answers its first value.
  auto putString = [&](int code) {
    int sp = 0;
    // An entry's prefix is always a lower code, so the walk ends at a plain colour value. It
    // yields the string backwards, hence the stack.
    while (code > endCode && sp < LzwTableSize) {
      stack[std::size_t(sp++)] = suffix[std::size_t(code)];
      code = prefix[std::size_t(code)];
    }
    const auto first = std::uint8_t(code);
    out.Put(first);
    while (sp > 0) out.Put(stack[std::size_t(--sp)]);
    return first;
  };
  auto firstOf = [&](int code) {
    while (code > endCode) code = prefix[std::size_t(code)];
    return std::uint8_t(code);
  };

  int code = 0;
  int previous = 0;
  bool firstCode = true;  // the next code starts a new table
  bool afterClear = false;
  while (readCode(code)) {
    if (code == clearCode) {
      reset();
      firstCode = true;
      afterClear = true;
      continue;
    }
    if (code == endCode) {
      // An end code directly after a clear code means an empty table run and is refused; elsewhere
      // it ends the image normally.
      if (afterClear) GifError(13);
      break;
    }
    // Nothing precedes the first code of a table, so it adds no entry. It must be a plain colour
    // value, and one beyond the table is taken as 0.
    if (firstCode) {
      if (code >= nextCode) code = 0;
      out.Put(std::uint8_t(code));
      previous = code;
      firstCode = false;
      afterClear = false;
      continue;
    }
    if (code < nextCode) {
      const std::uint8_t first = putString(code);
      // A full table stays as it is until a clear code, while its codes remain usable.
      if (nextCode < LzwTableSize) {
        prefix[std::size_t(nextCode)] = std::uint16_t(previous);
        suffix[std::size_t(nextCode)] = first;
        ++nextCode;
      }
    } else if (code == nextCode) {
      // The code names the entry about to be made, which can only be the previous string plus its
      // own first value. With minimum size 2, code 1 followed by code 6 stores entry 6 as "1 1",
      // so the output is 1, 1, 1. The entry must exist before putString follows it.
      prefix[std::size_t(nextCode)] = std::uint16_t(previous);
      suffix[std::size_t(nextCode)] = firstOf(previous);
      ++nextCode;
      putString(code);
    } else {
      GifError(13);
    }
    previous = code;
    // Once entry 7 is stored, nextCode is 8 and the next code is read with 4 bits instead of 3.
    // The width stops at 12 bits even when the table is full.
    if (nextCode >= limit && codeSize < LzwMaxCodeSize) {
      limit <<= 1;
      ++codeSize;
    }
  }
}

void PutLe16(std::string& s, std::uint32_t v) {
  s += char(v & 0xFF);
  s += char((v >> 8) & 0xFF);
}
void PutLe32(std::string& s, std::uint32_t v) {
  PutLe16(s, v & 0xFFFF);
  PutLe16(s, v >> 16);
}

}  // namespace

// The loaded file in memory; running past its end is a damaged file.
class TGif::Reader {
 public:
  explicit Reader(std::vector<std::uint8_t> data) : data_(std::move(data)) {}

  bool AtEnd() const { return pos_ >= data_.size(); }
  std::uint8_t Byte() {
    if (AtEnd()) GifError(9);
    return data_[pos_++];
  }
  std::uint16_t Word() {
    // The low byte is read in its own statement because the operands of | have no fixed evaluation
    // order.
    const std::uint8_t lo = Byte();
    return std::uint16_t(lo | (Byte() << 8));
  }
  void Bytes(std::uint8_t* into, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) into[i] = Byte();
  }
  std::vector<TGifDataSubBlock> SubBlocks() {
    std::vector<TGifDataSubBlock> blocks;
    // A length byte of 0 closes the chain and is consumed here, so the reader then stands at the
    // next block.
    for (std::uint8_t length = Byte(); length != 0; length = Byte()) {
      TGifDataSubBlock block(length);
      Bytes(block.data(), length);
      blocks.push_back(std::move(block));
    }
    return blocks;
  }

 private:
  std::vector<std::uint8_t> data_;
  std::size_t pos_ = 0;
};

const TGifGraphicControl* TGifImageDescriptor::GraphicControl() const {
  // When several graphic controls precede an image, the first one counts.
  for (const auto& e : Extensions)
    if (const auto* gc = std::get_if<TGifGraphicControl>(&e)) return gc;
  return nullptr;
}

void TGif::Clear() {
  signature_.clear();
  screen_ = TGifScreenDescriptor{};
  colorTables_.clear();
  images_.clear();
  // -1 tells a file without a loop count from one that stores 0.
  loopCount_ = -1;
}

void TGif::ReadFromStream(std::istream& stream) {
  Clear();
  // A stream left in a failed state would ignore the seek.
  stream.clear();
  stream.seekg(0);
  Reader in{std::vector<std::uint8_t>{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()}};

  std::string upper;
  // Stopping at the end lets a file shorter than six bytes fail as a bad signature. The comparison
  // ignores case, while signature_ keeps the text as read.
  for (int i = 0; i < 6 && !in.AtEnd(); ++i) {
    const char c = char(in.Byte());
    signature_ += c;
    upper += char(std::toupper(static_cast<unsigned char>(c)));
  }
  if (upper != "GIF87A" && upper != "GIF89A") GifError(1);

  screen_.Width = in.Word();
  screen_.Height = in.Word();
  // For example 0xF7 means a global table, colour resolution 8, unsorted, and size field 7 for 256
  // entries.
  const std::uint8_t packed = in.Byte();
  screen_.GlobalTableFlag = (packed & 0x80) != 0;
  screen_.ColorResolution = ((packed >> 4) & 7) + 1;
  screen_.SortFlag = (packed & 0x08) != 0;
  screen_.GlobalTableSize = packed & 7;
  screen_.BackgroundIndex = in.Byte();
  screen_.AspectRatio = in.Byte();
  if (screen_.GlobalTableFlag) screen_.GlobalTableIndex = ReadColorTable(in, screen_.GlobalTableSize);

  std::vector<TGifExtension> pending;
  for (;;) {
    if (in.AtEnd()) GifError(9);
    const std::uint8_t introducer = in.Byte();
    // Stray zero bytes between blocks are tolerated.
    if (introducer == 0) continue;
    // The trailer ends the reading; whatever follows it is ignored.
    if (introducer == 0x3B) break;
    if (introducer == 0x2C)
      ReadImage(in, pending);
    else if (introducer == 0x21)
      ReadExtension(in, pending);
    else
      GifError(4);
  }
  if (images_.empty()) GifError(18);
}

int TGif::ReadColorTable(Reader& in, int sizeField) {
  TGifColorTable table;
  // Size field 0 gives 2 entries and 7 gives 256.
  table.Count = 1 << (sizeField + 1);
  for (int i = 0; i < table.Count; ++i) {
    const std::uint8_t r = in.Byte();
    const std::uint8_t g = in.Byte();
    // One Byte call is left inside the argument list, since the evaluation order of arguments is
    // not fixed.
    table.Colors[std::size_t(i)] = RGBToColor(r, g, in.Byte());
  }
  colorTables_.push_back(table);
  // Tables are only appended until Clear, so the index handed out stays valid.
  return int(colorTables_.size()) - 1;
}

void TGif::ReadImage(Reader& in, std::vector<TGifExtension>& pending) {
  auto image = std::make_unique<TGifImageDescriptor>();
  image->Extensions = std::move(pending);
  // A moved-from vector has unspecified contents; clearing it keeps these extensions from reaching
  // the next image.
  pending.clear();
  image->Left = in.Word();
  image->Top = in.Word();
  image->Width = in.Word();
  image->Height = in.Word();
  const std::uint8_t packed = in.Byte();
  image->LocalTableFlag = (packed & 0x80) != 0;
  image->InterlaceFlag = (packed & 0x40) != 0;
  image->SortFlag = (packed & 0x20) != 0;
  image->LocalTableSize = packed & 7;
  // A local table takes precedence over the global one, and an image with neither cannot be
  // coloured.
  if (image->LocalTableFlag)
    image->ColorTableIndex = ReadColorTable(in, image->LocalTableSize);
  else if (screen_.GlobalTableIndex >= 0)
    image->ColorTableIndex = screen_.GlobalTableIndex;
  else
    GifError(2);

  image->LzwMinimumCodeSize = in.Byte();
  std::vector<std::uint8_t> data;
  // Codes may straddle sub-block borders, so the blocks are joined before decoding.
  for (const auto& block : in.SubBlocks()) data.insert(data.end(), block.begin(), block.end());

  image->Pixels.assign(std::size_t(image->Width) * image->Height, 0);
  DecodeLzw(data, *image);
  images_.push_back(std::move(image));
}

// Reads one extension and appends it to pending. Fixed-size parts are checked against their
// declared size first, because a wrong size would put every later read out of step.
void TGif::ReadExtension(Reader& in, std::vector<TGifExtension>& pending) {
  const std::uint8_t label = in.Byte();
  switch (label) {
    case 0xF9: {
      TGifGraphicControl gc;
      gc.BlockSize = in.Byte();
      if (gc.BlockSize != 4) GifError(5);
      const std::uint8_t packed = in.Byte();
      // For example 0x09 means disposal 2 with transparency on.
      gc.DisposalMethod = (packed >> 2) & 7;
      gc.UserInputFlag = (packed & 0x02) != 0;
      gc.TransparentFlag = (packed & 0x01) != 0;
      gc.Delay = in.Word();
      gc.TransparentIndex = in.Byte();
      // This block has no sub-block chain, so its closing zero is read explicitly.
      if (in.Byte() != 0) GifError(7);
      pending.emplace_back(gc);
      break;
    }
    case 0xFE: {
      TGifComment comment;
      comment.Data = in.SubBlocks();
      pending.emplace_back(std::move(comment));
      break;
    }
    case 0x01: {
      TGifPlainText text;
      text.BlockSize = in.Byte();
      if (text.BlockSize != 12) GifError(5);
      text.GridLeft = in.Word();
      text.GridTop = in.Word();
      text.GridWidth = in.Word();
      text.GridHeight = in.Word();
      text.CellWidth = in.Byte();
      text.CellHeight = in.Byte();
      text.ForegroundIndex = in.Byte();
      text.BackgroundIndex = in.Byte();
      text.Data = in.SubBlocks();
      pending.emplace_back(std::move(text));
      break;
    }
    case 0xFF: {
      TGifApplication app;
      app.BlockSize = in.Byte();
      if (app.BlockSize != 11) GifError(5);
      for (int i = 0; i < 8; ++i) app.Identifier += char(in.Byte());
      in.Bytes(app.AuthenticationCode.data(), app.AuthenticationCode.size());
      app.Data = in.SubBlocks();
      // The first sub-block holds an identifying byte, then the count with its low byte first: 1,
      // 5, 0 gives 5.
      if (app.Identifier == "NETSCAPE" && !app.Data.empty() && app.Data[0].size() == 3)
        loopCount_ = app.Data[0][1] | (app.Data[0][2] << 8);
      pending.emplace_back(std::move(app));
      break;
    }
    default:
      UnknownExtension(label);
  }
}

const TGifImageDescriptor& TGif::Image(int image) const {
  if (image < 0 || image >= ImageCount()) GifError(15);
  return *images_[std::size_t(image)];
}

int TGif::ImageDelay(int image) const {
  const TGifGraphicControl* gc = Image(image).GraphicControl();
  // A missing control or a zero delay counts as 1, so an animation never gets a frame without
  // duration.
  return gc && gc->Delay > 0 ? gc->Delay : 1;
}

int TGif::ImageDisposalMethod(int image) const {
  const TGifGraphicControl* gc = Image(image).GraphicControl();
  // The field holds three bits, of which the lower two are kept: 4 becomes 0 and 5 becomes 1.
  return gc ? gc->DisposalMethod & 3 : 0;
}

int TGif::ImageTransparentIndex(int image) const {
  const TGifGraphicControl* gc = Image(image).GraphicControl();
  // -1 stands for no transparency, which BuildBitmap tests for.
  return gc && gc->TransparentFlag ? gc->TransparentIndex : -1;
}

TColor TGif::TransparentColor() const {
  if (images_.empty()) return 0;
  const TGifImageDescriptor& first = *images_.front();
  const TGifGraphicControl* gc = first.GraphicControl();
  return colorTables_[std::size_t(first.ColorTableIndex)].Colors[gc ? gc->TransparentIndex : 0];
}

// Builds all missing bitmaps in file order, not just the one asked for. BuildBitmap alters shared
// colour tables, so building on request in another order would make the colours depend on which
// image was asked for first.
TBitmap& TGif::ImageBitmap(int image) {
  Image(image);  // range check
  for (int i = 0; i < ImageCount(); ++i)
    if (!images_[std::size_t(i)]->Bitmap) BuildBitmap(*images_[std::size_t(i)], ImageTransparentIndex(i));
  return *images_[std::size_t(image)]->Bitmap;
}

void TGif::BuildBitmap(TGifImageDescriptor& image, int transparentIndex) {
  // The table is shared, so images built after this one that use it see the
  // key colour in place of the entry.
  TGifColorTable& table = colorTables_[std::size_t(image.ColorTableIndex)];
  // An index outside the table leaves the image opaque.
  const bool transparent = transparentIndex >= 0 && transparentIndex < table.Count;
  if (transparent) table.Colors[std::size_t(transparentIndex)] = GifTransparentKeyColor;

  // Bitmap rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
  const std::uint32_t stride = (std::uint32_t(image.Width) * 3 + 3) / 4 * 4;
  const std::uint32_t imageSize = stride * image.Height;
  std::string dib;
  dib.reserve(54 + imageSize);
  // The pixels are wrapped as an uncompressed 24-bit BMP file so that TBitmap can load them: 14
  // bytes of file header and 40 of image header put the pixel data at offset 54.
  dib += "BM";
  PutLe32(dib, 54 + imageSize);
  PutLe32(dib, 0);
  PutLe32(dib, 54);
  PutLe32(dib, 40);
  PutLe32(dib, image.Width);
  PutLe32(dib, image.Height);  // positive: bottom-up
  PutLe16(dib, 1);
  PutLe16(dib, 24);
  PutLe32(dib, 0);
  PutLe32(dib, imageSize);
  PutLe32(dib, 0);
  PutLe32(dib, 0);
  PutLe32(dib, 0);
  PutLe32(dib, 0);
  // The positive height in the header requires the bottom row first, with the bytes of a pixel in
  // blue, green, red order.
  for (int y = image.Height - 1; y >= 0; --y) {
    for (int x = 0; x < image.Width; ++x) {
      const TColor c = table.Colors[image.Pixels[std::size_t(y) * image.Width + std::size_t(x)]];
      dib += char(Blue(c));
      dib += char(Green(c));
      dib += char(Red(c));
    }
    dib.append(stride - std::uint32_t(image.Width) * 3, '\0');
  }

  auto bitmap = std::make_unique<TBitmap>();
  std::istringstream stream(dib);
  bitmap->LoadFromStream(stream);
  // The key colour was put into the table before the pixels were converted, so the transparent
  // pixels now carry it and the bitmap can match them.
  if (transparent) {
    bitmap->Transparent = true;
    bitmap->TransparentColor = GifTransparentKeyColor;
  }
  image.Bitmap = std::move(bitmap);
}

}  // namespace vero::foundation
