#include "devices/drawer/VozuGAVSerial.h"

#include "devices/transport/SerialPort.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

TVozuGAVSerial::TVozuGAVSerial(TVozuGAV* AOwner) : TVozuGAVClass(AOwner) { AberturaIntervalo = 5000; }

void TVozuGAVSerial::Ativar() {
  if (!Device().EhPortaSerial())
    throw vero::rtl::Exception("Esse modelo de Gaveta requer\nPorta Serial: (COM1, COM2, COM3, ...)");
  TVozuGAVClass::Ativar();
}

TVozuGAVSerialMenno::TVozuGAVSerialMenno(TVozuGAV* AOwner) : TVozuGAVSerial(AOwner) { fModeloStr = "Menno Serial"; }

void TVozuGAVSerialMenno::Ativar() {
  TVozuGAVSerial::Ativar();
  Serial().SetDTR(true);
  Serial().SetRTS(true);
  RegistraAbertura();
}

void TVozuGAVSerialMenno::AbreGaveta() {
  TVozuGAVClass::AbreGaveta();
  Serial().SetRTS(false);
  Aguardar(200);
  Serial().SetDTR(true);
  Serial().SetRTS(true);
  RegistraAbertura();
}

bool TVozuGAVSerialMenno::GetGavetaAberta() {
  Serial().SetDTR(false);
  Aguardar(300);
  const bool dsr = Serial().DSR();
  Serial().SetDTR(true);
  return !dsr;
}

TVozuGAVSerialGerbo::TVozuGAVSerialGerbo(TVozuGAV* AOwner) : TVozuGAVSerial(AOwner) { fModeloStr = "Gerbo Serial"; }

void TVozuGAVSerialGerbo::Ativar() {
  TVozuGAVSerial::Ativar();
  Serial().SetDTR(true);
  Serial().SetRTS(false);
  RegistraAbertura();
}

void TVozuGAVSerialGerbo::AbreGaveta() {
  TVozuGAVClass::AbreGaveta();
  Serial().SetRTS(true);
  Aguardar(300);
  Serial().SetDTR(true);
  Serial().SetRTS(false);
  RegistraAbertura();
}

bool TVozuGAVSerialGerbo::GetGavetaAberta() { return Serial().CTS(); }

}  // namespace vero::devices
