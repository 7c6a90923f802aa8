// Amounts in words: the cases of the cheque's words, and a sweep of amounts
// judged against Debian's num2words (pt_BR, currency).

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "devices/cheque/VozuExtenso.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::devices {
namespace {

// Words for one amount from a fresh component. The language is set first because changing it
// resets the format, the zero option and the value; the value comes last because writing it builds
// the text.
std::string Extenso(double AValor, TVozuExtensoIdioma AIdioma = TVozuExtensoIdioma::idiPortuguesBr,
                    TVozuExtensoFormato AFormato = TVozuExtensoFormato::extPadrao, bool AZero = true) {
  TVozuExtenso e;
  e.SetIdioma(AIdioma);
  e.SetFormato(AFormato);
  e.SetZeroAEsquerda(AZero);
  e.SetValor(AValor);
  return e.Texto();
}

// One row of the table: the settings handed to Extenso and the words they must give.
struct TCaso {
  double Valor;
  TVozuExtensoIdioma Idioma;
  TVozuExtensoFormato Formato;
  // Whether a zero whole part is spoken: 0.01 with true gives "Zero e Um Centavo", 0.5 with false
  // only "Cinquenta Centavos".
  bool Zero;
  const char* Esperado;
};

constexpr auto PT = TVozuExtensoIdioma::idiPortuguesBr;
constexpr auto ES = TVozuExtensoIdioma::idiEspanhol;
constexpr auto EN = TVozuExtensoIdioma::idiIngles;
constexpr auto REAL = TVozuExtensoFormato::extPadrao;

// Besides plain amounts, the rows fix the special forms: "Hum Mil" for one thousand, "de" after a
// round million, thousandths read as grams for the kilo format, and "Zero" for a negative amount.
const TCaso cCasos[] = {
    {1, PT, REAL, true, "Um Real"},
    {2, PT, REAL, true, "Dois Reais"},
    {0.01, PT, REAL, true, "Zero e Um Centavo"},
    {0.5, PT, REAL, false, "Cinquenta Centavos"},
    {0, PT, REAL, true, "Zero"},
    {0, PT, REAL, false, ""},
    {100, PT, REAL, true, "Cem Reais"},
    {101, PT, REAL, true, "Cento e Um Reais"},
    {115, PT, REAL, true, "Cento e Quinze Reais"},
    {125, PT, REAL, true, "Cento e Vinte e Cinco Reais"},
    {1000, PT, REAL, true, "Hum Mil Reais"},
    {1001, PT, REAL, true, "Hum Mil e Um Reais"},
    {1500.75, PT, REAL, true, "Hum Mil, Quinhentos Reais e Setenta e Cinco Centavos"},
    {2000, PT, REAL, true, "Dois Mil Reais"},
    {1000000, PT, REAL, true, "Um Milhão de Reais"},
    {2500000, PT, REAL, true, "Dois Milhões, Quinhentos Mil Reais"},
    {1002000, PT, REAL, true, "Um Milhão, Dois Mil Reais"},
    {125, EN, REAL, true, "One hundred and Twenty and Five Reais"},
    {1000000, EN, REAL, true, "One Million Reais"},
    {1000000, ES, REAL, true, "Uno Millones de Reales"},
    {21, ES, REAL, true, "Veinte y Uno Reales"},
    {1.25, PT, TVozuExtensoFormato::extQuilo, true, "Um Quilo e Duzentos e Cinquenta Gramas"},
    {1.01, PT, TVozuExtensoFormato::extDolar, true, "Um Dólar e Um Centavo de Dólar"},
    {-5, PT, REAL, true, "Zero"},
};

TEST(VozuExtenso, CasosDaTabela) {
  // The amount is added to the message, as all rows share this one line.
  for (const auto& c : cCasos) EXPECT_EQ(Extenso(c.Valor, c.Idioma, c.Formato, c.Zero), c.Esperado) << c.Valor;
}

// The largest amount accepted is one cent below 1000000000000.
TEST(VozuExtenso, LimiteSuperior) {
  EXPECT_NO_THROW(Extenso(999999999999.99));
  TVozuExtenso e;
  e.SetIdioma(PT);
  e.SetValor(5);
  try {
    e.SetValor(1000000000000.0);
    FAIL() << "no exception";
  } catch (const vero::rtl::Exception& ex) {
    EXPECT_EQ(ex.Message(), "Valor acima do permitido");
  }
  // The refused amount is already stored in Valor when the exception comes, but the text still
  // belongs to the last accepted one.
  EXPECT_EQ(e.Texto(), "Cinco Reais");
  EXPECT_EQ(e.Valor(), 1000000000000.0);
}

// With no language chosen, the number is in Portuguese but has no currency word, so the joining
// blank stays at the end.
TEST(VozuExtenso, ComponentePadraoSemPalavras) {
  TVozuExtenso e;
  e.SetValor(5);
  EXPECT_EQ(e.Texto(), "Cinco ");
}

// Changing the language brings back the standard format and the zero option and sets the value to
// 0, yet does not rebuild the text.
TEST(VozuExtenso, TrocaDeIdiomaVoltaAosPadroesERecalcula) {
  TVozuExtenso e;
  e.SetIdioma(PT);
  e.SetFormato(TVozuExtensoFormato::extQuilo);
  e.SetZeroAEsquerda(false);
  e.SetValor(2);
  EXPECT_EQ(e.Texto(), "Dois Quilos");
  e.SetIdioma(EN);
  EXPECT_EQ(e.Formato(), REAL);
  EXPECT_TRUE(e.ZeroAEsquerda());
  EXPECT_EQ(e.Valor(), 0);
  EXPECT_EQ(e.Texto(), "Dois Quilos");  // until Valor is written
  e.SetValor(0);
  EXPECT_EQ(e.Texto(), "Zero");
}

// Writing a word of one's own moves the component from Portuguese to the custom language, which
// still spells the numbers in Portuguese.
TEST(VozuExtenso, PalavraPropriaPassaAoIdiomaCustom) {
  TVozuExtenso e;
  e.SetIdioma(PT);
  e.SetStrMoedas("Pesos");
  EXPECT_EQ(e.Idioma(), TVozuExtensoIdioma::idiCustom);
  e.SetValor(3);
  EXPECT_EQ(e.Texto(), "Três Pesos");
  EXPECT_EQ(e.StrMoeda(), "");  // the new custom object holds only the word set
}

// num2words writes lower case, "mil" alone, "zero reais e" before cents,
// "catorze" and its own joiners between groups; both sides are brought to
// one form.
std::string Normalizar(std::string s) {
  // The cast matters: std::tolower is undefined for negative values, which bytes of accented
  // letters can be where char is signed.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  s = std::regex_replace(s, std::regex("catorze"), "quatorze");
  // Our "hum mil" becomes "um mil", the form the bare "mil" of num2words is given below.
  s = std::regex_replace(s, std::regex("^hum "), "um ");
  // "zero reais e um centavo" becomes "zero e um centavo", as our side writes it.
  s = std::regex_replace(s, std::regex("^zero reais e "), "zero e ");
  // Commas and "e" become one mark, so the choice of joiner no longer counts. The patterns below
  // look for this mark and must run after it.
  s = std::regex_replace(s, std::regex(", | e "), " | ");
  s = std::regex_replace(s, std::regex("(^|\\| )mil"), "$1um mil");
  // num2words writes "cento" before "milhões" and "bilhões" for a round hundred.
  s = std::regex_replace(s, std::regex("(^|\\| )cento (milh|bilh)"), "$1cem $2");

  return s;
}

// The amounts for the sweep: 1 to 2100, then pseudo-random ones up to 4100 entries, then six
// chosen by hand.
std::vector<double> Amostras() {
  std::vector<double> v;
  // Small amounts one by one, then a spread over every group size.
  for (int i = 1; i <= 2100; ++i) v.push_back(i);
  // A fixed start value gives the same amounts on every run, so a failure can be repeated. It must
  // not be zero, as the shifts below would then stay at zero.
  uint64_t x = 88172645463325252ull;
  while (v.size() < 4100) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // Choosing the number of digits first gives small and large amounts an equal share; drawn
    // directly, nearly all would have eleven or twelve digits.
    const int digitos = 1 + static_cast<int>(x % 12);
    int64_t lim = 1;
    for (int d = 0; d < digitos; ++d) lim *= 10;
    // Three digits give lim 1000 and a whole part from 0 to 999. Twelve digits reach 999999999999,
    // which with 99 cents is still within the limit.
    const int64_t inteiro = static_cast<int64_t>((x >> 8) % static_cast<uint64_t>(lim));
    const int centavos = static_cast<int>((x >> 3) % 100);
    // Zero has its own case: num2words says "zero reais", the words only "Zero".
    if (inteiro + centavos > 0) v.push_back(static_cast<double>(inteiro) + centavos / 100.0);
  }
  for (double d : {0.01, 0.99, 1000000.0, 1001000.0, 2000000000.5, 999999999999.99}) v.push_back(d);
  return v;
}

