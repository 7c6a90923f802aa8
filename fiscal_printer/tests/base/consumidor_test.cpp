/*
 * Checks the consumer data and the coupon footer data as plain objects, with no printer or
 * component behind them. The consumer test drives one object through refused input, a good
 * assignment, the sent flag and a reset, so each step depends on the state left by the one before.
 * The footer tests cover the prefix cut from the MD5 text, which values a clear between coupons
 * keeps, and an assignment that has to leave two independent objects.
 */
#include <gtest/gtest.h>

#include "fiscal_printer/base/VozuECFConsumidor.h"
#include "fiscal_printer/base/VozuECFErro.h"

namespace vero::fiscal_printer {
namespace {

TEST(ConsumidorTest, AttributionRules) {
  TVozuECFConsumidor c;
  EXPECT_TRUE(c.GetEnviado());  // nothing to send
  struct Caso {
    const char *doc, *nome, *endereco, *erro;
  };
  // Blanks count as missing: a document of three spaces is refused like an empty one, and a name
  // of one space does not satisfy the address rule.
  const Caso erros[] = {{"   ", "Ana", "", "CPF/CNPJ Não informado"},
                        {"", "", "", "CPF/CNPJ Não informado"},
                        {"123", " ", "Rua A", "Para informar o Endereço é necessário informar o Nome"}};
  for (const auto& e : erros) {
    try {
      c.AtribuiConsumidor(e.doc, e.nome, e.endereco);
      // Unlike FAIL(), this does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << e.erro;
    } catch (const EVozuECFErro& x) {
      EXPECT_EQ(x.Message(), e.erro);
    }
    // A refused call leaves nothing assigned, which is also why one object can serve all the
    // cases.
    EXPECT_FALSE(c.Atribuido());
  }
  c.AtribuiConsumidor(" 12345678909 ", " Ana ", "");
  EXPECT_EQ(c.Documento, "12345678909");
  EXPECT_EQ(c.Nome, "Ana");
  EXPECT_TRUE(c.Atribuido());
  EXPECT_FALSE(c.GetEnviado());
  c.SetEnviado(true);
  EXPECT_TRUE(c.GetEnviado());
  // A new consumer has not been sent yet, so assigning one withdraws the flag set above.
  c.AtribuiConsumidor("1", "B", "Rua C");
  EXPECT_FALSE(c.GetEnviado());
  c.Zera();
  EXPECT_FALSE(c.Atribuido());
  EXPECT_TRUE(c.GetEnviado());
  // The getter and the field differ here: the field is false, but with nobody assigned the getter
  // still answers true.
  EXPECT_FALSE(c.Enviado);
}

TEST(RodapeTest, MD5PrefixIsDropped) {
  // Letter case does not matter and the colon is optional after MD5, but the hyphenated form goes
  // only with its colon: "md-5:ABC" gives "ABC" while a bare "MD-5" stays. A space after the
  // prefix is kept.
  const std::pair<const char*, const char*> casos[] = {
      {"md-5:ABC", "ABC"}, {"MD5 abc", " abc"}, {"MD5:", ""}, {"Md5:x y", "x y"}, {"ABCDEF", "ABCDEF"}, {"MD-5", "MD-5"}};
  for (const auto& [entrada, guardado] : casos) {
    TVozuECFRodape r;
    r.SetMD5(entrada);
    EXPECT_EQ(r.MD5(), guardado) << entrada;
  }
  // The same value again changes nothing (it would lose its prefix twice).
  TVozuECFRodape r;
  r.SetMD5("MD5MD5X");
  EXPECT_EQ(r.MD5(), "MD5X");
  r.SetMD5("MD5X");
  EXPECT_EQ(r.MD5(), "MD5X");
}

TEST(RodapeTest, LimparKeepsWhatSpansCoupons) {
  TVozuECFRodape r;
  r.PreVenda = "1";
  r.Dav = "2";
  r.DavFarm = "3";
  r.DavOs = "4";
  r.NF = "5";
  r.Placa = "ABC1234";
  r.QtdeKM = "100";
  r.MinasLegal = true;
  r.SetMD5("X");
  r.Restaurante().Imprimir = true;
  r.Restaurante().ECF = 1;
  r.Restaurante().COO = 2;
  r.Restaurante().Mesa = "7";
  r.Restaurante().ContaCliente = true;
  r.NotaLegalDF().Imprimir = true;
  r.NotaLegalDF().ProgramaDeCredito = true;
  r.NotaLegalDF().ValorICMS = 1;
  r.Imposto().Texto = "Trib aprox %s";
  r.Imposto().ValorAproximado = 3;
  r.Imposto().Fonte = "IBPT";
  r.Imposto().ModoCompacto = true;
  r.PostoCombustivel().New()->Bico = 3;
  r.PostoCombustivel().Imprimir = true;
  r.Limpar();
  EXPECT_EQ(r.PreVenda + r.Dav + r.DavFarm + r.DavOs + r.NF, "");
  EXPECT_EQ(r.Placa, "ABC1234");
  EXPECT_EQ(r.QtdeKM, "100");
  EXPECT_TRUE(r.MinasLegal);
  EXPECT_EQ(r.MD5(), "X");
  EXPECT_FALSE(r.Restaurante().Imprimir);
  EXPECT_EQ(r.Restaurante().ECF + r.Restaurante().COO, 0);
  EXPECT_EQ(r.Restaurante().Mesa, "7");
  EXPECT_TRUE(r.Restaurante().ContaCliente);
  EXPECT_TRUE(r.NotaLegalDF().Imprimir);
  EXPECT_TRUE(r.NotaLegalDF().ProgramaDeCredito);
  EXPECT_EQ(r.NotaLegalDF().ValorICMS, 0);
  EXPECT_EQ(r.Imposto().Texto, "Trib aprox %s");
  EXPECT_EQ(r.Imposto().ValorAproximado, 0);
  EXPECT_EQ(r.Imposto().Fonte, "");
  EXPECT_FALSE(r.Imposto().ModoCompacto);
  // The fuel list keeps its item and its print flag, whereas the restaurant's print flag is reset
  // above.
  EXPECT_EQ(r.PostoCombustivel().Count(), 1);
  EXPECT_TRUE(r.PostoCombustivel().Imprimir);
}

TEST(RodapeTest, AssignCopiesEverythingIncludingTheFuelList) {
  TVozuECFRodape a;
  a.SetMD5("MD5:abc");
  a.Placa = "XYZ";
  a.Restaurante().Mesa = "4";
  a.Imposto().Texto = "t";
  a.PostoCombustivel().New()->Volume = 10.5;
  a.PostoCombustivel().Imprimir = true;
  TVozuECFRodape b;
  // Two items already in the target show that the list is replaced, not extended: the count must
  // end at 1, not 3.
  b.PostoCombustivel().New();
  b.PostoCombustivel().New();
  b.Assign(a);
  EXPECT_EQ(b.MD5(), "abc");
  EXPECT_EQ(b.Placa, "XYZ");
  EXPECT_EQ(b.Restaurante().Mesa, "4");
  EXPECT_EQ(b.Imposto().Texto, "t");
  ASSERT_EQ(b.PostoCombustivel().Count(), 1);
  EXPECT_EQ(b.PostoCombustivel()[0]->Volume, 10.5);
  EXPECT_TRUE(b.PostoCombustivel().Imprimir);
  // Its own copies: changing the source leaves it alone.
  a.PostoCombustivel()[0]->Volume = 1;
  EXPECT_EQ(b.PostoCombustivel()[0]->Volume, 10.5);
}

}  // namespace
}  // namespace vero::fiscal_printer
