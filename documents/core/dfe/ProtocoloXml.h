#pragma once
// The protocol group a writer puts after a processed document ("protBPe",
// "protMDFe"): the authorisation's fields, in the order the layouts share.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/xml/VozuXmlWriter.h"

namespace vero::documents {

// ATagDFe names the document ("BPe" gives "protBPe" and "chBPe"); the
// receipt time takes the offset of the State of code AcUF.
std::unique_ptr<TVozuXmlNode> GerarProtocoloXml(TVozuXmlWriter& AWriter, const TProcDFe& AProt,
                                                const std::string& ATagDFe, const std::string& AVersao,
                                                int32_t AcUF);

}  // namespace vero::documents
