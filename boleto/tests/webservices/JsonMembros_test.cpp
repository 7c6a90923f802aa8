// The member-row writer and reader: order, repeats, nesting, formats and
// conditions, judged on the JSON text and on the values read back.

#include <gtest/gtest.h>

#include <string>

#include "boleto/webservices/JsonMembros.h"
#include "foundation/runtime/DateTime.h"

namespace {

using namespace vero::boleto::ws;
using vero::foundation::TVozuJSONObject;
using F = TFormatoMembro;

struct TContexto {
  std::string Nome;
  int64_t Quantidade = 0;
  double Taxa = 0;
  vero::rtl::TDateTime Dia = 0;
  bool Ativo = false;
};

const TMembroEscrita<TContexto> kFilhos[] = {
    {"quantidade", F::fmInteiro, [](const TContexto& c) -> TValorMembro { return c.Quantidade; }},
    {"taxa", F::fmDecimal, [](const TContexto& c) -> TValorMembro { return c.Taxa; }, nullptr, {}, 5},
};
const TMembroEscrita<TContexto> kLinhas[] = {
    {"nome", F::fmTexto, [](const TContexto& c) -> TValorMembro { return c.Nome; }},
    {"dia", F::fmData, [](const TContexto& c) -> TValorMembro { return TData{c.Dia}; }},
    {"dia_br", F::fmData, [](const TContexto& c) -> TValorMembro { return TData{c.Dia}; }, nullptr, {}, 2, "dd/mm/yyyy"},
    {"ativo", F::fmBooleano, [](const TContexto& c) -> TValorMembro { return c.Ativo; }},
    {"so_ativo", F::fmTexto, [](const TContexto&) -> TValorMembro { return std::string("x"); },
     [](const TContexto& c) { return c.Ativo; }},
    {"grupo", F::fmObjeto, nullptr, nullptr, kFilhos},
    {"lista", F::fmLista, nullptr, nullptr, kFilhos},
    {"codigo", F::fmJSON, [](const TContexto&) -> TValorMembro { return std::string(R"({"a":[1,2]})"); }},
    // Written again: the value changes, the place stays.
    {"nome", F::fmTexto, [](const TContexto&) -> TValorMembro { return std::string("outro"); }},
};

TEST(JsonMembros, EscreveEmOrdemComFormatosECondicoes) {
  TContexto c{"", 7, 2.5, vero::rtl::EncodeDate(2024, 1, 31), false};
  TVozuJSONObject o;
  EscreverMembros<TContexto>(o, kLinhas, c);
  EXPECT_EQ(o.ToJSON(),
            R"({"nome":"outro","dia":"2024-01-31","dia_br":"31/01/2024","ativo":false,)"
            R"("grupo":{"quantidade":7,"taxa":"2.50000"},"lista":[{"quantidade":7,"taxa":"2.50000"}],)"
            R"("codigo":{"a":[1,2]}})");
  c.Ativo = true;
  c.Quantidade = 0;
  TVozuJSONObject p;
  EscreverMembros<TContexto>(p, kLinhas, c);
  EXPECT_NE(p.ToJSON().find(R"("ativo":true,"so_ativo":"x","grupo":{"quantidade":0,)"), std::string::npos) << p.ToJSON();
}

const TMembroLeitura<TContexto> kLeitura[] = {
    {"nome", F::fmTexto, [](TContexto& c, const TValorMembro& v) { c.Nome = TextoMembro(v); }},
    {"n", F::fmInteiro, [](TContexto& c, const TValorMembro& v) { c.Quantidade = static_cast<int64_t>(NumeroMembro(v)); }},
    {"taxa", F::fmDecimal, [](TContexto& c, const TValorMembro& v) { c.Taxa = NumeroMembro(v); }},
    {"dia", F::fmData, [](TContexto& c, const TValorMembro& v) { c.Dia = DataMembro(v); }},
    {"ativo", F::fmBooleano, [](TContexto& c, const TValorMembro& v) { c.Ativo = std::get<bool>(v); },
     [](const TContexto& c) { return c.Quantidade > 0; }},
};

TEST(JsonMembros, LeMembrosAusentesComoVazioOuZero) {
  auto j = TVozuJSONObject::Parse(R"({"nome":"Ana","n":3,"taxa":"12.34","dia":"2024-02-29","ativo":true})");
  TContexto c;
  LerMembros<TContexto>(*j, kLeitura, c);
  EXPECT_EQ(c.Nome, "Ana");
  EXPECT_EQ(c.Quantidade, 3);
  EXPECT_DOUBLE_EQ(c.Taxa, 12.34);
  EXPECT_EQ(c.Dia, vero::rtl::EncodeDate(2024, 2, 29));
  EXPECT_TRUE(c.Ativo);

  auto vazio = TVozuJSONObject::Parse(R"({"taxa":1.5})");
  TContexto d{"x", 9, 0, 1, false};
  LerMembros<TContexto>(*vazio, kLeitura, d);
  EXPECT_EQ(d.Nome, "");
  EXPECT_EQ(d.Quantidade, 0);
  EXPECT_DOUBLE_EQ(d.Taxa, 1.5);
  EXPECT_EQ(d.Dia, 0);
  EXPECT_FALSE(d.Ativo);  // the condition saw the quantity read as zero
}

}  // namespace
