#pragma once
// The situation query of one NF-e or NFC-e by its access key: records the
// protocol or cancellation that settles the note, refreshes the loaded note
// with the same key (nfeProc) and saves the note, its NFeDFe bundle and the
// events of the answer.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/nfe/NFeWebService.h"
#include "documents/nfe/ProcNFe.h"
#include "documents/nfe/RetConsSitNFe.h"

namespace vero::documents::nfe {

class TNotasFiscais;

class TNFeConsulta : public TNFeWebService {
 public:
  TNFeConsulta(TVozuNFe* AOwner, TNotasFiscais& ANotasFiscais);

  std::string ClassName() const override { return "TNFeConsulta"; }

  const std::string& chNFe() const { return fchNFe; }
  // Raises on a key that fails the access-key checks; the old one stays.
  void SetchNFe(const std::string& AValue);
  bool ExtrairEventos = false;

  void Clear() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  void ConfigurarIntegrador() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override {
    return {"NfeConsultaNF2Result", "NfeConsultaNFResult", "nfeResultMsg"};
  }
  std::string GerarMsgLog() override;
  std::string GerarUFSoap() override;
  std::string GerarPrefixoArquivo() override;

  std::string versao;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  std::string nProt;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string NFeDFe;
  std::unique_ptr<TProcNFe> protNFe;
  std::unique_ptr<TRetCancNFe> retCancNFe;
  std::unique_ptr<TRetEventoNFeCollection> procEventoNFe;

 private:
  // Writes each procEventoNFe of the text as a file of its own.
  void SalvarEventos(std::string AEventos, const std::string& AVersao);
  TNotasFiscais& fNotasFiscais;
  std::string fchNFe;
  // Tells apart events saved under a time stamp within the same second.
  int fSemId = 0;
};

}  // namespace vero::documents::nfe
