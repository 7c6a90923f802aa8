#include "monitor/nfe/ImpressoraPosNFe.h"

#include "monitor/config/ConfigChave.h"
#include "monitor/config/CopiaConfig.h"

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

namespace {

// After the port and the model, which may replace the printer's dialect.
constexpr TCopiaConfig<TPosPrinterConfig, vero::devices::TVozuPosPrinter> kCopiaPosPrinter[] = {
    VERO_COPIA_SET(c.LinhasPular, p.SetLinhasEntreCupons),
    VERO_COPIA_SET(c.Colunas, p.SetColunasFonteNormal),
    VERO_COPIA_SET(c.CortarPapel, p.SetCortaPapel),
    VERO_COPIA_SET(c.LinhasBuffer, p.SetLinhasBuffer),
    VERO_COPIA_SET(c.TraduzirTags, p.SetTraduzirTags),
    VERO_COPIA_SET(c.IgnorarTags, p.SetIgnorarTags),
};

}  // namespace

void AplicarConfiguracaoPosPrinter(vero::devices::TVozuPosPrinter& impressora, const TPosPrinterConfig& config) {
  AplicarPortaEModelo(impressora, config);
  CopiarParaComponente(kCopiaPosPrinter, config, impressora);
  impressora.SetEspacoEntreLinhas(static_cast<uint8_t>(config.EspacoEntreLinhas < 0 || config.EspacoEntreLinhas > 255
                                                          ? 0
                                                          : config.EspacoEntreLinhas));
  impressora.SetPaginaDeCodigo(IndiceDaConfig(config.PaginaDeCodigo, TVozuPosPaginaCodigo::pc1252));
}

void AtivarPosPrinter(vero::devices::TVozuPosPrinter& impressora) {
  if (impressora.ControlePorta()) return;
  impressora.Ativar();
  if (!impressora.Device().Ativo()) impressora.Device().Ativar();
}

}  // namespace vero::monitor::nfe
