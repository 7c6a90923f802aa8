#pragma once
// Checks and conversions of the small monochrome images label printers
// store. Each takes the image's bytes; nothing is kept between calls.

#include <cstdint>
#include <string>

namespace vero::devices {

bool ImagemEhPCX(const std::string& aStream, bool aVerificarMonocromatico);
bool ImagemEhBMP(const std::string& aStream, bool aVerificarMonocromatico);
// Fails with "Imagem não é PNG" without the PNG signature.
bool ImagemEhPNG(const std::string& aStream, bool aVerificarMonocromatico);
// Rows from the top of the picture down, each a whole number of bytes, the
// spare bits of the last byte set; every byte inverted when aInverter is set.
void BMPMonocromaticoParaRaster(const std::string& aStream, bool aInverter, int32_t& aLargura, int32_t& aAltura,
                                std::string& aRaster);

}  // namespace vero::devices
