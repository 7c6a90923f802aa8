#pragma once
// Writes a ticket as the BP-e INI layout that TBPeIniReader reads: the same
// rows of BPeIniCampos.h, the sections in the layout's order, CR LF after
// every line and no empty lines.

#include <string>

#include "documents/bpe/BPeClass.h"

namespace vero::documents::bpe {

class TBPeIniWriter {
 public:
  explicit TBPeIniWriter(TBPe* AOwner) : FBPe(AOwner) {}

  // Refuses a ticket without a valid access key (its XML was never built)
  // and a list longer than its sections can number. Changes nothing.
  std::string GravarIni() const;

  // Written in place of a line break inside a value, which would split its
  // key line.
  std::string QuebradeLinha = "|";

  TBPe* BPe() const { return FBPe; }

 private:
  TBPe* FBPe;
};

}  // namespace vero::documents::bpe
