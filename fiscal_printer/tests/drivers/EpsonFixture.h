#pragma once
// A fiscal-printer component with the Epson model on one end of a
// pseudo-terminal pair and the simulated printer, over the shared fiscal
// state, on the other.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fiscal_printer/drivers/VozuECFEpsonDriver.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimEpson.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class EpsonFixture {
 public:
  explicit EpsonFixture(const std::string& ASubModelo = "TM-T88 FB")
      : box("vero-epson"), par(box.Dir().string()), sim(std::make_unique<sim::TSimEpson>(par.B())) {
    sim->SetSubModelo(ASubModelo);
    ecf.SetModelo(TVozuECFModelo::ecfEpson);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
    Driver().ArqLOG = (box.Dir() / "ecf.log").string();
  }
  ~EpsonFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }

  TVozuECFEpson& Driver() { return dynamic_cast<TVozuECFEpson&>(ecf.ECF()); }
  // The commands taken since the last call ("code|extension|params"),
  // without the queries that only read.
  std::vector<std::string> Novos() {
    static const std::vector<std::string> kLeituras = {"0001", "0402", "0502", "0507", "0511", "0542", "050D",
                                                       "0551", "0810", "0901", "0902", "0903", "0906", "0907",
                                                       "0908", "080A", "0A03", "0A0A", "0E03", "0E0B"};
    std::vector<std::string> r;
    for (const auto& c : sim->Comandos())
      if (std::find(kLeituras.begin(), kLeituras.end(), c.substr(0, 4)) == kLeituras.end()) r.push_back(c);
    sim->LimpaRegistro();
    return r;
  }
  // Every command taken since the last call, queries included.
  std::vector<std::string> Todos() {
    auto r = sim->Comandos();
    sim->LimpaRegistro();
    return r;
  }
  template <class F>
  auto Estado(F&& AFuncao) {
    return sim->ComEstado(std::forward<F>(AFuncao));
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimEpson> sim;
  TVozuECF ecf;
};

}  // namespace vero::fiscal_printer::testing
