// Edges of the GNRE INI text: an empty numbered extra-field code ends the
// list like "FIM", the plain section's code that is not a number, and the
// dates that mean no date.

#include <gtest/gtest.h>

#include <string>

#include "documents/gnre/GNREGuias.h"

namespace vero::documents::gnre {
namespace {

TEST(GNREIniBordas, ExtraFieldsEndAtAnEmptyCode) {
  const struct {
    const char* secoes;
    int quantos;
    int codigo;
    const char* valor;
  } casos[] = {
      {"[CampoExtra1]\r\ncodigo=\r\n[CampoExtra2]\r\ncodigo=5\r\n[CampoExtra]\r\ncodigo=52\r\nvalor=avulso\r\n", 1,
       52, "avulso"},
      {"[CampoExtra1]\r\ncodigo=7\r\nvalor=a\r\n[CampoExtra2]\r\ncodigo=\r\n[CampoExtra3]\r\ncodigo=9\r\n"
       "[CampoExtra]\r\ncodigo=52\r\n",
       1, 7, "a"},
      {"[CampoExtra1]\r\ntipo=N\r\n[CampoExtra]\r\ncodigo=x\r\ntipo=T\r\nvalor=B\r\n", 1, 0, "B"},
      {"[campoextra01]\r\ncodigo=7\r\n", 0, 0, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.secoes);
    TGNRE g;
    LerGNREIni(g, c.secoes);
    ASSERT_EQ(g.camposExtras.Count(), c.quantos);
    if (c.quantos == 0) continue;
    EXPECT_EQ(g.camposExtras[0]->CampoExtra.codigo, c.codigo);
    EXPECT_EQ(g.camposExtras[0]->CampoExtra.valor, c.valor);
  }
}

TEST(GNREIniBordas, DatesThatMeanNoDate) {
  const struct {
    const char* chave;
    bool temData;
  } casos[] = {
      {"dataVencimento=0\r\ndataPagamento=0\r\n", false},
      {"dataVencimento=\r\ndataPagamento=\r\n", false},
      {"", false},
      {"dataVencimento=15/07/2024\r\ndataPagamento=15/07/2024\r\n", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.chave);
    TGNRE g;
    g.dataVencimento = 1;
    g.dataPagamento = 1;
    LerGNREIni(g, std::string("[Referencia]\r\nreceita=100099\r\n") + c.chave);
    // 15/07/2024 is day 45488 of the calendar the dates count from.
    EXPECT_EQ(g.dataVencimento, c.temData ? 45488 : 0);
    EXPECT_EQ(g.dataPagamento, c.temData ? 45488 : 0);
  }
}

}  // namespace
}  // namespace vero::documents::gnre
