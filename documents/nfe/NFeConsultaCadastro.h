#pragma once
// The taxpayer registry query of a State (ConsCad): one registration given by
// its IE, CNPJ or CPF; the answer lists every registration found.

#include <cstdint>
#include <string>

#include "documents/core/dfe/RetConsCad.h"
#include "documents/nfe/NFeWebService.h"

namespace vero::documents::nfe {

class TNFeConsultaCadastro : public TNFeWebService {
 public:
  explicit TNFeConsultaCadastro(TVozuNFe* AOwner);

  std::string ClassName() const override { return "TNFeConsultaCadastro"; }

  void Clear() override;
  void InicializarServico() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  void ConfigurarIntegrador() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override {
    return {"consultaCadastroResult", "consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"};
  }
  void FinalizarServico() override;
  std::string GerarMsgLog() override;
  std::string GerarUFSoap() override;

  // The three identifiers exclude each other: a non-empty one empties the
  // other two.
  const std::string& IE() const { return fIE; }
  void SetIE(const std::string& AValue);
  const std::string& CNPJ() const { return fCNPJ; }
  void SetCNPJ(const std::string& AValue);
  const std::string& CPF() const { return fCPF; }
  void SetCPF(const std::string& AValue);

  // Empty: the configured State (and so filled after the call).
  std::string UF;
  std::string versao, verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  vero::rtl::TDateTime dhCons = 0;
  TRetConsCad& RetConsCad() { return *fRetConsCad; }

 private:
  bool MatoGrosso400();

  std::string fIE, fCNPJ, fCPF;
  std::unique_ptr<TRetConsCad> fRetConsCad;
  std::string fBodyAnterior;
};

}  // namespace vero::documents::nfe
