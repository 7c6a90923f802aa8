#pragma once
// Banco Sofisa's occurrence and reason tables (CNAB 400), of its layout
// under bank 033 and of its own under 637. Both read the same codes; the
// texts of a few differ, and the reasons of the layout under 637 use plain
// hyphens where the other has en dashes.

#include <string>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasSofisaSantander;
extern const TOcorrenciasBanco kOcorrenciasSofisa;
// The codes the detail writes; any other kind writes "01".
extern const std::span<const TCodigoRemessaCNAB> kCodigosDetalheSofisa;
// Reasons of the refused write-off, the refused instruction and the
// refused entry, each text beginning with its code.
extern const TTabelaMotivosCNAB kMotivosSofisa;

// Return codes of the layout collected through Itaú, each with its text.
extern const TTabelaOcorrenciasCNAB kRetornoSofisaItau;

// The reason text of a return: the first entry of the kind's list that
// begins with the code, whole; the "unknown" text when none does; empty for
// a kind without a list. The layout under 637 writes its hyphens plain.
std::string MotivoSofisa(TVozuTipoOcorrencia tipo, const std::string& codigo, const std::string& desconhecido,
                         bool hifenSimples);

}  // namespace vero::boleto
