#pragma once
// The Bauhaus system: JSON over REST, one RPS per emission, the note
// queried by RPS or NFS-e number in the query string, cancelled or
// substituted by small JSON requests; every request carries the issuer's
// authorization key as it stands. A query reply may bring the NFS-e XML
// packed, which is saved beside the note's JSON. A system on the same
// service derives from it with its own rows: without the substitution
// operation among its client's rows it substitutes as the family does.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::documents::nfse {

// The service's client rows: each operation at its address plus the
// provider's path (a query string), the substitution last; the key as
// configured, no scheme word before it; and the reply's clean-up, as the
// service closes some replies with one brace too many after a text.
inline constexpr TOperacaoRest kOperacoesRestBauhaus[] = {
    {.Metodo = conv::TMetodo::tmGerar, .Path = "{Path}"},
    {.Metodo = conv::TMetodo::tmConsultarNFSePorRps, .Path = "{Path}", .Corpo = TCorpoRest::Nenhum},
    {.Metodo = conv::TMetodo::tmConsultarNFSe, .Path = "{Path}", .Corpo = TCorpoRest::Nenhum},
    {.Metodo = conv::TMetodo::tmCancelarNFSe, .Path = "{Path}"},
    {.Metodo = conv::TMetodo::tmSubstituirNFSe, .Path = "{Path}"},
};
inline constexpr TCabecalhoHttp kCabecalhosBauhaus[] = {{"Authorization", "{ChaveAutoriz}"}};
inline constexpr TLimpeza kLimpezaBauhaus[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Substituir, "\"}\"}", "\"}}"},
};

extern const TDefinicaoProvedor kDefinicaoBauhaus;
using TVozuNFSeProviderBauhausBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprioJSON, kDefinicaoBauhaus>;

class TVozuNFSeProviderBauhaus : public TVozuNFSeProviderBauhausBase {
 public:
  using TVozuNFSeProviderBauhausBase::TVozuNFSeProviderBauhausBase;

  // The RPS JSON goes as the writer made it.
  std::string PrepararRpsParaLote(const std::string& AXml) override { return AXml; }

 protected:
  // The service's "Message" object, when the reply has one, as one error;
  // true when it added it.
  virtual bool LerErroJson(vero::foundation::TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta);
  // The packed NFS-e XML a query reply's "DadosNfse" may carry, saved
  // beside the note.
  virtual void SalvarXmlCompactado(TNFSeWebserviceResponse& AResposta, TNotaFiscal& ANota,
                                   vero::foundation::TVozuJSONObject& ADados);
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Its own checks and message: no RPS is written for it.
  void PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;
  void TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) override;

 private:
  // The note of a query reply: its numbers into the response, the whole
  // reply into the note of its RPS (else its NFS-e number), saved, and the
  // packed XML it may carry saved beside it.
  void LerNotaConsultada(TNFSeWebserviceResponse& AResposta);
  // The client's rows have the substitution operation.
  bool Substitui() const;
  // The cancellation and substitution replies: the note's number and the
  // cancellation date.
  void LerCancelamento(TNFSeCancelaNFSeResponse& AResposta);
};

}  // namespace vero::documents::nfse
