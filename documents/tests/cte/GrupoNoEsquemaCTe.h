#pragma once
// One group of a CT-e layout judged alone by xmllint: a schema that
// includes the published layout of the kind declares, at top level, the
// layout's own element found at a path of element names
// ("CTeOS/infCte/imp"); named types met on the way are followed into the
// layout's included files.

#include <string>
#include <utility>

#include "testsupport/GrupoNoEsquema.h"

namespace vero::documents::cte::testes {

inline constexpr const char* kCTe400 = "nfephp-org+sped-cte/schemes/PL_CTe_400/cte_v4.00.xsd";
inline constexpr const char* kCTeOS400 = "nfephp-org+sped-cte/schemes/PL_CTe_400/cteOS_v4.00.xsd";
inline constexpr const char* kGTVe400 = "nfephp-org+sped-cte/schemes/PL_CTe_400/GTVe_v4.00.xsd";
inline constexpr const char* kCTeSimp400 = "nfephp-org+sped-cte/schemes/PL_CTe_400/cteSimp_v4.00.xsd";
inline constexpr const char* kCTeRTC400 = "nfephp-org+sped-cte/schemes/PL_CTe_400_RTC/cte_v4.00.xsd";

// Validates one group's XML (as the writer produced it, without namespace)
// against the layout's declaration of the element at `caminho`; `leiaute`
// is relative to the schema packages' folder. The result holds xmllint's
// exit code and messages.
inline vero::testsupport::TToolResult ValidarGrupoNoEsquema(const vero::testsupport::TToolSandbox& caixa,
                                                             const std::string& leiaute,
                                                             const std::string& caminho, std::string xml,
                                                             const std::string& nomeArquivo = "grupo") {
  return vero::testsupport::ValidarGrupoNoLeiaute(caixa, std::string(VERO_TESTDATA_DIR) + "/xsd-cte/" + leiaute,
                                                  "http://www.portalfiscal.inf.br/cte", caminho, std::move(xml), nomeArquivo);
}

}  // namespace vero::documents::cte::testes
