// Escape-code bytes of a cheque (through a file port) and the PertoCheck
// framing and status answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "devices/cheque/ReviRIV.h"
#include "devices/cheque/ReviRIVPerto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {
namespace {

namespace fs = std::filesystem;

// Prints one cheque into a file and compares the whole byte stream, so the order of the fields is
// checked along with their format.
TEST(ReviRIVBematech, BytesDoCheque) {
  const fs::path arq = fs::path(::testing::TempDir()) / ("bema_" + std::to_string(::getpid()) + ".prn");
  // A file left by an earlier run could add its bytes to the comparison.
  fs::remove(arq);
  {
    TReviRIV c;
    c.SetModelo(TReviRIVModelo::chqBematech);
    c.SetPorta("FILE:" + arq.string());
    c.SetBanco("033");
    c.SetValor(1234.56);
    c.SetFavorecido("Ana");
    c.SetCidade("Lapa");
    c.SetData(vero::rtl::EncodeDate(2026, 3, 5));
    c.ImprimirCheque();
    // ImprimirCheque leaves the component inactive when it is done.
    EXPECT_FALSE(c.Ativo());
  }
  // Read only after the block above has destroyed the component, so nothing is still held back by
  // it.
  std::ifstream f(arq, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(f), {});
  // The literals are split because a hex escape takes in every hex digit after it: "\xA2" joined
  // to "033" would be one escape. The amount is filled with zeros to twelve characters.
  const std::string esperado =
      "\x1B\xAF\x44\x34\x0D"
      "\x1B\xB1"
      "\x1B\xA2" "033" "\x0D"
      "\x1B\xA3" "000001234,56" "\x0D"
      "\x1B\xA0" "Ana" "\x0D"
      "\x1B\xA1" "Lapa" "\x0D"
      "\x1B\xA4" "05/03/26" "\x0D"
      "\x1B\xB0";
  EXPECT_EQ(bytes, esperado);
  fs::remove(arq);
}

TEST(ReviRIVPerto, Quadro) {
  // The last byte equals the exclusive or of the three before it: 02 ^ 3E ^ 03 = 3F.
  EXPECT_EQ(TReviRIVPerto::PreparaCmd(">"), std::string("\x02\x3E\x03\x3F"));
  EXPECT_EQ(TReviRIVPerto::PreparaCmd(""), "");
  EXPECT_EQ(TReviRIVPerto::PreenchimentoChequeToStr(9), "9");
  // From 10 on a letter is used, which keeps the code to one character.
  EXPECT_EQ(TReviRIVPerto::PreenchimentoChequeToStr(10), "A");
  EXPECT_EQ(TReviRIVPerto::PreenchimentoChequeToStr(11), "B");
}

// The first three characters are the status: "000123" passes and "003xyz" reports 003. A status
// without a known text still raises the error, with nothing after the blank.
TEST(ReviRIVPerto, StatusDaResposta) {
  struct {
    const char* Resposta;
    const char* Mensagem;  // null: no error
  } const casos[] = {
      {"000123", nullptr},
      {"001", "PertoCheck retorno erro: 001\n Mensagem com dados inválidos."},
      {"003xyz", "PertoCheck retorno erro: 003\n "},
      {"255", "PertoCheck retorno erro: 255\n Comando inexistente."},
      // A status that is not a number is not taken for success.
      {"ABC", "PertoCheck retorno erro: ABC\n "},
      {"", "PertoCheck retorno erro: \n "},
  };
  for (const auto& c : casos) {
    if (!c.Mensagem) {
      EXPECT_NO_THROW(TReviRIVPerto::VerificarErro(c.Resposta));
      continue;
    }
    try {
      TReviRIVPerto::VerificarErro(c.Resposta);
      // Reached only if nothing was thrown; ADD_FAILURE records it and lets the remaining cases
      // run.
      ADD_FAILURE() << c.Resposta;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), c.Mensagem);
    }
  }
}

}  // namespace
}  // namespace vero::devices
