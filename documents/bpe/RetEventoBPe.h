#pragma once
// The reader of one text holding a BP-e event, the authority's answer to
// an event, or both (a processed event, or one inside a distribution
// answer). The reader never raises: a text it cannot read answers false,
// and what was read before the failure stays.

#include <cstdint>
#include <string>

#include "documents/bpe/EventoBPe.h"

namespace vero::documents::bpe {

class TRetEventoBPe {
 public:
  bool LerXml();

  std::string versao;
  TRetInfEvento RetInfEvento;
  TSignature signature;
  // Kept for the caller; the reader does not use it.
  std::string XML;
  std::string XmlRetorno;
  TInfEvento InfEvento;
  int64_t idLote = 0;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cOrgao = 0;
  int32_t cStat = 0;
  std::string xMotivo;
};

}  // namespace vero::documents::bpe
