#pragma once
// The fixed-width lines of the RFD files: the four daily logs (L14 receipt,
// L15 item, L16 document, L21 payment) and the records of the day file
// (E00 header, E01 printer, E02 taxpayer, the 43-character printer prefix,
// E12 Z reduction, E13 totalizer), each a table of fields walked by one
// routine.
//
// The files are 8-bit: texts are converted to Windows-1252 first and only
// then cut or filled, so an accented letter takes one column. A number that
// does not fit its field is refused rather than cut.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer {

enum class TTipoCampoRFD : uint8_t {
  Numero,  // right-aligned, filled with "0"
  Texto,   // left-aligned, cut or filled with blanks
};

struct TCampoRFD {
  const char* Nome;
  int Tamanho;
  TTipoCampoRFD Tipo;
};

struct TLayoutRFD {
  const char* Nome;
  int Tamanho;
  std::span<const TCampoRFD> Campos;
};

extern const TLayoutRFD kLayoutL14;
extern const TLayoutRFD kLayoutL15;
extern const TLayoutRFD kLayoutL16;
extern const TLayoutRFD kLayoutL21;
extern const TLayoutRFD kLayoutE00;
extern const TLayoutRFD kLayoutE01;
extern const TLayoutRFD kLayoutE02;
extern const TLayoutRFD kLayoutPrefixo;
// E12 and E13 after their record type and prefix.
extern const TLayoutRFD kLayoutE12;
extern const TLayoutRFD kLayoutE13;

// One value per field, in order: numbers as their decimal text, texts in
// the program's UTF-8. Line breaks inside a text become blanks, so a value
// never splits its line.
std::string MontarLinhaRFD(const TLayoutRFD& ALayout, std::initializer_list<std::string_view> AValores);

// Line breaks turned into blanks: a value never splits the line of a log
// or of an INI file.
std::string SemQuebras(std::string_view ATexto);

// The state files' values read back. A decimal is written with a point and
// read with either separator; ADefault for an empty text or no number.
double LerDecimalRFD(std::string_view ATexto, double ADefault);
// "yyyymmdd" or "yyyymmddhhnnss"; 0 for a text that is no date.
vero::rtl::TDateTime LerDataRFD(std::string_view ATexto);

// The amount in cents, the tie decided on the decimal value and going to
// the even neighbour.
int64_t CentavosRFD(double AValor);
// Digits after the point of the value's shortest decimal text, kept
// between 2 and 3.
int ContarDecimais(double AValor);
// The value times 10^ADecimais, rounded the same way as the cents.
int64_t InteiroComDecimais(double AValor, int ADecimais);

}  // namespace vero::fiscal_printer
