#pragma once
// The national-standard provider: the national DPS writer and reader, its
// settings as rows and the national special-regime codes. Own-API
// providers of other systems start from it.

#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse {

class TVozuNFSeProviderPadraoNacional : public TVozuNFSeXProvider {
 public:
  using TVozuNFSeXProvider::TVozuNFSeXProvider;

  std::unique_ptr<TNFSeWClass> CriarGeradorXml(TNFSe& ANFSe) override;
  std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe& ANFSe) override;
  // Only the emission and the event request are validated. The schemas
  // this validator compiles let a series of zeros pass, so the DPS series
  // is held to "not all zeros" here.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;

  // The path appended to the next client's URL, its HTTP method, and the
  // access key of the note whose event is sent (set by the request steps).
  std::string Path;
  std::string Method = "POST";
  std::string ChaveNFSeEvento;

 protected:
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override;
  // The version texts and schema names of the configured layout version,
  // and the header.
  void AjustarConfiguracao() override;
  const TTabelaCodigos& TabelaCodigos(TConversaoNFSe AConversao) const override;
};

// The national namespace of every message.
inline constexpr std::string_view kNameSpaceNFSeNacional = "http://www.sped.fazenda.gov.br/nfse";

}  // namespace vero::documents::nfse
