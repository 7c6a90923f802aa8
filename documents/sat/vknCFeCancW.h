#pragma once
// Writes a CF-e cancellation as XML: the full signed layout, or only what a
// point-of-sale program sends to ask for it.

#include "documents/core/xml/Gerador.h"
#include "documents/sat/vknCFeCanc.h"
#include "documents/sat/vknCFeW.h"

namespace vero::documents::sat {

class TCFeCancW {
 public:
  explicit TCFeCancW(TCFeCanc& ACFeCanc);

  vero::documents::TGerador& Gerador() { return fGerador; }
  TGeradorOpcoes& Opcoes() { return fOpcoes; }
  // The text is left in Gerador().ArquivoFormatoXML(); true without alerts.
  bool GerarXml(bool ApenasTagsAplicacao = false);

 private:
  TCFeCanc& fCFeCanc;
  vero::documents::TGerador fGerador;
  TGeradorOpcoes fOpcoes;
};

}  // namespace vero::documents::sat
