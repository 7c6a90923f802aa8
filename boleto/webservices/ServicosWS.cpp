#include "boleto/webservices/ServicosWS.h"

#include <fstream>
#include <sstream>

#include "documents/core/dfe/RecursosDFe.h"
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
    std::ifstream f(vero::rtl::NativePath(arquivo), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    if (!s.str().empty()) return s.str();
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
