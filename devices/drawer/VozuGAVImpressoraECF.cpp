#include "devices/drawer/VozuGAVImpressoraECF.h"

#include "devices/drawer/VozuECFGaveta.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

TVozuGAVImpressoraECF::TVozuGAVImpressoraECF(TVozuGAV* AOwner) : TVozuGAVClass(AOwner) {
  fModeloStr = "Conectada a ECF";
  Device().SetPorta("");
}

void TVozuGAVImpressoraECF::Ativar() {
  if (!ECF())
    throw vero::rtl::Exception(
        "Para Gaveta \"gavImpressoraECF\", VozuGAV deve estar ligado a um componente VozuECF");
  if (!ECF()->Ativo())
    throw vero::rtl::Exception("Para usar Gaveta \"gavImpressoraECF\", VozuECF deve estar Ativo");
  TVozuGAVClass::Ativar();
}

void TVozuGAVImpressoraECF::AbreGaveta() {
  TVozuGAVClass::AbreGaveta();
  ECF()->AbreGaveta();
  RegistraAbertura();
}

bool TVozuGAVImpressoraECF::GetGavetaAberta() { return ECF()->GavetaAberta(); }

}  // namespace vero::devices
