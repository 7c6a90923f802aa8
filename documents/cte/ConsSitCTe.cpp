/*
 * Joins the environment code, the access key and Versao into one consSitCTe string; the caller
 * fills the fields before calling GerarXML.
 */
#include "documents/cte/ConsSitCTe.h"

#include "documents/core/vknConversao.h"

namespace vero::documents::cte {

std::string TConsSitCTe::GerarXML() const {
  return "<consSitCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"" + Versao + "\"><tpAmb>" +
         vknConversao::TpAmbToStr(tpAmb) + "</tpAmb><xServ>CONSULTAR</xServ><chCTe>" + chCTe +
         "</chCTe></consSitCTe>";
}

}  // namespace vero::documents::cte
