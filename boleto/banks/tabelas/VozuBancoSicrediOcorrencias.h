#pragma once
// Sicredi's remittance codes, return occurrences of both layouts, reasons and alteration kinds.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasSicredi;

// An alteration kind of the CNAB 400 remittance, by ordinal: its code and name.
struct TAlteracaoSicredi {
  std::string_view Codigo, Texto;
};
extern const std::span<const TAlteracaoSicredi> kAlteracoesSicredi;

}  // namespace vero::boleto
