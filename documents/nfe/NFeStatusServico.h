/*
 * Asks the authority for its service status, using the configured environment and State, and keeps
 * the answer in public fields that Clear resets.
 */
#pragma once
// The tax authority's service status (consStatServ).

#include <cstdint>
#include <string>

#include "documents/nfe/NFeWebService.h"

namespace vero::documents::nfe {

class TNFeStatusServico : public TNFeWebService {
 public:
  explicit TNFeStatusServico(TVozuNFe* AOwner);

  std::string ClassName() const override { return "TNFeStatusServico"; }

  void Clear() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void ConfigurarIntegrador() override;
  // True only for cStat 107; when the configuration asks for it, TMed * 1000 also becomes the wait
  // before receipt queries.
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override {
    return {"nfeStatusServicoNF2Result", "NfeStatusServicoNFResult", "nfeResultMsg"};
  }
  std::string GerarMsgLog() override;
  std::string GerarMsgErro(const std::exception& E) override;

  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  // Can be one hour earlier than the answer's text, since TratarResposta corrects times from the
  // SVRS host.
  vero::rtl::TDateTime dhRecbto = 0;
  int32_t TMed = 0;
  vero::rtl::TDateTime dhRetorno = 0;
  std::string xObs;
};

}  // namespace vero::documents::nfe
