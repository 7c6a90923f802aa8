#pragma once
// The store's section "ECF" into the fiscal-printer component, at every
// configuration load.

#include <functional>

namespace vero::fiscal_printer {
class TVozuECF;
class EcfVirtual;
}  // namespace vero::fiscal_printer

namespace vero::monitor {
struct TECFConfig;
}

namespace vero::monitor::ecf {

// The printer is switched off, configured and switched on again when it
// was on. A setting the component refuses (an unavailable model) does not
// keep the others out: it is raised after them. ECFVirtual gives the
// software printer when the section selects it and none is linked yet.
void AplicarConfiguracaoECF(vero::fiscal_printer::TVozuECF& ECF, const TECFConfig& c,
                            const std::function<vero::fiscal_printer::EcfVirtual*()>& ECFVirtual = {});

}  // namespace vero::monitor::ecf
