#pragma once
// The serial-settings dialog: its lists show the settings of a device of
// its own and every change goes straight into that device; the caller
// copies the device's port and parameter text in before and out after a
// confirm.

#include <memory>

#include "devices/transport/VozuDevice.h"
#include "monitor/app/Controles.h"
#include "monitor/app/UiHost.h"

namespace vero::monitor {

class TfrConfiguraSerial : public TFormulario {
 public:
  TfrConfiguraSerial();

  std::string Caption() const override { return "Porta Serial"; }
  // The lists, boxes and numbers from the device; the port box is left as
  // the caller set it.
  void AoMostrar() override;

  vero::devices::TVozuDevice& Device() { return *fDevice; }

  // Each control into the device. A baud or data-bit text that is no
  // number raises the run time's conversion error and changes nothing.
  void cmbPortaSerialChange();
  void cmbBaudRateChange();
  void cmbDataBitsChange();
  void cmbParityChange();
  void cmbStopBitsChange();
  void cmbHandShakingChange();
  void chHardFlowClick();
  void chSoftFlowClick();
  void seSendBytesCountChange();
  void seSendBytesIntervalChange();

  TComboBox& cmbPortaSerial;
  TComboBox& cmbBaudRate;
  TComboBox& cmbDataBits;
  TComboBox& cmbParity;
  TComboBox& cmbStopBits;
  TComboBox& cmbHandShaking;
  TCheckBox& chHardFlow;
  TCheckBox& chSoftFlow;
  TSpinEdit& seSendBytesCount;
  TSpinEdit& seSendBytesInterval;
  TButton& BitBtn1;
  TButton& BitBtn2;

 private:
  // The handshake and both flow boxes again from the device, which keeps
  // them consistent.
  void MostrarFluxo();

  std::unique_ptr<vero::devices::TVozuDevice> fDevice;
  // While the controls are set from the device, their changes are no edits.
  bool fMostrando = false;
};

}  // namespace vero::monitor
