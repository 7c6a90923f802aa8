#pragma once
// Pages of a PDF drawn to JPEG, in a module of its own (vero_raster.so) so
// the program maps poppler and libjpeg only when it first rasterises.
// Plain C across the boundary: the module holds none of our types.

#include <cstddef>

extern "C" {

struct VeroRasterApi {
  // Each page of the PDF, on white at ADpi, as a JPEG of quality
  // AQualidade (1 to 100) told to APagina in order. 1 on success, else 0
  // with the message in AErro.
  int (*PdfParaJpeg)(const char* APdf, size_t ATamanho, int ADpi, int AQualidade,
                     void (*APagina)(void* AContexto, const char* AJpeg, size_t ATamanho), void* AContexto,
                     char* AErro, size_t ATamanhoErro);
};

}

#define VERO_RASTER_MODULO "vero_raster.so"
#define VERO_RASTER_SIMBOLO "vero_raster_api"
