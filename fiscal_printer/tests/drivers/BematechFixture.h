#pragma once
// A fiscal-printer component with the Bematech model on one end of a
// pseudo-terminal pair and the simulated printer on the other.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "fiscal_printer/drivers/VozuECFBematech.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimBematech.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class BematechFixture {
 public:
  explicit BematechFixture(bool AFS)
      : box("vero-bema"), par(box.Dir().string()), sim(std::make_unique<sim::TSimBematech>(par.B(), AFS)) {
    ecf.SetModelo(TVozuECFModelo::ecfBematech);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
    Driver().ArqLOG = (box.Dir() / "ecf.log").string();
  }
  ~BematechFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }

  TVozuECFBematech& Driver() { return dynamic_cast<TVozuECFBematech&>(ecf.ECF()); }
  std::string Log() const {
    std::ifstream f(box.Dir() / "ecf.log", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The commands the printer took since the last call, start bytes dropped,
  // without the status requests and register reads.
  std::vector<std::string> Novos() {
    std::vector<std::string> r;
    for (const auto& c : sim->Comandos())
      if (c[1] != '\x13' && c[1] != '#') r.push_back(c.substr(1));
    sim->LimpaRegistro();
    return r;
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimBematech> sim;
  TVozuECF ecf;
};

inline std::string Hex(const std::string& s) {
  static const char* d = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : s) {
    if (!r.empty()) r += ' ';
    r += d[c >> 4];
    r += d[c & 15];
  }
  return r;
}

}  // namespace vero::fiscal_printer::testing
