#pragma once
// A fiscal-printer component with the Mecaf model on one end of a
// pseudo-terminal pair and the simulated printer on the other.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/drivers/VozuECFMecaf.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimMecaf.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

// Firmware texts of register 47: one of the new series, the 40-column one,
// and an old one.
inline const std::string kVersaoNova = "MC 201 ";
inline const std::string kVersao302 = "MC 302 ";
inline const std::string kVersaoAntiga = "MC 1.10";

class MecafFixture {
 public:
  explicit MecafFixture(const std::string& AVersao = kVersaoNova)
      : box("vero-mecaf"), par(box.Dir().string()), sim(std::make_unique<sim::TSimMecaf>(par.B(), AVersao)) {
    ecf.SetModelo(TVozuECFModelo::ecfMecaf);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
  }
  ~MecafFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }

  TVozuECFMecaf& Driver() { return dynamic_cast<TVozuECFMecaf&>(ecf.ECF()); }
  // The commands the printer took since the last call, without the reads
  // (status 32, clock 33, registers 34, rates 30, counters 31).
  std::vector<std::string> Novos() {
    std::vector<std::string> r;
    for (const auto& c : sim->Comandos()) {
      const std::string n = c.substr(0, 2);
      if (n != "30" && n != "31" && n != "32" && n != "33" && n != "34") r.push_back(c);
    }
    sim->LimpaRegistro();
    return r;
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimMecaf> sim;
  TVozuECF ecf;
};

inline std::string Zeros(int n) { return std::string(static_cast<size_t>(n), '0'); }

}  // namespace vero::fiscal_printer::testing
