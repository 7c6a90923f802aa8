#pragma once
// A fiscal-printer component with the FiscNET model on one end of a
// pseudo-terminal pair and the simulated printer on the other.

#include <memory>
#include <string>

#include "fiscal_printer/drivers/VozuECFFiscNET.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimFiscNET.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class FiscNETFixture {
 public:
  FiscNETFixture() : box("vero-fiscnet"), par(box.Dir().string()), sim(std::make_unique<sim::TSimFiscNET>(par.B())) {
    ecf.SetModelo(TVozuECFModelo::ecfFiscNET);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
    Driver().ArqLOG = (box.Dir() / "ecf.log").string();
  }
  ~FiscNETFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }
  TVozuECFFiscNET& Driver() { return dynamic_cast<TVozuECFFiscNET&>(ecf.ECF()); }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimFiscNET> sim;
  TVozuECF ecf;
};

}  // namespace vero::fiscal_printer::testing
