/*
 * Checks the validation of state registration numbers, both through ValidarIE, which returns an
 * empty string on success or else the message, and through TVozuValidador, which also exposes the
 * cleaned number and the computed digit. One table of valid numbers is used three ways: as it
 * stands, with the state's punctuation, and with a check digit spoiled. A second table ties bad
 * input to its exact message, which also fixes the order of the checks. The remaining tests cover
 * exemption, two-digit states, length filling and cutting, the GO range and the message event. For
 * the object, type, complement, document and options are set before Validar, and the results are
 * read after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "foundation/validation/VozuValidador.h"

namespace vero::foundation {
namespace {

// The state is appended directly, so the trailing space is part of the expected text.
const std::string kPrefixo = "Insc.Estadual inválida para ";

// Numbers are kept as text because leading zeros, the length and the SP letter P all matter to the
// rules.
struct IE {
  const char* uf;
  const char* numero;
};

// Valid numbers of every state: the states' published examples first, then
// numbers whose digits were computed by an independent implementation of
// each state's published rule (not by this code's table).
constexpr IE kValidas[] = {
    {"AC", "0100482300112"},  {"AC", "019542550"},      {"AC", "010349103"},      {"AC", "0154912103510"},
    {"AC", "0144663795603"},  {"AL", "240000048"},      {"AL", "249454637"},      {"AL", "248260600"},
    {"AP", "030123459"},      {"AP", "038651670"},      {"AP", "030199204"},      {"AP", "030000012"},
    {"AP", "030170007"},      {"AP", "030170011"},      {"AP", "030190225"},      {"AP", "030190231"},
    {"AP", "035000007"},      {"AM", "538058030"},      {"AM", "558608213"},      {"BA", "100000306"},
    {"BA", "469749907"},      {"BA", "335776054"},      {"BA", "072796200"},      {"BA", "020807535"},
    {"BA", "12345663"},       {"CE", "060000015"},      {"CE", "056140533"},      {"CE", "035269154"},
    {"DF", "0730000100109"},  {"DF", "0756419069704"},  {"DF", "0743682144809"},  {"DF", "0866536703004"},
    {"DF", "0892595387627"},  {"ES", "909817294"},      {"ES", "084064307"},      {"GO", "109876547"},
    {"GO", "104224606"},      {"GO", "109105249"},      {"GO", "118575546"},      {"GO", "113269528"},
    {"GO", "240756134"},      {"GO", "264442784"},      {"GO", "101031051"},      {"GO", "102000000"},
    {"MA", "120000385"},      {"MA", "127955895"},      {"MA", "120911027"},      {"MT", "00130000019"},
    {"MT", "86046928445"},    {"MT", "20170152396"},    {"MS", "285921746"},      {"MS", "286788586"},
    {"MS", "501775781"},      {"MS", "509979050"},      {"MG", "0623079040081"},  {"MG", "7455885227717"},
    {"MG", "7562372240317"},  {"PA", "159999995"},      {"PA", "150997078"},      {"PA", "151343063"},
    {"PA", "791458717"},      {"PA", "792318641"},      {"PB", "169836592"},      {"PB", "162852819"},
    {"PR", "1234567850"},     {"PR", "4237518000"},     {"PR", "3752346371"},     {"PE", "032141840"},
    {"PE", "066007003"},      {"PE", "053902572"},      {"PE", "18100100000049"}, {"PE", "18126874965106"},
    {"PE", "18179068808600"}, {"PI", "193016567"},      {"PI", "197406092"},      {"PI", "195691130"},
    {"RJ", "99999993"},       {"RJ", "11086772"},       {"RJ", "15461446"},       {"RJ", "79801259"},
    {"RJ", "78255153"},       {"RN", "200400401"},      {"RN", "207115060"},      {"RN", "204753201"},
    {"RN", "2000400400"},     {"RN", "2085673244"},     {"RN", "2068805308"},     {"RS", "2243658792"},
    {"RS", "2503051787"},     {"RS", "9159474497"},     {"RO", "101625213"},      {"RO", "177573370"},
    {"RO", "180452246"},      {"RO", "00000000625213"}, {"RO", "70763576755430"}, {"RO", "66187123242845"},
    {"RR", "240066281"},      {"RR", "244226085"},      {"RR", "247361952"},      {"SC", "251040852"},
    {"SC", "238470415"},      {"SC", "185185762"},      {"SE", "271234563"},      {"SE", "358248264"},
    {"SE", "052275442"},      {"SP", "110042490114"},   {"SP", "114807997019"},   {"SP", "052747589194"},
    {"SP", "P011004243002"},  {"SP", "P182059812114"},  {"SP", "P109652172050"},  {"TO", "29010227836"},
    {"TO", "29019597210"},    {"TO", "29019023702"},    {"TO", "29926902950"},    {"TO", "29921008291"},
    {"TO", "209834463"},      {"TO", "148998445"},
};

void PrintTo(const IE& c, std::ostream* os) { *os << c.uf << " " << c.numero; }

// Three tests share this fixture, so a row added to kValidas must hold for all three, including
// the spoiled-digit one.
class IEValida : public ::testing::TestWithParam<IE> {};

TEST_P(IEValida, Passes) {
  EXPECT_EQ(ValidarIE(GetParam().numero, GetParam().uf), "") << GetParam().uf << " " << GetParam().numero;
}

TEST_P(IEValida, PassesWithPunctuation) {
  // The monitor's pages pass the number as typed, with the state's mask.
  // (The old 9-digit forms of AC and RO are shorter than their state's mask.)
  const std::string mascara = MascaraIE(GetParam().numero, GetParam().uf);
  // A mask with more places than the number has characters would make FormatarIE add zeros, and a
  // different number would be tested. The eight-digit BA row is passed over for this reason too,
  // as its mask has nine places. The cast avoids comparing a signed count with an unsigned size.
  if (std::count(mascara.begin(), mascara.end(), '*') != static_cast<long>(std::string(GetParam().numero).size()))
    return;
  const std::string formatado = FormatarIE(GetParam().numero, GetParam().uf);
  EXPECT_EQ(ValidarIE(formatado, GetParam().uf), "") << formatado;
}

TEST_P(IEValida, WrongCheckDigitNamesTheCorrectOne) {
  std::string numero = GetParam().numero;
  // The last three digits of the 'P' form of SP take no part: spoil its only digit.
  const size_t pos = numero[0] == 'P' ? 9 : numero.size() - 1;
  // Saved before the change, since the validator has to name this digit after seeing the wrong
  // one.
  const char correto = numero[pos];
  // Wrapping 9 to 0 keeps the character a digit. Going past '9' would give ':', and the test would
  // no longer be about a wrong check digit.
  numero[pos] = correto == '9' ? '0' : static_cast<char>(correto + 1);

  TVozuValidador v;
  v.SetTipoDocto(TVozuValTipoDocto::docInscEst);
  v.SetComplemento(GetParam().uf);
  // Without this option the message stops at "inválido." and does not name the computed digit.
  v.SetExibeDigitoCorreto(true);
  v.SetDocumento(numero);
  EXPECT_FALSE(v.Validar());
  EXPECT_EQ(v.MsgErro(), kPrefixo + GetParam().uf + " Dígito verificador inválido... Calculado: " + correto);
  EXPECT_EQ(v.DigitoApurado(), std::string(1, correto));
}

INSTANTIATE_TEST_SUITE_P(Estados, IEValida, ::testing::ValuesIn(kValidas));

struct IEInvalida {
  const char* uf;
  const char* numero;
  const char* mensagem;
};

// The rows show which check speaks first: missing state, unknown state, characters, length,
// allowed digits by position, and then prefix and check digit. Unlike FormatarIE, validation takes
// the state in capitals only, so "sc" is refused. The single digit "2" is reported as bad
// characters, not as a wrong length. An expected length of 0 means the state passed the
// abbreviation test but has no rule. The space ending the "deveria ser" messages belongs to the
// text, as the comparison is exact.
constexpr IEInvalida kInvalidas[] = {
    {"", "251040852", "Informe a UF no campo Complemento"},
    {"sc", "251040852", "UF inválido: sc"},
    {"XX", "251040852", "UF inválido: XX"},
    {"SC", "2", "Caracteres inválidos na Inscrição Estadual"},
    {"SC", "25104A852", "Caracteres inválidos na Inscrição Estadual"},
    {"SC", "X51040852", "Caracteres inválidos na Inscrição Estadual"},
    {"SC", "25104085",
     "Insc.Estadual inválida para SC Tamanho inválido: Esperado 9 caracteres, mas foram digitados somente 8 "
     "caracteres."},
    {"EX", "251040852",
     "Insc.Estadual inválida para EX Tamanho inválido: Esperado 0 caracteres, mas foram digitados somente 9 "
     "caracteres."},
    // A state list passes the abbreviation test but has no rule.
    {"AC,AL", "251040852",
     "Insc.Estadual inválida para AC,AL Tamanho inválido: Esperado 0 caracteres, mas foram digitados somente 9 "
     "caracteres."},
    {"PA", "259999995", "Insc.Estadual inválida para PA Dígito 1 deveria ser 1,7 "},
    {"PA", "149999995", "Insc.Estadual inválida para PA Dígito 2 deveria ser 5,6,7,8,9 "},
    {"AL", "250000048", "Insc.Estadual inválida para AL Dígito 2 deveria ser 4 "},
    {"RO", "001625213", "Insc.Estadual inválida para RO Dígito 1 deveria ser 1-9 "},
    {"SC", "P51040852", "Insc.Estadual inválida para SC Dígito 1 deveria ser 0-9 "},
    {"SP", "P0110042430A2", "Caracteres inválidos na Inscrição Estadual"},
    {"DF", "0630000100109", "Insc.Estadual inválida para DF Dígito 2 deveria ser 7,8 "},
    {"TO", "29410227836", "Insc.Estadual inválida para TO Dígito 3 deveria ser 0,9 "},
    // A GO number that passes every other test but has a prefix GO does not issue.
    {"GO", "150000006", "Insc.Estadual inválida para GO Prefixo IE Inválido 10 ou 11 / 20 a 29"},
    // A later failure replaces the prefix message.
    {"GO", "150000002", "Insc.Estadual inválida para GO Dígito verificador inválido."},
    // The first digit of a two-digit state fails before the second is looked at.
    {"AC", "0100482300122", "Insc.Estadual inválida para AC Dígito verificador inválido."},
};

void PrintTo(const IEInvalida& c, std::ostream* os) { *os << c.uf << " " << c.numero; }

class IEInvalidaTeste : public ::testing::TestWithParam<IEInvalida> {};

TEST_P(IEInvalidaTeste, Message) {
  EXPECT_EQ(ValidarIE(GetParam().numero, GetParam().uf), GetParam().mensagem) << GetParam().numero;
}

INSTANTIATE_TEST_SUITE_P(Casos, IEInvalidaTeste, ::testing::ValuesIn(kInvalidas));

// Exemption is decided before the state is looked at: an empty or unknown state, which gives an
// error with a number, passes here. Letter case and outer blanks make no difference.
TEST(InscricaoEstadual, IsentoWithAnyOrNoState) {
  EXPECT_EQ(ValidarIE("ISENTO", ""), "");
  EXPECT_EQ(ValidarIE("isento", "SP"), "");
  EXPECT_EQ(ValidarIE(" Isento ", "xx"), "");
}

// The valid number ends in 12 and this one in 22, so its first check digit is wrong. The message
// and DigitoApurado must both give 1, the value for that position, and not go on to the second
// digit.
TEST(InscricaoEstadual, FirstOfTwoDigitsReportedWhenItFails) {
  TVozuValidador v;
  v.SetTipoDocto(TVozuValTipoDocto::docInscEst);
  v.SetComplemento("AC");
  v.SetExibeDigitoCorreto(true);
  v.SetDocumento("0100482300122");
  EXPECT_FALSE(v.Validar());
  EXPECT_EQ(v.MsgErro(), kPrefixo + "AC Dígito verificador inválido... Calculado: 1");
  EXPECT_EQ(v.DigitoApurado(), "1");
}

// After a pass DigitoApurado keeps the digit computed last, here the final 4 of the number, even
// though the option to show it is off. The punctuation is gone from DocumentoLimpo.
TEST(InscricaoEstadual, SecondDigitLeftInDigitoApuradoOnPass) {
  TVozuValidador v;
  v.SetTipoDocto(TVozuValTipoDocto::docInscEst);
  v.SetComplemento("SP");
  v.SetDocumento("110.042.490.114");
  EXPECT_TRUE(v.Validar());
  EXPECT_EQ(v.DigitoApurado(), "4");
  EXPECT_EQ(v.DocumentoLimpo(), "110042490114");
}

// Changing 002 to 999 at the end has no effect, while changing the digit just before those three
// from 3 to 4 makes the number fail.
TEST(InscricaoEstadual, SpLetterFormIgnoresItsLastThreeDigits) {
  EXPECT_EQ(ValidarIE("P011004243999", "SP"), "");
  EXPECT_EQ(ValidarIE("P011004244002", "SP"), kPrefixo + "SP Dígito verificador inválido.");
}

// This filling happens with AjustarTamanho left unset. For BA, eight digits become nine; for MT,
// exactly nine become eleven with two zeros. DocumentoLimpo returns the filled number, not the
// typed one.
TEST(InscricaoEstadual, ShortNumbersOfBaAndMtAreFilledByTheRule) {
  TVozuValidador v;
  v.SetTipoDocto(TVozuValTipoDocto::docInscEst);
  v.SetComplemento("BA");
  v.SetDocumento("123456-63");
  EXPECT_TRUE(v.Validar()) << v.MsgErro();
  EXPECT_EQ(v.DocumentoLimpo(), "012345663");

  v.SetComplemento("MT");
  v.SetDocumento("130000019");
  // Also shows that the validator can be reused: the type set at the top still applies after the
  // state and document change.
  EXPECT_TRUE(v.Validar()) << v.MsgErro();
  EXPECT_EQ(v.DocumentoLimpo(), "00130000019");

  // Ten characters are not touched.
  v.SetDocumento("0130000019");
  EXPECT_FALSE(v.Validar());
  EXPECT_EQ(v.MsgErro(), kPrefixo +
                             "MT Tamanho inválido: Esperado 11 caracteres, mas foram digitados somente 10 caracteres.");
}

TEST(InscricaoEstadual, AjustarTamanhoFillsOrCutsToTheStateLength) {
  TVozuValidador v;
  v.SetTipoDocto(TVozuValTipoDocto::docInscEst);
  // With this on, a wrong length is corrected before the rule runs, so the failure below concerns
  // the check digit and not the size.
  v.SetAjustarTamanho(true);

  v.SetComplemento("AM");
  v.SetDocumento("0112");  // 000000112: weights 9..2, sum 1*3 + 1*2 = 5 -> 11-5 = 6, so ..112 is invalid
  EXPECT_FALSE(v.Validar());
  EXPECT_EQ(v.DocumentoLimpo(), "000000112");
  EXPECT_EQ(v.MsgErro(), kPrefixo + "AM Dígito verificador inválido.");
  // Padded to 000000116, the same sum of 5 asks for the digit 6, which is the one typed.
  v.SetDocumento("116");
  EXPECT_TRUE(v.Validar()) << v.MsgErro();
  EXPECT_EQ(v.DocumentoLimpo(), "000000116");

  // A longer number keeps its first characters.
  v.SetComplemento("SC");
  // Padding works on the left but cutting on the right: dropping the final 9 leaves the valid
  // 251040852, whereas dropping the first digit would leave another number.
  v.SetDocumento("2510408529");
  EXPECT_TRUE(v.Validar()) << v.MsgErro();
  EXPECT_EQ(v.DocumentoLimpo(), "251040852");
}

// With weights 9..2, the first eight digits of 101031051 sum to 9+7+15+4+10 = 45 and those of
// 102000000 to 9+14 = 23; both leave 1 when divided by 11. Only the range can therefore explain
// the different digits, and each number is also tried with the other's digit to prove that it
// fails.
TEST(InscricaoEstadual, GoFlag10OnlyInsideItsRange) {
  // Both numbers leave remainder 1: inside the range the digit is 1, outside it 0.
  EXPECT_EQ(ValidarIE("101031051", "GO"), "");
  EXPECT_EQ(ValidarIE("101031050", "GO"), kPrefixo + "GO Dígito verificador inválido.");
  EXPECT_EQ(ValidarIE("102000000", "GO"), "");
  EXPECT_EQ(ValidarIE("102000001", "GO"), kPrefixo + "GO Dígito verificador inválido.");
}

TEST(InscricaoEstadual, MessageGoesToEventInWindows1252) {
  TVozuValidador v;
  std::string recebida;
  // The lambda writes to a local by reference, so that string must outlive any Validar call that
  // can raise the event.
  v.OnMsgErro = [&](const std::string& m) { recebida = m; };
  v.SetTipoDocto(TVozuValTipoDocto::docInscEst);
  v.SetComplemento("SC");
  v.SetDocumento("251040853");
  EXPECT_FALSE(v.Validar());
  // Each accented letter must arrive as one byte. The hex escapes end where they should because
  // the letters after them, l and g, are not hex digits; a following a to f would be read as part
  // of the escape.
  EXPECT_EQ(recebida, "Insc.Estadual inv\xE1lida para SC D\xEDgito verificador inv\xE1lido.");
}

}  // namespace
}  // namespace vero::foundation
