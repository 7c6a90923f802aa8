#include "foundation/json/VozuJSON.h"

#include <gtest/gtest.h>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"

using namespace vero::foundation;
using vero::rtl::EncodeDate;

TEST(VozuJSONObject, EmptyValuesAreSkippedUnlessForced) {
  TVozuJSONObject o;
  o.AddMember("n", 0).AddMember("t", "").AddMember("b", false);
  EXPECT_EQ(o.ToJSON(), "{\"b\":false}");
  TVozuJSONObject f;
  f.AddMember("n", 0, true).AddMember("t", "", true).AddMember("b", false);
  EXPECT_EQ(f.ToJSON(), "{\"n\":0,\"t\":\"\",\"b\":false}");
  TVozuJSONObject d;
  d.AddMember("x", 0.0).AddMember("big", int64_t(9000000000)).AddMember("i", int64_t(0));
  EXPECT_EQ(d.ToJSON(), "{\"big\":9000000000}");
}

TEST(VozuJSONObject, FloatsUseAPointAndTheShortestForm) {
  vero::rtl::TFormatSettings saved = vero::rtl::DefaultFormatSettings();
  vero::rtl::DefaultFormatSettings().DecimalSeparator = ',';
  TVozuJSONObject o;
  o.AddMember("a", 12.5).AddMember("b", 1.0).AddMember("c", 0.1 + 0.2);
  EXPECT_EQ(o.ToJSON(), "{\"a\":12.5,\"b\":1,\"c\":0.3}");
  auto p = TVozuJSONObject::Parse("{\"v\":2.50,\"w\":3.0}");
  EXPECT_EQ(p->ToJSON(), "{\"v\":2.5,\"w\":3}");
  vero::rtl::DefaultFormatSettings() = saved;
}

TEST(VozuJSONObject, DatesAsText) {
  TVozuJSONObject o;
  o.AddMemberISODate("d", EncodeDate(2024, 3, 15)).AddMemberISODate("z", 0);
  EXPECT_EQ(o.ToJSON(), "{\"d\":\"2024-03-15\"}");
  auto p = TVozuJSONObject::Parse(
      "{\"d\":\"2024-03-15\",\"br\":\"15-03-2024\",\"dt\":\"2024-03-15T10:20:30\",\"e\":\"\"}");
  EXPECT_DOUBLE_EQ(p->GetAsISODate("d"), EncodeDate(2024, 3, 15));
  EXPECT_DOUBLE_EQ(p->GetAsDate("br"), EncodeDate(2024, 3, 15));
  EXPECT_NEAR(p->GetAsISODateTime("dt"), vero::rtl::EncodeDateTime(2024, 3, 15, 10, 20, 30, 0), 1e-8);
  EXPECT_EQ(p->GetAsISODate("e"), 0);
  EXPECT_EQ(p->GetAsISODate("missing"), 0);
}

TEST(VozuJSONObject, TypedGettersOfMissingAndNull) {
  auto p = TVozuJSONObject::Parse(
      "{\"Nome\":\"Ana\",\"n\":null,\"i\":42,\"f\":2.5,\"c\":1.23456,\"h\":0.5,\"b\":true,\"s\":\"7\",\"r\":2.5}");
  EXPECT_EQ(p->GetAsString("missing"), "");
  EXPECT_EQ(p->GetAsString("n"), "");
  EXPECT_EQ(p->GetAsInteger("n"), 0);
  EXPECT_EQ(p->GetAsInteger("missing"), 0);
  EXPECT_EQ(p->GetAsString("nome"), "");  // names are case-sensitive
  EXPECT_EQ(p->GetAsString("Nome"), "Ana");
  EXPECT_EQ(p->GetAsString("i"), "42");
  EXPECT_EQ(p->GetAsString("f"), "2.5");
  EXPECT_EQ(p->GetAsString("b"), "True");
  EXPECT_EQ(p->GetAsInteger("s"), 7);
  EXPECT_EQ(p->GetAsInteger("r"), 2);  // rounded half to even
  EXPECT_DOUBLE_EQ(p->GetAsFloat("f"), 2.5);
  EXPECT_TRUE(p->GetAsBoolean("b"));
  EXPECT_EQ(p->GetAsCurrency("c").Raw(), 12346);
  EXPECT_EQ(p->GetAsCurrency("h").Raw(), 5000);
  EXPECT_TRUE(p->IsNull("n"));
  EXPECT_TRUE(p->IsNull("missing"));
  EXPECT_TRUE(p->HasValue("i"));
  std::string nome;
  int32_t i = 0;
  double f = 0;
  p->ReadValue("Nome", nome).ReadValue("i", i).ReadValue("f", f);
  EXPECT_EQ(nome, "Ana");
  EXPECT_EQ(i, 42);
  EXPECT_DOUBLE_EQ(f, 2.5);
}

