#include "documents/nfse/layouts/ISSCampinas/ISSCampinasWriter.h"

#include "documents/nfse/layouts/ISSDSF/ISSDSFCampos.h"

namespace vero::documents::nfse {

std::string TNFSeW_ISSCampinas::TextoTipoDeducao(TTipoDeducao ATipo) {
  return VozuNFSeXConversao::EnumeradoToStrNFSe(static_cast<int>(ATipo), issdsf::kCodigosTipoDeducaoCampinas,
                                                issdsf::kValoresTipoDeducaoLidos);
}

}  // namespace vero::documents::nfse
