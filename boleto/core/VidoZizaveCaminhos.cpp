#include "boleto/core/VidoZizaveCaminhos.h"

#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::boleto {

std::string JuntarCaminho(const std::string& pasta, const std::string& nome) {
  // No folder is the program's folder, never the working folder.
  if (pasta.empty()) return vero::foundation::ApplicationPath() + nome;
  if (pasta.back() == '/') return pasta + nome;
  return pasta + "/" + nome;
}

}  // namespace vero::boleto
