#pragma once
// The answer to a batch send: reception status and protocol.

#include "documents/esocial/webservices/vkesRetornoLote.h"

namespace vero::documents::esocial::retorno {

class TRetEnvioLote : public TRetornoLote {
 public:
  // False when the answer has no root element; nothing is read then.
  bool LerXml();
};

}  // namespace vero::documents::esocial::retorno
