#include "foundation/runtime/Trecho.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::rtl {
namespace {

struct CasoConversao {
  const char* nome;
  std::function<void(const std::string&)> converter;
  const char* depois;  // what the message says after the quoted text
};

std::string Mensagem(const CasoConversao& c, const std::string& texto) {
  try {
    c.converter(texto);
  } catch (const EConvertError& e) {
    return e.Message();
  }
  return "<no EConvertError>";
}

class ConversaoInvalida : public ::testing::TestWithParam<CasoConversao> {};

// A text that is no number, date or boolean is quoted by the message: a
// short one whole, a huge one (a client's parameter) by its beginning and
// the count of what was left out, so the answer quoting it stays small.
TEST_P(ConversaoInvalida, QuotesAShortTextWholeAndAHugeOneCut) {
  const CasoConversao& c = GetParam();
  EXPECT_EQ(Mensagem(c, "z9"), std::string("\"z9\"") + c.depois);

  const std::string enorme(1 << 20, 'z');
  const std::string mensagem = Mensagem(c, enorme);
  EXPECT_LT(mensagem.size(), 600u);
  const std::string esperado = "\"" + std::string(kTamanhoTrecho, 'z') + "... (" +
                               std::to_string(enorme.size() - kTamanhoTrecho) + " bytes omitidos)\"" + c.depois;
  EXPECT_EQ(mensagem, esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConversaoInvalida,
    ::testing::Values(CasoConversao{"Int", [](const std::string& s) { StrToInt(s); }, " is an invalid integer"},
                      CasoConversao{"Int64", [](const std::string& s) { StrToInt64(s); }, " is an invalid integer"},
                      CasoConversao{"Float", [](const std::string& s) { StrToFloat(s); }, " is an invalid float"},
                      CasoConversao{"Curr", [](const std::string& s) { StrToCurr(s); }, " is an invalid float"},
                      CasoConversao{"Bool", [](const std::string& s) { StrToBool(s); }, " is not a valid boolean."},
                      CasoConversao{"Date", [](const std::string& s) { StrToDate(s); }, " is not a valid date"},
                      CasoConversao{"DateTime", [](const std::string& s) { StrToDateTime(s); },
                                    " is not a valid date and time"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The cut never splits a UTF-8 sequence: a two-byte letter across the limit
// stays out whole, and what was left out counts it.
TEST(Trecho, CutKeepsWholeCharacters) {
  const std::string texto = std::string(kTamanhoTrecho - 1, 'a') + "ção";
  EXPECT_EQ(Trecho(texto), std::string(kTamanhoTrecho - 1, 'a') + "... (5 bytes omitidos)");
  EXPECT_EQ(TrechoEntrada(std::string(kTamanhoTrecho, 'b')), std::string(kTamanhoTrecho, 'b'));
}

}  // namespace
}  // namespace vero::rtl
