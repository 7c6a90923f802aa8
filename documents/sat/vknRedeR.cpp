/*
 * Fills a TRede from XML text through the same field table that the writer takes its elements
 * from.
 */
#include "documents/sat/vknRedeR.h"

#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/sat/CFeCampos.h"
#include "documents/sat/vknRede.h"

namespace vero::documents::sat {

bool TRedeR::LerXml() {
  TRede& r = *fRede;
  r.Clear();
  // Without the group the settings stay cleared, and the result is still true.
  if (fLeitor.LerGrupo(1, "config").empty()) return true;
  vero::documents::LerCampos(fLeitor, r, campos::kRede);
  return true;
}

}  // namespace vero::documents::sat
