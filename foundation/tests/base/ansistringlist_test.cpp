#include "foundation/base/AnsiStringList.h"

#include <gtest/gtest.h>

#include "foundation/runtime/Exceptions.h"

using namespace vero::foundation;

TEST(AnsiStringList, StoresBytesAndJoinsWithoutSeparator) {
  TAnsiStringList list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(list.Add("AB"), 0);
  EXPECT_EQ(list.Add("CD"), 1);
  EXPECT_EQ(list.Text(), "ABCD");
  const std::string raw("\xC7\x00\xFF\r\n", 5);  // not UTF-8, with a NUL: kept as is
  list.Add(raw);
  EXPECT_EQ(list.GetItem(2), raw);
  EXPECT_EQ(list.GetText().size(), 9u);
  EXPECT_THROW(list.GetItem(3), vero::rtl::EListError);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}
