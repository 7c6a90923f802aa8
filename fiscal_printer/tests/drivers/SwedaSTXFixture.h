#pragma once
// A fiscal-printer component with the Sweda STX model on one end of a
// pseudo-terminal pair and the simulated printer on the other.

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/drivers/VozuECFSwedaSTX.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimSwedaSTX.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class SwedaSTXFixture {
 public:
  explicit SwedaSTXFixture(char ARevisao = 'E')
      : box("vero-swedastx"), par(box.Dir().string()), sim(std::make_unique<sim::TSimSwedaSTX>(par.B(), ARevisao)) {
    ecf.SetModelo(TVozuECFModelo::ecfSwedaSTX);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
    // SWEDASTX_LOG keeps the driver's log of a run for a look afterwards.
    Driver().ArqLOG = std::getenv("SWEDASTX_LOG") ? std::getenv("SWEDASTX_LOG") : (box.Dir() / "ecf.log").string();
  }
  ~SwedaSTXFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }
  TVozuECFSwedaSTX& Driver() { return dynamic_cast<TVozuECFSwedaSTX&>(ecf.ECF()); }
  // The commands taken since the last call, without the reads (34, 65).
  std::vector<std::string> Novos() {
    std::vector<std::string> r;
    for (const auto& c : sim->Comandos())
      if (c.rfind("34", 0) != 0 && c.rfind("65", 0) != 0) r.push_back(c);
    sim->LimpaRegistro();
    return r;
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimSwedaSTX> sim;
  TVozuECF ecf;
};

}  // namespace vero::fiscal_printer::testing
