// Dropping the pending input of a serial port keeps what was just written:
// a one-byte reply followed at once by the purge before the next command
// still reaches the far end, every time. The whole purge lets it leave
// first too.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "TransportTestSupport.h"
#include "devices/transport/VozuDevice.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using namespace vero::devices::testing;

// Whatever the far end receives within ALimiteMs.
std::string LerAte(int fd, size_t n, int ALimiteMs) {
  std::string r;
  const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(ALimiteMs);
  while (r.size() < n && std::chrono::steady_clock::now() < fim) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) {
      char buf[64];
      const ssize_t k = ::read(fd, buf, sizeof buf);
      if (k > 0) r.append(buf, static_cast<size_t>(k));
    }
  }
  return r;
}

TEST(SerialLimparEntrada, DropsInputAndKeepsTheByteJustSent) {
  for (const bool tudo : {false, true}) {
    SCOPED_TRACE(tudo ? "Limpar" : "LimparEntrada");
    vero::testsupport::TToolSandbox box("vero-serial-entrada");
    TParPty par(box.Dir().string());
    TVozuDevice dev;
    dev.SetPorta(par.A());
    dev.Ativar();
    const int outra = ::open(par.B().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(outra, 0);
    termios t{};
    ::tcgetattr(outra, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(outra, TCSANOW, &t);
    for (int i = 0; i < 200; ++i) {
      ASSERT_EQ(::write(outra, "lixo", 4), 4);
      const auto fim = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (dev.BytesParaLer() < 4 && std::chrono::steady_clock::now() < fim) std::this_thread::yield();
      ASSERT_GE(dev.BytesParaLer(), 4) << i;
      dev.EnviaString(std::string(1, '\x06'));
      if (tudo)
        dev.Limpar();
      else
        dev.LimparEntrada();
      EXPECT_EQ(dev.BytesParaLer(), 0) << i;
      ASSERT_EQ(LerAte(outra, 1, 5000), "\x06") << i;
    }
    ::close(outra);
  }
}

}  // namespace
}  // namespace vero::devices
