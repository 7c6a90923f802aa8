#pragma once
// The exceptions of the fiscal-printer layer: a message text only. The
// monitor answers any of them with "ERRO: ".

#include "foundation/base/VozuException.h"

namespace vero::fiscal_printer {

class EVozuECFErro : public vero::foundation::EVozuException {
 public:
  using vero::foundation::EVozuException::EVozuException;
};
// Operation not available on this printer or not allowed in this state.
class EVozuECFCMDInvalido : public EVozuECFErro { using EVozuECFErro::EVozuECFErro; };
// Printer off line, or an error the printer reported.
class EVozuECFSemResposta : public EVozuECFErro { using EVozuECFErro::EVozuECFErro; };
class EVozuECFSemPapel : public EVozuECFErro { using EVozuECFErro::EVozuECFErro; };
class EVozuECFTimeOut : public EVozuECFErro { using EVozuECFErro::EVozuECFErro; };
class EVozuECFNaoInicializado : public EVozuECFErro { using EVozuECFErro::EVozuECFErro; };
// A command is still waiting for its answer.
class EVozuECFOcupado : public EVozuECFErro { using EVozuECFErro::EVozuECFErro; };

}  // namespace vero::fiscal_printer
