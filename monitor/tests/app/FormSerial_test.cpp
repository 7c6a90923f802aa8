// The serial-settings dialog: it shows its device, every change goes into
// the device (which keeps handshake and flow consistent), a baud text that
// is no number changes nothing; and the device pages that open it take the
// settings back only on a confirm.

#include <gtest/gtest.h>

#include "JanelaDispositivos.h"
#include "devices/barcode_reader/VozuLCB.h"
#include "devices/cheque/ReviRIV.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/scale/RiduDOZ.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "foundation/runtime/Exceptions.h"
#include "monitor/app/FormSerial.h"

namespace vero::monitor {
namespace {

using vero::devices::TVozuHandShake;

TEST(FormSerial, ShowsTheDeviceSettings) {
  struct Caso {
    const char* Params;
    const char* Baud;
    const char* Data;
    const char* Paridade;
    const char* Stop;
    const char* Handshake;
    bool Hard, Soft;
  };
  const Caso casos[] = {
      {"BAUD=19200 DATA=7 PARITY=E", "19200", "7", "Even", "1", "Nenhum", false, false},
      {"", "9600", "8", "None", "1", "Nenhum", false, false},
      {"BAUD=115200 PARITY=O STOP=2 HANDSHAKE=RTS/CTS", "115200", "8", "Odd", "2", "RTS/CTS", true, false},
      {"BAUD=2400 DATA=5 STOP=1,5 HANDSHAKE=XON/XOFF", "2400", "5", "None", "1,5", "XON/XOFF", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Params);
    TfrConfiguraSerial frm;
    frm.Device().SetParamsString(c.Params);
    const std::string antes = frm.Device().ParamsString();
    frm.AoMostrar();
    EXPECT_EQ(frm.Caption(), "Porta Serial");
    EXPECT_EQ(frm.cmbBaudRate.Text(), c.Baud);
    EXPECT_EQ(frm.cmbDataBits.Text(), c.Data);
    EXPECT_EQ(frm.cmbParity.Text(), c.Paridade);
    EXPECT_EQ(frm.cmbStopBits.Text(), c.Stop);
    EXPECT_EQ(frm.cmbHandShaking.Text(), c.Handshake);
    EXPECT_EQ(frm.chHardFlow.Checked(), c.Hard);
    EXPECT_EQ(frm.chSoftFlow.Checked(), c.Soft);
    // Showing is no edit: the device is as it was.
    EXPECT_EQ(frm.Device().ParamsString(), antes);
  }
}

TEST(FormSerial, HandshakeAndFlowBoxesFollowTheDevice) {
  TfrConfiguraSerial frm;
  frm.AoMostrar();
  struct Passo {
    std::function<void(TfrConfiguraSerial&)> Acao;
    TVozuHandShake Handshake;
    bool Hard, Soft;
  };
  const Passo passos[] = {
      {[](TfrConfiguraSerial& f) { f.cmbHandShaking.SetText("RTS/CTS"); }, TVozuHandShake::hsRTS_CTS, true, false},
      {[](TfrConfiguraSerial& f) { f.chSoftFlow.SetChecked(true); }, TVozuHandShake::hsXON_XOFF, false, true},
      {[](TfrConfiguraSerial& f) { f.chSoftFlow.SetChecked(false); }, TVozuHandShake::hsNenhum, false, false},
      {[](TfrConfiguraSerial& f) { f.chHardFlow.SetChecked(true); }, TVozuHandShake::hsRTS_CTS, true, false},
      {[](TfrConfiguraSerial& f) { f.cmbHandShaking.SetText("DTR/DSR"); }, TVozuHandShake::hsDTR_DSR, false, false},
  };
  int i = 0;
  for (const Passo& p : passos) {
    SCOPED_TRACE(i++);
    p.Acao(frm);
    EXPECT_EQ(frm.Device().HandShake(), p.Handshake);
    EXPECT_EQ(frm.Device().HardFlow(), p.Hard);
    EXPECT_EQ(frm.Device().SoftFlow(), p.Soft);
    EXPECT_EQ(frm.cmbHandShaking.ItemIndex(), int(p.Handshake));
    EXPECT_EQ(frm.chHardFlow.Checked(), p.Hard);
    EXPECT_EQ(frm.chSoftFlow.Checked(), p.Soft);
  }
}

TEST(FormSerial, EveryControlReachesTheDeviceAndNoNumberChangesNothing) {
  TfrConfiguraSerial frm;
  frm.AoMostrar();
  frm.cmbPortaSerial.SetText("/dev/ttyUSB1");
  frm.cmbBaudRate.SetText("38400");
  frm.cmbDataBits.SetText("7");
  frm.cmbParity.SetText("Mark");
  frm.cmbStopBits.SetText("2");
  frm.seSendBytesCount.SetValue(16);
  frm.seSendBytesInterval.SetValue(5);
  EXPECT_EQ(frm.Device().Porta(), "/dev/ttyUSB1");
  EXPECT_EQ(frm.Device().ParamsString(),
            "BAUD=38400 DATA=7 PARITY=M STOP=2 SENDBYTESCOUNT=16 SENDBYTESINTERVAL=5");

  for (const char* texto : {"abc", "19 200", ""}) {
    SCOPED_TRACE(texto);
    EXPECT_THROW(frm.cmbBaudRate.SetText(texto), vero::rtl::EConvertError);
    EXPECT_EQ(frm.Device().Baud(), 38400);
  }
  EXPECT_THROW(frm.cmbDataBits.SetText("oito"), vero::rtl::EConvertError);
  EXPECT_EQ(frm.Device().Data(), 7);
  EXPECT_EQ(frm.BitBtn1.ModalResult, TModalResult::mrOk);
  EXPECT_EQ(frm.BitBtn2.ModalResult, TModalResult::mrCancel);
}

class PaginasSerial : public teste::JanelaDispositivos {};

// Each page's serial button: its device's settings in, and back only when
// confirmed; the port box shows the dialog's port.
TEST_F(PaginasSerial, ConfirmTakesTheSettingsBackCancelLeavesThem) {
  struct Caso {
    const char* Botao;
    const char* Porta;
    std::function<vero::devices::TVozuDevice&(TFrmVeroRevaruz&)> Device;
  };
  const Caso casos[] = {
      {"sbECFSerial", "cbECFPorta",
       [](TFrmVeroRevaruz& j) -> vero::devices::TVozuDevice& {
         return *j.Componente<vero::fiscal_printer::TVozuECF>("ECF")->Device();
       }},
      {"sbCHQSerial", "cbCHQPorta",
       [](TFrmVeroRevaruz& j) -> vero::devices::TVozuDevice& {
         return j.Componente<vero::devices::TReviRIV>("CHQ")->Device();
       }},
      {"bLCBSerial", "cbLCBPorta",
       [](TFrmVeroRevaruz& j) -> vero::devices::TVozuDevice& {
         return j.Componente<vero::devices::TVozuLCB>("LCB")->Device();
       }},
      {"sbBALSerial", "cbBALPorta",
       [](TFrmVeroRevaruz& j) -> vero::devices::TVozuDevice& {
         return j.Componente<vero::devices::TRiduDOZ>("BAL")->Device();
       }},
      {"sbSerial", "cbxPorta",
       [](TFrmVeroRevaruz& j) -> vero::devices::TVozuDevice& {
         return j.Componente<vero::devices::TVozuPosPrinter>("ESCPOS")->Device();
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Botao);
    vero::devices::TVozuDevice& device = c.Device(J());
    device.SetParamsString("BAUD=19200 DATA=7 PARITY=E");
    Combo(c.Porta).SetText("COM2");
    std::string mostrado;
    fHost.AoMostrarFormulario = [&](TFormulario& f) {
      auto& frm = static_cast<TfrConfiguraSerial&>(f);
      mostrado = frm.cmbBaudRate.Text() + " " + frm.cmbDataBits.Text() + " " + frm.cmbParity.Text() + " " +
                 frm.cmbPortaSerial.Text();
      frm.cmbBaudRate.SetText("4800");
      frm.cmbHandShaking.SetText("RTS/CTS");
      frm.cmbPortaSerial.SetText("COM5");
      return TModalResult::mrCancel;
    };
    Botao(c.Botao).Click();
    EXPECT_EQ(mostrado, "19200 7 Even COM2");
    EXPECT_EQ(device.ParamsString(), "BAUD=19200 DATA=7 PARITY=E");
    EXPECT_EQ(Combo(c.Porta).Text(), "COM2");

    fHost.AoMostrarFormulario = [&](TFormulario& f) {
      auto& frm = static_cast<TfrConfiguraSerial&>(f);
      frm.cmbBaudRate.SetText("4800");
      frm.cmbHandShaking.SetText("RTS/CTS");
      frm.cmbPortaSerial.SetText("COM5");
      return TModalResult::mrOk;
    };
    Botao(c.Botao).Click();
    EXPECT_EQ(device.ParamsString(), "BAUD=4800 DATA=7 PARITY=E HANDSHAKE=RTS/CTS HARDFLOW");
    EXPECT_EQ(Combo(c.Porta).Text(), "COM5");
  }
}

}  // namespace
}  // namespace vero::monitor
