#pragma once
// Pieces of the ABRASF 2.0x service group that several provider writers
// put in their own service groups.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

// ExigibilidadeISS (the provider's code as an integer) and, after it,
// IdentifNaoExigibilidade (the note's text as an integer, 0 when it is no
// number), whose description is ExigibilidadeISS's with " da " read as
// " da não ".
void GerarExigibilidadeENaoExigibilidade(TNFSeW_ABRASFv2& w, TVozuXmlNode& servico, std::string_view IdExigibilidade,
                                         std::string_view IdNaoExigibilidade);

// The pair as a row of a Servico table, under "#36" and "#37".
inline constexpr TLinhaV2 kExigibilidadeENaoExigibilidade = abrasfv2::GrupoV2(
    [](TNFSeW_ABRASFv2& w, TVozuXmlNode& no) { GerarExigibilidadeENaoExigibilidade(w, no, "#36", "#37"); });

}  // namespace vero::documents::nfse
