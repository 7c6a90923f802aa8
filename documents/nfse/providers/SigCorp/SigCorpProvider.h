#pragma once
// The SigCorp system, ABRASF 2.03 and 2.04 over SOAP 1.1 in two request
// forms chosen by the city's "SubVersao" (1: the standard wrapper under
// "Request" elements; else the message alone in a CDATA "xml"), namespace
// and actions from the city's services entry; the DANFSe is a GET of
// "/danfse/<key>" answered by a PDF or a JSON message list. The 2.03 form
// reads its dates in the order the city's "FormatoData" names and its
// cancellation answer in a layout of its own.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSigCorp203;
extern const TDefinicaoProvedor kDefinicaoSigCorp204;

// The DANFSe steps both versions share, over either definition.
template <const TDefinicaoProvedor& ADefinicao>
class TVozuNFSeProviderSigCorpBase : public TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, ADefinicao> {
  using TBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, ADefinicao>;

 public:
  using TBase::TBase;

  // The DANFSe request goes unvalidated.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;
  // The DANFSe's path and GET stay with its own request.
  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;

 protected:
  void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  // "X118" without a key (or one unfit for a path); else the GET of
  // "/danfse/<key>".
  virtual void PrepararObterDANFSE(TNFSeObterDANFSEResponse& AResposta);
  // A PDF saved under the key; a JSON message list; neither: "X214".
  virtual void TratarRetornoObterDANFSE(TNFSeObterDANFSEResponse& AResposta);
};

extern template class TVozuNFSeProviderSigCorpBase<kDefinicaoSigCorp203>;
extern template class TVozuNFSeProviderSigCorpBase<kDefinicaoSigCorp204>;

class TVozuNFSeProviderSigCorp203 : public TVozuNFSeProviderSigCorpBase<kDefinicaoSigCorp203> {
 public:
  using TVozuNFSeProviderSigCorpBase<kDefinicaoSigCorp203>::TVozuNFSeProviderSigCorpBase;

  // The date orders of the city's "FormatoData", once its parameters are
  // read.
  void CarregarURL() override;

 protected:
  // "RetCancelamento/NfseCancelamento/Cancelamento/Confirmacao" with the
  // request it confirms.
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
};

using TVozuNFSeProviderSigCorp204 = TVozuNFSeProviderSigCorpBase<kDefinicaoSigCorp204>;

}  // namespace vero::documents::nfse
