#pragma once
// The component's converters: the XML reader, the INI reader and the INI
// writer of the ticket model.

#include <string>

#include "documents/bpe/BPeServicos.h"

namespace vero::documents::bpe {

class TBPeConversores : public IBPeConversores {
 public:
  void LerXml(TBPe& ABPe, const std::string& AXML) override;
  void LerIni(TBPe& ABPe, const std::string& AIniOuArquivo, TVersaoBPe AVersaoDF, int AAmbiente,
              int AtpEmis) override;
  std::string GravarIni(const TBPe& ABPe) override;
};

}  // namespace vero::documents::bpe
