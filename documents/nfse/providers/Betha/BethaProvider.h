#pragma once
// The Betha system in its two ABRASF generations. 1.00: every message is
// the SOAP body itself, without action; the city parameter "SubVersao" 1
// keeps the messages unprefixed in the default namespace (one schema for
// all, three answers under "return"), any other value sends the root
// alone in "ns3" and its content unqualified (one schema per message).
// 2.02: the header and the message escaped in "tns:" wrappers, actions of
// plain names, every answer under "return".

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The namespace of every Betha message and of its services.
inline constexpr std::string_view kNameSpaceBetha = "http://www.betha.com.br/e-nota-contribuinte-ws";

extern const TDefinicaoProvedor kDefinicaoBetha;
using TVozuNFSeProviderBethaBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoBetha>;

class TVozuNFSeProviderBetha : public TVozuNFSeProviderBethaBase {
 public:
  using TVozuNFSeProviderBethaBase::TVozuNFSeProviderBethaBase;

  // The city's "SubVersao" as a whole number; absent or no number: 0.
  int GetSubVersao();

  // The schemas follow the sub-version, known once the city's parameters
  // are read.
  void CarregarURL() override;

 protected:
  // Each built unprefixed, then given the root of the sub-version.
  void PrepararEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) override;
  void PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) override;
  void PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // The cancellation is signed bare and wrapped afterwards (prefixed form).
  void Assinar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;

 private:
  // The content of AMarcador as the family wrote it, under the root of
  // the sub-version (ARaizV1 unprefixed, ARaiz in "ns3"; an empty ARaiz
  // leaves the content alone).
  void Reembrulhar(TNFSeWebserviceResponse& AResposta, std::string_view AMarcador, std::string_view ARaizV1,
                   std::string_view ARaiz);
};

extern const TDefinicaoProvedor kDefinicaoBetha202;
using TVozuNFSeProviderBetha202Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoBetha202>;

class TVozuNFSeProviderBetha202 : public TVozuNFSeProviderBetha202Base {
 public:
  using TVozuNFSeProviderBetha202Base::TVozuNFSeProviderBetha202Base;

  // " <Id name>=\"lote<n>\"": lower case, no separator; "" without an Id
  // name.
  std::string DefinirIDLote(const std::string& ALote) override;
};

}  // namespace vero::documents::nfse
