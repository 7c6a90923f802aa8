#pragma once
// Fills a ticket from the BP-e INI layout (text, or the name of a file
// holding it). The keys of each section are the rows of BPeIniCampos.h; the
// code adds the order of the sections, ticket or TM, the conditions between
// sections and where each list ends.

#include <cstdint>
#include <string>

#include "documents/bpe/BPeClass.h"
#include "documents/core/DedoVAdConversao.h"

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::documents::bpe {

class TBPeIniReader {
 public:
  explicit TBPeIniReader(TBPe* AOwner) : FBPe(AOwner) {}

  // Always true; failures are raised and leave what was read in the model.
  // The model is not cleared: lists grow.
  bool LerIni(const std::string& AIniString);

  // The configuration's layout version, environment code and emission
  // form code: the defaults of "versao", "tpAmb" and "tpEmis".
  TVersaoBPe VersaoDF = TVersaoBPe::ve100;
  int32_t Ambiente = 0;
  int32_t tpEmis = 0;

  TBPe* BPe() const { return FBPe; }

 private:
  using Ini = vero::rtl::TCustomIniFile;
  void LerIde(const Ini& ini);
  void LerBilhete(const Ini& ini);
  void LerTM(const Ini& ini);

  TBPe* FBPe;
};

}  // namespace vero::documents::bpe
