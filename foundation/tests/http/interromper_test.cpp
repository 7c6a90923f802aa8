// An exchange with a server that takes the connection and never answers
// stops soon after another thread asks, long before its time-out.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "foundation/http/HTTPSend.h"
#include "testsupport/ServidorMudo.h"

namespace vero::foundation {
namespace {

using namespace std::chrono_literals;
using Relogio = std::chrono::steady_clock;

TEST(HTTPInterromper, AnExchangeWithASilentServerStopsSoonAfterItIsAsked) {
  vero::testsupport::TServidorMudo mudo;
  ASSERT_GT(mudo.Porta(), 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(mudo.Porta()) + "/lista";
  THTTPSend http;
  http.SetTimeout(60000);
  bool resultado = true;
  Relogio::time_point fim;
  std::thread pedido([&] {
    resultado = http.HTTPMethod("GET", url);
    fim = Relogio::now();
  });
  const bool conectou = mudo.Conectado(20s);
  const auto pedidoFeito = Relogio::now();
  http.Interromper();
  pedido.join();
  ASSERT_TRUE(conectou);
  EXPECT_FALSE(resultado);
  EXPECT_LT(fim - pedidoFeito, 5s);
  EXPECT_EQ(http.ResultCode(), 0);

  // Still asked: the next exchange does not start waiting at all.
  const auto inicio = Relogio::now();
  EXPECT_FALSE(http.HTTPMethod("GET", url));
  EXPECT_LT(Relogio::now() - inicio, 5s);
  EXPECT_TRUE(http.Interrompido());
  http.Interromper(false);
  EXPECT_FALSE(http.Interrompido());
}

}  // namespace
}  // namespace vero::foundation
