#include "documents/blocox/VozuBlocoX.h"

#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::blocox {

namespace {

constexpr const char* cNomeServicosBlocoX = "VozuBlocoXServicos";

// No host is built in: the state's service is named by the installer.
constexpr const char* cTextoServicosBlocoX =
    "[BlocoX]\n"
    "URLProducao=\n"
    "URLHomologacao=\n"
    "NameSpace=\n";

std::string TextoServicosBlocoX() {
  const std::string arquivo = vero::foundation::ApplicationPath() + cNomeServicosBlocoX + ".ini";
  if (vero::rtl::FileExists(arquivo)) {
    // A regular file of bounded size only: the name is fixed, the file is
    // the user's.
    const std::string texto = vero::rtl::LerArquivoComum(arquivo);
    if (!texto.empty()) return texto;
  }
  return cTextoServicosBlocoX;
}

}  // namespace

TEnderecosBlocoX LerEnderecosBlocoX() {
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText(TextoServicosBlocoX());
  return {ini.ReadString("BlocoX", "URLProducao", ""), ini.ReadString("BlocoX", "URLHomologacao", ""),
          ini.ReadString("BlocoX", "NameSpace", "")};
}

}  // namespace vero::documents::blocox
