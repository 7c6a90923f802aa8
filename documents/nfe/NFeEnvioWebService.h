#pragma once
// A message the caller has built, sent to the address and SOAP action the
// caller gives through the common call sequence; the SOAP body of the answer
// comes back uninterpreted.

#include <string>

#include "documents/nfe/NFeWebService.h"

namespace vero::documents::nfe {

class TNFeEnvioWebService : public TNFeWebService {
 public:
  explicit TNFeEnvioWebService(TVozuNFe* AOwner);

  std::string ClassName() const override { return "TNFeEnvioWebService"; }

  void Clear() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override { return {"soap:Body"}; }
  std::string GerarMsgErro(const std::exception& E) override;
  std::string GerarVersaoDadosSoap() override;

  std::string XMLEnvio;
  std::string URLEnvio;
  std::string VersaoDados;
};

}  // namespace vero::documents::nfe
