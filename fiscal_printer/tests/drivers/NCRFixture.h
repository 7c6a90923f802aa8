#pragma once
// A fiscal-printer component with the NCR model on one end of a
// pseudo-terminal pair and the simulated printer on the other.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/drivers/VozuECFNCR.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimNCR.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class NCRFixture {
 public:
  NCRFixture() : box("vero-ncr"), par(box.Dir().string()), sim(std::make_unique<sim::TSimNCR>(par.B())) {
    ecf.SetModelo(TVozuECFModelo::ecfNCR);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
  }
  ~NCRFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }

  TVozuECFNCR& Driver() { return dynamic_cast<TVozuECFNCR&>(ecf.ECF()); }
  // The commands the printer executed since the last call ("n|p1|p2"),
  // without the readings the driver makes on its own (state, clock,
  // counters, tables).
  std::vector<std::string> Novos() {
    static const std::vector<std::string> kLeituras = {"12",  "60",  "64",  "65",  "66",  "67",  "69",  "70",
                                                        "71",  "72",  "74",  "76",  "160", "161", "162", "163",
                                                        "164", "165", "166", "167", "168", "169", "220", "221"};
    std::vector<std::string> r;
    for (const auto& c : sim->Comandos()) {
      const std::string n = c.substr(0, c.find('|'));
      bool leitura = false;
      for (const auto& l : kLeituras) leitura = leitura || l == n;
      if (!leitura) r.push_back(c);
    }
    sim->LimpaRegistro();
    return r;
  }
  // Every command executed since the last call, readings included.
  std::vector<std::string> Todos() {
    auto r = sim->Comandos();
    sim->LimpaRegistro();
    return r;
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimNCR> sim;
  TVozuECF ecf;
};

using Cmds = std::vector<std::string>;

}  // namespace vero::fiscal_printer::testing
