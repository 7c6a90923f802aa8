/*
 * Probes the numbered names in rising order and only asks whether each file exists; nothing is
 * reserved, so a name stays free just until somebody creates it.
 */
#include "boleto/banks/NomeRemessaBancos.h"

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "foundation/runtime/FileUtils.h"

namespace vero::boleto {

std::string NomeRemessaLivre(const std::string& pasta, const std::function<std::string(int)>& nome, int primeiro,
                             int ultimo, const std::string& dia) {
  // Both ends are tried; with primeiro above ultimo the throw follows at once.
  for (int n = primeiro; n <= ultimo; ++n) {
    const std::string caminho = JuntarCaminho(pasta, nome(n));
    if (!vero::rtl::FileExists(caminho)) return caminho;
  }
  throw EVidoZizave("Todos os nomes de arquivo de remessa do dia " + dia + " já existem em: " + pasta);
}

}  // namespace vero::boleto
