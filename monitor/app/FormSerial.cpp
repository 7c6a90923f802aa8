#include "monitor/app/FormSerial.h"

#include "foundation/runtime/SysUtils.h"
#include "monitor/app/ItensControles.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using vero::devices::TVozuHandShake;
using vero::devices::TVozuSerialParity;
using vero::devices::TVozuSerialStop;

constexpr TDefControle kControles[] = {
    {"cmbPortaSerial", ComboBox, "Serial", {}, "&Porta Serial",
     "COM1|COM2|COM3|COM4|COM5|COM6|/dev/ttyS0|/dev/ttyS1|/dev/ttyUSB0|/dev/ttyUSB1"},
    {"cmbBaudRate", ComboBox, "Serial", {}, "&Baud rate (Bits por Segundo)",
     "110|300|600|1200|2400|4800|9600|14400|19200|38400|56000|57600|115200"},
    {"cmbDataBits", ComboBox, "Serial", {}, "&Data Bits (Bits de Dados)", "5|6|7|8"},
    {"cmbParity", ComboBox, "Serial", {}, "&Parity (Paridade)", "None|Odd|Even|Mark|Space"},
    {"cmbStopBits", ComboBox, "Serial", {}, "&Stop Bits (Bits de Parada)", "1|1,5|2"},
    {"cmbHandShaking", ComboBox, "Serial", {}, "&Handshaking", "Nenhum|XON/XOFF|RTS/CTS|DTR/DSR"},
    {"chHardFlow", CheckBox, "Serial", {}, "HardFlow"},
    {"chSoftFlow", CheckBox, "Serial", {}, "SoftFlow"},
    {"gbEnvioDados", GroupBox, "Serial", {}, "Envio de Dados"},
    {"seSendBytesCount", SpinEdit, "Serial", {}, "Buffer de Envio:"},
    {"seSendBytesInterval", SpinEdit, "Serial", {}, "Espera Buffer:"},
    {"BitBtn1", Button, "Serial", {}, "&OK"},
    {"BitBtn2", Button, "Serial", {}, "&Cancelar"},
};

}  // namespace

TfrConfiguraSerial::TfrConfiguraSerial()
    : TFormulario(kControles),
      cmbPortaSerial(Controles().Obter<TComboBox>("cmbPortaSerial")),
      cmbBaudRate(Controles().Obter<TComboBox>("cmbBaudRate")),
      cmbDataBits(Controles().Obter<TComboBox>("cmbDataBits")),
      cmbParity(Controles().Obter<TComboBox>("cmbParity")),
      cmbStopBits(Controles().Obter<TComboBox>("cmbStopBits")),
      cmbHandShaking(Controles().Obter<TComboBox>("cmbHandShaking")),
      chHardFlow(Controles().Obter<TCheckBox>("chHardFlow")),
      chSoftFlow(Controles().Obter<TCheckBox>("chSoftFlow")),
      seSendBytesCount(Controles().Obter<TSpinEdit>("seSendBytesCount")),
      seSendBytesInterval(Controles().Obter<TSpinEdit>("seSendBytesInterval")),
      BitBtn1(Controles().Obter<TButton>("BitBtn1")),
      BitBtn2(Controles().Obter<TButton>("BitBtn2")),
      fDevice(std::make_unique<vero::devices::TVozuDevice>()) {
  PreencherItens(Controles(), kControles);
  cmbPortaSerial.SetText("COM1");
  cmbBaudRate.SetText("9600");
  cmbDataBits.SetText("8");
  cmbParity.SetText("None");
  cmbStopBits.SetText("1");
  cmbHandShaking.SetText("Nenhum");
  BitBtn1.ModalResult = TModalResult::mrOk;
  BitBtn2.ModalResult = TModalResult::mrCancel;

  auto ligar = [this](TControle& c, void (TfrConfiguraSerial::*handler)()) {
    c.OnChange = [this, handler](TControle*) {
      if (!fMostrando) (this->*handler)();
    };
  };
  ligar(cmbPortaSerial, &TfrConfiguraSerial::cmbPortaSerialChange);
  ligar(cmbBaudRate, &TfrConfiguraSerial::cmbBaudRateChange);
  ligar(cmbDataBits, &TfrConfiguraSerial::cmbDataBitsChange);
  ligar(cmbParity, &TfrConfiguraSerial::cmbParityChange);
  ligar(cmbStopBits, &TfrConfiguraSerial::cmbStopBitsChange);
  ligar(cmbHandShaking, &TfrConfiguraSerial::cmbHandShakingChange);
  ligar(chHardFlow, &TfrConfiguraSerial::chHardFlowClick);
  ligar(chSoftFlow, &TfrConfiguraSerial::chSoftFlowClick);
  ligar(seSendBytesCount, &TfrConfiguraSerial::seSendBytesCountChange);
  ligar(seSendBytesInterval, &TfrConfiguraSerial::seSendBytesIntervalChange);
}

