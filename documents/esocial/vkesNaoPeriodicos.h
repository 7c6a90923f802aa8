#pragma once
// The container of the non-periodic events, S-2190 to S-3500.

#include "documents/esocial/vkesContainereSocial.h"
#include "documents/esocial/vkesS3000.h"

namespace vero::documents::esocial {

class TNaoPeriodicos : public TContainereSocial {
 public:
  explicit TNaoPeriodicos(TZarpeSocial& AOwner);

  // One property per built event kind, as in TIniciais.
  s3000::TS3000Collection& S3000() const { return ColecaoTipada<s3000::TS3000Collection>(TTipoEvento::teS3000); }
  void SetS3000(s3000::TS3000Collection& AValue) { S3000().TomarItens(AValue); }
};

}  // namespace vero::documents::esocial
