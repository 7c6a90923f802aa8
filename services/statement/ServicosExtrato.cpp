#include "services/statement/ServicosExtrato.h"


#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::services::statement {

// Made by the build from recursos/VozuExtratoAPIServicos.ini.
extern const char* const cTextoServicosExtrato;

std::string TextoServicosExtrato() {
  const std::string arquivo = vero::foundation::ApplicationPath() + cNomeRecursoExtrato + ".ini";
  if (vero::rtl::FileExists(arquivo)) {
    // A regular file of bounded size only: the name is fixed, the file is
    // the user's.
    const std::string texto = vero::rtl::LerArquivoComum(arquivo);
    if (!texto.empty()) return texto;
  }
  return cTextoServicosExtrato;
}

std::string LerServicoExtrato(const std::string& ASecao, const std::string& AChave, const std::string& ADefault) {
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText(TextoServicosExtrato());
  std::string valor = ini.ReadString(ASecao, AChave, ADefault);
  while (!valor.empty() && valor.back() == '/') valor.pop_back();
  return valor;
}

}  // namespace vero::services::statement
