/*
 * Checks the text that the document formatters return for CPF, CNPJ, state registrations, phones
 * and similar numbers. Tables of rows feed parameterized suites: each test takes one row, makes
 * one call and compares the whole returned string, so padding, cutting and punctuation are fixed
 * together. The generic mask functions are also called directly, because they differ in the end of
 * the text they work from. The closing test goes through TVozuValidador instead, where the
 * document type selects the formatter and the complement carries the state.
 */
#include "foundation/validation/FormatarDocumento.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "foundation/validation/VozuValidador.h"

namespace vero::foundation {
namespace {

struct Formato {
  const char* nome;
  // A std::function lets each row bring its own formatter, but it keeps the struct from being a
  // literal type, so this table is const while the other row tables are constexpr.
  std::function<std::string(std::string_view)> funcao;
  const char* entrada;
  const char* esperado;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Formato; without it a failing row would be shown as a dump of its bytes.
void PrintTo(const Formato& f, std::ostream* os) { *os << f.nome << "('" << f.entrada << "')"; }

// Short numbers get zeros on the left and long ones lose characters on the right: ten CPF digits
// become 012.345.678-90, and twelve keep only their first eleven. FormatarCNPJouCPF does not pad;
// it picks the mask from the cleaned length, 11 or 14, and hands back anything else as it came,
// such as the 13-digit row. A CEP is filled on both sides: "123" first becomes 00123, then gets
// the suffix 000. The casts on the CEP rows are needed because FormatarCEP is overloaded and
// std::function cannot choose between the overloads.
const Formato kFormatos[] = {
    {"CPF", FormatarCPF, "1234567890", "012.345.678-90"},
    {"CPF", FormatarCPF, "123.456.789-09", "123.456.789-09"},
    {"CPF", FormatarCPF, "123456789012", "123.456.789-01"},
    {"CPF", FormatarCPF, "", "000.000.000-00"},
    {"CNPJ", FormatarCNPJ, "12ABC34501DE35", "12.ABC.345/01DE-35"},
    {"CNPJ", FormatarCNPJ, "11222333000181", "11.222.333/0001-81"},
    {"CNPJ", FormatarCNPJ, "1.222.333/0001-81", "01.222.333/0001-81"},
    {"CAEPF", FormatarCAEPF, "13044516691593", "130.445.166/915-93"},
    {"CAEPF", FormatarCAEPF, "4516691593", "000.045.166/915-93"},
    {"CNPJouCPF", FormatarCNPJouCPF, "123", "123"},
    {"CNPJouCPF", FormatarCNPJouCPF, "111.444.77735", "111.444.777-35"},
    {"CNPJouCPF", FormatarCNPJouCPF, "11222333000181", "11.222.333/0001-81"},
    {"CNPJouCPF", FormatarCNPJouCPF, "12.ABC.34501DE35", "12.ABC.345/01DE-35"},
    {"CNPJouCPF", FormatarCNPJouCPF, "1122233300018", "1122233300018"},
    {"Placa", FormatarPlaca, " abc1d23 ", "ABC-1D23"},
    {"Placa", FormatarPlaca, "ABC1234", "ABC-1234"},
    {"Cheque", FormatarCheque, "12345", "001234-5"},
    {"Cheque", FormatarCheque, " 1234560 ", "123456-0"},
    {"PIS", FormatarPIS, "12054173735", "12.05417.373.5"},
    {"PIS", FormatarPIS, "973735", "00.00097.373.5"},
    {"CEP", static_cast<std::string (*)(std::string_view)>(FormatarCEP), "12345", "12345-000"},
    {"CEP", static_cast<std::string (*)(std::string_view)>(FormatarCEP), "1234567", "01234-567"},
    {"CEP", static_cast<std::string (*)(std::string_view)>(FormatarCEP), "123", "00123-000"},
    {"CEP", static_cast<std::string (*)(std::string_view)>(FormatarCEP), "01310-100", "01310-100"},
    {"CEP", static_cast<std::string (*)(std::string_view)>(FormatarCEP), "123456789", "12345-678"},
    {"SUFRAMA", FormatarSUFRAMA, " 10.0108-121 ", " 10.0108-121 "},
};

class FormatarTeste : public ::testing::TestWithParam<Formato> {};

TEST_P(FormatarTeste, Mask) { EXPECT_EQ(GetParam().funcao(GetParam().entrada), GetParam().esperado); }

INSTANTIATE_TEST_SUITE_P(Documentos, FormatarTeste, ::testing::ValuesIn(kFormatos));

// An integer cannot carry leading zeros, so 1310100 has to regain its first one. Five digits count
// as a CEP without its suffix: 12345 gives 12345-000, not 00012-345.
TEST(FormatarDocumento, CepFromInteger) {
  EXPECT_EQ(FormatarCEP(1310100), "01310-100");
  EXPECT_EQ(FormatarCEP(12345), "12345-000");
}

struct FormatoIE {
  const char* uf;
  const char* entrada;
  const char* esperado;
};

void PrintTo(const FormatoIE& f, std::ostream* os) { *os << f.uf << " " << f.entrada; }

// The state picks the mask, in either letter case, and for some states the length picks between
// two: PE has one for 9 characters and one for 14. "isento" comes back untouched, blanks included.
// In the masked PE row, ten typed characters select the 14-place mask, and the nine digits
// 032141840 are then led by five zeros.
constexpr FormatoIE kFormatosIE[] = {
    {"SP", "isento", "isento"},
    {"SP", " ISENTO ", " ISENTO "},
    {"SP", "P011004243002", "P-01100424.3/002"},
    {"SP", "110042490114", "110.042.490.114"},
    {"sp", "110042490114", "110.042.490.114"},
    {"AC", "0100482300112", "01.004.823/001-12"},
    {"AL", "240000048", "240000048"},
    {"AM", "538058030", "53.805.803-0"},
    {"BA", "12345663", "0123456-63"},
    {"BA", "100000306", "1000003-06"},
    {"CE", "060000015", "06000001-5"},
    {"DF", "0730000100109", "07300001001-09"},
    {"MG", "0623079040081", "062.307.904/0081"},
    {"MT", "00130000019", "0013000001-9"},
    {"PA", "159999995", "15-999999-5"},
    {"PR", "1234567850", "123.45678-50"},
    {"PE", "18100100000049", "18.1.001.0000004-9"},
    {"PE", "032141840", "0321418-40"},
    {"RJ", "99999993", "99.999.99-3"},
    {"RN", "2000400400", "20.0.040.040-0"},
    {"RN", "200400401", "20.040.040-1"},
    {"RS", "2243658792", "224/3658792"},
    {"RO", "00000000625213", "0000000062521-3"},
    {"SC", "251040852", "251.040.852"},
    {"TO", "29010227836", "29.01.022783-6"},
    {"TO", "209834463", "20.983.446-3"},
    // Punctuation already typed is replaced by the state's own.
    {"SP", "110.042.490-114", "110.042.490.114"},
    // The length tests look at the text as typed: a masked PE number of nine digits is "longer than 9".
    {"PE", "0321418-40", "00.0.000.3214184-0"},
    // A state without a mask: one place per character typed.
    {"XX", "12.3", "0123"},
};

class FormatarIETeste : public ::testing::TestWithParam<FormatoIE> {};

TEST_P(FormatarIETeste, StateMask) {
  // The number comes first and the state second, the reverse of the row's order; both are plain
  // strings, so a swap would still compile.
  EXPECT_EQ(FormatarIE(GetParam().entrada, GetParam().uf), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Estados, FormatarIETeste, ::testing::ValuesIn(kFormatosIE));

// The SP letter mask needs a capital P followed by at least one more character; "P" alone and a
// lowercase "p" get the numeric mask. An empty state gives one place per character.
TEST(FormatarDocumento, MascaraIE) {
  EXPECT_EQ(MascaraIE("P0", "SP"), "*-********.*/***");
  EXPECT_EQ(MascaraIE("P", "SP"), "***.***.***.***");
  EXPECT_EQ(MascaraIE("p011004243002", "SP"), "***.***.***.***");
  EXPECT_EQ(MascaraIE("1234567890", "RN"), "**.*.***.***-*");
  EXPECT_EQ(MascaraIE("123456789", "RN"), "**.***.***-*");
  EXPECT_EQ(MascaraIE("12345678901", "TO"), "**.**.******-*");
  EXPECT_EQ(MascaraIE("1234567890", "TO"), "**.***.***-*");
  EXPECT_EQ(MascaraIE("abc", ""), "***");
}

// Places are filled from the right: missing digits become zeros and surplus ones are lost on the
// left, so 1234567 in five places leaves 34.567. Outer blanks do not count as characters.
TEST(FormatarDocumento, MascaraNumerica) {
  EXPECT_EQ(FormatarMascaraNumerica("345", "**.***"), "00.345");
  EXPECT_EQ(FormatarMascaraNumerica("1234567", "**.***"), "34.567");
  EXPECT_EQ(FormatarMascaraNumerica("  12  ", "*-*"), "1-2");
  EXPECT_EQ(FormatarMascaraNumerica("", "(**)"), "(00)");
  EXPECT_EQ(FormatarMascaraNumerica("123", ""), "");
}

// Here the filling runs from the left and stops with the text, so no zeros and no trailing
// punctuation appear: "12" in "**.***" gives "12" without the dot. Empty text gives nothing, not
// even the opening parenthesis.
TEST(FormatarDocumento, MascaraDinamica) {
  EXPECT_EQ(FormatarMascaraDinamica("1234", "(**) ****-****"), "(12) 34");
  EXPECT_EQ(FormatarMascaraDinamica("12", "**.***"), "12");
  EXPECT_EQ(FormatarMascaraDinamica("123456789012", "**.**"), "12.34");
  EXPECT_EQ(FormatarMascaraDinamica(" 123 ", "*.*.*"), "1.2.3");
  EXPECT_EQ(FormatarMascaraDinamica("", "(**)"), "");
}

struct Fone {
  const char* entrada;
  const char* ddd;
  const char* esperado;
};

void PrintTo(const Fone& f, std::ostream* os) { *os << f.entrada << " / " << f.ddd; }

// Leading zeros are dropped, also from the area code after 55, and seven remaining digits are
// padded to eight. The separate ddd is used only when the number is a bare local one; toll-free
// 0800 numbers ignore it, and without any digits in the number it yields nothing.
constexpr Fone kFones[] = {
    {"08001234567", "", "0800-123-4567"},
    {"0800 123 4567", "11", "0800-123-4567"},
    {"912345678", "11", "(11)91234-5678"},
    {"912345678", "", "91234-5678"},
    {"12345678", "", "1234-5678"},
    {"12345678", "11", "(11)1234-5678"},
    {"1234567", "", "0123-4567"},
    {"(011) 91234-5678", "", "(11)91234-5678"},
    {"1112345678", "", "(11)1234-5678"},
    // A ten-digit number beginning 1100 is not toll-free: it did not begin with '0'.
    {"1100345678", "", "(11)0034-5678"},
    {"551112345678", "", "+55(11)1234-5678"},
    {"5511912345678", "", "+55(11)91234-5678"},
    {"55011912345678", "", "+55(11)91234-5678"},
    {"000", "", ""},
    {"", "11", ""},
    {"abc", "", ""},
};

class FormatarFoneTeste : public ::testing::TestWithParam<Fone> {};

TEST_P(FormatarFoneTeste, Mask) {
  EXPECT_EQ(FormatarFone(GetParam().entrada, GetParam().ddd), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Numeros, FormatarFoneTeste, ::testing::ValuesIn(kFones));

TEST(FormatarDocumento, ValidadorFormatsByItsType) {
  struct Caso {
    TVozuValTipoDocto tipo;
    const char* documento;
    const char* complemento;
    // Formatar is called without Validar before it, so formatting must not depend on an earlier
    // validation.
    const char* esperado;
  };
  const Caso casos[] = {
      {TVozuValTipoDocto::docCPF, "11144477735", "", "111.444.777-35"},
      {TVozuValTipoDocto::docCNPJ, "12abc34501de35", "", "12.ABC.345/01DE-35"},
      {TVozuValTipoDocto::docInscEst, "110042490114", "SP", "110.042.490.114"},
      {TVozuValTipoDocto::docNumCheque, "1234560", "", "123456-0"},
      {TVozuValTipoDocto::docPIS, "12054173735", "", "12.05417.373.5"},
      {TVozuValTipoDocto::docCEP, "01310100", "", "01310-100"},
      {TVozuValTipoDocto::docSuframa, "100108121", "", "100108121"},
      {TVozuValTipoDocto::docCAEPF, "13044516691593", "", "130.445.166/915-93"},
      {TVozuValTipoDocto::docPlacaMercosul, "abc1d23", "", "ABC-1D23"},
      // Types without a formatter answer the cleaned number.
      {TVozuValTipoDocto::docGTIN, "789-1000-31550-7", "", "7891000315507"},
      {TVozuValTipoDocto::docUF, " sp ", "", "SP"},
  };
  for (const Caso& c : casos) {
    // A new validator for each row keeps the type, document and complement of one case from
    // reaching the next.
    TVozuValidador v;
    v.SetTipoDocto(c.tipo);
    v.SetDocumento(c.documento);
    v.SetComplemento(c.complemento);
    // The loop is a single test, so the document is streamed out to tell which row failed.
    EXPECT_EQ(v.Formatar(), c.esperado) << c.documento;
  }
}

}  // namespace
}  // namespace vero::foundation
