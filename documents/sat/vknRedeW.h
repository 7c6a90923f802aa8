#pragma once
// Writes a SAT network document as the "config" XML the device takes.

#include "documents/core/xml/Gerador.h"

namespace vero::documents::sat {

class TRede;

class TRedeW {
 public:
  explicit TRedeW(const TRede& ARede) : fRede(&ARede) {}

  vero::documents::TGerador& Gerador() { return fGerador; }
  const TRede& Rede() const { return *fRede; }
  vero::documents::TGeradorOpcoes& Opcoes() { return fGerador.Opcoes(); }

  // True when the values raised no alert.
  bool GerarXml();

 private:
  vero::documents::TGerador fGerador;
  const TRede* fRede;
};

}  // namespace vero::documents::sat
