#pragma once
// Reads a SAT network document from its "config" XML.

#include "documents/core/xml/Leitor.h"

namespace vero::documents::sat {

class TRede;

class TRedeR {
 public:
  explicit TRedeR(TRede& ARede) : fRede(&ARede) {}

  vero::documents::TLeitor& Leitor() { return fLeitor; }
  TRede& Rede() const { return *fRede; }

  // Every element whatever the interface and LAN type; a missing one reads
  // empty or 0. Raises the reader's error for a proxy number that is none.
  bool LerXml();

 private:
  vero::documents::TLeitor fLeitor;
  TRede* fRede;
};

}  // namespace vero::documents::sat
