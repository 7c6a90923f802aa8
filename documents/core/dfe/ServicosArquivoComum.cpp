/*
 * Gives the text of the user's replacing service-address file, or an empty text when the settings
 * name no file or the named one does not exist.
 */
#include "documents/core/dfe/ServicosArquivoComum.h"

#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

std::string TWebServicesConfArquivoComum::LerParamsIni() const {
  const std::string arquivo = vero::rtl::Trim(Configuracoes().Arquivos().IniServicos());
  if (arquivo.empty() || !vero::rtl::FileExists(arquivo)) return std::string();
  return vero::rtl::LerArquivoComum(arquivo);
}

}  // namespace vero::documents
