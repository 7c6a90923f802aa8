#pragma once
// A child's content read the way most own layouts read their amounts:
// decimals as written, or ten implied ones in a document of integer texts.

#include <string_view>

#include "documents/core/xml/VozuXmlReader.h"

namespace vero::documents::nfse {

inline double LerDecimal10Filho(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(APai, ANome), TFormatoCampo::fcDecimal10).AsDouble();
}

}  // namespace vero::documents::nfse
