#pragma once
// A group the writers made, put under its parent when there is one.

#include <memory>
#include <utility>

#include "documents/core/xml/VozuXmlDocument.h"

namespace vero::documents::nfse {

inline void Anexar(TVozuXmlNode& no, std::unique_ptr<TVozuXmlNode> filho) {
  if (filho) no.AppendChild(std::move(filho));
}

}  // namespace vero::documents::nfse
