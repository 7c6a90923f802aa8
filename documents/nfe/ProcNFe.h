#pragma once
// The record of one NF-e authorisation protocol (the note model keeps one;
// the writer wraps the note in nfeProc only when nProt is set) and the
// older builder of nfeProc through the tag generator, which the services
// use afresh per note. Problems are generator alerts, never errors.

#include <cstdint>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/Gerador.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe {

class TProcNFe {
 public:
  TProcNFe() = default;
  TProcNFe(const TProcNFe&) = delete;
  TProcNFe& operator=(const TProcNFe&) = delete;

  // True when no alert remains; the document is then the generator's text.
  bool GerarXML();
  TGerador& Gerador() { return fGerador; }

  std::string PathNFe, PathRetConsReciNFe, PathRetConsSitNFe;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic, chNFe;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string nProt, digVal;
  int32_t cStat = 0;
  std::string xMotivo, Versao;
  int32_t cMsg = 0;
  std::string xMsg;
  std::string XML_NFe, XML_Prot;

 private:
  TGerador fGerador;
};

}  // namespace vero::documents::nfe
