/*
 * Opens a PDF held in memory, draws its pages one at a time and hands each as a JPEG to the
 * caller's callback. PdfParaJpeg is the way in, through the exported vero_raster_api table; it
 * runs Rasterizar, which calls EncodeJPEG for each page. Failures travel as exceptions inside and
 * end in PdfParaJpeg as 0 and a message; pages delivered before that are not taken back.
 */
#include "documents/report/raster/ModuloRaster.h"

// jpeglib.h uses FILE without declaring it.
#include <cstdio>

#include <jpeglib.h>
#include <poppler-document.h>
#include <poppler-image.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

class EFalha : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// libjpeg's stock error_exit ends the process, and the library does not expect a handler to
// return. Throwing leaves EncodeJPEG instead and ends up in PdfParaJpeg's catch.
[[noreturn]] void JpegError(j_common_ptr AInfo) {
  char text[JMSG_LENGTH_MAX];
  (*AInfo->err->format_message)(AInfo, text);
  throw EFalha(std::string("Erro ao gravar JPEG: ") + text);
}

std::string EncodeJPEG(const poppler::image& AImage, int AQuality) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  err.error_exit = JpegError;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Holds references because buffer is still null here and gets its address only from the memory
  // destination set below.
  struct TGuard {
    jpeg_compress_struct& i;
    unsigned char*& b;
    ~TGuard() {
      jpeg_destroy_compress(&i);
      std::free(b);
    }
  } guard{info, buffer};
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(AImage.width());
  info.image_height = static_cast<JDIMENSION>(AImage.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, std::clamp(AQuality, 1, 100), TRUE);
  jpeg_start_compress(&info, TRUE);
  const char* data = AImage.const_data();
  const int stride = AImage.bytes_per_row();
  while (info.next_scanline < info.image_height) {
    // Rows may be padded, so each starts at next_scanline times the stride, not at width times 3.
    JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<char*>(data + static_cast<std::ptrdiff_t>(info.next_scanline) * stride));
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Brings buffer and size to their final values, so the copy has to come after it.
  jpeg_finish_compress(&info);
  return std::string(reinterpret_cast<const char*>(buffer), size);
}

void Rasterizar(const char* APdf, size_t ATamanho, int ADpi, int AQualidade, void (*APagina)(void*, const char*, size_t),
                void* AContexto) {
  std::unique_ptr<poppler::document> doc(poppler::document::load_from_raw_data(APdf, static_cast<int>(ATamanho)));
  if (!doc || doc->is_locked()) throw EFalha("Erro ao ler o PDF para gerar JPEG");
  poppler::page_renderer renderer;
  renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
  renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
  renderer.set_paper_color(0xFFFFFFFF);  // pages on solid white
  renderer.set_image_format(poppler::image::format_rgb24);
  for (int i = 0; i < doc->pages(); ++i) {
    std::unique_ptr<poppler::page> page(doc->create_page(i));
    if (!page) throw EFalha("Erro ao ler a página " + std::to_string(i + 1) + " do PDF para gerar JPEG");
    const poppler::image img = renderer.render_page(page.get(), ADpi, ADpi);
    if (!img.is_valid()) throw EFalha("Erro ao desenhar a página " + std::to_string(i + 1) + " em JPEG");
    const std::string jpeg = EncodeJPEG(img, AQualidade);
    // The bytes belong to jpeg and go with this pass of the loop: the callback must copy what it
    // wants to keep.
    APagina(AContexto, jpeg.data(), jpeg.size());
  }
}

int PdfParaJpeg(const char* APdf, size_t ATamanho, int ADpi, int AQualidade, void (*APagina)(void*, const char*, size_t),
                void* AContexto, char* AErro, size_t ATamanhoErro) {
  try {
    Rasterizar(APdf, ATamanho, ADpi, AQualidade, APagina, AContexto);
    return 1;
  } catch (const std::exception& e) {
    if (ATamanhoErro > 0) std::snprintf(AErro, ATamanhoErro, "%s", e.what());
    return 0;
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const VeroRasterApi vero_raster_api{PdfParaJpeg};
