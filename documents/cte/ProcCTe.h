#pragma once
// The authorisation protocol of one CT-e, as the model keeps it (a
// non-empty nProt makes the XML writer wrap the document with protCTe, and
// a cStat of 0 means there is no protocol at all), and the builder of the
// processed document: the CT-e element and its protCTe inside the wrapper
// of its model. The protocol comes from XMLProt, a receipt answer, a
// situation answer or the fields.

#include <cstdint>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/Gerador.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::cte {

class TProcCTe {
 public:
  TProcCTe() = default;
  TProcCTe(const TProcCTe&) = delete;
  TProcCTe& operator=(const TProcCTe&) = delete;

  TGerador& Gerador() { return fGerador; }
  // The processed XML into the generator's text; true without alerts (also
  // when a part was missing without one and nothing was written).
  bool GerarXML();

  std::string PathCTe;
  std::string PathRetConsReciCTe;
  std::string PathRetConsSitCTe;

  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  std::string chCTe;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string nProt;
  std::string digVal;
  int32_t cStat = 0;
  std::string xMotivo;
  // The infProt Id attribute; empty: none.
  std::string Id;
  std::string Versao;
  // Filled by the XML readers only.
  int32_t cMsg = 0;
  std::string xMsg;
  std::string XMLCTe;
  std::string XMLProt;

 private:
  TGerador fGerador;
};

}  // namespace vero::documents::cte
