// The filling and reading rules of a fixed-width field, the same for a
// described group's record and for a bank's remittance and return records:
// texts by characters, dates in 6 or 8 positions with a century window,
// zeros for no date, an amount in cents, blanks past the record's end.
// Expected texts are written out literally.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "documents/core/xml/CampoFixo.h"
#include "documents/core/xml/DescricaoCampoFixo.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::teste {
namespace {

using vero::rtl::EncodeDate;

TEST(CampoFixo, CadaTipoPreencheALargura) {
  struct Caso {
    TCampoFixo campo;
    TVariant valor;
    std::string esperado;
  } casos[] = {
      // A text is measured in characters: the record goes out in a one-byte
      // code page, where "É" takes one position.
      {{"nome", 1, 6, TTipoFixo::Texto}, TVariant(std::string("JOSÉ")), "JOSÉ  "},
      {{"nome", 1, 3, TTipoFixo::Texto}, TVariant(std::string("AÇÚCAR")), "AÇÚ"},
      {{"numero", 1, 5, TTipoFixo::Numero}, TVariant(int64_t{42}), "00042"},
      {{"numero", 1, 2, TTipoFixo::Numero}, TVariant(int64_t{12345}), "12"},
      {{"valor", 1, 6, TTipoFixo::Centavos}, TVariant(1.125), "000113"},
      {{"data", 1, 6, TTipoFixo::Data}, TVariant::DataHora(EncodeDate(2025, 1, 31)), "310125"},
      {{"data", 1, 8, TTipoFixo::Data}, TVariant::DataHora(EncodeDate(2025, 1, 31)), "31012025"},
      {{"data", 1, 6, TTipoFixo::Data}, TVariant::DataHora(0), "000000"},
      // A date before the base day is no date either.
      {{"data", 1, 8, TTipoFixo::Data}, TVariant::DataHora(-5), "00000000"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoFixo(c.campo, c.valor), c.esperado) << c.campo.Nome;
}

TEST(CampoFixo, CentavosDeUmaQuantiaArredondamParaLongeDoZero) {
  const TCampoFixo f{"valor", 1, 5, TTipoFixo::Centavos};
  EXPECT_EQ(CentavosFixos(f, vero::rtl::Currency::FromRaw(12345)), "00123");
  EXPECT_EQ(CentavosFixos(f, vero::rtl::Currency::FromRaw(12350)), "00124");
}

TEST(CampoFixo, LeituraDeCadaTipo) {
  // Columns: 1-6 ddmmyy, 7-14 ddmmyyyy, 15-20 a text, 21-24 cents, 25-27 a number.
  const std::string registro = "311299" "05022025" "  ANA " "0150" " 7 ";
  EXPECT_EQ(ValorFixo({"d6", 1, 6, TTipoFixo::Data}, registro).AsDateTime(), EncodeDate(1999, 12, 31));
  EXPECT_EQ(ValorFixo({"d8", 7, 8, TTipoFixo::Data}, registro).AsDateTime(), EncodeDate(2025, 2, 5));
  EXPECT_EQ(ValorFixo({"texto", 15, 6, TTipoFixo::Texto}, registro).AsString(), "ANA");
  EXPECT_DOUBLE_EQ(ValorFixo({"valor", 21, 4, TTipoFixo::Centavos}, registro).AsDouble(), 1.5);
  EXPECT_EQ(ValorFixo({"numero", 25, 3, TTipoFixo::Numero}, registro).AsInt64(), 7);
  // Past the record's end: blanks, so no number, no date, no text.
  EXPECT_EQ(ValorFixo({"numero", 40, 3, TTipoFixo::Numero}, registro).AsInt64(), 0);
  EXPECT_EQ(ValorFixo({"d6", 40, 6, TTipoFixo::Data}, registro).AsDateTime(), 0);
  EXPECT_EQ(ValorFixo({"texto", 28, 4, TTipoFixo::Texto}, registro).AsString(), "");
  EXPECT_EQ(TrechoFixo({"texto", 26, 4, TTipoFixo::Texto}, registro), "7   ");
}

TEST(CampoFixo, DataQueNaoExisteOuNaoEhNumeroLeComoZero) {
  for (std::string_view registro : {"320125", "311325", "00000000", "3101AB", "      "})
    EXPECT_EQ(DataLidaFixa({"data", 1, static_cast<int>(registro.size()), TTipoFixo::Data}, registro), 0)
        << registro;
  EXPECT_EQ(ValorFixo({"data", 1, 6, TTipoFixo::Data}, "320125").AsDateTime(), 0);
}

TEST(CampoFixo, TextoEmWindows1252LidoComoUtf8) {
  EXPECT_EQ(TextoLidoFixo("JOS\xC9 "), "JOSÉ");
  EXPECT_EQ(TextoLidoFixo(" JOSÉ "), "JOSÉ");
}

struct TLinha {
  std::string nome;
  int64_t numero = 0;
};

constexpr TDescricaoCampo<TLinha> kLinha[] = {
    CampoFixo("nome", 1, 6, TTipoFixo::Texto, Membro<&TLinha::nome>()),
    CampoFixo("numero", 7, 3, TTipoFixo::Numero, Membro<&TLinha::numero>()),
    CampoFixo<TLinha>("juros", 10, 4, TTipoFixo::Centavos, {}, "5"),
};

TEST(CampoFixo, RegistroContaColunasEmCaracteres) {
  TLinha l;
  l.nome = "JOSÉ";
  l.numero = 42;
  // The accented letter takes one column, so the number still starts at
  // column 7; a constant is laid as it stands, not read as an amount.
  EXPECT_EQ(GerarRegistroFixo(l, kLinha, 15), "JOSÉ  " "042" "0005" "  ");
  l.nome = "AÇÚCARES";
  EXPECT_EQ(GerarRegistroFixo(l, kLinha, 8), "AÇÚCAR" "04");
}

}  // namespace
}  // namespace vero::documents::teste
