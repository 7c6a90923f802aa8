#pragma once
// A fiscal-printer component with the Sweda model on one end of a
// pseudo-terminal pair and the simulated printer on the other.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fiscal_printer/drivers/VozuECFSweda.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimSweda.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class SwedaFixture {
 public:
  SwedaFixture(char ALetra, const std::string& AVersao)
      : box("vero-sweda"), par(box.Dir().string()), sim(std::make_unique<sim::TSimSweda>(par.B(), ALetra, AVersao)) {
    ecf.SetModelo(TVozuECFModelo::ecfSweda);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
    Driver().ArqLOG = (box.Dir() / "ecf.log").string();
  }
  ~SwedaFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }
  TVozuECFSweda& Driver() { return dynamic_cast<TVozuECFSweda&>(ecf.ECF()); }
  // The commands the printer took since the last call, without the
  // state, register and status reads.
  std::vector<std::string> Novos() {
    std::vector<std::string> r;
    for (const auto& c : sim->Comandos()) {
      const std::string op = c.substr(0, 2);
      if (op != "27" && op != "28" && op != "29" && op != "23") r.push_back(c);
    }
    sim->LimpaRegistro();
    return r;
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimSweda> sim;
  TVozuECF ecf;
};

}  // namespace vero::fiscal_printer::testing
