#pragma once
// Pieces of the ABRASF 2.0x service group that several provider writers
// put in their own service groups.

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

// ExigibilidadeISS (the provider's code as an integer) and, after it,
// IdentifNaoExigibilidade (the note's text as an integer, 0 when it is no
// number), whose description is ExigibilidadeISS's with " da " read as
// " da não ".
void GerarExigibilidadeENaoExigibilidade(TNFSeW_ABRASFv2& w, TVozuXmlNode& servico, std::string_view IdExigibilidade,
                                         std::string_view IdNaoExigibilidade);

}  // namespace vero::documents::nfse
