#pragma once
// CrediSIS's return occurrences of each layout and its reason texts, which
// depend on the layout and on the occurrence kind.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasCredisis;

}  // namespace vero::boleto
