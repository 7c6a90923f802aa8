#pragma once
// The BOLETO command family: each method drives the monitor's boleto
// component, its printing engine, its bank layout or its web service, and
// several write their settings back into the monitor's configuration.

#include <memory>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "monitor/command/VozuObjetoDFe.h"

namespace vero::boleto {
class TVidoZizave;
class TZovoVidadaVOClass;
}  // namespace vero::boleto

namespace vero::devices {
class ISpooler;
}

namespace vero::monitor {
struct TBoletoConfig;
}

namespace vero::monitor::boleto {


class TVozuObjetoBoleto : public TVozuObjetoDFe {
 public:
  // The component is the main window's and must outlive the object.
  TVozuObjetoBoleto(TMonitorConfig* config, vero::boleto::TVidoZizave& boleto);
  ~TVozuObjetoBoleto() override;

  vero::boleto::TVidoZizave& VidoZizave() const { return *fpVidoZizave; }

  // The INI text (or file) into the component, then its working set into
  // the configuration's section BOLETO, which is saved.
  void CarregarIniBoleto(const std::string& AIni);
  // The return summary of the component's titles, previewed or printed as
  // the configuration says; the form is freed afterwards.
  void ImprimirRelatorioRetorno(const std::string& AArquivoRetorno);

  // Handed to the report engine's CalcularNomeArquivoPDFIndividual by the
  // single-title PDF commands.
  bool CalcularNomeArquivoPDFIndividual = true;
  std::string TokenCache;
  vero::rtl::TDateTime ValidadeTokenCache = 0;
  // Where the return summary prints; empty: the program's spooler.
  std::shared_ptr<vero::devices::ISpooler> Spooler;

 private:
  vero::boleto::TVidoZizave* fpVidoZizave;
};

// The engines SetMotorBoletoRelatorio and TipoMotorRelatorio choose from:
// 0 the report-form engine, 1 the PDF-writer engine. An engine owned by the
// component; nullptr for a number outside the table.
vero::boleto::TZovoVidadaVOClass* CriarMotorRelatorio(int motor, vero::boleto::TVidoZizave& boleto);

// The stored settings of section BOLETO into the component, its bank and
// its printing engine (created here when it has none or another kind).
// Ordinals outside their enumeration leave the component's own value (an
// engine number outside the table too, the default engine when it has none).
void AplicarConfiguracaoBoleto(vero::boleto::TVidoZizave& boleto, const TBoletoConfig& c);

}  // namespace vero::monitor::boleto
