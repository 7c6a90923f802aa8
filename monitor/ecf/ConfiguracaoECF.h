#pragma once
// The store's section "ECF" into the fiscal-printer component, at every
// configuration load.

#include <functional>

namespace vero::fiscal_printer {
class TVozuECF;
class TVozuRFD;
class EcfVirtual;
}  // namespace vero::fiscal_printer

namespace vero::monitor {
struct TECFConfig;
struct TRFDConfig;
}

namespace vero::monitor::ecf {

// The printer is switched off, configured and switched on again when it
// was on. A setting the component refuses (an unavailable model) does not
// keep the others out: it is raised after them. ECFVirtual gives the
// software printer when the section selects it and none is linked yet.
// Desligado runs while the printer is off, after the settings and before a
// refusal is raised, for partners that may only change then (the RFD).
void AplicarConfiguracaoECF(vero::fiscal_printer::TVozuECF& ECF, const TECFConfig& c,
                            const std::function<vero::fiscal_printer::EcfVirtual*()>& ECFVirtual = {},
                            const std::function<void()>& Desligado = {});

// The section "RFD": the folder (empty: the program's "RFD" folder) and the
// MFD switch always; the link only while GerarRFD is set, with the state
// file read when the printer's folder holds one. The folder and the link
// are refused while the printer is on, so it is switched off around them
// and on again when it was on.
void AplicarConfiguracaoRFD(vero::fiscal_printer::TVozuECF& ECF, vero::fiscal_printer::TVozuRFD& RFD,
                            const TRFDConfig& c);

}  // namespace vero::monitor::ecf
