#pragma once
// The store's sections into the scale and the barcode reader, at every
// configuration load; their rows in ObjetosComando name these routines.

namespace vero::devices {
class TRiduDOZ;
class TVozuLCB;
}

namespace vero::monitor {

class TFrmVeroRevaruz;

void AplicarConfiguracaoBAL(vero::devices::TRiduDOZ& bal, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoLCB(vero::devices::TVozuLCB& lcb, TFrmVeroRevaruz& janela);

}  // namespace vero::monitor
