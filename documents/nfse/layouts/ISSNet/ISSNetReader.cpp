#include "documents/nfse/layouts/ISSNet/ISSNetReader.h"

#include "documents/core/xml/VozuXmlTexto.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace rtl = vero::rtl;

std::string SemPrefixosLimpo(const std::string& texto) {
  return LimparTextoRetorno(RemoverPrefixosDesnecessarios(texto));
}

}  // namespace

std::string TNFSeR_ISSNet::NormatizarXml(const std::string& Texto) {
  return SemPrefixosLimpo(TNFSeR_ABRASFv1::NormatizarXml(Texto));
}

std::string TNFSeR_ISSNet204::NormatizarXml(const std::string& Texto) {
  return SemPrefixosLimpo(TNFSeR_ABRASFv2::NormatizarXml(Texto));
}

std::string TNFSeR_ISSNetAPIPropria::NormatizarXml(const std::string& Texto) {
  std::string t = TNFSeR_PadraoNacional::NormatizarXml(Texto);
  t = rtl::StringReplace(t, "<br>", " ", rtl::rfReplaceAll | rtl::rfIgnoreCase);
  t = rtl::StringReplace(t, "<br/>", " ", rtl::rfReplaceAll | rtl::rfIgnoreCase);
  t = rtl::StringReplace(t, " & ", " &amp; ", rtl::rfReplaceAll);
  t = RemoverPrefixosDesnecessarios(t);
  t = vero::foundation::RemoverDeclaracaoXML(t);
  return LimparTextoRetorno(t);
}

}  // namespace vero::documents::nfse
