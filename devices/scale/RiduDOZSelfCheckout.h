#pragma once
// Drivers whose scales may answer with self-checkout status fields.

#include "devices/scale/RiduDOZClass.h"

namespace vero::devices {

class TRiduDOZSelfCheckout : public TRiduDOZClass {
 public:
  using TRiduDOZClass::TRiduDOZClass;

  // The status fields become status letters; every sign is dropped, so a
  // plain negative weight reads as positive.
  static std::string CorrigirRespostaPeso(const std::string& aResposta);

 protected:
  // What Toledo and Ramuza share: the field, corrected, as a weight or a
  // status (letters C and E included).
  double InterpretarCampo(const std::string& ACampo) const;
  // STX + the price in cents (six digits) + ETX, then an ACK expected.
  bool EnviarPreco(vero::rtl::Currency aValor, int32_t aMillisecTimeOut);
  void LeSerialComProtocolo(int32_t MillisecTimeOut);
  // Between the last STX and the first CR after it (no CR: the end),
  // trimmed, without "kg"; ACR tells whether the CR was there.
  static std::string CampoAteCR(const std::string& aResposta, bool& ACR);
  // Between the last STX and the next ETX; false when there is none.
  static bool CampoAteETX(const std::string& aResposta, std::string& ACampo);

 public:
  std::string Protocolo = "Não Definido";
  int32_t Decimais = 1000;
};

}  // namespace vero::devices
