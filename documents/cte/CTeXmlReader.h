#pragma once
// Reads one XML document of the CT-e family (CT-e, CT-e OS, simplified
// CT-e, GTV-e), bare or with its protocol, into a TCTe. The fields come
// from the writer's tables; the kind is chosen from what "ide" says.

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/cte/CTeClass.h"

namespace vero::documents::cte {

class TCTeXmlReader : public TVozuXmlReader {
 public:
  // The model is not owned and never cleared.
  explicit TCTeXmlReader(TCTe& ACTe) : cte_(&ACTe) {}
  // A null model makes LerXml raise.
  explicit TCTeXmlReader(TCTe* ACTe) : cte_(ACTe) {}

  TCTe* CTe() const { return cte_; }

  // Every failure raises; the model keeps what was read up to it.
  bool LerXml() override;

 private:
  TCTe* cte_;
};

}  // namespace vero::documents::cte
