#include "documents/nfse/layouts/Comum/IniLeiaute.h"

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfse {

bool LerIniComLeiaute(TNFSeRClass& leitor, const std::function<void(const vero::rtl::TCustomIniFile&)>& Ler) {
  if (!leitor.TNFSeRClass::LerIni()) return false;
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(leitor.Arquivo(), ini);
  Ler(ini);
  return true;
}

}  // namespace vero::documents::nfse
