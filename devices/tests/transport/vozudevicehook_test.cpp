#include "devices/transport/VozuDeviceHook.h"

#include <gtest/gtest.h>

#include <deque>

#include "devices/transport/VozuDevice.h"

namespace vero::devices {
namespace {

TEST(HookTransport, HooksSeeActivationWritesAndDeactivation) {
  TVozuDevice dev;
  std::string porta, params, escrito, desativada;
  dev.SetHookAtivar([&](const std::string& p, const std::string& s) {
    porta = p;
    params = s;
  });
  dev.SetHookEnviaString([&](const std::string& s) { escrito += s; });
  dev.SetHookDesativar([&](const std::string& p) { desativada = p; });
  dev.SetPorta("DLL");
  dev.SetBaud(19200);
  dev.Ativar();
  EXPECT_EQ(porta, "DLL");
  EXPECT_EQ(params, "BAUD=19200 DATA=8 PARITY=N STOP=1 HANDSHAKE= MAXBANDWIDTH=0 SENDBYTESCOUNT=0 SENDBYTESINTERVAL=0");
  dev.EnviaString("abc");
  EXPECT_EQ(escrito, "abc");
  dev.Desativar();
  EXPECT_EQ(desativada, "DLL");
}

TEST(HookTransport, WithoutHooksWritesVanishAndReadsAreEmpty) {
  TVozuDevice dev;
  dev.SetPorta("DLL");
  dev.Ativar();
  dev.EnviaString("abc");
  EXPECT_EQ(dev.LeString(50), "");
}

TEST(HookTransport, ReadRules) {
  TVozuDevice dev;
  dev.SetPorta("DLL");
  std::deque<std::string> respostas;
  std::vector<int32_t> pedidos;
  dev.SetHookLeString([&](int32_t n, int32_t, std::string& r) {
    pedidos.push_back(n);
    if (!respostas.empty()) {
      r = respostas.front();
      respostas.pop_front();
    }
  });
  // No count, no terminator: the first non-empty answer ends the read.
  respostas = {"", "x", "y"};
  EXPECT_EQ(dev.LeString(1000), "x");
  EXPECT_EQ(pedidos, (std::vector<int32_t>{1, 1}));
  // A count collects answers until it is reached.
  pedidos.clear();
  respostas = {"ab", "cd", "ef"};
  EXPECT_EQ(dev.LeString(1000, 4), "abcd");
  // A terminator ending the buffer is cut off.
  respostas = {"OK\r\n"};
  EXPECT_EQ(dev.LeString(1000, 0, "\r\n"), "OK");
  // Nothing arrives: the time-out ends the read with what there is.
  respostas.clear();
  EXPECT_EQ(dev.LeString(50, 3), "");
}

}  // namespace
}  // namespace vero::devices
