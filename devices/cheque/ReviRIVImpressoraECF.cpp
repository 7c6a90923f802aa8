#include "devices/cheque/ReviRIVImpressoraECF.h"

#include "devices/cheque/VozuECFCheque.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

TReviRIVImpressoraECF::TReviRIVImpressoraECF(vero::rtl::TComponent* AOwner) : TReviRIVClass(AOwner) {
  fModeloStr = "ECF 2 estações";
  fpDevice.SetPorta("");
}

bool TReviRIVImpressoraECF::GetChequePronto() {
  // Ativar has checked the link; a link cleared since then is no printer.
  if (!fECF) throw vero::rtl::Exception(
      "Para Imp.Cheques \"chqImpressoraECF\", ReviRIV deve estar ligado a um componente VozuECF");
  return fECF->ChequePronto();
}

void TReviRIVImpressoraECF::Ativar() {
  if (!fECF)
    throw vero::rtl::Exception(
        "Para Imp.Cheques \"chqImpressoraECF\", ReviRIV deve estar ligado a um componente VozuECF");
  if (!fECF->Ativo())
    throw vero::rtl::Exception("Para usar Imp.Cheques \"chqImpressoraECF\", VozuECF deve estar Ativo");
  TReviRIVClass::Ativar();
}

void TReviRIVImpressoraECF::ImprimirCheque() {
  if (!fECF) throw vero::rtl::Exception(
      "Para Imp.Cheques \"chqImpressoraECF\", ReviRIV deve estar ligado a um componente VozuECF");
  fECF->ImprimeCheque(fBanco, fValor, fFavorecido, fCidade, fData, fObservacao);
}

}  // namespace vero::devices