TEST(VozuJSONObject, NestedWrappersStayOwnedAndLive) {
  auto root = TVozuJSONObject::Parse("{\"itens\":[\"a\"],\"emit\":{\"x\":1}}");
  EXPECT_TRUE(root->IsJSONArray("itens"));
  EXPECT_TRUE(root->IsJSONObject("emit"));
  TVozuJSONArray* itens = root->GetAsJSONArray("itens");
  itens->AddItem("b");
  TVozuJSONObject* emit = root->GetAsJSONObject("emit");
  ASSERT_NE(emit, nullptr);
  emit->AddMember("y", "z");
  // Growing the root must not invalidate the wrappers over its members.
  for (int k = 0; k < 50; ++k) root->AddMember("k" + std::to_string(k), k + 1);
  emit->AddMember("w", 2);
  EXPECT_EQ(root->GetAsJSONObject("emit")->ToJSON(), "{\"x\":1,\"y\":\"z\",\"w\":2}");
  EXPECT_EQ(itens->Count(), 2);
  EXPECT_EQ(root->GetAsJSONObject("missing"), nullptr);
  TVozuJSONArray* detached = root->GetAsJSONArray("missing");
  detached->AddItem("x");
  EXPECT_FALSE(root->IsJSONArray("missing"));
  EXPECT_EQ(root->ToJSON().find("missing"), std::string::npos);
}

TEST(VozuJSONObject, AddingWrappersCopiesThem) {
  TVozuJSONObject root;
  auto child = std::make_unique<TVozuJSONObject>();
  child->AddMember("a", 1);
  TVozuJSONObject* keep = child.get();
  root.AddMember("child", std::move(child));
  keep->AddMember("b", 2);  // the stored member is a copy
  EXPECT_EQ(root.ToJSON(), "{\"child\":{\"a\":1}}");

  auto empty = std::make_unique<TVozuJSONArray>();
  root.AddMember("lista", std::move(empty));
  ASSERT_NE(empty, nullptr);  // not added: the caller keeps it
  EXPECT_EQ(root.ToJSON(), "{\"child\":{\"a\":1}}");
  root.AddMember("lista", std::move(empty), true);
  EXPECT_EQ(empty, nullptr);
  EXPECT_EQ(root.ToJSON(), "{\"child\":{\"a\":1},\"lista\":[]}");
}

TEST(VozuJSONObject, AddMemberJSONText) {
  TVozuJSONObject o;
  o.AddMemberJSONText("dados", "");
  o.GetAsJSONObject("dados")->AddMember("v", 1);
  o.AddMemberJSONText("dados", "");  // already there: unchanged
  EXPECT_EQ(o.ToJSON(), "{\"dados\":{\"v\":1}}");
  o.AddMemberJSONText("outro", "{\"outro\":{\"q\":\"r\"},\"ignorado\":1}");
  EXPECT_EQ(o.ToJSON(), "{\"dados\":{\"v\":1},\"outro\":{\"q\":\"r\"}}");
  try {
    o.AddMemberJSONText("falta", "{\"x\":{}}");
    FAIL();
  } catch (const EJSONException& e) {
    EXPECT_EQ(e.Message(), "Unknown object member: \"falta\"");
  }
}

