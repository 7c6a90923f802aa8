#pragma once
// Reads the XML of one BP-e into a TBPe: the ticket ("BPe"), the
// metropolitan ticket ("BPeTM") or either of them processed ("BPeProc" or
// "bpeProc" with its protocol). Fields come from the writer's tables, so
// what the writer writes reads back into the same model.

#include "documents/bpe/BPeClass.h"
#include "documents/core/xml/VozuXmlReader.h"

namespace vero::documents::bpe {

class TBPeXmlReader : public TVozuXmlReader {
 public:
  // The ticket is not owned and never cleared: lists are appended to.
  explicit TBPeXmlReader(TBPe& ABPe) : bpe_(&ABPe) {}
  // A null ticket makes LerXml raise.
  explicit TBPeXmlReader(TBPe* ABPe) : bpe_(ABPe) {}

  TBPe* BPe() const { return bpe_; }

  // Every failure raises; the ticket keeps what was read up to it.
  bool LerXml() override;

 private:
  TBPe* bpe_;
};

}  // namespace vero::documents::bpe
