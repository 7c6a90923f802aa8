#pragma once
// The service totals the own readers work out from the values read:
// federal withholdings, net value (the ISS withheld as the note holds it)
// and the note's total.

#include "documents/nfse/VozuNFSeXClass.h"

namespace vero::documents::nfse {

inline void TotalizarValores(TValores& v) {
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  v.ValorLiquidoNfse = v.ValorServicos - (v.RetencoesFederais + v.ValorDeducoes + v.DescontoCondicionado +
                                          v.DescontoIncondicionado + v.ValorIssRetido);
  v.ValorTotalNotaFiscal = v.ValorServicos - v.DescontoCondicionado - v.DescontoIncondicionado;
}

}  // namespace vero::documents::nfse
