#include "devices/drawer/VozuGAVImpressoraComum.h"

#include "devices/transport/SerialPort.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::devices {

TVozuGAVImpressoraComum::TVozuGAVImpressoraComum(TVozuGAV* AOwner) : TVozuGAVClass(AOwner) {
  fModeloStr = "Conectada a Imp.Comum";
  Device().SetHandShake(TVozuHandShake::hsRTS_CTS);
}

void TVozuGAVImpressoraComum::Ativar() {
  if (Device().Porta().empty())
    throw vero::rtl::Exception(
        "Para usar Gaveta \"gavImpressoraComum\" deve ser definida uma Porta Paralela ou Serial");
  if (StrComando.empty())
    throw vero::rtl::Exception(
        "Para usar Gaveta \"gavImpressoraComum\" deve ser definido uma String de comando em StrComando");
  TVozuGAVClass::Ativar();
  if (Device().EhPortaSerial()) {
    Device().Serial().RaiseExcept = true;
    Device().Serial().DeadlockTimeout = 1000;
  }
  fComandoTraduzido = vero::foundation::TraduzComando(StrComando);
}

void TVozuGAVImpressoraComum::AbreGaveta() {
  TVozuGAVClass::AbreGaveta();
  Device().EnviaString(fComandoTraduzido);
  RegistraAbertura();
}

}  // namespace vero::devices
