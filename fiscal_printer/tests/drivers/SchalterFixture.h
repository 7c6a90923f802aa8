#pragma once
// A fiscal-printer component with the Schalter model on one end of a
// pseudo-terminal pair and the simulated printer on the other.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "fiscal_printer/drivers/VozuECFSchalter.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/drivers/BematechFixture.h"
#include "fiscal_printer/tests/sim/SimSchalter.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class SchalterFixture {
 public:
  explicit SchalterFixture(const std::string& AVersao = "3.10")
      : box("vero-sch"), par(box.Dir().string()), sim(std::make_unique<sim::TSimSchalter>(par.B(), AVersao)) {
    ecf.SetModelo(TVozuECFModelo::ecfSchalter);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
    Driver().ArqLOG = (box.Dir() / "ecf.log").string();
  }
  ~SchalterFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }

  TVozuECFSchalter& Driver() { return dynamic_cast<TVozuECFSchalter&>(ecf.ECF()); }
  // The commands the printer took since the last call, without the
  // information requests (status, counters, identification, tables).
  std::vector<std::string> Novos() {
    std::vector<std::string> r;
    for (const auto& c : sim->Comandos()) {
      const auto b = static_cast<uint8_t>(c[0]);
      if ((b >= 0xDF && b <= 0xE8) || b == 0x12) continue;
      r.push_back(c);
    }
    sim->LimpaRegistro();
    return r;
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimSchalter> sim;
  TVozuECF ecf;
};

}  // namespace vero::fiscal_printer::testing
