#pragma once
// GIF87a / GIF89a reader: every block of the file, the LZW data of each image
// decoded into colour indexes, and a 24-bit bitmap per image on request.

#include <array>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "foundation/gif/Graphics.h"

namespace vero::foundation {

// The colour that stands for "transparent" in the bitmaps built here.
constexpr TColor GifTransparentKeyColor = 0x170725;

// A data sub-block: its length is the vector's size (at most 255).
using TGifDataSubBlock = std::vector<std::uint8_t>;

struct TGifColorTable {
  int Count = 0;                     // 2, 4, 8 … 256
  std::array<TColor, 256> Colors{};  // entries past Count stay black
};

struct TGifScreenDescriptor {
  std::uint16_t Width = 0;
  std::uint16_t Height = 0;
  bool GlobalTableFlag = false;
  int ColorResolution = 0;  // 1..8
  bool SortFlag = false;
  int GlobalTableSize = 0;  // the size field, 0..7
  std::uint8_t BackgroundIndex = 0;
  std::uint8_t AspectRatio = 0;
  int GlobalTableIndex = -1;  // in the colour-table list; −1 without one
};

struct TGifGraphicControl {
  std::uint8_t BlockSize = 0;
  int DisposalMethod = 0;  // 0..7 as stored
  bool UserInputFlag = false;
  bool TransparentFlag = false;
  std::uint16_t Delay = 0;  // hundredths of a second
  std::uint8_t TransparentIndex = 0;
};

struct TGifComment {
  std::vector<TGifDataSubBlock> Data;
};

struct TGifPlainText {
  std::uint8_t BlockSize = 0;
  std::uint16_t GridLeft = 0;
  std::uint16_t GridTop = 0;
  std::uint16_t GridWidth = 0;
  std::uint16_t GridHeight = 0;
  std::uint8_t CellWidth = 0;
  std::uint8_t CellHeight = 0;
  std::uint8_t ForegroundIndex = 0;
  std::uint8_t BackgroundIndex = 0;
  std::vector<TGifDataSubBlock> Data;
};

struct TGifApplication {
  std::uint8_t BlockSize = 0;
  std::string Identifier;  // 8 characters
  std::array<std::uint8_t, 3> AuthenticationCode{};
  std::vector<TGifDataSubBlock> Data;
};

// One extension block; the alternative held tells its label.
using TGifExtension = std::variant<TGifGraphicControl, TGifComment, TGifPlainText, TGifApplication>;

struct TGifImageDescriptor {
  std::uint16_t Left = 0;
  std::uint16_t Top = 0;
  std::uint16_t Width = 0;
  std::uint16_t Height = 0;
  bool LocalTableFlag = false;
  bool InterlaceFlag = false;
  bool SortFlag = false;
  int LocalTableSize = 0;
  int ColorTableIndex = -1;  // the local table when present, else the global one
  std::uint8_t LzwMinimumCodeSize = 0;
  std::vector<TGifExtension> Extensions;  // read since the previous image
  std::vector<std::uint8_t> Pixels;       // Width × Height colour indexes, top row first
  std::unique_ptr<TBitmap> Bitmap;        // none until bitmaps are requested

  // The first graphic control extension, or none.
  const TGifGraphicControl* GraphicControl() const;
};

class TGif {
 public:
  // Loads the whole file, reading the stream from its beginning. Fails with
  // EInvalidGraphicOperation "TGif: …".
  void ReadFromStream(std::istream& stream);

  int ImageCount() const { return int(images_.size()); }
  int ScreenWidth() const { return screen_.Width; }
  int ScreenHeight() const { return screen_.Height; }
  int LoopCount() const { return loopCount_; }

  int ImageLeft(int image) const { return Image(image).Left; }
  int ImageTop(int image) const { return Image(image).Top; }
  int ImageWidth(int image) const { return Image(image).Width; }
  int ImageHeight(int image) const { return Image(image).Height; }
  // Hundredths of a second, at least 1.
  int ImageDelay(int image) const;
  // 0..3.
  int ImageDisposalMethod(int image) const;
  // −1 unless the transparent flag is set.
  int ImageTransparentIndex(int image) const;
  // The first request builds the bitmaps of every image.
  TBitmap& ImageBitmap(int image);

  TColor TransparentColor() const;

  const std::string& Signature() const { return signature_; }
  const TGifScreenDescriptor& Screen() const { return screen_; }
  const std::vector<TGifColorTable>& ColorTables() const { return colorTables_; }
  // Fails with error 15 outside 0 .. ImageCount() − 1.
  const TGifImageDescriptor& Image(int image) const;

 private:
  class Reader;

  void Clear();
  void ReadImage(Reader& in, std::vector<TGifExtension>& pending);
  void ReadExtension(Reader& in, std::vector<TGifExtension>& pending);
  int ReadColorTable(Reader& in, int sizeField);
  void BuildBitmap(TGifImageDescriptor& image, int transparentIndex);

  std::string signature_;
  TGifScreenDescriptor screen_;
  std::vector<TGifColorTable> colorTables_;
  std::vector<std::unique_ptr<TGifImageDescriptor>> images_;
  int loopCount_ = -1;
};

}  // namespace vero::foundation
