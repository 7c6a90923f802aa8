// The field value type: each kind converted to every other the writers ask
// for.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/Variant.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::teste {
namespace {

TEST(TVariant, EmptyReadsAsNothing) {
  TVariant v;
  EXPECT_TRUE(v.IsEmpty());
  EXPECT_EQ(v.AsString(), "");
  EXPECT_EQ(v.AsInteger(), 0);
  EXPECT_EQ(v.AsDouble(), 0);
  EXPECT_FALSE(v.AsBoolean());
}

TEST(TVariant, Conversions) {
  EXPECT_EQ(TVariant(true).AsString(), "True");
  EXPECT_EQ(TVariant(true).AsInteger(), -1);
  EXPECT_EQ(TVariant(42).AsString(), "42");
  EXPECT_EQ(TVariant(12.5).AsString(), "12,5");  // the run time's pt-BR settings
  EXPECT_EQ(TVariant(2.5).AsInteger(), 2);         // half to even
  EXPECT_EQ(TVariant(3.5).AsInteger(), 4);
  EXPECT_EQ(TVariant(" 17 ").AsInteger(), 17);
  EXPECT_EQ(TVariant("12,5").AsDouble(), 12.5);
  EXPECT_EQ(TVariant("1").AsBoolean(), true);
  EXPECT_EQ(TVariant(int64_t{5000000000}).AsInt64(), 5000000000);
  EXPECT_EQ(TVariant::DataHora(vero::rtl::EncodeDate(2024, 3, 5)).AsString(), "05/03/2024");
  EXPECT_EQ(TVariant("05/03/2024").AsDateTime(), vero::rtl::EncodeDate(2024, 3, 5));
}

TEST(TVariant, FailedConversionsRaise) {
  EXPECT_THROW(TVariant("abc").AsInteger(), vero::rtl::EConvertError);
  EXPECT_THROW(TVariant(int64_t{5000000000}).AsInteger(), vero::rtl::EConvertError);
  EXPECT_THROW(TVariant("talvez").AsBoolean(), vero::rtl::EConvertError);
  EXPECT_THROW(TVariant("ontem").AsDateTime(), vero::rtl::EConvertError);
}

TEST(TVariant, EqualityNeedsTheSameKind) {
  EXPECT_EQ(TVariant(1), TVariant(int64_t{1}));
  EXPECT_FALSE(TVariant(1) == TVariant(1.0));
  EXPECT_FALSE(TVariant(1.0) == TVariant::DataHora(1.0));
  EXPECT_EQ(TVariant("a"), TVariant(std::string("a")));
}

}  // namespace
}  // namespace vero::documents::teste
