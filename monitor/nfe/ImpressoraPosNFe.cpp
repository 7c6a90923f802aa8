#include "monitor/nfe/ImpressoraPosNFe.h"

#include "monitor/config/ConfigChave.h"

namespace vero::monitor::nfe {

using vero::devices::TVozuPosPaginaCodigo;
using vero::devices::TVozuPosPrinterModelo;

void AplicarPortaEModelo(vero::devices::TVozuPosPrinter& impressora, const TPosPrinterConfig& config) {
  // A printer kept open since an earlier print lets go of its old port.
  if (impressora.Porta() != config.Porta) {
    if (impressora.Ativo()) impressora.Desativar();
    impressora.Device().SetPorta(config.Porta);
  }
  impressora.SetModelo(IndiceDaConfig(config.Modelo, TVozuPosPrinterModelo::ppExterno));
}

void AplicarConfiguracaoPosPrinter(vero::devices::TVozuPosPrinter& impressora, const TPosPrinterConfig& config) {
  AplicarPortaEModelo(impressora, config);
  impressora.SetLinhasEntreCupons(config.LinhasPular);
  impressora.SetColunasFonteNormal(config.Colunas);
  impressora.SetCortaPapel(config.CortarPapel);
  impressora.SetEspacoEntreLinhas(static_cast<uint8_t>(config.EspacoEntreLinhas < 0 || config.EspacoEntreLinhas > 255
                                                          ? 0
                                                          : config.EspacoEntreLinhas));
  impressora.SetLinhasBuffer(config.LinhasBuffer);
  impressora.SetTraduzirTags(config.TraduzirTags);
  impressora.SetIgnorarTags(config.IgnorarTags);
  impressora.SetPaginaDeCodigo(IndiceDaConfig(config.PaginaDeCodigo, TVozuPosPaginaCodigo::pc1252));
}

void AtivarPosPrinter(vero::devices::TVozuPosPrinter& impressora) {
  if (impressora.ControlePorta()) return;
  impressora.Ativar();
  if (!impressora.Device().Ativo()) impressora.Device().Ativar();
}

}  // namespace vero::monitor::nfe
