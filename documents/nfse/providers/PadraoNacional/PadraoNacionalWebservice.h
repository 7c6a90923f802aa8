#pragma once
// The REST client of the national NFS-e environment: one call, the URL
// already extended by the provider's path. Replies that are neither JSON
// nor a PDF become one JSON error object ("E9999", quoting a bounded
// excerpt of the reply), so the provider's reply steps only ever read JSON
// or a PDF.

#include <string>

#include "documents/nfse/VozuNFSeXWebserviceBase.h"

namespace vero::documents::nfse {

class TVozuNFSeXWebservicePadraoNacional : public TVozuNFSeXWebserviceRest {
 public:
  using TVozuNFSeXWebserviceRest::TVozuNFSeXWebserviceRest;

  std::string GerarNFSe(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ConsultarNFSePorRps(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ConsultarNFSePorChave(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string EnviarEvento(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ConsultarEvento(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ConsultarDFe(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ConsultarParam(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string ObterDANFSE(const std::string& ACabecalho, const std::string& AMSG) override;

  std::string TratarXmlRetornado(const std::string& aXML) override;

 protected:
  // The message of record, then the send with no action, response elements
  // or namespaces: the whole treated reply.
  std::string Enviar(const std::string& AMSG);
};

// The JSON error object a reply that is not JSON turns into.
std::string RespostaNaoJSONPadraoNacional(const std::string& ATexto);

}  // namespace vero::documents::nfse
