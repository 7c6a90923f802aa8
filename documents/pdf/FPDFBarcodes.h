#pragma once
// Bar patterns of the linear barcodes, shared by the writer and the report
// layer (which draws them as rectangles of its own).

#include <string>
#include <vector>

namespace vero::documents::pdf {

// Widths of bars and spaces in alternation, starting with a bar: I25 in
// narrow units (1 narrow, 3 wide) with its start and stop, an odd-length
// code getting a leading zero; empty for a blank code.
std::vector<int> I25Widths(const std::string& ACode);

// Code 128 set C of an even number of digits, in modules: start C, the
// digit pairs, the check symbol and the stop pattern.
std::vector<int> Code128CWidths(const std::string& ADigits);

}  // namespace vero::documents::pdf
