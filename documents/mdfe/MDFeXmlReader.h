#pragma once
// Reads the XML of one MDF-e, bare ("MDFe") or processed ("mdfeProc" with
// its protocol), into a TMDFe. Fields come from the writer's tables; only
// the modal that ide.modal names is read.

#include "documents/core/xml/VozuXmlReader.h"
#include "documents/mdfe/MDFeClass.h"

namespace vero::documents::mdfe {

class TMDFeXmlReader : public TVozuXmlReader {
 public:
  // The model is not owned and never cleared.
  explicit TMDFeXmlReader(TMDFe& AMDFe) : mdfe_(&AMDFe) {}
  // A null model makes LerXml raise.
  explicit TMDFeXmlReader(TMDFe* AMDFe) : mdfe_(AMDFe) {}

  TMDFe* MDFe() const { return mdfe_; }

  // Every failure raises; the model keeps what was read up to it.
  bool LerXml() override;

 private:
  TMDFe* mdfe_;
};

}  // namespace vero::documents::mdfe