void TfrConfiguraSerial::AoMostrar() {
  fMostrando = true;
  try {
    cmbBaudRate.SetItemIndex(cmbBaudRate.Items().IndexOf(std::to_string(fDevice->Baud())));
    cmbDataBits.SetItemIndex(cmbDataBits.Items().IndexOf(std::to_string(fDevice->Data())));
    cmbParity.SetItemIndex(static_cast<int>(fDevice->Parity()));
    cmbStopBits.SetItemIndex(static_cast<int>(fDevice->Stop()));
    seSendBytesCount.SetValue(fDevice->SendBytesCount);
    seSendBytesInterval.SetValue(fDevice->SendBytesInterval);
  } catch (...) {
    fMostrando = false;
    throw;
  }
  fMostrando = false;
  MostrarFluxo();
}

void TfrConfiguraSerial::MostrarFluxo() {
  const bool antes = fMostrando;
  fMostrando = true;
  cmbHandShaking.SetItemIndex(static_cast<int>(fDevice->HandShake()));
  chHardFlow.SetChecked(fDevice->HardFlow());
  chSoftFlow.SetChecked(fDevice->SoftFlow());
  fMostrando = antes;
}

void TfrConfiguraSerial::cmbPortaSerialChange() { fDevice->SetPorta(cmbPortaSerial.Text()); }

void TfrConfiguraSerial::cmbBaudRateChange() { fDevice->SetBaud(vero::rtl::StrToInt(cmbBaudRate.Text())); }

void TfrConfiguraSerial::cmbDataBitsChange() { fDevice->SetData(vero::rtl::StrToInt(cmbDataBits.Text())); }

void TfrConfiguraSerial::cmbParityChange() {
  if (cmbParity.ItemIndex() >= 0) fDevice->SetParity(static_cast<TVozuSerialParity>(cmbParity.ItemIndex()));
}

void TfrConfiguraSerial::cmbStopBitsChange() {
  if (cmbStopBits.ItemIndex() >= 0) fDevice->SetStop(static_cast<TVozuSerialStop>(cmbStopBits.ItemIndex()));
}

void TfrConfiguraSerial::cmbHandShakingChange() {
  if (cmbHandShaking.ItemIndex() >= 0)
    fDevice->SetHandShake(static_cast<TVozuHandShake>(cmbHandShaking.ItemIndex()));
  MostrarFluxo();
}

void TfrConfiguraSerial::chHardFlowClick() {
  fDevice->SetHardFlow(chHardFlow.Checked());
  MostrarFluxo();
}

void TfrConfiguraSerial::chSoftFlowClick() {
  fDevice->SetSoftFlow(chSoftFlow.Checked());
  MostrarFluxo();
}

void TfrConfiguraSerial::seSendBytesCountChange() { fDevice->SendBytesCount = seSendBytesCount.Value(); }

void TfrConfiguraSerial::seSendBytesIntervalChange() { fDevice->SendBytesInterval = seSendBytesInterval.Value(); }

}  // namespace vero::monitor
