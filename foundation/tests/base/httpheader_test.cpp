#include "foundation/base/HttpHeader.h"

#include <gtest/gtest.h>

using namespace vero::foundation;

TEST(HttpHeader, LooksUpByLinePrefix) {
  THttpHeader h;
  h.Add("Content-Type: text/xml");
  h.Add("Host:  exemplo.com.br:8080 ");
  h.Add("X-Sem-Valor");
  EXPECT_EQ(h.GetHeaderValue("Content"), "text/xml");
  EXPECT_EQ(h.GetHeaderValue("Host"), "exemplo.com.br:8080");
  EXPECT_EQ(h.IndexOfHeader("content-type"), -1);  // case-sensitive
  EXPECT_EQ(h.GetHeaderValue("content-type"), "");
  EXPECT_EQ(h.GetHeaderValue("X-Sem"), "");        // no ':' in the line
  EXPECT_EQ(h.GetHeaderValue(-1), "");
  EXPECT_EQ(h.GetHeaderValue(3), "");
  EXPECT_EQ(h.GetHeaderValue(0), "text/xml");
}

TEST(HttpHeader, AddHeaderReplacesInPlace) {
  THttpHeader h;
  EXPECT_EQ(h.AddHeader("Accept", "a"), 0);
  EXPECT_EQ(h.AddHeader("User-Agent", "x"), 1);
  EXPECT_EQ(h.AddHeader("Accept", "b"), 0);
  ASSERT_EQ(h.Count(), 2);
  EXPECT_EQ(h[0], "Accept: b");
  EXPECT_EQ(h[1], "User-Agent: x");
}
