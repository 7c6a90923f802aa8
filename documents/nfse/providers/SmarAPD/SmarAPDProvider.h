#pragma once
// The SmarAPD system in its own layout: an asynchronous lot "tbnfd" of
// "nfd" elements answered with a receipt, the lot queried by that receipt,
// the authenticity link of a note and its cancellation. The lot, its query
// and the cancellation log in with the user's CPF and the Base64 SHA-1 of
// the upper-cased password; the messages go escaped whole inside
// the request element, which declares the service namespace itself.
// Answers are "return" elements: a text holding "Erro:" is an error.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The namespace of the request elements (prefix "sil") and of the
// messages; no published description of the service gives another.
inline constexpr std::string_view kNameSpaceSmarAPD = "http://webservice.smarapd.example/nfd";

extern const TDefinicaoProvedor kDefinicaoSmarAPD;
using TVozuNFSeProviderSmarAPDBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprio, kDefinicaoSmarAPD>;

class TVozuNFSeProviderSmarAPD : public TVozuNFSeProviderSmarAPDBase {
 public:
  using TVozuNFSeProviderSmarAPDBase::TVozuNFSeProviderSmarAPDBase;

  // Every "return" child of the node (the list name is not used): a text
  // holding "Erro:" is one error, the item's inner "return" (else its whole
  // text) its description; otherwise "Codigo" and "Descricao", both filled.
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;

 protected:
  // "<nfd>" around the content of the writer's "nfd".
  std::string PrepararRpsParaLote(const std::string& AXml) override;
  // "<tbnfd>" around the RPS; no version, no issuer element.
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  // The receipt code and its day-first date and time.
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  // Each "tbnfd" of the answer with a "NOTA_FISCAL" into the note of its
  // RPS number (a new note when none has it).
  void TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  // The authenticity address, and the 12 characters after its "&chave="
  // as the protocol.
  void TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
};

// The date and time of a text "DD/MM/YYYY hh:nn:ss" (the time may be
// missing or cut short); 0 for a text that is no such date.
vero::rtl::TDateTime DataHoraSmarAPD(const std::string& ATexto);

}  // namespace vero::documents::nfse
