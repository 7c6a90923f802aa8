#include "documents/core/ConversaoEnumerado.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/base/VozuException.h"

namespace vero::documents {
namespace {

enum class TCor : uint8_t { corVazia, corAzul, corVerde, corRoxa, corNenhuma = 255 };

// Starts with a value that is not ordinal 0; "V" stands twice (the later
// entry wins from text) and corAzul stands twice (the later code wins to
// text); corRoxa has no code at all.
constexpr TEnumCodigo<TCor> kCores[] = {
    {TCor::corVerde, "V", "Verde"},
    {TCor::corAzul, "A", "Azul claro"},
    {TCor::corVazia, "", "Sem cor"},
    {TCor::corAzul, "AZ", "Azul"},
    {TCor::corNenhuma, "V", "Nenhuma"},
    {TCor::corVerde, "É", "Ébano"},
};

constexpr TEnumCodigo<TCor> kCoresSemVazio[] = {
    {TCor::corAzul, "A"},
    {TCor::corVerde, "V"},
};

constexpr std::array<std::string_view, 4> kIndice = {"0", "SN", "", "s"};

constexpr TTabelaTipada<TCor, 4> kTipada = {"TCor", {"", "SN", "s", "3"}};

TEST(ConversaoEnumerado, ParallelListFromText) {
  struct Caso {
    const char* texto;
    bool ok;
    TCor valor;
  } casos[] = {
      {"A", true, TCor::corAzul},
      {"a", true, TCor::corAzul},        // letter case ignored
      {"az", true, TCor::corAzul},
      {"V", true, TCor::corNenhuma},     // the later of two equal codes wins
      {"", true, TCor::corVazia},        // the empty code is a code
      {"é", true, TCor::corVerde},       // accented letters fold too
      {"E", false, TCor::corVerde},      // ... but accents are significant
      {" A", false, TCor::corVerde},     // nothing is trimmed
      {"A ", false, TCor::corVerde},
      {"AZU", false, TCor::corVerde},    // whole texts only
      {"X", false, TCor::corVerde},      // default: the first entry, not ordinal 0
  };
  for (const auto& c : casos) {
    bool ok = !c.ok;
    EXPECT_EQ(StrToEnumeradoVar(ok, c.texto, kCores), c.valor) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
  bool ok = true;
  EXPECT_EQ(StrToEnumeradoVar(ok, "", kCoresSemVazio), TCor::corAzul);
  EXPECT_FALSE(ok);
}

TEST(ConversaoEnumerado, ParallelListToText) {
  EXPECT_EQ(EnumeradoVarToStr(TCor::corAzul, kCores), "AZ");  // the later entry of the value
  EXPECT_EQ(EnumeradoVarToStr(TCor::corVerde, kCores), "É");
  EXPECT_EQ(EnumeradoVarToStr(TCor::corNenhuma, kCores), "V");
  EXPECT_EQ(EnumeradoVarToStr(TCor::corRoxa, kCores), "");     // value without code
  EXPECT_EQ(EnumeradoVarToDescStr(TCor::corAzul, kCores), "Azul");
  EXPECT_EQ(EnumeradoVarToDescStr(TCor::corRoxa, kCores), "");
}

TEST(ConversaoEnumerado, DescriptionColumnFromText) {
  bool ok = false;
  EXPECT_EQ(StrToEnumeradoVar(ok, "ÉBANO", kCores, &TEnumCodigo<TCor>::Descricao), TCor::corVerde);
  EXPECT_TRUE(ok);
}

TEST(ConversaoEnumerado, IndexList) {
  struct Caso {
    const char* texto;
    bool ok;
    int ordinal;
  } casos[] = {
      {"0", true, 0}, {"sn", true, 1}, {"", true, 2},
      {"S", true, 3},    // first case-ignoring match
      {" 0", false, 0}, {"x", false, 0},
  };
  for (const auto& c : casos) {
    bool ok = !c.ok;
    EXPECT_EQ(StrToEnumeradoIndice(ok, c.texto, kIndice), c.ordinal) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
  EXPECT_EQ(EnumeradoIndiceToStr(TCor::corRoxa, kIndice), "s");
  EXPECT_EQ(EnumeradoIndiceToStr(TCor::corAzul, kIndice), "SN");
}

TEST(ConversaoEnumerado, TypedTableIsExact) {
  EXPECT_EQ(StrToEnumeradoTipado("SN", kTipada), TCor::corAzul);
  EXPECT_EQ(StrToEnumeradoTipado("", kTipada), TCor::corVazia);
  EXPECT_EQ(StrToEnumeradoTipado("3", kTipada), TCor::corRoxa);
  EXPECT_EQ(EnumeradoTipadoToStr(TCor::corVerde, kTipada), "s");
  TCor v = TCor::corRoxa;
  EXPECT_FALSE(TryStrToEnumeradoTipado(v, "S", kTipada));
  EXPECT_EQ(v, TCor::corRoxa);  // untouched on failure
  for (const char* recusado : {"sn", "S", " 3", "3 ", "x"}) {
    try {
      StrToEnumeradoTipado(recusado, kTipada);
      ADD_FAILURE() << "no exception for [" << recusado << "]";
    } catch (const vero::foundation::EVozuException& e) {
      EXPECT_EQ(e.Message(), std::string("Valor string inválido para TCor: ") + recusado);
    }
  }
}

TEST(ConversaoEnumerado, MessageKeepsPercentSignsOfTheText) {
  try {
    StrToEnumeradoTipado("%s%d", kTipada);
    FAIL();
  } catch (const vero::foundation::EVozuException& e) {
    EXPECT_EQ(e.Message(), "Valor string inválido para TCor: %s%d");
  }
}

TEST(ConversaoEnumerado, CaseFoldingCompare) {
  EXPECT_TRUE(TextoIgualSemCaixa("10PART", "10part"));
  EXPECT_TRUE(TextoIgualSemCaixa("AÇÃO", "ação"));
  EXPECT_FALSE(TextoIgualSemCaixa("ACAO", "AÇÃO"));
  EXPECT_FALSE(TextoIgualSemCaixa("a", "ab"));
  EXPECT_TRUE(TextoIgualSemCaixa("", ""));
}

}  // namespace
}  // namespace vero::documents
