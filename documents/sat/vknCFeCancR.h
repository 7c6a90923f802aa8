#pragma once
// Reads CF-e cancellation XML into the model, clearing it first.

#include "documents/core/xml/Leitor.h"
#include "documents/sat/vknCFeCanc.h"

namespace vero::documents::sat {

class TCFeCancR {
 public:
  explicit TCFeCancR(TCFeCanc& ACFeCanc) : fCFeCanc(ACFeCanc) {}

  vero::documents::TLeitor& Leitor() { return fLeitor; }
  bool LerXml();

 private:
  TCFeCanc& fCFeCanc;
  vero::documents::TLeitor fLeitor;
};

}  // namespace vero::documents::sat
