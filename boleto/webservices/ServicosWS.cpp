#include "boleto/webservices/ServicosWS.h"


#include "documents/core/dfe/RecursosDFe.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::boleto::ws {

// Made by the build from recursos/VidoZizaveServicosWS.ini.
extern const char* const cTextoServicosWS;

void RegistrarRecursoServicosWS() {
  if (!vero::documents::RecursoExiste(cNomeRecursoServicosWS))
    vero::documents::RegistrarRecurso(cNomeRecursoServicosWS, cTextoServicosWS);
}

std::string TextoServicosWS() {
  const std::string arquivo = vero::foundation::ApplicationPath() + cNomeRecursoServicosWS + ".ini";
  if (vero::rtl::FileExists(arquivo)) {
    // A regular file of bounded size only: the name is fixed, the file is
    // the user's.
    const std::string texto = vero::rtl::LerArquivoComum(arquivo);
    if (!texto.empty()) return texto;
  }
  RegistrarRecursoServicosWS();
  return vero::documents::LerRecurso(cNomeRecursoServicosWS);
}

std::string LerServicoWS(const std::string& ASecao, const std::string& AChave, const std::string& ADefault) {
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText(TextoServicosWS());
  return ini.ReadString(ASecao, AChave, ADefault);
}

}  // namespace vero::boleto::ws
