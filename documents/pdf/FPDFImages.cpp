// JPEG and PNG images: read once, kept in the document, written as one image
// object shared by every page that shows them.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "documents/pdf/FPDF.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::documents::pdf {

namespace {

// Sequential reads over the bytes of an image; reading past the end is the
// stream's read error.
class TByteReader {
 public:
  // Only a reference to AData is kept, so the string must outlive the reader.
  explicit TByteReader(const std::string& AData) : FData(AData) {}
  std::size_t Remaining() const { return FData.size() - FPos; }
  std::string Read(std::size_t n) {
    // FPos never passes the end, so Remaining() can't wrap, and an oversized n taken from a file
    // header is refused before any bytes are copied.
    if (n > Remaining()) throw rtl::EReadError("Stream read error");
    std::string s = FData.substr(FPos, n);
    FPos += n;
    return s;
  }
  uint8_t Byte() { return static_cast<uint8_t>(Read(1)[0]); }
  uint32_t Be16() {
    const std::string s = Read(2);
    return (static_cast<uint32_t>(static_cast<uint8_t>(s[0])) << 8) | static_cast<uint8_t>(s[1]);
  }
  uint32_t Be32() { return (Be16() << 16) | Be16(); }

 private:
  const std::string& FData;
  std::size_t FPos = 0;
};

// No bounds check here: the caller must know that at + 1 lies inside s. The JPEG parser tests for
// six bytes first, and the PNG parser for a header of exactly 13.
uint32_t Be16At(const std::string& s, std::size_t at) {
  return (static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 8) | static_cast<uint8_t>(s[at + 1]);
}

// Skips ahead to the next 0xFF and takes the byte after it as the marker; a 0 there is no marker,
// so the search goes on. AMarker stays 0 when no bytes are left to search, while running out in
// the middle of a search throws EReadError from the reader.
void ReadJpgMarker(TByteReader& r, uint8_t& AMarker, std::string& ASegment) {
  AMarker = 0;
  ASegment.clear();
  while ((AMarker == 0 || AMarker == 0xFF) && r.Remaining() >= 1) {
    while (r.Byte() != 0xFF) {
    }
    AMarker = r.Byte();
  }
  if (AMarker != 0 && r.Remaining() >= 3) {
    // The stored length counts its own two bytes: 00 11 is 17, which leaves 15 bytes of content.
    const int64_t size = static_cast<int64_t>(r.Be16()) - 2;
    // A segment is taken only if at least one byte would remain after it. Otherwise ASegment stays
    // empty and its bytes are left unread, so callers must test the size before indexing.
    if (size > 0 && static_cast<int64_t>(r.Remaining()) - size >= 1) ASegment = r.Read(static_cast<std::size_t>(size));
  }
}

std::string ReadAll(std::istream& AStream) {
  // seekg fails on a stream whose fail bit is still set, so the state is cleared first. Reading
  // starts at the beginning, wherever the caller had left the stream.
  AStream.clear();
  AStream.seekg(0, std::ios::beg);
  std::string data{std::istreambuf_iterator<char>(AStream), std::istreambuf_iterator<char>()};
  if (AStream.bad()) throw rtl::EReadError("Stream read error");
  return data;
}

}  // namespace

// Returns a copy, and a miss gives a default record; the caller tells the two apart by the empty
// Data. Names are compared as plain text, so one file reached through two spellings of its path is
// stored twice.
TFPDFImageInfo TFPDF::_findimage(const std::string& AFile) const {
  for (const TFPDFImageInfo& img : FImages)
    if (img.FileName == AFile) return img;
  return {};
}

