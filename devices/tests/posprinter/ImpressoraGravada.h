#pragma once
// An ESC/POS Epson printer on the null port whose sends are taken over by
// OnEnviarStringDevice and recorded, one entry per send.

#include <string>
#include <vector>

#include "devices/posprinter/VozuPosPrinter.h"

namespace vero::devices::test {

struct TImpressoraGravada {
  TImpressoraGravada() {
    p.SetModelo(TVozuPosPrinterModelo::ppEscPosEpson);
    p.SetPorta("NULL");
    p.OnEnviarStringDevice = [this](const std::string& s, bool& tratado) {
      enviados.push_back(s);
      tratado = true;
    };
  }
  TImpressoraGravada(const TImpressoraGravada&) = delete;
  TImpressoraGravada& operator=(const TImpressoraGravada&) = delete;

  TVozuPosPrinter p;
  std::vector<std::string> enviados;
};

}  // namespace vero::devices::test
