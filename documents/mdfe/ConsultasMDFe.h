#pragma once
// The two query requests of the MDF-e services: the status of one manifest
// by its key (consSitMDFe) and the emitter's manifests still open
// (consMDFeNaoEnc). Each is one line of XML, no declaration; the service
// puts it in its envelope.

#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversao.h"

namespace vero::documents::mdfe {

class TConsSitMDFe {
 public:
  // The key goes in as given: the service checks it before asking.
  std::string GerarXML() const;

  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string chMDFe;
  std::string Versao;
};

class TConsMDFeNaoEnc {
 public:
  // Exactly 14 digits make a CNPJ; anything else is sent as a CPF.
  std::string GerarXML() const;

  vknConversao::TvknTipoAmbiente tpAmb = vknConversao::TvknTipoAmbiente::taProducao;
  std::string CNPJCPF;
  std::string Versao;
};

}  // namespace vero::documents::mdfe
