#include "documents/nfse/layouts/SimplISS/SimplISSReader.h"

#include <string>

#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

void TNFSeR_SimplISS203::LerServico(const TVozuXmlNode* ANode) {
  TNFSeR_ABRASFv2::LerServico(ANode);
  const TVozuXmlNode* s = FilhoLocal(ANode, "Servico");
  if (s == nullptr || !NFSe->OutrasInformacoes.empty()) return;
  namespace rtl = vero::rtl;
  // The escaped "<br>" as parsed, and as it stands should it come twice escaped.
  std::string t = LerTextoFilho(s, "OutrasInformacoes");
  for (std::string_view br : {"&lt;br&gt;", "<br>"}) t = rtl::StringReplace(t, br, QuebradeLinha, rtl::rfReplaceAll);
  if (!QuebradeLinha.empty()) t = rtl::StringReplace(t, QuebradeLinha, "\r\n", rtl::rfReplaceAll);
  NFSe->OutrasInformacoes = t;
}

}  // namespace vero::documents::nfse
