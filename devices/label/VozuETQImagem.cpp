/*
 * Recognises PCX, BMP and PNG images by their header bytes and unpacks one-bit BMPs into plain
 * rows. Lengths are checked before header fields are read, so short input is refused. The
 * converter relies on the BMP check and then validates size and data length before it touches its
 * output arguments.
 */
#include "devices/label/VozuETQImagem.h"

#include <cstdlib>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

namespace {

// Reads a little-endian number from the highest byte down: bytes 36 00 hex give 54. The caller
// must make sure that pos + bytes lies within the string, and bytes may be at most 4.
uint32_t LE(const std::string& s, std::size_t pos, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uint8_t(s[pos + std::size_t(i)]);
  return v;
}

}  // namespace

bool ImagemEhPCX(const std::string& aStream, bool aVerificarMonocromatico) {
  if (aStream.empty() || uint8_t(aStream[0]) != 10) return false;
  if (!aVerificarMonocromatico) return true;
  // One bit per pixel (byte 3) and one colour plane (byte 65) make a PCX monochrome.
  return aStream.size() > 65 && uint8_t(aStream[3]) == 1 && uint8_t(aStream[65]) == 1;
}

bool ImagemEhBMP(const std::string& aStream, bool aVerificarMonocromatico) {
  if (aStream.size() < 2 || aStream.compare(0, 2, "BM") != 0) return false;
  if (!aVerificarMonocromatico) return true;
  // Planes at 26 and bits per pixel at 28 take two bytes each, hence the minimum of 30.
  return aStream.size() >= 30 && LE(aStream, 26, 2) == 1 && LE(aStream, 28, 2) == 1;
}

// A missing signature throws; false is returned just for a PNG that is not one bit deep when that
// check is asked for.
bool ImagemEhPNG(const std::string& aStream, bool aVerificarMonocromatico) {
  static const std::string kAssinatura("\x89PNG\r\n\x1a\n", 8);
  if (aStream.size() < 8 || aStream.compare(0, 8, kAssinatura) != 0)
    throw vero::rtl::Exception("Imagem não é PNG");
  if (!aVerificarMonocromatico) return true;
  // IHDR follows the signature: length, type, width, height, bit depth.
  return aStream.size() > 24 && uint8_t(aStream[24]) == 1;
}

void BMPMonocromaticoParaRaster(const std::string& aStream, bool aInverter, int32_t& aLargura, int32_t& aAltura,
                                std::string& aRaster) {
  // 54 bytes are the file header of 14 plus the information header of 40.
  if (!ImagemEhBMP(aStream, true) || aStream.size() < 54)
    throw vero::rtl::Exception("Imagem não é BMP Monocromática");
  const uint32_t inicio = LE(aStream, 10, 4);
  const int32_t largura = int32_t(LE(aStream, 18, 4));
  const int32_t alturaBruta = int32_t(LE(aStream, 22, 4));
  // A negative height is a top-down picture.
  const bool deCimaParaBaixo = alturaBruta < 0;
  const int32_t altura = deCimaParaBaixo ? -alturaBruta : alturaBruta;
  if (alturaBruta == 0 || (!deCimaParaBaixo && alturaBruta < 1))
    throw vero::rtl::Exception(vero::rtl::Format("Altura do Bitmap [%d] inválida", {alturaBruta}));
  if (largura < 1 || largura > 65535 || altura > 65535)
    throw vero::rtl::Exception("Imagem não é BMP Monocromática");
  const std::size_t bytesLinha = (std::size_t(largura) + 7) / 8;
  // File rows are padded to four bytes: a width of 10 needs 2 bytes, stored as 4.
  const std::size_t bytesLinhaArquivo = (bytesLinha + 3) / 4 * 4;
  // A file cut short is refused rather than read past its end.
  if (inicio > aStream.size() || (aStream.size() - inicio) / bytesLinhaArquivo < std::size_t(altura))
    throw vero::rtl::Exception("Imagem não é BMP Monocromática");
  const int sobra = int(bytesLinha * 8 - std::size_t(largura));
  // Covers the unused low bits of a row's last byte: width 10 leaves 6 of 16 bits, mask 3F hex.
  // With nothing left over it is 0.
  const uint8_t mascara = uint8_t((1u << sobra) - 1u);
  // The width handed back is rounded up to whole bytes, so 10 becomes 16.
  aLargura = int32_t(bytesLinha * 8);
  aAltura = altura;
  aRaster.clear();
  aRaster.reserve(bytesLinha * std::size_t(altura));
  for (int32_t y = 0; y < altura; ++y) {
    // Bottom-up files store the last row first: with height 3, output row 0 comes from file row 2.
    const int32_t linhaArquivo = deCimaParaBaixo ? y : altura - 1 - y;
    const std::size_t pos = inicio + std::size_t(linhaArquivo) * bytesLinhaArquivo;
    for (std::size_t x = 0; x < bytesLinha; ++x) {
      uint8_t b = uint8_t(aStream[pos + x]);
      // Set before the inversion, so with aInverter the spare bits end up 0, like the inverse of
      // any other set pixel.
      if (x + 1 == bytesLinha) b |= mascara;
      if (aInverter) b = uint8_t(~b);
      aRaster.push_back(char(b));
    }
  }
}

}  // namespace vero::devices
