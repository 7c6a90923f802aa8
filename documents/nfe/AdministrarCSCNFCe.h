#pragma once
// The NFC-e security-code administration of a State: list the active codes,
// ask for a new one, or revoke one.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/nfe/AdmCSCNFCe.h"
#include "documents/nfe/NFeWebService.h"

namespace vero::documents::nfe {

class TAdministrarCSCNFCe : public TNFeWebService {
 public:
  explicit TAdministrarCSCNFCe(TVozuNFe* AOwner);

  std::string ClassName() const override { return "TAdministrarCSCNFCe"; }

  void Clear() override;
  void InicializarServico() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override { return {"admCscNFCeResult"}; }
  std::string GerarMsgLog() override;
  std::string GerarMsgErro(const std::exception& E) override;

  std::string raizCNPJ;
  TvknOperacaoCSC indOp = TvknOperacaoCSC::ocConsultaCSC;
  int32_t idCsc = 0;
  std::string codigoCsc;
  TRetAdmCSCNFCe& RetAdmCSCNFCe() { return *fRetAdmCSCNFCe; }

 private:
  std::unique_ptr<TRetAdmCSCNFCe> fRetAdmCSCNFCe;
};

}  // namespace vero::documents::nfe
