// The TLS version bounds of the client reach the handshake.

#include <gtest/gtest.h>

#include "foundation/http/HTTPSend.h"
#include "testsupport/TLSVersionServer.h"

namespace vero::foundation {
namespace {

using V = TTLSVersion;
using vero::testsupport::TTLSVersionServer;

TEST(HTTPSendTLSVersion, BoundsDecideWhichServerIsReached) {
  const TTLSVersionServer tls12("-tls1_2"), tls13("-tls1_3");
  struct Caso {
    V min, max;
    bool com12, com13;
  };
  const Caso casos[] = {
      {V::Default, V::Default, true, true}, {V::TLSv1_2, V::TLSv1_2, true, false},
      {V::TLSv1_3, V::TLSv1_3, false, true}, {V::Default, V::TLSv1_2, true, false},
      {V::TLSv1_3, V::Default, false, true}, {V::TLSv1_2, V::TLSv1_3, true, true},
  };
  THTTPSend http;  // one client throughout: a kept connection must not carry other bounds
  for (const Caso& c : casos)
    for (auto [servidor, alcanca] : {std::pair{&tls12, c.com12}, std::pair{&tls13, c.com13}}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.min)) + "-" + std::to_string(static_cast<int>(c.max)) + " " +
                   servidor->URL());
      http.Sock().SSL().SetCertCAFile(servidor->CAFile());
      http.Sock().SSL().SetMinVersion(c.min);
      http.Sock().SSL().SetMaxVersion(c.max);
      EXPECT_EQ(http.HTTPMethod("GET", servidor->URL()), alcanca);
      if (alcanca) EXPECT_EQ(http.ResultCode(), 200);
      else EXPECT_EQ(http.Sock().LastError(), 35);  // libcurl's failed handshake
    }
}

}  // namespace
}  // namespace vero::foundation
