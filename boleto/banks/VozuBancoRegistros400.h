#pragma once
// CNAB 400 records several banks write after the detail with the same
// fields: five message lines of 69 (type "20"), the guarantor (type "5")
// and three invoices a record in groups of 80 (type "4").

#include <cstdint>
#include <string>
#include <vector>

#include "boleto/core/VozuRegistroCNAB.h"
#include "boleto/core/VozuTitulo.h"

namespace vero::boleto {

TLayoutCNAB MensagemCincoLinhas400();

// The record of the first five lines (blank where there are fewer), as
// built; an empty list still gives a record.
std::string MontarMensagemCincoLinhas400(const std::vector<std::string>& linhas, int64_t sequencia);

TLayoutCNAB SacadorAvalista400();

// One record per three invoices of the title, as built (not upper-cased);
// a group left over in the last record is written as `vazio`.
void MontarRegistrosNFe400(const TVozuTitulo* titulo, const std::string& vazio, std::vector<std::string>& remessa);

}  // namespace vero::boleto
