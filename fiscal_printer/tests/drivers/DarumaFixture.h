#pragma once
// A fiscal-printer component with the Daruma model on one end of a
// pseudo-terminal pair and the simulated Daruma printer on the other.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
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

#ifdef VERO_FAKE_DARUMA_DIR
// The stand-in of the maker's library copied into the fixture's folder and
// named as the driver's library folder; its calls are logged to a file.
struct DarumaComDLL {
  explicit DarumaComDLL(DarumaFixture& f, const char* APasta = VERO_FAKE_DARUMA_DIR)
      : dll(f.box.Dir() / "dll"), log(dll / "chamadas.log") {
    std::filesystem::create_directories(dll);
    std::filesystem::copy_file(std::filesystem::path(APasta) / "libDarumaFrameWork.so", dll / "libDarumaFrameWork.so");
    ::setenv("FAKE_DARUMA_LOG", log.c_str(), 1);
    f.Driver().PathDLL = dll.string();
  }
  ~DarumaComDLL() {
    for (const char* v : {"FAKE_DARUMA_LOG", "FAKE_DARUMA_SEMARQUIVO", "FAKE_DARUMA_RET_rGerarEspelhoMFD_ECF_Daruma"})
      ::unsetenv(v);
  }
  std::string Chamadas() const {
    std::ifstream f(log, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::filesystem::path dll, log;
};
#endif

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
