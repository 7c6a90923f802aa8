/*
 * Asks for the weight with ENQ on the serial port, waits, reads one packet and interprets it.
 * LePeso returns what LeSerial leaves in fUltimoPesoLido, and the presence of STX selects the
 * layout.
 */
#include "devices/scale/RiduDOZTrentin.h"

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZTrentin::TRiduDOZTrentin(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Trentin";
}

std::string TRiduDOZTrentin::PadLeft(const std::string& AValor, int ATamanho) {
  return vero::foundation::PadLeft(AValor, ATamanho, ' ');
}

// The serial port itself, not the device: any other kind of port fails here.
double TRiduDOZTrentin::LePeso(int32_t MillisecTimeOut) {
  TSerialPort& porta = Device().Serial();
  // Emptied before the request, so that bytes left from an earlier answer are not read as this
  // one.
  porta.Purge();
  porta.SendString("\x05");
  Pausa(200);
  LeSerial(MillisecTimeOut);
  return fUltimoPesoLido;
}

void TRiduDOZTrentin::LeSerial(int32_t MillisecTimeOut) {
  fUltimoPesoLido = 0;
  fUltimaResposta.clear();
  try {
    fUltimaResposta = Device().Serial().RecvPacket(MillisecTimeOut);
    fUltimoPesoLido = InterpretarRepostaPeso(fUltimaResposta);
  } catch (const std::exception&) {
    fUltimoPesoLido = kPesoErroLeitura;
  }
}

double TRiduDOZTrentin::InterpretarRepostaPeso(const std::string& aResposta) {
  std::string campo;
  const int stx = Pos("\x02", aResposta);
  if (stx > 0) {
    const int cr = PosEx("\r", aResposta, stx + 1);
    const std::string quadro = cr > 0 ? Copy(aResposta, stx, cr - stx + 1) : Copy(aResposta, stx);
    // Seven characters, from the third of the frame, where STX is the first.
    campo = Copy(quadro, 3, 7);
    Protocolo = "Protocolo Condec";
  } else {
    const int cr = Pos("\r", aResposta);
    // The six characters before CR: with CR at 8, characters 2 to 7. A CR at 6 or earlier leaves
    // too few and gives 0.
    campo = cr > 6 ? Trim(vero::foundation::OnlyNumber(Copy(aResposta, cr - 6, 6))) : "0";
  }
  if (campo.empty()) return 0;
  try {
    return RegraNumero(Trim(campo), Decimais);
  } catch (const EConvertError&) {
    // The padding keeps t[0] valid even when Trim leaves nothing.
    const std::string t = PadLeft(Trim(campo), 3);
    if (t[0] == 'M') return kPesoStatusC;
    if (t[0] == 'O') return kPesoSobrecarga;
    return 0;
  }
}

}  // namespace vero::devices
