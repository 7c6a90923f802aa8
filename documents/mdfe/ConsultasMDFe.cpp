#include "documents/mdfe/ConsultasMDFe.h"

#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::mdfe {

namespace {

constexpr const char* kAberturaNamespace = " xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"";

}  // namespace

std::string TConsSitMDFe::GerarXML() const {
  return std::string("<consSitMDFe") + kAberturaNamespace + Versao + "\"><tpAmb>" +
         VozuDFeConversao::TipoAmbienteToStr(tpAmb) + "</tpAmb><xServ>CONSULTAR</xServ><chMDFe>" + chMDFe +
         "</chMDFe></consSitMDFe>";
}

std::string TConsMDFeNaoEnc::GerarXML() const {
  const std::string digitos = vero::foundation::OnlyNumber(CNPJCPF);
  const std::string identificacao =
      digitos.size() == 14 ? "<CNPJ>" + digitos + "</CNPJ>" : "<CPF>" + digitos + "</CPF>";
  // The service text is kept in the single-byte form the rest of the
  // program's literals start from.
  return std::string("<consMDFeNaoEnc") + kAberturaNamespace + Versao + "\"><tpAmb>" +
         vknConversao::TpAmbToStr(tpAmb) + "</tpAmb><xServ>" +
         vero::foundation::VozuStr("CONSULTAR N\xC3O ENCERRADOS") + "</xServ>" + identificacao +
         "</consMDFeNaoEnc>";
}

}  // namespace vero::documents::mdfe