// Writes all amounts to a file, has Python spell them in one process, and compares line by line
// after normalizing both sides.
TEST(VozuExtenso, VarreduraContraNum2words) {
  const std::vector<double> valores = Amostras();
  const std::string entrada = ::testing::TempDir() + "/valores_extenso.txt";
  {
    FILE* f = std::fopen(entrada.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // One amount per line with two decimals, so output line i belongs to valores[i] and Decimal
    // reads exact cents.
    for (double d : valores) std::fprintf(f, "%.2f\n", d);
    // Closing flushes the file before Python opens it.
    std::fclose(f);
  }
  const std::string cmd =
      "/usr/bin/python3 -c \"import sys\nfrom decimal import Decimal\nfrom num2words import num2words\n"
      "for l in open(sys.argv[1]):\n print(num2words(Decimal(l.strip()), lang='pt_BR', to='currency'))\" " +
      entrada;
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::vector<std::string> linhas;
  char buf[1024];
  // Reads to the end before pclose, so Python is not left blocked on a full pipe.
  while (std::fgets(buf, sizeof buf, p)) {
    std::string l(buf);
    while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
    linhas.push_back(l);
  }
  // A missing module makes Python exit with an error, and the test fails here rather than on the
  // comparisons.
  ASSERT_EQ(::pclose(p), 0) << "python3-num2words is needed (scripts/install-deps.sh)";
  // Guards the pairing by index in the loop below.
  ASSERT_EQ(linhas.size(), valores.size());
  int falhas = 0;
  // Stops after ten differences, so one systematic fault does not flood the log with thousands of
  // lines.
  for (size_t i = 0; i < valores.size() && falhas < 10; ++i) {
    const std::string nosso = Normalizar(Extenso(valores[i]));
    const std::string deles = Normalizar(linhas[i]);
    if (nosso != deles) {
      ++falhas;
      ADD_FAILURE() << valores[i] << ": " << nosso << " <> " << deles;
    }
  }
}

}  // namespace
}  // namespace vero::devices
