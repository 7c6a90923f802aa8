#pragma once
// The ISSGoiania system: ABRASF 2.00 in the city's own schema namespace,
// one RPS at a time (emission and the query by RPS). The message travels
// escaped in "ArquivoXML"; the emission's signature goes inside the RPS
// element; "L000" is an alert; both answers are read by steps of its own.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

inline constexpr std::string_view kNameSpaceISSGoiania = "http://nfse.goiania.go.gov.br/xsd/nfse_gyn_v02.xsd";
inline constexpr std::string_view kNameSpaceServicoISSGoiania = "http://nfse.goiania.go.gov.br/ws/";

extern const TDefinicaoProvedor kDefinicaoISSGoiania200;
using TVozuNFSeProviderISSGoiania200Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoISSGoiania200>;

class TVozuNFSeProviderISSGoiania200 : public TVozuNFSeProviderISSGoiania200Base {
 public:
  using TVozuNFSeProviderISSGoiania200Base::TVozuNFSeProviderISSGoiania200Base;

  // The emission's signature moved to the end of its RPS element, before
  // anything judges or sends the message.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;

 protected:
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  // A code that is exactly "L000" is an alert, whatever its texts.
  bool MensagemEhAlerta(const std::string& ACodigo, const std::string& AMensagem,
                        const std::string& ACorrecao) override;
  bool MensagemEhErro(const std::string& ACodigo, const std::string& AMensagem, const std::string& ACorrecao) override;
};

// The unit message with its signature inside the RPS: every signature
// taken out, the text cut after the first "</InfDeclaracaoPrestacaoServico>",
// then the signature, "</Rps>" and "</GerarNfseEnvio>". A message without
// that element is left as it is.
std::string AssinaturaDentroDoRpsGoiania(const std::string& AMensagem);

}  // namespace vero::documents::nfse
