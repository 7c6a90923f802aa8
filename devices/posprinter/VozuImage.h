#pragma once
// Pictures turned into the bit strings that dot printers print, and back.
//
// Raster string: rows from top to bottom, each W/8 bytes, the leftmost dot in
// the high bit. Text form: one line of "0" and "1" per row. Column slices: one
// string per horizontal band, each column of the band as N bytes, the top dot
// in the high bit.

#include <cstdint>
#include <istream>
#include <string>

#include "foundation/base/AnsiStringList.h"
#include "foundation/gif/Graphics.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {

// Bad picture data; derives from the base exception class directly.
class EVozuImage : public vero::rtl::Exception {
  using Exception::Exception;
};

// The stream position is kept by the three tests.
bool IsPCX(std::istream& AStream, bool CheckIsMono = true);
bool IsBMP(std::istream& AStream, bool CheckIsMono = true);
bool IsPNG(std::istream& AStream, bool CheckIsMono = true);

void PngInfo(std::istream& AStream, int& Width, int& Height, uint8_t& BitDepth, uint8_t& ColorType,
             uint8_t& CompressionMethod, uint8_t& FilterMethod, uint8_t& InterlaceMethod);

void BMPMonoToRasterStr(std::istream& ABMPStream, bool InvertImg, int& AWidth, int& AHeight,
                        std::string& ARasterStr);
void BitmapToRasterStr(const vero::foundation::TBitmap& ABmpSrc, bool InvertImg, int& AWidth, int& AHeight,
                       std::string& ARasterStr, uint8_t LumThreshold = 127);

void RasterStrToAscII(const std::string& ARasterStr, int AWidth, bool InvertImg, vero::rtl::TStringList& AStr);
void AscIIToRasterStr(const vero::rtl::TStringList& AStr, int& AWidth, int& AHeight, std::string& ARasterStr);

void RasterStrToColumnStr(const std::string& ARasterStr, int AWidth, vero::foundation::TAnsiStringList& slices,
                          uint8_t BytesPerSlice = 3);
void AscIIToColumnStr(const vero::rtl::TStringList& AStr, int& AWidth, int& AHeight,
                      vero::foundation::TAnsiStringList& slices, uint8_t BytesPerSlice = 3);

// Paints the QR code of a UTF-8 text, one pixel per module with a quiet zone
// of one module: black for dark modules, white for the others.
void DesenharQRCodeBitmap(const std::string& ATexto, vero::foundation::TBitmap& APicture,
                          uint8_t AEncodingMode = 0);

// A picture file as a printable raster (inversion on): a 1-bit BMP is read as
// it is; a 24-bit BMP or a PNG is loaded as a bitmap and judged by luminance.
void PictureFileToRasterStr(const std::string& AFileName, int& AWidth, int& AHeight, std::string& ARasterStr,
                            uint8_t LumThreshold = 127);
// Loads a PNG into a bitmap (transparent pixels count as white).
void LoadPNGFromStream(std::istream& AStream, vero::foundation::TBitmap& ABitmap);

}  // namespace vero::devices
