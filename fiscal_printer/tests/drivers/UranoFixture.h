#pragma once
// A fiscal-printer component with the Urano model on one end of a
// pseudo-terminal pair and the simulated printer on the other.

#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/drivers/VozuECFUrano.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimUrano.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class UranoFixture {
 public:
  UranoFixture() : box("vero-urano"), par(box.Dir().string()), sim(std::make_unique<sim::TSimUrano>(par.B())) {
    ecf.SetModelo(TVozuECFModelo::ecfUrano);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
    Driver().ArqLOG = (box.Dir() / "ecf.log").string();
  }
  ~UranoFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }
  TVozuECFUrano& Driver() { return dynamic_cast<TVozuECFUrano&>(ecf.ECF()); }
  // The commands taken since the last call, without status and register reads.
  std::vector<std::string> Novos() {
    std::vector<std::string> r;
    for (const auto& c : sim->Comandos())
      if (c != "23XXXXX" && c.rfind("24", 0) != 0 && c.rfind("27", 0) != 0) r.push_back(c);
    sim->LimpaRegistro();
    return r;
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimUrano> sim;
  TVozuECF ecf;
};

}  // namespace vero::fiscal_printer::testing
