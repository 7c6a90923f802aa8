#pragma once
// Drawers hung directly on a serial port, driven by the modem lines: DTR and
// RTS fire the solenoid, DSR or CTS tell whether the drawer is open.

#include "devices/drawer/VozuGAVClass.h"

namespace vero::devices {

// What both serial makers share: a serial port and their own interval.
class TVozuGAVSerial : public TVozuGAVClass {
 public:
  explicit TVozuGAVSerial(TVozuGAV* AOwner);
  void Ativar() override;

 protected:
  TSerialPort& Serial() const { return Device().Serial(); }
};

class TVozuGAVSerialMenno : public TVozuGAVSerial {
 public:
  explicit TVozuGAVSerialMenno(TVozuGAV* AOwner);
  void Ativar() override;
  void AbreGaveta() override;
  bool GetGavetaAberta() override;
};

class TVozuGAVSerialGerbo : public TVozuGAVSerial {
 public:
  explicit TVozuGAVSerialGerbo(TVozuGAV* AOwner);
  void Ativar() override;
  void AbreGaveta() override;
  bool GetGavetaAberta() override;
};

}  // namespace vero::devices
