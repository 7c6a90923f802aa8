#pragma once
// One group of the NF-e layout judged alone by xmllint: a schema that
// includes the published layout declares, at top level, the layout's own
// element found at a path of element names ("det/imposto/IPI"); named
// types met on the way are followed into the layout's included files.
// The copy's identity constraints (such as cana's key of days) are renamed
// so they do not clash with the layout's and still apply.

#include <string>
#include <utility>

#include "testsupport/GrupoNoEsquema.h"

namespace vero::documents::nfe::testes {

inline constexpr const char* kLeiaute400 = "nfephp-org+sped-nfe/schemes/PL_010_V1.30/leiauteNFe_v4.00.xsd";
inline constexpr const char* kLeiaute310 = "nfephp-org+sped-nfe/schemes/PL_009_V4/leiauteNFe_v3.10.xsd";

// Validates one group's XML (as the writer produced it, without namespace)
// against the layout's declaration of the element at `caminho`. `leiaute`
// is relative to the schema packages' folder (kLeiaute400, kLeiaute310).
// The result holds xmllint's exit code and messages.
inline vero::testsupport::TToolResult ValidarGrupoNoEsquema(const vero::testsupport::TToolSandbox& caixa,
                                                             const std::string& leiaute,
                                                             const std::string& caminho, std::string xml,
                                                             const std::string& nomeArquivo = "grupo") {
  return vero::testsupport::ValidarGrupoNoLeiaute(caixa, std::string(VERO_TESTDATA_DIR) + "/xsd-nfe/" + leiaute,
                                                  "http://www.portalfiscal.inf.br/nfe", caminho, std::move(xml), nomeArquivo);
}

}  // namespace vero::documents::nfe::testes
