#pragma once
// The SAT family's component as the window holds it (the SAT component with
// the Integrador its MF-e model works through) and the store's SAT sections
// into it.

#include <memory>
#include <string>

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/sat/VozuSAT.h"
#include "documents/sat/extrato/VozuSATExtratoESCPOS.h"
#include "documents/sat/extrato/VozuSATExtratoFortes.h"
#include "monitor/app/MailDFeVozu.h"

namespace vero::monitor {

class TFrmVeroRevaruz;
class TMonitorConfig;
struct TSATExtratoConfig;

// The SAT component with the two receipt printers the window keeps beside
// it. They are members of the derived class, so they unlink themselves
// before the component goes.
class TSATDoMonitor : public vero::documents::sat::TVozuSAT {
 public:
  TSATDoMonitor();
  ~TSATDoMonitor();

  vero::documents::sat::TVozuSATExtratoFortes ExtratoFortes;
  vero::devices::TVozuPosPrinter PosPrinter;
  vero::documents::sat::TVozuSATExtratoESCPOS ExtratoESCPOS;
};

struct TSATComIntegrador {
  // Declared first, freed last: the SAT's MF-e driver gives the Integrador
  // its handlers back when it goes.
  vero::documents::TVozuIntegrador Integrador;
  TSATDoMonitor SAT;
  // The SAT's e-mail link, when the program has a mail component.
  std::unique_ptr<TMailDFeVozu> Mail;
};

// The component with its events: activation code and software-house
// signature from the store, the session number from its Tag.
std::shared_ptr<TSATComIntegrador> CriarComponenteSAT(TFrmVeroRevaruz& janela);

// The family's row of every load: the receipts' layout from the store's
// values (the pages' over them during a load), the SAT pages into the
// component (TFrmVeroRevaruz::ConfiguraSAT) and the Integrador's folders,
// which no page shows.
void AplicarConfiguracaoSAT(vero::documents::sat::TVozuSAT& sat, TFrmVeroRevaruz& janela);

// Both receipts: item, EAN, QR-code and logo layout, decimals and masks,
// the status option; the ESC/POS one also its key-in-one-line choice.
void AplicarRecibosSAT(TSATDoMonitor& sat, const TSATExtratoConfig& c);

// The session number the component draws is the Tag when one is set; the
// Tag serves one command.
void NumeroSessaoDoTag(vero::documents::sat::TVozuSAT& sat, int32_t& NumeroSessao);

}  // namespace vero::monitor
