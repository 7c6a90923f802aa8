#pragma once
// The Daruma emulation of the TXT channel: each line of a "DARUMA.CMD"
// file calls one function of that maker's library by its numeric code or
// its name, with ";" between the fields and decimal commas. The number
// forms, look-ups and discount rules are the Bematech emulation's.

#include <span>
#include <string>

#include "monitor/ecf/VozuTradutorBematech.h"

namespace vero::fiscal_printer {
class TVozuECF;
}

namespace vero::monitor::ecf {

// The Daruma functions, those without an equivalent included (a blank).
std::span<const TTraducaoEmulacao> TabelaDaruma();

class TVozuTradutorDaruma {
 public:
  explicit TVozuTradutorDaruma(vero::fiscal_printer::TVozuECF& AECF) : fECF(AECF) {}

  // The whole text, one output line per input line, each ended by CR LF.
  std::string TraduzDaruma(const std::string& ATexto);
  // One line; activates the printer component first when it is inactive.
  // A function that is none of the table's gives an empty line.
  std::string TraduzLinhaDaruma(const std::string& ALinha);

 private:
  vero::fiscal_printer::TVozuECF& fECF;
};

// Field n (from 1) of a ";"-separated line, every "," read as ".".
std::string ParametroDaruma(const std::string& ALinha, size_t n);

}  // namespace vero::monitor::ecf
