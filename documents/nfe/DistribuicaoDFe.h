#pragma once
// The national distribution of documents to an interested party
// (distDFeInt): after a last NSU, one NSU or one access key. Each decoded
// document gets a folder and file name, is listed, and summaries, notes and
// (when asked) events are saved.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/dfe/DistDFeInt.h"
#include "documents/nfe/NFeWebService.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::nfe {

class TDistribuicaoDFe : public TNFeWebService {
 public:
  explicit TDistribuicaoDFe(TVozuNFe* AOwner);

  std::string ClassName() const override { return "TDistribuicaoDFe"; }

  void Clear() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override { return {"nfeDistDFeInteresseResult", "nfeResultMsg"}; }
  std::string GerarMsgLog() override;
  std::string GerarMsgErro(const std::exception& E) override;

  std::string GerarPathDistribuicao(TdocZipCollectionItem& AItem);

  int32_t cUFAutor = 0;
  std::string CNPJCPF, ultNSU, NSU, chNFe;
  std::string NomeArq;
  // Folder and name of every decoded document that got a name.
  vero::rtl::TStringList& ListaArqs() { return *fListaArqs; }
  TRetDistDFeInt& RetDistDFeInt() { return *fRetDistDFeInt; }

 private:
  std::unique_ptr<TRetDistDFeInt> fRetDistDFeInt;
  std::unique_ptr<vero::rtl::TStringList> fListaArqs;
};

}  // namespace vero::documents::nfe
