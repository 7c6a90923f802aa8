#include "documents/sat/VozuSATExtratoReportClass.h"

namespace vero::documents::sat {

TVozuSATExtratoReportClass::TVozuSATExtratoReportClass(vero::rtl::TComponent* AOwner)
    : TVozuSATExtratoClass(AOwner) {
  SetMargemInferior(4);
  SetMargemSuperior(2);
  SetMargemEsquerda(2);
  SetMargemDireita(2);
}

}  // namespace vero::documents::sat