TEST(VozuJSONParse, EmptyAndInvalidTexts) {
  EXPECT_EQ(TVozuJSONObject::Parse("")->ToJSON(), "{}");
  EXPECT_EQ(TVozuJSONArray::Parse("")->Count(), 0);
  EXPECT_THROW(TVozuJSONObject::Parse("{\"a\":"), EJSONException);
  EXPECT_THROW(TVozuJSONObject::Parse("[1]"), vero::rtl::EConvertError);
  EXPECT_THROW(TVozuJSONArray::Parse("{}"), vero::rtl::EConvertError);
  EXPECT_EQ(TVozuJSONObject::Parse("{\"s\":\"ção \\u00e9\"}")->GetAsString("s"), "ção é");
}

TEST(VozuJSONArray, ItemsAndCopies) {
  auto a = TVozuJSONArray::Parse("[\"x\",null,{\"k\":1},5]");
  EXPECT_EQ(a->Count(), 4);
  EXPECT_EQ(a->GetItems(0), "x");
  EXPECT_EQ(a->GetItems(1), "");
  EXPECT_EQ(a->GetItems(3), "5");
  TVozuJSONObject* item = a->ItemAsJSONObject(2);
  item->AddMember("z", 1);
  EXPECT_EQ(a->ToJSON(), "[\"x\",null,{\"k\":1},5]");
  EXPECT_THROW(a->GetItems(4), vero::rtl::EListError);
  EXPECT_THROW(a->ItemAsJSONObject(-1), vero::rtl::EListError);
  TVozuJSONArray b;
  auto o = std::make_unique<TVozuJSONObject>();
  o->AddMember("p", "q");
  b.AddItem("t").AddItemJSONObject(std::move(o)).AddItemJSONText("").AddItemJSONText("{\"m\":[1,2]}");
  EXPECT_EQ(b.ToJSON(), "[\"t\",{\"p\":\"q\"},{},{\"m\":[1,2]}]");
}

TEST(VozuJSONArray, ItemInPlaceReadsAndWritesTheItemItself) {
  auto a = TVozuJSONArray::Parse("[{\"k\":1},{\"k\":2,\"d\":{\"x\":\"y\"}}]");
  TVozuJSONObject* item = a->ItemAsJSONObjectRef(1);
  EXPECT_EQ(item->GetAsInteger("k"), 2);
  ASSERT_NE(item->GetAsJSONObject("d"), nullptr);
  EXPECT_EQ(item->GetAsJSONObject("d")->GetAsString("x"), "y");
  item->AddMember("z", 1);
  EXPECT_EQ(a->ToJSON(), "[{\"k\":1},{\"k\":2,\"d\":{\"x\":\"y\"},\"z\":1}]");
  EXPECT_THROW(a->ItemAsJSONObjectRef(2), vero::rtl::EListError);
  // A list of texts gives what the copying reader gives.
  auto t = TVozuJSONArray::Parse("[\"x\"]");
  EXPECT_THROW(t->ItemAsJSONObject(0), std::exception);
  EXPECT_THROW(t->ItemAsJSONObjectRef(0), std::exception);
}

namespace vero::foundation {
namespace {

TEST(EscaparTextoJSON, QuotesBackslashesAndControlsOnly) {
  const struct {
    std::string entrada, saida;
  } casos[] = {
      {"abc", "abc"},
      {"a\"b\\c", "a\\\"b\\\\c"},
      {"\b\f\n\r\t", "\\b\\f\\n\\r\\t"},
      {std::string("\x01\x1f", 2), "\\u0001\\u001f"},
      {std::string("a\0b", 3), "a\\u0000b"},
      {"São/Paulo <x> \x7f", "São/Paulo <x> \x7f"},
  };
  for (const auto& c : casos) EXPECT_EQ(EscaparTextoJSON(c.entrada), c.saida) << c.entrada;
  // What it gives is the inside of a string any JSON parser reads back.
  const std::string texto = "linha 1\r\n\"aspas\"\t\\fim\x02";
  auto obj = TVozuJSONObject::Parse("{\"t\":\"" + EscaparTextoJSON(texto) + "\"}");
  EXPECT_EQ(obj->GetAsString("t"), texto);
}

}  // namespace
}  // namespace vero::foundation
