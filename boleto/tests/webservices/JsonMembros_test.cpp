// The member-row writer and reader: order, repeats, nesting, formats and
// conditions, judged on the JSON text and on the values read back.

#include <gtest/gtest.h>

#include <string>

#include "boleto/webservices/JsonMembros.h"
#include "foundation/runtime/DateTime.h"

namespace {

using namespace vero::boleto::ws;
using vero::foundation::TVozuJSONObject;

// The tests fill this with positional braces, so moving a field changes the meaning of those
// lists.
struct TContexto {
  std::string Nome;
  int64_t Quantidade = 0;
  double Taxa = 0;
  vero::rtl::TDateTime Dia = 0;
  bool Ativo = false;
};
using M = TMembroJSON<TContexto>;

// Shared by the "grupo" and "lista" rows below, which shows that one set of rows can serve a
// nested object and an array element.
const M kFilhos[] = {
    {"quantidade", [](const TContexto& c) -> TValorJSON { return c.Quantidade; }},
    {"taxa", [](const TContexto& c) -> TValorJSON { return DecimalJSON(c.Taxa, 5); }},
};
const M kLinhas[] = {
    {"nome", [](const TContexto& c) -> TValorJSON { return c.Nome; }},
    {"dia", [](const TContexto& c) -> TValorJSON { return DataJSON(c.Dia); }},
    {"dia_br", [](const TContexto& c) -> TValorJSON { return DataJSON(c.Dia, "dd/mm/yyyy"); }},
    {"ativo", [](const TContexto& c) -> TValorJSON { return c.Ativo; }},
    {"so_ativo", [](const TContexto&) -> TValorJSON { return std::string("x"); },
     [](const TContexto& c) { return c.Ativo; }},
    // No value: the member is left out.
    {"nada", [](const TContexto&) -> TValorJSON { return std::monostate{}; }},
    {"grupo", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kFilhos}); }},
    {"lista", [](const TContexto& c) -> TValorJSON { return ListaJSON(ObjetoJSON<TContexto>(c, {kFilhos})); }},
    {"codigo", [](const TContexto&) -> TValorJSON { return TVozuJSONObject::Parse(R"({"a":[1,2]})"); }},
    // Written again: the value changes, the place stays.
    {"nome", [](const TContexto&) -> TValorJSON { return std::string("outro"); }},
};

// With Ativo false, "so_ativo" must vanish because its condition fails, while "ativo" itself is
// written as false. "nome" appears once, in first place, with the value of the last row. Comparing
// the whole text is what pins the member order.
TEST(JsonMembros, EscreveEmOrdemComFormatosECondicoes) {
  TContexto c{"", 7, 2.5, vero::rtl::EncodeDate(2024, 1, 31), false};
  TVozuJSONObject o;
  EscreverMembros<TContexto>(o, c, kLinhas);
  EXPECT_EQ(o.ToJSON(),
            R"({"nome":"outro","dia":"2024-01-31","dia_br":"31/01/2024","ativo":false,)"
            R"("grupo":{"quantidade":7,"taxa":"2.50000"},"lista":[{"quantidade":7,"taxa":"2.50000"}],)"
            R"("codigo":{"a":[1,2]}})");
  c.Ativo = true;
  // Zero is a value, not an absence: "quantidade" must still be written as 0.
  c.Quantidade = 0;
  TVozuJSONObject p;
  EscreverMembros<TContexto>(p, c, kLinhas);
  EXPECT_NE(p.ToJSON().find(R"("ativo":true,"so_ativo":"x","grupo":{"quantidade":0,)"), std::string::npos)
      << p.ToJSON();
}

TEST(JsonMembros, FormatosDeTexto) {
  EXPECT_EQ(DecimalJSON(1234.5, 2), "1234.50");
  // Rounded at the fifth decimal, not cut: 0.123456 becomes 0.12346.
  EXPECT_EQ(DecimalJSON(0.123456, 5), "0.12346");
  EXPECT_EQ(DecimalJSON(0, 2), "0.00");
  EXPECT_EQ(DataJSON(vero::rtl::EncodeDate(2023, 12, 5)), "2023-12-05");
  EXPECT_EQ(DataJSON(vero::rtl::EncodeDate(2023, 12, 5), "dd/mm/yyyy"), "05/12/2023");
}

// Rows are read in order: a later row sees what an earlier one read.
const TMembroLido<TContexto> kLeitura[] = {
    {"nome", [](TContexto& c, TVozuJSONObject& o, const char* n) { c.Nome = o.GetAsString(n); }},
    {"n", [](TContexto& c, TVozuJSONObject& o, const char* n) { c.Quantidade = o.GetAsInt64(n); }},
    {"taxa", [](TContexto& c, TVozuJSONObject& o, const char* n) { c.Taxa = LerDecimalJSON(o, n); }},
    {"dia", [](TContexto& c, TVozuJSONObject& o, const char* n) { c.Dia = LerDataJSON(o, n); }},
    {"ativo",
     [](TContexto& c, TVozuJSONObject& o, const char* n) {
       // Quantidade is filled by the "n" row, so that row has to stay above this one; otherwise
       // the condition would test the old value.
       if (c.Quantidade > 0) c.Ativo = o.GetAsBoolean(n);
     }},
};

TEST(JsonMembros, LeMembrosAusentesComoVazioOuZero) {
  auto j = TVozuJSONObject::Parse(R"({"nome":"Ana","n":3,"taxa":"12.34","dia":"2024-02-29","ativo":true})");
  TContexto c;
  LerMembros<TContexto>(c, *j, kLeitura);
  EXPECT_EQ(c.Nome, "Ana");
  EXPECT_EQ(c.Quantidade, 3);
  EXPECT_DOUBLE_EQ(c.Taxa, 12.34);
  EXPECT_EQ(c.Dia, vero::rtl::EncodeDate(2024, 2, 29));
  EXPECT_TRUE(c.Ativo);

  // The rate comes as a number here and as text in the first object; LerDecimalJSON must accept
  // both.
  auto vazio = TVozuJSONObject::Parse(R"({"taxa":1.5,"ativo":true})");
  // Starts with values that are not empty, so the checks prove that absent members overwrite what
  // was there: "x" becomes empty, 9 becomes 0 and day 1 becomes 0. "ativo" is true in the JSON,
  // but its row is skipped because the quantity is by then 0.
  TContexto d{"x", 9, 0, 1, false};
  LerMembros<TContexto>(d, *vazio, kLeitura);
  EXPECT_EQ(d.Nome, "");
  EXPECT_EQ(d.Quantidade, 0);
  EXPECT_DOUBLE_EQ(d.Taxa, 1.5);
  EXPECT_EQ(d.Dia, 0);
  EXPECT_FALSE(d.Ativo);  // the quantity read before it came as zero

  // A date-time is read by its date; a date that does not exist is zero.
  auto datas = TVozuJSONObject::Parse(R"({"dia":"2024-03-01T10:20:30"})");
  LerMembros<TContexto>(d, *datas, kLeitura);
  EXPECT_EQ(d.Dia, vero::rtl::EncodeDate(2024, 3, 1));
  auto invalida = TVozuJSONObject::Parse(R"({"dia":"2023-02-29"})");
  // d.Dia still holds 1 March 2024 from the reading before, so the zero shows that an impossible
  // date clears the field. 2023 has no 29 February, whereas the same day in 2024 was read above.
  LerMembros<TContexto>(d, *invalida, kLeitura);
  EXPECT_EQ(d.Dia, 0);
}

}  // namespace
