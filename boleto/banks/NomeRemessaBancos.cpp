#include "boleto/banks/NomeRemessaBancos.h"

#include <algorithm>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VidoZizaveCaminhos.h"
#include "foundation/runtime/FileUtils.h"

namespace vero::boleto {

std::string NomeRemessaLivre(const std::string& pasta, const std::function<std::string(int)>& nome, int primeiro,
                             int ultimo, const std::string& dia) {
  for (int n = primeiro; n <= ultimo; ++n) {
    const std::string caminho = JuntarCaminho(pasta, nome(n));
    if (!vero::rtl::FileExists(caminho)) return caminho;
  }
  throw EVidoZizave("Todos os nomes de arquivo de remessa do dia " + dia + " já existem em: " + pasta);
}

std::string RegistroSemQuebras(std::string registro) {
  std::replace_if(registro.begin(), registro.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return registro;
}

}  // namespace vero::boleto