void TFPDF::Image(const std::string& AFile, double x, double y, double w, double h, const std::string& ALink) {
  std::string type = std::filesystem::path(AFile).extension().string();
  // Drops the leading dot, so ".jpg" becomes "jpg"; a name ending in a bare dot leaves nothing and
  // is refused below.
  type.erase(0, type.find_first_not_of('.') == std::string::npos ? type.size() : type.find_first_not_of('.'));
  for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (type.empty()) Error("Image File without an extension!");

  TFPDFImageInfo info = _findimage(AFile);
  if (info.Data.empty()) {
    const std::string data = rtl::LerArquivoComum(AFile);
    // The record is added before parsing but gets its number and file name only afterwards. If
    // parsing throws, it stays unnumbered and unnamed, so _putimages skips it and a later call
    // with the same file reads it again.
    FImages.emplace_back();
    const std::size_t at = FImages.size() - 1;
    _parseimage(FImages[at], data, type);
    // Numbers are 1-based positions in FImages: the third record gets 3 and is drawn as /I3.
    // Records must therefore never be removed or reordered.
    FImages[at].i = static_cast<int32_t>(FImages.size());
    FImages[at].FileName = AFile;
    info = FImages[at];
  }
  _placeimage(info, x, y, w, h, ALink);
}

void TFPDF::ImageFromStream(std::istream& AStream, const std::string& AType, double x, double y, double w, double h,
                            const std::string& ALink) {
  // Streams have no name to look up, so each call stores a new record, even for the same picture.
  // Use Image with a file to have the bytes shared.
  FImages.emplace_back();
  const std::size_t at = FImages.size() - 1;
  _parseimage(FImages[at], ReadAll(AStream), AType);
  FImages[at].i = static_cast<int32_t>(FImages.size());
  FImages[at].FileName.clear();
  const TFPDFImageInfo info = FImages[at];
  _placeimage(info, x, y, w, h, ALink);
}

// Picks the parser by type name after trimming and upper-casing it, so " png " is taken as PNG.
// Data is emptied first and the parsers fill it last, after their checks.
void TFPDF::_parseimage(TFPDFImageInfo& AInfo, const std::string& AStream, const std::string& AType) {
  AInfo.Data.clear();
  std::string t = AType;
  const auto notBlank = [](char c) { return static_cast<unsigned char>(c) > ' '; };
  t.erase(t.begin(), std::find_if(t.begin(), t.end(), notBlank));
  // base() of the reverse iterator points just past the last non-blank character, so exactly the
  // trailing blanks go.
  t.erase(std::find_if(t.rbegin(), t.rend(), notBlank).base(), t.end());
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (t.empty()) Error("Image Stream without an extension!");
  if (t == "PNG")
    _parsepng(AInfo, AStream);
  else if (t != "JPG" && t != "JPEG")
    Error("Unsupported image formatting: " + t);
  else
    _parsejpg(AInfo, AStream);
}

// Nothing is decoded: a PDF reader handles JPEG itself through DCTDecode, so the whole file is
// stored as it is. The markers are walked only to learn size, depth and channel count.
void TFPDF::_parsejpg(TFPDFImageInfo& AInfo, const std::string& AStream) {
  TByteReader r(AStream);
  const std::string soi = r.Read(2);
  if (static_cast<uint8_t>(soi[0]) != 0xFF || static_cast<uint8_t>(soi[1]) != 0xD8) Error("JPG - Invalid");
  int32_t channels = 0;
  // Zero stands for "no frame header found yet" and is tested after the loop.
  AInfo.w = 0;
  uint8_t marker = 0;
  std::string segment;
  do {
    ReadJpgMarker(r, marker, segment);
    if (marker == 0) Error("JPG - SOF Invalid");
    // C0 is a baseline frame and C2 a progressive one. Their segment holds depth, height, width
    // and channel count, in that order: 08 01 E0 02 80 03 gives 8 bits, 480 high, 640 wide and 3
    // channels.
    if ((marker == 0xC0 || marker == 0xC2) && segment.size() >= 6) {
      AInfo.bpc = static_cast<uint8_t>(segment[0]);
      AInfo.h = static_cast<int32_t>(Be16At(segment, 1));
      AInfo.w = static_cast<int32_t>(Be16At(segment, 3));
      channels = static_cast<uint8_t>(segment[5]);
      break;
    }
  } while (marker != 0xD9);
  // Reached with zero when the end marker D9 came before a usable frame, or when the frame itself
  // states no width.
  if (AInfo.w == 0) Error("JPG - SOF Invalid");
  AInfo.cs = channels == 3 ? "DeviceRGB" : channels == 4 ? "DeviceCMYK" : "DeviceGray";
  AInfo.f = "DCTDecode";
  AInfo.Data = AStream;
  AInfo.pal.clear();
  AInfo.trns.clear();
}

