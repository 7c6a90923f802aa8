/*
 * Appends the ticket's key and environment to the given address. A key shorter than 35 characters
 * gets no sign parameter; a contingency key without a signer gets an empty one.
 */
#include "documents/bpe/dabpe/URLQRCodeBPe.h"

#include "documents/core/dfe/ChaveAcesso.h"

namespace vero::documents::bpe::dabpe {

std::string MontarURLQRCodeBPe(const std::string& AEndereco, const TBPe& ABPe,
                               const std::function<std::string(const std::string&)>& AAssinar) {
  const std::string chave = ExtrairChaveAcesso(ABPe.infBPe.Id);
  std::string url = AEndereco;
  if (url.find('?') == std::string::npos) url += '?';
  url += "chBPe=" + chave + "&tpAmb=" + (ABPe.ide.tpAmb == TVozuTipoAmbiente::taHomologacao ? "2" : "1");
  // The 35th digit of the key is the emission type.
  if (chave.size() > 34 && chave[34] != '1') url += "&sign=" + (AAssinar ? AAssinar(chave) : std::string());
  return url;
}

}  // namespace vero::documents::bpe::dabpe
