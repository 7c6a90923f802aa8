#include "boleto/core/VidoZizaveCaminhos.h"

namespace vero::boleto {

std::string JuntarCaminho(const std::string& pasta, const std::string& nome) {
  if (pasta.empty()) return nome;
  if (pasta.back() == '/') return pasta + nome;
  return pasta + "/" + nome;
}

}  // namespace vero::boleto
