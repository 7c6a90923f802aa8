#pragma once
// A fiscal-printer component with the FiscNET model on one end of a
// pseudo-terminal pair and the simulated printer on the other.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/drivers/VozuECFFiscNET.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimFiscNET.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

// The message of what AFuncao raises; empty when nothing.
inline std::string MensagemDe(const std::function<void()>& AFuncao) {
  try {
    AFuncao();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// "name;params" of every command received but the register reads.
inline std::vector<std::string> Operacoes(sim::TSimFiscNET& ASim) {
  std::vector<std::string> r;
  for (const auto& c : ASim.Comandos())
    if (c.Nome.rfind("Le", 0) != 0) r.push_back(c.Nome + ";" + c.Params);
  return r;
}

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
