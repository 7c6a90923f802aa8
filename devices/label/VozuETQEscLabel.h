/*
 * Declares a ZPL II variant that replaces the settings commands with its own.
 */
#pragma once
// ZPL II with the "^S(" printer settings and the "^F(" colour of every field.

#include "devices/label/VozuETQZplII.h"

namespace vero::devices {

class TVozuETQEscLabel : public TVozuETQZplII {
 public:
  explicit TVozuETQEscLabel(TVozuETQ* AOwner);

  std::string ComandoDeteccao() override;
  std::string ComandoDimensoes() override;
  // An empty string keeps the ZPL II version of this command from being sent to this model.
  std::string ComandoTemperatura() override { return ""; }
  std::string ComandoResolucao() override;
  std::string ComandoVelocidade() override;
  std::string ComandoCarregarImagem(const std::string& aStream, std::string& aNomeImagem, bool aFlipped,
                                    const std::string& aTipo) override;
  // RFID writing is switched off the same way, here and for ASCII: the data is ignored and no
  // command results.
  std::string ComandoGravaRFIDHexaDecimal(const std::string&) override { return ""; }
  std::string ComandoGravaRFIDASCII(const std::string&) override { return ""; }
  std::string ConverterPaginaDeCodigo(TVozuETQPaginaCodigo aPaginaDeCodigo) override;
  std::string ComandoCor() override;
};

}  // namespace vero::devices
