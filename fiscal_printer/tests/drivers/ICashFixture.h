#pragma once
// A fiscal-printer component with the ICash model on one end of a
// pseudo-terminal pair and the simulated printer on the other.

#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/drivers/VozuECFICash.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimICash.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class ICashFixture {
 public:
  ICashFixture() : box("vero-icash"), par(box.Dir().string()), sim(std::make_unique<sim::TSimICash>(par.B())) {
    sim->Define("67089", "010203");
    ecf.SetModelo(TVozuECFModelo::ecfICash);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
  }
  ~ICashFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }
  TVozuECFICash& Driver() { return dynamic_cast<TVozuECFICash&>(ecf.ECF()); }
  // The commands taken since the last call, without status and register reads.
  std::vector<std::string> Novos() {
    std::vector<std::string> r;
    for (const auto& c : sim->Comandos())
      if (c != "10" && c != "2E" && !(c.size() == 5 && c.rfind("67", 0) == 0)) r.push_back(c);
    sim->LimpaRegistro();
    return r;
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimICash> sim;
  TVozuECF ecf;
};

}  // namespace vero::fiscal_printer::testing
