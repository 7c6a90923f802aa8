#pragma once
// The receipt printer of the DANFC-e, set from section "PosPrinter" of the
// monitor's configuration.

#include "devices/posprinter/VozuPosPrinter.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor::nfe {

// The port and the model alone.
void AplicarPortaEModelo(vero::devices::TVozuPosPrinter& impressora, const TPosPrinterConfig& config);
// Port, model, columns, spacing, buffer, lines between receipts, paper
// cut, tag handling and code page; the port control stays the printer's.
void AplicarConfiguracaoPosPrinter(vero::devices::TVozuPosPrinter& impressora, const TPosPrinterConfig& config);
// Opens the printer and its port unless the printer opens the port for
// each job.
void AtivarPosPrinter(vero::devices::TVozuPosPrinter& impressora);

}  // namespace vero::monitor::nfe
