#pragma once
// A fiscal-printer component with the DataRegis model on one end of a
// pseudo-terminal pair, the simulated printer on the other, and the
// program's folder (where the state file goes) in a folder of its own.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "fiscal_printer/drivers/VozuECFDataRegis.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimDataRegis.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class DataRegisFixture {
 public:
  explicit DataRegisFixture(const std::string& AVersao = "01.05")
      : box("vero-dtrg"), par(box.Dir().string()), sim(std::make_unique<sim::TSimDataRegis>(par.B(), AVersao)) {
    if (const char* h = std::getenv("VERO_HOME")) anterior = h;
    ::setenv("VERO_HOME", box.Dir().c_str(), 1);
    NovoComponente();
  }
  ~DataRegisFixture() {
    try {
      if (ecf) ecf->Desativar();
    } catch (...) {
    }
    if (anterior)
      ::setenv("VERO_HOME", anterior->c_str(), 1);
    else
      ::unsetenv("VERO_HOME");
  }
  // A fresh component on the same port, as after a restart of the program.
  void NovoComponente() {
    if (ecf) ecf->Desativar();
    ecf = std::make_unique<TVozuECF>();
    ecf->SetModelo(TVozuECFModelo::ecfDataRegis);
    ecf->SetPorta(par.A());
    ecf->SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
    Driver().ArqLOG = (box.Dir() / "ecf.log").string();
  }
  TVozuECFDataRegis& Driver() { return dynamic_cast<TVozuECFDataRegis&>(ecf->ECF()); }
  // The commands the printer took since the last call, without the status
  // requests and the register and table queries.
  std::vector<std::string> Novos() {
    static const std::set<std::string> consultas = {"R", "C", "d", "l", "o", "V", "p", "L", "q", "W",
                                                    "m", "PS", "PA", "gSN", "GSN", "Q", "f"};
    std::vector<std::string> r;
    for (const auto& c : sim->Comandos())
      if (!consultas.count(c)) r.push_back(c);
    sim->LimpaRegistro();
    return r;
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimDataRegis> sim;
  std::unique_ptr<TVozuECF> ecf;
  std::optional<std::string> anterior;
};

}  // namespace vero::fiscal_printer::testing
