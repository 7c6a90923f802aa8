#pragma once
// The item line of a receipt built from a mask: each field's letter marks
// the positions its text goes to. The component's tape image and the
// non-fiscal printer build their item lines with it.

#include <string>

namespace vero::fiscal_printer {

// A text as long as AMascara: where the mask holds ALetra, a character of
// ATexto (from its start, or from its end when AlinharDireita; blanks once
// it runs out; the rest cut); elsewhere the character of ALinha (a blank
// past its end). Letters are read from the mask, never from the line, so a
// text may hold mask letters.
std::string StuffMascaraItem(const std::string& ALinha, const std::string& AMascara, char ALetra,
                             const std::string& ATexto, bool AlinharDireita = false);

}  // namespace vero::fiscal_printer
