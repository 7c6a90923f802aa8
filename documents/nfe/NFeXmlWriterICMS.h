#pragma once
// The ICMS element of one item: a single group chosen by the item's CST
// (monophasic codes first, then the issuer's regime) or, for Simples
// Nacional issuers, by its CSOSN. Bad values become the writer's alerts.

#include <memory>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfe/NFeXmlWriter.h"

namespace vero::documents::nfe {

// The detached ICMS element of the item at the zero-based index of the
// note's item list; always returned, possibly with no group inside. Reads
// the writer's rate format and its two tag-forcing options.
std::unique_ptr<TVozuXmlNode> GerarICMS(TNFeXmlWriter& Writer, int Item);

}  // namespace vero::documents::nfe