// Without alpha, the compressed IDAT bytes go into the PDF untouched, since FlateDecode with a PNG
// predictor reads them directly. With alpha, the pixels are unpacked and split into a colour image
// and a grey mask, because PDF keeps transparency in a separate image.
void TFPDF::_parsepng(TFPDFImageInfo& AInfo, const std::string& AStream) {
  TByteReader r(AStream);
  if (r.Read(8) != std::string("\x89PNG\r\n\x1a\n", 8)) Error("PNG - Invalid");
  const auto readChunk = [&](std::string& type, std::string& data) {
    const uint32_t len = r.Be32();
    type = r.Read(4);
    data = r.Read(len);
    // The four bytes after the data are the chunk's checksum; they are read past so that the next
    // call starts at a length field.
    r.Read(4);
    return len;
  };
  std::string type, data;
  // The call on the left fills type before the right side compares it. A length of 13 also makes
  // every index up to data[12] below valid.
  if (readChunk(type, data) != 13 || type != "IHDR") Error("PNG - Incorrect IHDR");
  AInfo.w = static_cast<int32_t>(Be16At(data, 0) << 16 | Be16At(data, 2));
  AInfo.h = static_cast<int32_t>(Be16At(data, 4) << 16 | Be16At(data, 6));
  const int bpc = static_cast<uint8_t>(data[8]);
  const int ct = static_cast<uint8_t>(data[9]);
  if (bpc > 8) Error("PNG - 16-bit depth not supported");
  if (ct == 0 || ct == 4)
    AInfo.cs = "DeviceGray";
  else if (ct == 2 || ct == 6)
    AInfo.cs = "DeviceRGB";
  else if (ct == 3)
    AInfo.cs = "Indexed";
  else
    Error("PNG - Unknown color type");
  if (data[10] != 0) Error("PNG - Unknown compression method");
  if (data[11] != 0) Error("PNG - Unknown filter method");
  if (data[12] != 0) Error("PNG - Interlacing not supported");
  AInfo.bpc = bpc;

  AInfo.pal.clear();
  AInfo.trns.clear();
  std::string idat;
  while (true) {
    const uint32_t len = readChunk(type, data);
    if (type == "IEND" || len == 0) break;
    if (type == "PLTE") {
      AInfo.pal = data;
    } else if (type == "tRNS") {
      // Bytes missing from a short tRNS chunk count as 0. Each sample takes two bytes there, and
      // with depths up to 8 the value sits in the low one, hence offsets 1, 3 and 5: 00 FF 00 00
      // 00 80 gives 255, 0, 128.
      const auto at = [&](std::size_t i) { return i < data.size() ? static_cast<uint8_t>(data[i]) : 0; };
      if (ct == 0) {
        AInfo.trns = {at(1)};
      } else if (ct == 2) {
        AInfo.trns = {at(1), at(3), at(5)};
      } else {
        // For a palette, tRNS holds one alpha byte per entry. Only the first fully transparent
        // entry becomes the mask colour: FF FF 00 gives index 2. Partly transparent entries are
        // drawn opaque.
        const std::size_t pos = data.find('\0');
        if (pos != std::string::npos) AInfo.trns = {static_cast<int32_t>(pos)};
      }
    } else if (type == "IDAT") {
      // One compressed stream may be cut across several IDAT chunks, so the pieces are joined in
      // file order before use.
      idat += data;
    }
  }
  if (AInfo.cs == "Indexed" && AInfo.pal.empty()) Error("PNG - Missing palette");
  AInfo.f = "FlateDecode";
  // Predictor 15 tells the reader that each row starts with its PNG filter byte. Colors counts the
  // channels without alpha, so the same text fits the colour part split off below.
  AInfo.dp = "/Predictor 15 /Colors " + std::string(AInfo.cs == "DeviceRGB" ? "3" : "1") + " /BitsPerComponent " +
             std::to_string(bpc) + " /Columns " + std::to_string(AInfo.w);

  if (ct >= 4) {
    // Split colour and alpha row by row; every PNG filter works on bytes of
    // the same channel, so each part keeps its row's filter byte.
    // An image file's pixels keep to the file bound: a small IDAT may
    // stand for gigabytes.
    const std::string raw = GzDecompress(idat, rtl::LimiteArquivoComum());
    const std::size_t c = ct == 4 ? 1 : 3;
    const auto w = static_cast<std::size_t>(AInfo.w);
    // One filter byte, then one byte for each sample: an RGBA row 2 pixels wide takes 1 + 2 * 4 =
    // 9 bytes.
    const std::size_t rowLen = 1 + w * (c + 1);
    // Sizes the header claims, checked without a product that could wrap.
    if (AInfo.w <= 0 || AInfo.h <= 0 || raw.size() / static_cast<std::size_t>(AInfo.h) < rowLen)
      throw rtl::EReadError("Stream read error");
    std::string color, alpha;
    color.reserve(static_cast<std::size_t>(AInfo.h) * (1 + w * c));
    alpha.reserve(static_cast<std::size_t>(AInfo.h) * (1 + w));
    for (std::size_t y = 0; y < static_cast<std::size_t>(AInfo.h); ++y) {
      const std::size_t pos = y * rowLen;
      color += raw[pos];
      alpha += raw[pos];
      for (std::size_t px = 0; px < w; ++px) {
        // For RGBA, pixel 1 starts at pos + 5: its colour is bytes pos + 5 to pos + 7 and its
        // alpha is pos + 8.
        const std::size_t p = pos + 1 + px * (c + 1);
        color.append(raw, p, c);
        alpha += raw[p + c];
      }
    }
    AInfo.Data = GzCompress(color);
    AInfo.smask = GzCompress(alpha);
    // _putpage reads this flag to give the pages a transparency group. Soft masks came with PDF
    // 1.4, and raising the version here is still in time because _putheader runs only at the end.
    FWithAlpha = true;
    if (FPDFVersion < 1.4) FPDFVersion = 1.4;
  } else {
    AInfo.Data = idat;
  }
}

