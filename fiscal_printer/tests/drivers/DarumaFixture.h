#pragma once
// A fiscal-printer component with the Daruma model on one end of a
// pseudo-terminal pair and the simulated Daruma printer on the other.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimDaruma.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace vero::fiscal_printer::testing {

class DarumaFixture {
 public:
  explicit DarumaFixture(sim::TDialetoDaruma ADialeto, const std::string& AModelo = "010053")
      : box("vero-daruma"), par(box.Dir().string()), sim(std::make_unique<sim::TSimDaruma>(par.B(), ADialeto, AModelo)) {
    ecf.SetModelo(TVozuECFModelo::ecfDaruma);
    ecf.SetPorta(par.A());
    ecf.SetTimeOut(2);
    Driver().IntervaloAposComando = 0;
    Driver().ArqLOG = (box.Dir() / "ecf.log").string();
  }
  ~DarumaFixture() {
    try {
      ecf.Desativar();
    } catch (...) {
    }
  }

  TVozuECFDaruma& Driver() { return dynamic_cast<TVozuECFDaruma&>(ecf.ECF()); }
  std::string Log() const {
    std::ifstream f(box.Dir() / "ecf.log", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The commands the printer took since the last call, without the status
  // queries and the register reads.
  std::vector<std::string> Novos() {
    std::vector<std::string> r;
    for (const auto& c : sim->Comandos())
      if (c[0] != '\x1d' && !(c.size() >= 2 && c[0] == '\x1c' && c[1] == 'R')) r.push_back(c);
    sim->LimpaRegistro();
    return r;
  }

  vero::testsupport::TToolSandbox box;
  vero::testsupport::TParPty par;
  std::unique_ptr<sim::TSimDaruma> sim;
  TVozuECF ecf;
};

inline std::string HexD(const std::string& s) {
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
