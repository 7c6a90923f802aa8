#pragma once
// A fiscal-printer component with the ESC/ECF model on one end of a
// pseudo-terminal pair and the simulated printer on the other.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/drivers/VozuECFEscECF.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimEscECF.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class EscECFFixture {
 public:
  explicit EscECFFixture(const std::string& AFabricante = "ESCECF SIMULADA", const std::string& AVersao = "01.00.02")
      : box("vero-escecf"),
        par(box.Dir().string()),
        sim(std::make_unique<sim::TSimEscECF>(par.B(), AFabricante, AVersao)) {
    ecf.SetModelo(TVozuECFModelo::ecfEscECF);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
    Driver().ReTentar = false;
    Driver().NomeArqInfo = (box.Dir() / "info.txt").string();
    if (const char* log = std::getenv("VERO_ESCECF_LOG")) Driver().ArqLOG = log;
  }
  ~EscECFFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }

  TVozuECFEscECF& Driver() { return dynamic_cast<TVozuECFEscECF&>(ecf.ECF()); }
  // The commands the printer ran since the last call, without register reads.
  std::vector<std::string> Novos() {
    std::vector<std::string> r;
    for (const auto& c : sim->Comandos())
      if (c.rfind("26|", 0) != 0) r.push_back(c);
    sim->LimpaRegistro();
    return r;
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimEscECF> sim;
  TVozuECF ecf;
};

}  // namespace vero::fiscal_printer::testing