// Draws a stored image by its number. A negative w or h is a resolution in dots per inch, a single
// zero follows from the proportions, and two zeros mean 96 dpi.
void TFPDF::_placeimage(const TFPDFImageInfo& AInfo, double x, double y, double w, double h, const std::string& ALink) {
  if (w == 0 && h == 0) {
    w = -96;
    h = -96;
  }
  // Pixels to points to user units: 192 pixels at -96 give 192 * 72 / 96 = 144 points, then
  // divided by Fk.
  if (w < 0) w = AInfo.w * 72.0 / (-w) / Fk;
  if (h < 0) h = AInfo.h * 72.0 / (-h) / Fk;
  if (w == 0) w = AInfo.w * h / AInfo.h;
  if (h == 0) h = AInfo.h * w / AInfo.w;
  // -9999 means "at the current position". Only then may the image start a new page, and only then
  // does Fy move below it; an explicit y leaves the position alone.
  if (y == -9999) {
    if (Fy + h > FPageBreakTrigger && !FInHeader && !FInFooter && AcceptPageBreak()) {
      // The horizontal position is carried over the page change, so the image keeps its column.
      const double keptX = Fx;
      AddPage(FCurOrientation, FCurPageSize, FCurRotation);
      Fx = keptX;
    }
    y = Fy;
    Fy += h;
  }
  if (x == -9999) x = Fx;
  // An image fills a unit square, which the matrix scales and moves. PDF measures upwards from the
  // bottom, so the lower edge is Fh - (y + h): with Fh 297, y 10 and h 20 it lies at 267.
  _out("q " + FormatFixed(w * Fk, 2) + " 0 0 " + FormatFixed(h * Fk, 2) + " " + FormatFixed(x * Fk, 2) + " " +
       FormatFixed((Fh - (y + h)) * Fk, 2) + " cm /I" + std::to_string(AInfo.i) + " Do Q");
  if (!ALink.empty()) Link(x, y, w, h, ALink);
}

