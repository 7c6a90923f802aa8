#include "monitor/app/ConfiguracaoPerifericos.h"

#include "devices/barcode_reader/VozuLCB.h"
#include "devices/scale/RiduDOZ.h"
#include "foundation/runtime/Exceptions.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

void AplicarConfiguracaoBAL(vero::devices::TRiduDOZ& bal, TFrmVeroRevaruz& janela) {
  const TBALConfig& c = janela.Config().BAL;
  // The port and the model change only with the scale closed.
  bal.Desativar();
  const bool valido = c.Modelo >= 0 && c.Modelo < vero::devices::kRiduDOZModelos;
  try {
    bal.SetModelo(valido ? vero::devices::TRiduDOZModelo(c.Modelo) : vero::devices::TRiduDOZModelo::balNenhum);
  } catch (const vero::rtl::Exception&) {
    // A model without a driver keeps the one in use: the BAL commands say
    // which (BAL.Modelo) instead of the program failing to start.
  }
  bal.SetPorta(c.Porta);
  bal.SetArqLOG(PathPrograma(c.ArqLog));
  bal.SetIntervalo(c.Intervalo);
}

void AplicarConfiguracaoLCB(vero::devices::TVozuLCB& lcb, TFrmVeroRevaruz& janela) {
  const TLCBConfig& c = janela.Config().LCB;
  lcb.Desativar();
  lcb.SetPorta(c.Porta);
  lcb.SetIntervalo(c.Intervalo);
  lcb.SetSufixo(c.SufixoLeitor);
  lcb.ExcluirSufixo = c.ExcluirSufixo;
  lcb.SetPrefixoAExcluir(c.PrefixoAExcluir);
}

}  // namespace vero::monitor
