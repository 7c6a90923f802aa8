#pragma once
// The ECF family over a simulated Bematech printer: the simulator runs in
// this process on one end of a pseudo-terminal pair, the program's [ECF]
// port is the other end.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ECFCaixaPreta.h"
#include "fiscal_printer/tests/sim/SimBematech.h"
#include "testsupport/ParPty.h"

namespace vero::monitor::caixapreta {

class ECFBematechCaixaPreta : public ECFCaixaPreta {
 protected:
  void SetUp() override {
    ECFCaixaPreta::SetUp();
    par_ = std::make_unique<vero::testsupport::TParPty>(home_.string());
    sim_ = std::make_unique<vero::fiscal_printer::sim::TSimBematech>(par_->B(), true);
  }
  void TearDown() override {
    // The program lets go of the port before the printer goes away.
    monitor_.reset();
    sim_.reset();
    par_.reset();
    ECFCaixaPreta::TearDown();
  }
  // The [ECF] section of the simulated printer.
  std::string SecaoECF() const {
    return "[ECF]\r\nModelo=2\r\nPorta=" + par_->A() + "\r\nTimeout=5\r\nIntervaloAposComando=0\r\n";
  }
  // The files under a folder, by their names relative to it.
  static std::vector<std::string> Arquivos(const std::string& pasta) {
    std::vector<std::string> r;
    if (!std::filesystem::exists(pasta)) return r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta))
      if (e.is_regular_file()) r.push_back(std::filesystem::relative(e.path(), pasta).string());
    std::sort(r.begin(), r.end());
    return r;
  }
  template <class F>
  auto Estado(F&& f) {
    return sim_->ComEstado(std::forward<F>(f));
  }

  std::unique_ptr<vero::testsupport::TParPty> par_;
  std::unique_ptr<vero::fiscal_printer::sim::TSimBematech> sim_;
};

}  // namespace vero::monitor::caixapreta
