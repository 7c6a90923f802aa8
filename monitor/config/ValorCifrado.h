#pragma once
// The monitor's INI secrets use the shared cipher of foundation/system.

#include "foundation/system/ValorCifrado.h"

namespace vero::monitor {

using vero::foundation::ChaveCifraConfigurada;
using vero::foundation::GravarValorCifrado;
using vero::foundation::kChaveCifraPadrao;
using vero::foundation::kVariavelChaveCifra;
using vero::foundation::LerValorCifrado;

}  // namespace vero::monitor
