#pragma once
// A fiscal-printer component with the Quattro model on one end of a
// pseudo-terminal pair and the simulated printer on the other.

#include <memory>
#include <string>

#include "fiscal_printer/drivers/VozuECFQuattro.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimQuattro.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

using sim::TSimQuattro;

class QuattroFixture {
 public:
  QuattroFixture() : box("vero-quattro"), par(box.Dir().string()), sim(std::make_unique<TSimQuattro>(par.B())) {
    ecf.SetModelo(TVozuECFModelo::ecfQuattro);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
    Driver().ReTentar = false;
    Driver().ArqLOG = (box.Dir() / "ecf.log").string();
  }
  ~QuattroFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }
  TVozuECFQuattro& Driver() { return dynamic_cast<TVozuECFQuattro&>(ecf.ECF()); }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<TSimQuattro> sim;
  TVozuECF ecf;
};

}  // namespace vero::fiscal_printer::testing