void TFPDF::_putimages() {
  for (TFPDFImageInfo& img : FImages) {
    // A record whose image failed to load holds nothing and no page names it.
    if (img.i == 0) continue;
    _putimage(img);
    // The bytes are in the output now, so they are released; i and n must stay, as _putxobjectdict
    // still needs them.
    img.Data.clear();
    img.smask.clear();
  }
}

// Writes the image and, right behind it, the one object it may refer to as n + 1: the mask or the
// palette. An image never has both, because a palette comes from colour type 3 and a mask from
// types 4 and 6.
void TFPDF::_putimage(TFPDFImageInfo& AInfo) {
  _newobj();
  AInfo.n = Fn;
  _put("<</Type /XObject");
  _put("/Subtype /Image");
  _put("/Width " + FloatToStrPoint(AInfo.w));
  _put("/Height " + FloatToStrPoint(AInfo.h));
  if (AInfo.cs == "Indexed") {
    // The number given is the highest index, not the count: 768 palette bytes are 256 colours, so
    // 255.
    _put("/ColorSpace [/Indexed /DeviceRGB " + FloatToStrPoint(static_cast<double>(AInfo.pal.size() / 3) - 1) + " " +
         std::to_string(AInfo.n + 1) + " 0 R]");
  } else {
    _put("/ColorSpace /" + AInfo.cs);
    // Reverses all four channels, so a stored maximum is read as no ink.
    if (AInfo.cs == "DeviceCMYK") _put("/Decode [1 0 1 0 1 0 1 0]");
  }
  _put("/BitsPerComponent " + std::to_string(AInfo.bpc));
  if (!AInfo.f.empty()) _put("/Filter /" + AInfo.f);
  if (!AInfo.dp.empty()) _put("/DecodeParms <<" + AInfo.dp + ">>");
  if (!AInfo.trns.empty()) {
    std::string mask = "/Mask [";
    // Each channel needs a lowest and a highest value; repeating the number masks that exact
    // colour, so 255, 0, 128 becomes 255 255 0 0 128 128.
    for (int32_t v : AInfo.trns) mask += std::to_string(v) + " " + std::to_string(v) + " ";
    _put(mask + "]");
  }
  if (!AInfo.smask.empty()) _put("/SMask " + std::to_string(AInfo.n + 1) + " 0 R");
  _put("/Length " + std::to_string(AInfo.Data.size()) + ">>");
  _putstream(AInfo.Data);
  _put("endobj");
  // The mask goes through this same method. It is grey and has no mask of its own, so the
  // recursion ends after one step, and it receives the number n + 1 announced above.
  if (!AInfo.smask.empty()) {
    TFPDFImageInfo mask;
    mask.w = AInfo.w;
    mask.h = AInfo.h;
    mask.cs = "DeviceGray";
    mask.bpc = 8;
    mask.f = AInfo.f;
    mask.dp = "/Predictor 15 /Colors 1 /BitsPerComponent 8 /Columns " + std::to_string(AInfo.w);
    mask.Data = AInfo.smask;
    _putimage(mask);
  }
  if (AInfo.cs == "Indexed") _putstreamobject(AInfo.pal);
}

}  // namespace vero::documents::pdf
