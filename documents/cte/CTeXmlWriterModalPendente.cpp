// Until the modal groups are written, infCTeNorm has no infModal.

#include "documents/cte/CTeXmlWriter.h"

namespace vero::documents::cte {

std::unique_ptr<TVozuXmlNode> TCTeXmlWriter::GerarInfModal() { return nullptr; }

}  // namespace vero::documents::cte
