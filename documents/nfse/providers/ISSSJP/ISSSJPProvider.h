#pragma once
// The ISSSJP system: ABRASF 1.00 on its version-3 schema set (a namespace
// per message, the types under the prefix "tipos") with a fixed header;
// every "V3" operation takes the header in arg0 and the message in arg1,
// the batch and the NFS-e query as CDATA, the others escaped. Its batch
// and NFS-e queries carry an Id attribute.
//
// No published service description is here: the service namespace is the
// services INI's "NameSpace" of the city or of the provider's section.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The base of its schemas' namespaces (their target namespaces).
inline constexpr std::string_view kBaseEsquemasISSSJP = "http://nfe.sjp.pr.gov.br";

extern const TDefinicaoProvedor kDefinicaoISSSJP;
using TVozuNFSeProviderISSSJPBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoISSSJP>;

class TVozuNFSeProviderISSSJP : public TVozuNFSeProviderISSSJPBase {
 public:
  using TVozuNFSeProviderISSSJPBase::TVozuNFSeProviderISSSJPBase;

 protected:
  // " Id=\"<batch>\" " on the root.
  void GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta, TNFSeParamsResponse& AParams) override;
  // " Id=\"<CNPJ digits>\" " on the root.
  void GerarMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
};

}  // namespace vero::documents::nfse
