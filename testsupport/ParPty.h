#pragma once
// Two linked pseudo-terminals made by socat, for the tests of serial
// devices: what one end writes the other reads.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "testsupport/Processo.h"

namespace vero::testsupport {

// Two linked pseudo-terminals: what one end writes the other reads.
class TParPty {
 public:
  // The links go to a folder of their own under ADir: test programs run side
  // by side, and a shared temporary folder gave two of them the same pair.
  explicit TParPty(const std::string& ADir)
      : dir_(PastaPropria(ADir)),
        a_(dir_ + "/ttyA"),
        b_(dir_ + "/ttyB"),
        socat_({"socat", "pty,raw,echo=0,link=" + a_, "pty,raw,echo=0,link=" + b_}) {
    // socat makes the second link once both ends are open; bytes written
    // before it starts copying wait in the terminal's buffer.
    if (!EsperarArquivo(a_) || !EsperarArquivo(b_)) throw std::runtime_error("socat did not start");
  }
  static std::string PastaPropria(const std::string& ADir) {
    std::string modelo = ADir + "/vero-pty-XXXXXX";
    if (!::mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp: " + modelo);
    return modelo;
  }

  // The real /dev/pts names (the links start with the temporary folder).
  std::string A() const { return std::filesystem::canonical(a_).string(); }
  std::string B() const { return std::filesystem::canonical(b_).string(); }

 private:
  std::string dir_, a_, b_;
  TProcesso socat_;
};

}  // namespace vero::testsupport
