#include "documents/core/xml/CamposLeitor.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents {

double NumeroOu(std::string_view texto, double padrao) {
  try {
    return vero::foundation::TextoParaFloatDef(texto, padrao);
  } catch (const vero::rtl::EConvertError&) {
    return padrao;
  }
}

}  // namespace vero::documents
