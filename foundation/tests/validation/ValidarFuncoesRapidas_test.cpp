// ValidarCPF and ValidarCNPJ answer without building a validator: on any
// text their answer must be the one a validator with ValidarDocumento's
// settings gives, byte for byte, and the check digits must be those of the
// general digit calculator.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "foundation/validation/CalcDigito.h"
#include "foundation/validation/VozuValidador.h"

namespace vero::foundation {
namespace {

using T = TVozuValTipoDocto;

// Gives the reference answer. Only the type and text are set, so the fresh validator keeps its
// creation values: empty text refused, no padding, no digit in the message, no exception. The
// result of Validar is dropped because MsgErro carries it: empty means valid.
std::string PeloValidador(T tipo, const std::string& texto) {
  TVozuValidador v;
  v.SetTipoDocto(tipo);
  v.SetDocumento(texto);
  v.Validar();
  return v.MsgErro();
}

// The edges of cleaning and trimming, the message of each failure, and
// bytes outside ASCII.
const std::vector<std::string> kBordas{
    "",
    " ",
    "./-",
    " . \t",
    "\r\n",
    "111.444.777-35",
    "  111.444.777-35 \t",
    "\r\n11144477735\r\n",
    ". 11144477735 -",
    "-111.444.777-35",
    "111.444.777-36",
    "111.444.777-3",
    "111.444.777-355",
    "111 444 777 35",
    "111.444.777-3\xE7",
    "111.444.777-3\xC3\xA7",
    "1114447773a",
    "1114447773A",
    "000.000.000-00",
    "111.111.111-11",
    "999.999.999-99",
    "529.982.247-25",
    "12.ABC.345/01DE-35",
    "12.abc.345/01de-35",
    "12.ABC.345/01DE-3A",
    "11.222.333/0001-81",
    "11.222.333/0001-82",
    "00.000.000/0000-00",
    "11.222.333/0001-8",
    "11.222.333/0001-811",
    "11.222.333/0001-8\xE7",
    "11 222 333 0001 81",
    std::string(70, '1') + " .",
    std::string(70, '.') + "11144477735",
    std::string(70, '/') + "11222333000181" + std::string(10, ' '),
    std::string(200, ' '),
    std::string("111444777\0" "35", 12),
};

TEST(ValidarFuncoesRapidas, EdgesAnswerAsAValidator) {
  // Each text goes to both functions, so a good CPF also serves as a CNPJ of the wrong length. The
  // last text is built with an explicit length of 12 to keep the NUL before "35"; as a plain C
  // string it would end there.
  for (const std::string& texto : kBordas) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(ValidarCPF(texto), PeloValidador(T::docCPF, texto));
    EXPECT_EQ(ValidarCNPJ(texto), PeloValidador(T::docCNPJ, texto));
  }
}

// Punctuation, blanks and lower case scattered through the number.
std::string Vestir(const std::string& numero, std::mt19937& g) {
  // A list of chars rather than a string literal, so sizeof gives five and no terminating NUL can
  // be drawn.
  static const char kEnfeites[] = {'.', '/', '-', ' ', '\t'};
  std::string r;
  for (char c : numero) {
    // About one character in four gets a mark before it. A blank or tab between digits survives
    // cleaning, so even a valid number may come out refused.
    if (g() % 4 == 0) r += kEnfeites[g() % sizeof kEnfeites];
    r += (c >= 'A' && c <= 'Z' && g() % 2) ? static_cast<char>(c + 32) : c;
  }
  if (g() % 3 == 0) r += kEnfeites[g() % sizeof kEnfeites];
  return r;
}

TEST(ValidarFuncoesRapidas, RandomCPFsAnswerAsAValidatorAndTheCalculator) {
  std::mt19937 g(541);
  for (int i = 0; i < 3000; ++i) {
    std::string base;
    for (int k = 0; k < 9; ++k) base += static_cast<char>('0' + g() % 10);
    // The calculator of the validator's own rule: weights 2 to 10, then 2 to 11.
    TVozuCalcDigito calc;
    calc.CalculoPadrao();
    // One limit serves both passes: nine digits reach only weight 10, ten digits reach 11.
    calc.PesoFinal = 11;
    calc.Documento = base;
    calc.Calcular();
    const std::string d1 = std::to_string(calc.Digito);
    calc.Documento = base + d1;
    calc.Calcular();
    const std::string valido = base + d1 + std::to_string(calc.Digito);
    std::string errado = valido;
    const size_t pos = 9 + g() % 2;
    // Adding 1 to 9 modulo 10 always changes the digit: 5 plus 9 is 14, stored as 4.
    errado[pos] = static_cast<char>('0' + (errado[pos] - '0' + 1 + g() % 9) % 10);
    std::string curto = valido.substr(0, 1 + g() % 10);
    std::string sujo = valido;
    sujo[g() % 11] = "xZ\xE9*"[g() % 4];
    for (const std::string& numero : {valido, errado, curto, sujo}) {
      const std::string texto = Vestir(numero, g);
      SCOPED_TRACE(texto);
      const std::string esperado = PeloValidador(T::docCPF, texto);
      ASSERT_EQ(ValidarCPF(texto), esperado);
      // Agreement alone would not show that a valid number passes, so the calculator's number must
      // also give an empty message. Dressings with blanks are left out, since an inner blank
      // rightly fails.
      if (numero == valido && texto.find('\t') == std::string::npos && texto.find(' ') == std::string::npos) {
        ASSERT_EQ(esperado, "");
      }
    }
    ASSERT_EQ(ValidarCPF(errado), "CPF inválido.");
  }
}

TEST(ValidarFuncoesRapidas, RandomCNPJsAnswerAsAValidatorAndTheCalculator) {
  static const char kAlfanumericos[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::mt19937 g(542);
  for (int i = 0; i < 3000; ++i) {
    std::string base;
    // Half the numbers all digits, as most CNPJs still are.
    const unsigned faixa = i % 2 ? 10 : 36;
    for (int k = 0; k < 12; ++k) base += kAlfanumericos[g() % faixa];
    // Weights run 2 to 9 from the right and start again. For 112223330001 the sum is 102,
    // remainder 3, digit 8; with the 8 appended it is 120, remainder 10, digit 1.
    const std::string d1 = Modulo11(base, 2, 9);
    const std::string valido = base + d1 + Modulo11(base + d1, 2, 9);
    std::string errado = valido;
    const size_t pos = 12 + g() % 2;
    errado[pos] = static_cast<char>('0' + (errado[pos] - '0' + 1 + g() % 9) % 10);
    std::string sujo = valido;
    sujo[g() % 14] = "*\xE9\xC3 "[g() % 4];
    // The appended "0" makes fifteen characters, one too many.
    for (const std::string& numero : {valido, errado, sujo, valido + "0"}) {
      const std::string texto = Vestir(numero, g);
      SCOPED_TRACE(texto);
      ASSERT_EQ(ValidarCNPJ(texto), PeloValidador(T::docCNPJ, texto));
    }
    ASSERT_EQ(ValidarCNPJ(valido), "");
    ASSERT_EQ(ValidarCNPJ(errado), "CNPJ inválido.");
  }
}

}  // namespace
}  // namespace vero::foundation
