/*
 * Returns the component's existing TWebServices or builds one and hands its ownership to the
 * component.
 */
#include "documents/bpe/webservices/BPeServicosComponente.h"

#include <memory>

#include "documents/bpe/BilhetesBPe.h"

namespace vero::documents::bpe {

TWebServices& WebServicesDoComponente(TDedoVAd& ABPe) {
  TWebServices* atual = nullptr;
  try {
    atual = dynamic_cast<TWebServices*>(&ABPe.WebServices());
  } catch (const EDedoVAdException&) {
    // none handed over yet
  }
  if (atual != nullptr) return *atual;
  auto novo = std::make_unique<TWebServices>(ABPe, ABPe.Bilhetes(), ABPe.EventoBPe());
  // Taken before the move empties novo; it stays valid because the object itself does not move.
  TWebServices& ref = *novo;
  ABPe.SetWebServices(std::move(novo));
  return ref;
}

}  // namespace vero::documents::bpe
