#pragma once
// A layout version as schema file names carry it, its digits joined by
// underscores: 1.30 is "1_3_0".

#include <string>

namespace vero::documents {

// 1.30 gives "1_3_0", 2.22 "2_2_2"; empty for no version (0 or less).
std::string VersaoComSublinhados(double AVersao);
// "1_5_1" gives 1.51, "2" gives 2.0; 0 for what is no number.
double VersaoDeSublinhados(const std::string& AVersaoStr);

}  // namespace vero::documents
