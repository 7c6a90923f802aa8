#pragma once
// The voiding of a range of note numbers: sends the signed inutNFe and turns
// an accepted answer into the processed voiding (ProcInutNFe), saved in the
// voiding folder.

#include <cstdint>
#include <string>

#include "documents/nfe/NFeWebService.h"

namespace vero::documents::nfe {

class TNFeInutilizacao : public TNFeWebService {
 public:
  explicit TNFeInutilizacao(TVozuNFe* AOwner);

  std::string ClassName() const override { return "TNFeInutilizacao"; }

  void Clear() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  void ConfigurarIntegrador() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override {
    return {"nfeInutilizacaoNF2Result", "nfeInutilizacaoNFResult", "nfeResultMsg"};
  }
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;

  std::string GerarPathInu();

  const std::string& xJust() const { return fxJust; }
  // Trimmed; empty or shorter than 15 characters is refused.
  void SetxJust(const std::string& AValue);

  std::string CNPJ;
  int32_t mod = 0, serie = 0, ano = 0, nNFIni = 0, nNFFin = 0;
  std::string Id;
  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string nProt;
  std::string ProcInutNFe;
  std::string NomeArquivo;

 private:
  std::string fxJust;
};

}  // namespace vero::documents::nfe
