/*
 * Checks the document validator from its creation state to the exact text of its messages. The
 * usual path is to set the type and options, hand over the document, call Validar, and only then
 * read the message, the computed digits and the cleaned number; an empty message stands for a
 * valid document. Early tests cover state, cleaning and the ways a failure is reported, a table
 * then runs one fresh validator per row, and the last tests cover the free functions, which return
 * the message or the cleaned number directly. Message texts are compared whole, so a changed full
 * stop or blank fails.
 */
#include "foundation/validation/VozuValidador.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "foundation/runtime/Exceptions.h"

namespace vero::foundation {
namespace {

using T = TVozuValTipoDocto;

// The tests below set only what differs from these values, so a changed default would alter their
// results as well.
TEST(VozuValidador, CreationValues) {
  TVozuValidador v;
  EXPECT_EQ(v.TipoDocto(), T::docCPF);
  EXPECT_EQ(v.Documento(), "");
  EXPECT_EQ(v.Complemento(), "");
  EXPECT_FALSE(v.ExibeDigitoCorreto());
  // The blank is not in this set. Blanks at the ends are trimmed, but one between digits stays and
  // makes the number fail its length check.
  EXPECT_EQ(v.IgnorarChar(), "./-");
  EXPECT_FALSE(v.AjustarTamanho());
  EXPECT_FALSE(v.PermiteVazio());
  EXPECT_FALSE(v.RaiseExcept());
  EXPECT_FALSE(v.OnMsgErro);
  EXPECT_EQ(v.MsgErro(), "");
  EXPECT_EQ(v.DigitoApurado(), "");
  EXPECT_EQ(v.DocumentoLimpo(), "");
}

TEST(VozuValidador, OwnedByItsOwner) {
  vero::rtl::TComponent dono;
  auto* v = new TVozuValidador(&dono);
  // The constructor argument alone registers the component with its owner; no separate insert call
  // is needed for the count to reach 1.
  EXPECT_EQ(v->Owner(), &dono);
  EXPECT_EQ(dono.ComponentCount(), 1);
}

TEST(VozuValidador, SettingADifferentDocumentResetsTheLastCheck) {
  TVozuValidador v;
  v.SetDocumento("111.444.777-36");
  // The setter already cleans the text but does not check it. Until Validar runs, MsgErro holds
  // this notice, so a non-empty message at this point does not mean the number is wrong.
  EXPECT_EQ(v.MsgErro(), "Função Validar não foi chamada");
  EXPECT_EQ(v.DocumentoLimpo(), "11144477736");
  EXPECT_FALSE(v.Validar());
  EXPECT_EQ(v.MsgErro(), "CPF inválido.");
  // The digits come from the first nine, not from the "36" typed. With weights 2 to 10 from the
  // right, 111444777 sums to 162, remainder 8, giving 3; with the 3 appended and weights 2 to 11
  // the sum is 204, remainder 6, giving 5.
  EXPECT_EQ(v.DigitoApurado(), "35");

  // The same text changes nothing.
  v.SetDocumento("111.444.777-36");
  EXPECT_EQ(v.MsgErro(), "CPF inválido.");
  EXPECT_EQ(v.DigitoApurado(), "35");

  v.SetDocumento("111.444.777-35");
  EXPECT_EQ(v.MsgErro(), "Função Validar não foi chamada");
  // A different text must clear the old digits along with the message, or "35" from the earlier
  // number would be read as belonging to this one.
  EXPECT_EQ(v.DigitoApurado(), "");
  EXPECT_EQ(v.DocumentoLimpo(), "11144477735");
  EXPECT_TRUE(v.Validar());
  EXPECT_EQ(v.MsgErro(), "");
}

TEST(VozuValidador, LimpaDocto) {
  TVozuValidador v;
  // Three steps show here: the outer blanks go, the ignored characters go wherever they stand, and
  // the letters are upper-cased.
  EXPECT_EQ(v.LimpaDocto(" 12.abc.345/01de-35 "), "12ABC34501DE35");
  // The new set replaces the old one rather than adding to it, so the dot now stays while "x" and
  // the inner blank are removed.
  v.SetIgnorarChar("x ");
  EXPECT_EQ(v.LimpaDocto("1x2 3.4"), "123.4");
  // Accented letters are left as they are: only ASCII is upper-cased.
  EXPECT_EQ(v.LimpaDocto("ção"), "çãO");
  // For an e-mail only the ends are trimmed. The ignored set still holds "x" and the blank, yet
  // the "x", the dots and the mixed case all survive, because they are part of the address.
  v.SetTipoDocto(T::docEmail);
  EXPECT_EQ(v.LimpaDocto(" \tFulano.x@Empresa.com \r\n"), "Fulano.x@Empresa.com");
}

TEST(VozuValidador, EmptyNumber) {
  TVozuValidador v;
  int chamadas = 0;
  v.OnMsgErro = [&](const std::string&) { ++chamadas; };
  v.SetPermiteVazio(true);
  // With exceptions on, a wrongly refused empty number would throw here instead of merely
  // returning false.
  v.SetRaiseExcept(true);
  // The text is not empty as typed; it becomes empty once the ignored characters are removed, and
  // emptiness is judged on that cleaned form.
  v.SetDocumento("./-");
  EXPECT_TRUE(v.Validar());
  EXPECT_EQ(chamadas, 0);
  EXPECT_EQ(v.MsgErro(), "");

  v.SetPermiteVazio(false);
  v.SetRaiseExcept(false);
  // The options are read when Validar runs, so the same document can be checked again under new
  // ones without setting it anew. Exceptions were turned off first so that the failure comes back
  // as false.
  EXPECT_FALSE(v.Validar());
  EXPECT_EQ(v.MsgErro(), "CPF não pode ser vazio.");
  // The count covers both checks: the accepted one raised no event and the refused one raised
  // exactly one.
  EXPECT_EQ(chamadas, 1);
}

TEST(VozuValidador, EmptyNumberNamesItsType) {
  const std::pair<T, const char*> nomes[] = {
      {T::docCPF, "CPF"},
      {T::docCNPJ, "CNPJ"},
      {T::docUF, "UF"},
      {T::docInscEst, "Inscrição Estadual"},
      {T::docNumCheque, "Número de Cheque"},
      {T::docPIS, "PIS"},
      {T::docCEP, "CEP"},
      {T::docCartaoCredito, "Número de Cartão"},
      {T::docSuframa, "SUFRAMA"},
      {T::docGTIN, "GTIN"},
      {T::docRenavam, "Renavam"},
      {T::docEmail, "E-Mail"},
      {T::docCNH, "Carteira Nacional de Habilitação"},
      {T::docPrefixoGTIN, "Prefixo do Código GTIN"},
      {T::docCAEPF, "CAEPF"},
      {T::docPlacaMercosul, "Placa"},
      {T::docCNS, "Número Cartão Nacional do SUS"},
  };
  // Two blanks are trimmed to nothing. The state registration is listed without a state, which
  // shows that emptiness is reported before the state is looked at.
  for (const auto& [tipo, nome] : nomes) EXPECT_EQ(ValidarDocumento(tipo, "  "), std::string(nome) + " não pode ser vazio.");
}

TEST(VozuValidador, EventGetsWindows1252AndExceptionUtf8) {
  TVozuValidador v;
  std::vector<std::string> recebidas;
  // The message is copied into a vector so that it can be examined after the exception has left
  // Validar, and so that a second call of the event would be noticed.
  v.OnMsgErro = [&](const std::string& m) { recebidas.push_back(m); };
  v.SetRaiseExcept(true);
  v.SetDocumento("111.111.111-11");
  try {
    v.Validar();
    // FAIL returns from the test, so the checks below run only when the exception was thrown.
    FAIL() << "no exception";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "CPF inválido !");
  }
  // ASSERT rather than EXPECT, because the next line reads element 0 and an empty vector has none.
  ASSERT_EQ(recebidas.size(), 1u);
  // In Windows-1252 the accented letter is the single byte E1, while the exception's UTF-8 text
  // holds it as the two bytes C3 A1. A handler therefore must not treat its argument as UTF-8. The
  // escape ends by itself because "l" is not a hex digit.
  EXPECT_EQ(recebidas[0], "CPF inv\xE1lido !");
  // The validator stays usable.
  v.SetDocumento("111.444.777-35");
  // Exceptions are still on, so this also shows that the earlier failure leaves nothing behind
  // that would make a good number throw.
  EXPECT_TRUE(v.Validar());
}

TEST(VozuValidador, TypeOutsideTheEnumeration) {
  TVozuValidador v;
  // No enumerator has this value. RaiseExcept is still false, yet Validar throws: an unknown type
  // is a caller's mistake, not an invalid document, and the option does not govern it.
  v.SetTipoDocto(static_cast<T>(17));
  v.SetDocumento("123");
  try {
    v.Validar();
    FAIL() << "no exception";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Tipo de documento informado inválido!");
  }
  // The free function lets the same exception through, so callers that pass a type from outside
  // cannot rely on a returned message alone.
  EXPECT_THROW(ValidarDocumento(static_cast<T>(99), "1"), vero::rtl::Exception);
}

// One row of the table: the inputs of a single check and the exact message expected. The texts are
// plain pointers to literals, which lets the whole table be constexpr.
struct Caso {
  T tipo;
  const char* documento;
  // The state, used by the CEP rows; the other rows leave it empty.
  const char* complemento;
  // Pads a short number with zeros on the left before checking. "8301661305" has ten digits and
  // fails without it; with it, "08301661305" is a valid CPF.
  bool ajustar;
  // Adds the computed digits to the message of a wrong number. It does not alter the verdict, and
  // the CNH message stays the same with or without it.
  bool exibe;
  const char* mensagem;  // empty: valid
};

// googletest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Caso. Without it a failing row would be shown as raw bytes, which do not tell which document
// failed.
void PrintTo(const Caso& c, std::ostream* os) {
  *os << static_cast<int>(c.tipo) << " '" << c.documento << "' '" << c.complemento << "'"
      << (c.ajustar ? " ajustar" : "") << (c.exibe ? " exibe" : "");
}

// Valid numbers were computed by an independent implementation of each
// published rule; the real-world ones are the usual published examples.
constexpr Caso kCasos[] = {
    // CPF
    {T::docCPF, "111.444.777-35", "", false, false, ""},
    {T::docCPF, "529.982.247-25", "", false, false, ""},
    {T::docCPF, "52601815906", "", false, false, ""},
    {T::docCPF, "18609139034", "", false, false, ""},
    {T::docCPF, "99603082430", "", false, false, ""},
    {T::docCPF, "8301661305", "", true, false, ""},
    {T::docCPF, "8301661305", "", false, false, "CPF deve ter 11 dígitos. (Apenas números)"},
    {T::docCPF, "111.444.777-3A", "", false, false, "CPF deve ter 11 dígitos. (Apenas números)"},
    {T::docCPF, "111.111.111-11", "", false, false, "CPF inválido !"},
    {T::docCPF, "000.000.000-00", "", false, false, "CPF inválido !"},
    {T::docCPF, "111.444.777-36", "", false, false, "CPF inválido."},
    {T::docCPF, "111.444.777-36", "", false, true, "CPF inválido... Dígito calculado: 35"},
    {T::docCPF, "111.444.778-35", "", false, true, "CPF inválido... Dígito calculado: 16"},
    // CNPJ, numeric and alphanumeric
    {T::docCNPJ, "11.222.333/0001-81", "", false, false, ""},
    {T::docCNPJ, "11.444.777/0001-61", "", false, false, ""},
    {T::docCNPJ, "12.ABC.345/01DE-35", "", false, false, ""},
    {T::docCNPJ, "12abc34501de35", "", false, false, ""},
    {T::docCNPJ, "Q9Y7JZB6CN6Z05", "", false, false, ""},
    {T::docCNPJ, "43DVYRKTTNJF38", "", false, false, ""},
    {T::docCNPJ, "BF5JXVLSI47W74", "", false, false, ""},
    {T::docCNPJ, "1222333000128", "", true, false, ""},
    {T::docCNPJ, "1222333000128", "", false, false, "CNPJ deve ter 14 dígitos. (Apenas letras e números)"},
    {T::docCNPJ, "11.222.333/0001-8*", "", false, false, "CNPJ deve ter 14 dígitos. (Apenas letras e números)"},
    {T::docCNPJ, "00.000.000/0000-00", "", false, false, "CNPJ inválido."},
    {T::docCNPJ, "11.222.333/0001-82", "", false, false, "CNPJ inválido."},
    {T::docCNPJ, "11.222.333/0001-82", "", false, true, "CNPJ inválido... Digito calculado: 81"},
    {T::docCNPJ, "12.ABC.345/01DE-3A", "", false, true, "CNPJ inválido... Digito calculado: 35"},
    {T::docCNPJ, "12.ABC.345/01DF-35", "", false, false, "CNPJ inválido."},
    // UF
    {T::docUF, "SP", "", false, false, ""},
    {T::docUF, "sp", "", false, false, ""},
    {T::docUF, "EX", "", false, false, ""},
    {T::docUF, "AC,AL", "", false, false, ""},
    {T::docUF, "XX", "", false, false, "UF inválido: XX"},
    {T::docUF, "S", "", false, false, "UF inválido: S"},
    {T::docUF, "SPX", "", false, false, "UF inválido: SPX"},
    // Cheque
    {T::docNumCheque, "1234560", "", false, false, ""},
    {T::docNumCheque, "123456-0", "", false, false, ""},
    {T::docNumCheque, "1234561", "", false, false, "Número de Cheque inválido."},
    {T::docNumCheque, "1234561", "", false, true, "Número de Cheque inválido... Dígito correto: 0"},
    {T::docNumCheque, "12a", "", false, false, "Digite apenas os números do Cheque"},
    // PIS
    {T::docPIS, "120.5417.373-0", "", false, false, ""},
    {T::docPIS, "97971147100", "", false, false, ""},
    {T::docPIS, "49746507529", "", false, false, ""},
    {T::docPIS, "91703423669", "", false, false, ""},
    {T::docPIS, "12054173735", "", false, true, "PIS inválido... Dígito calculado: 0"},
    {T::docPIS, "1205417373", "", false, false, "PIS deve ter 11 dígitos. (Apenas números)"},
    {T::docPIS, "1205417373", "", true, false, "PIS inválido."},
    // CEP
    {T::docCEP, "01310-100", "SP", false, false, ""},
    {T::docCEP, "01310-100", "", false, false, ""},
    {T::docCEP, "01310-100", " SP ", false, false, ""},
    {T::docCEP, "01310-100", "RJ", false, false, "CEP inválido para RJ !"},
    {T::docCEP, "01310-100", "XX", false, false, "UF inválido: XX"},
    {T::docCEP, "01310-100", "sp", false, false, "UF inválido: sp"},
    {T::docCEP, "01000000", "SP", false, false, ""},
    {T::docCEP, "00999999", "", false, false, "CEP inválido !"},
    {T::docCEP, "78899999", "MT", false, false, ""},
    {T::docCEP, "78900000", "", false, false, "CEP inválido !"},
    {T::docCEP, "78999999", "MT", false, false, "CEP inválido para MT !"},
    {T::docCEP, "79000000", "MS", false, false, ""},
    {T::docCEP, "69350000", "RR", false, false, ""},
    {T::docCEP, "69350000", "AM", false, false, "CEP inválido para AM !"},
    {T::docCEP, "69450000", "AM", false, false, ""},
    {T::docCEP, "73500000", "DF", false, false, ""},
    {T::docCEP, "72900000", "GO", false, false, ""},
    {T::docCEP, "99999999", "RS", false, false, ""},
    {T::docCEP, "20000000", "EX", false, false, "CEP inválido para EX !"},
    {T::docCEP, "1310100", "SP", false, false, "CEP deve ter 8 dígitos. (Apenas números)"},
    {T::docCEP, "1310100", "SP", true, false, ""},
    {T::docCEP, "0131O100", "SP", false, false, "CEP deve ter 8 dígitos. (Apenas números)"},
    // Card
    {T::docCartaoCredito, "4111111111111111", "", false, false, ""},
    {T::docCartaoCredito, "5555555555554444", "", false, false, ""},
    {T::docCartaoCredito, "4111111111111112", "", false, false, "Numero do Cartão Inválido."},
    {T::docCartaoCredito, "4111111111111112", "", false, true, "Numero do Cartão Inválido... Dígito calculado: 1"},
    // Odd lengths weigh 2 on the first character, which is not the Luhn rule.
    {T::docCartaoCredito, "378282246310003", "", false, false, ""},
    {T::docCartaoCredito, "4111 1111", "", false, false, "Cartão deve ter apenas Números"},
    // SUFRAMA
    {T::docSuframa, "100108121", "", false, false, ""},
    {T::docSuframa, "200123459", "", false, false, ""},
    {T::docSuframa, "1001081219999", "", false, false, ""},
    {T::docSuframa, "100108122", "", false, true, "Número SUFRAMA inválido. Dígito calculado: 1"},
    {T::docSuframa, "10010812", "", false, false, "Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)"},
    {T::docSuframa, "10010812A", "", false, false, "Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)"},
    // GTIN
    {T::docGTIN, "7891000315507", "", false, false, ""},
    {T::docGTIN, "12345670", "", false, false, ""},
    {T::docGTIN, "012345678905", "", false, false, ""},
    {T::docGTIN, "17891000315504", "", false, false, ""},
    {T::docGTIN, "7891000315508", "", false, false, "Código GTIN inválido."},
    {T::docGTIN, "7891000315508", "", false, true, "Código GTIN inválido. Dígito calculado: 7"},
    {T::docGTIN, "1234567", "", false, false,
     "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."},
    {T::docGTIN, "78910003155A7", "", false, false, "Código GTIN inválido, o código GTIN deve conter somente números."},
    // RENAVAM
    {T::docRenavam, "00639884962", "", false, false, ""},
    {T::docRenavam, "639884962", "", true, false, ""},
    {T::docRenavam, "71276842684", "", false, false, ""},
    {T::docRenavam, "639884962", "", false, false, "RENAVAM deve ter 11 dígitos. (Apenas números)"},
    {T::docRenavam, "00639884963", "", false, true, "RENAVAM inválido... Dígito calculado: 2"},
    // E-mail
    {T::docEmail, "fulano@empresa.com.br", "", false, false, ""},
    {T::docEmail, "FULANO_X-Y@EMPRESA.COM", "", false, false, ""},
    {T::docEmail, "a@b.com", "", false, false, "e-mail não pode conter menos do que 8 caracteres!"},
    {T::docEmail, "fulano@@empresa.com", "", false, false, "e-mail inválido!"},
    {T::docEmail, "fulano@empresa@com.br", "", false, false, "e-mail inválido!"},
    {T::docEmail, "fulano.empresa.com", "", false, false, "e-mail inválido!"},
    {T::docEmail, "fulano@empresacom", "", false, false, "e-mail inválido!"},
    {T::docEmail, "ful.ano@empresacom", "", false, false, "e-mail inválido!"},
    {T::docEmail, "ful..ano@empresa.com", "", false, false, "e-mail inválido!"},
    {T::docEmail, ".fulano@empresa.com", "", false, false, "e-mail inválido!"},
    {T::docEmail, "fulano@empresa.com.", "", false, false, "e-mail inválido!"},
    {T::docEmail, "@fulanoempresa.com", "", false, false, "e-mail inválido!"},
    {T::docEmail, "fulano.empresa.com@", "", false, false, "e-mail inválido!"},
    {T::docEmail, "fulano@.empresa.com", "", false, false, "e-mail inválido!"},
    {T::docEmail, "fulano.@empresa.com", "", false, false, "e-mail inválido!"},
    {T::docEmail, "fulano@empresa.com ", "", false, false, "e-mail inválido!"},
    {T::docEmail, "joão@empresa.com", "", false, false, "e-mail inválido!"},
    {T::docEmail, "JOÃO@empresa.com", "", false, false, "e-mail inválido!"},
    {T::docEmail, "fulano+x@empresa.com", "", false, false, "e-mail inválido!"},
    {T::docEmail, "ful(ano)@empresa.com", "", false, false, "e-mail inválido!"},
    {T::docEmail, "fulano§@empresa.com", "", false, false, "e-mail inválido!"},
    {T::docEmail, "fulanoª@empresa.com", "", false, false, "e-mail inválido!"},
    // CNH
    {T::docCNH, "85995289074", "", false, false, ""},
    {T::docCNH, "78666617676", "", false, false, ""},
    {T::docCNH, "03137215949", "", false, false, ""},
    {T::docCNH, "35379907506", "", false, false, ""},
    {T::docCNH, "35379907500", "", false, false, "C.N.H. Inválida !!"},
    {T::docCNH, "85995289075", "", false, true, "C.N.H. Inválida !!"},
    {T::docCNH, "11111111111", "", false, false, "C.N.H. não deve conter números repetidos !"},
    {T::docCNH, "8599528907", "", false, false, "C.N.H. deve ter 11 dígitos. (Apenas números)"},
    // GS1 prefix
    {T::docPrefixoGTIN, "7891000315507", "", false, false, ""},
    {T::docPrefixoGTIN, "012345678905", "", false, false, ""},
    {T::docPrefixoGTIN, "40012346", "", false, false, ""},
    {T::docPrefixoGTIN, "1401234567892", "", false, false, "Prefixo \"140\" do GTIN \"1401234567892\" informado inválido"},
    {T::docPrefixoGTIN, "140-1234567892", "", false, false,
     "Prefixo \"140\" do GTIN \"140-1234567892\" informado inválido"},
    {T::docPrefixoGTIN, "14012341", "", false, false, "Prefixo \"140\" do GTIN \"14012341\" informado inválido"},
    {T::docPrefixoGTIN, "7891000315508", "", false, false, "Código GTIN inválido."},
    // CAEPF
    {T::docCAEPF, "130.445.166/915-93", "", false, false, ""},
    {T::docCAEPF, "64041042346894", "", false, false, ""},
    {T::docCAEPF, "39825979190708", "", false, false, ""},
    {T::docCAEPF, "4516691593", "", false, false, "CAEPF deve ter 14 dígitos. (Apenas números)"},
    {T::docCAEPF, "00000000000000", "", false, false, "CAEPF inválido."},
    {T::docCAEPF, "39825979190718", "", false, true, "CAEPF inválido... Digito calculado: 08"},
    // Plate
    {T::docPlacaMercosul, "ABC1D23", "", false, false, ""},
    {T::docPlacaMercosul, "abc-1d23", "", false, false, ""},
    {T::docPlacaMercosul, "ABC1D2", "", false, false, "Placa deve ter 7 dígitos. (Somente letras e números)"},
    {T::docPlacaMercosul, "ABC 1D23", "", false, false, "Placa deve ter 7 dígitos. (Somente letras e números)"},
    // Health card
    {T::docCNS, "123456789010000", "", false, false, ""},
    {T::docCNS, "117598983470018", "", false, false, ""},
    {T::docCNS, "283848372610000", "", false, false, ""},
    {T::docCNS, "852984153776020", "", false, false, ""},
    {T::docCNS, "876426565150556", "", false, false, ""},
    {T::docCNS, "117598983470008", "", false, false, "O número do Cartão Nacional do SUS informado é inválido!"},
    {T::docCNS, "117598983470019", "", false, false, "O número do Cartão Nacional do SUS informado é inválido!"},
    {T::docCNS, "876426565150557", "", false, false, "O número do Cartão Nacional do SUS informado é inválido!"},
    {T::docCNS, "323848372610000", "", false, false, "O número do Cartão Nacional do SUS informado é inválido!"},
    {T::docCNS, "12345678901000", "", false, false, "O número do Cartão Nacional do SUS deve ter 15 dígitos"},
    {T::docCNS, "12345678901000", "", true, false, "O número do Cartão Nacional do SUS informado é inválido!"},
    {T::docCNS, "1A3456789010000", "", false, false, "O número do Cartão Nacional do SUS deve ter 15 dígitos"},
};

class ValidarTeste : public ::testing::TestWithParam<Caso> {};

// The rows sit on both sides of each limit. For CEP, 78899999 passes for MT while 78900000 is
// refused even without a state. A trailing blank spoils an e-mail although LimpaDocto would trim
// it, so that check works on the text as typed; the GTIN prefix message likewise quotes the
// document with its hyphen.
TEST_P(ValidarTeste, Message) {
  const Caso& c = GetParam();
  TVozuValidador v;
  // The type goes in before the document because SetDocumento cleans its text at once, and what
  // cleaning removes depends on the type.
  v.SetTipoDocto(c.tipo);
  v.SetComplemento(c.complemento);
  v.SetAjustarTamanho(c.ajustar);
  v.SetExibeDigitoCorreto(c.exibe);
  v.SetDocumento(c.documento);
  const bool valido = v.Validar();
  EXPECT_EQ(v.MsgErro(), c.mensagem);
  // The returned flag and the message must tell the same story, since some callers read only one
  // of them.
  EXPECT_EQ(valido, std::string(c.mensagem).empty());
}

// Makes one test per row, numbered by position from 0. A row inserted in the middle shifts the
// numbers of those after it, so new rows change which test a filter by number selects.
INSTANTIATE_TEST_SUITE_P(Documentos, ValidarTeste, ::testing::ValuesIn(kCasos));

TEST(VozuValidador, DigitoApuradoAndAdjustedNumber) {
  TVozuValidador v;
  v.SetDocumento("111.444.777-35");
  EXPECT_TRUE(v.Validar());
  EXPECT_EQ(v.DigitoApurado(), "35");

  // The same validator goes on to other types, which shows that digits of one check do not leak
  // into the next.
  v.SetTipoDocto(T::docCNPJ);
  v.SetDocumento("12.ABC.345/01DE-35");
  EXPECT_TRUE(v.Validar());
  EXPECT_EQ(v.DigitoApurado(), "35");

  v.SetTipoDocto(T::docRenavam);
  // This option stays on for the rest of the test. The CNH below already has eleven digits, so
  // padding leaves it alone.
  v.SetAjustarTamanho(true);
  v.SetDocumento("639884962");
  EXPECT_TRUE(v.Validar());
  // Padding is written back to the cleaned number, so after Validar it may be longer than what was
  // typed: nine digits became eleven.
  EXPECT_EQ(v.DocumentoLimpo(), "00639884962");
  // One digit only. With weights 2 to 9 from the right, 0063988496 sums to 284, remainder 9, and
  // 11 - 9 gives 2.
  EXPECT_EQ(v.DigitoApurado(), "2");

  // Checks that compute no digit leave it empty.
  v.SetTipoDocto(T::docCNH);
  v.SetDocumento("85995289074");
  EXPECT_TRUE(v.Validar());
  EXPECT_EQ(v.DigitoApurado(), "");
}

TEST(VozuValidador, CepStoresTheTrimmedState) {
  TVozuValidador v;
  v.SetTipoDocto(T::docCEP);
  v.SetComplemento("  SP ");
  v.SetDocumento("01310-100");
  EXPECT_TRUE(v.Validar());
  // The check leaves the trimmed state in the property, so a caller reading it back gets "SP" and
  // not the text it passed. Case is not adjusted: the table refuses "sp" for a CEP.
  EXPECT_EQ(v.Complemento(), "SP");
}

TEST(VozuValidador, UfMessageKeepsNonAsciiText) {
  // The message quotes the cleaned text, not the typed one: the final "o" is upper-cased while the
  // two bytes of the accented letter pass through unchanged.
  EXPECT_EQ(ValidarDocumento(T::docUF, "São"), "UF inválido: SãO");
}

TEST(ValidarFuncoes, ShortcutsUseTheirType) {
  EXPECT_EQ(ValidarCPF("111.444.777-35"), "");
  EXPECT_EQ(ValidarCPF("111.444.777-36"), "CPF inválido.");
  EXPECT_EQ(ValidarCNPJ("12.ABC.345/01DE-35"), "");
  EXPECT_EQ(ValidarCNPJ(""), "CNPJ não pode ser vazio.");
  EXPECT_EQ(ValidarGTIN("7891000315507"), "");
  EXPECT_EQ(ValidarPrefixoGTIN("1401234567892"), "Prefixo \"140\" do GTIN \"1401234567892\" informado inválido");
  EXPECT_EQ(ValidarIE("251.040.852", "SC"), "");
  // The state is compared as given. Upper-casing applies to the document only, which is why "sp"
  // passes as a UF document while "sc" fails here as a state.
  EXPECT_EQ(ValidarIE("251.040.852", "sc"), "UF inválido: sc");
}

// ValidarCNPJ takes a road of its own, without a validator: its answer
// must be the one a validator with ValidarDocumento's settings gives, on
// the cleaning and trimming edges too.
TEST(ValidarFuncoes, ValidarCNPJAnswersAsAValidator) {
  // std::string members, because one row builds its text at run time and a literal pointer could
  // not hold it.
  const struct {
    std::string Texto;
    std::string Mensagem;
  } casos[] = {
      {"11.222.333/0001-81", ""},
      {"  11.222.333/0001-81 \t", ""},
      {"\r\n11222333000181\r\n", ""},
      {". 11222333000181 -", ""},
      {"12.abc.345/01de-35", ""},
      {"11 222 333 0001 81", "CNPJ deve ter 14 dígitos. (Apenas letras e números)"},
      {"11.222.333/0001-8", "CNPJ deve ter 14 dígitos. (Apenas letras e números)"},
      {"11.222.333/0001-811", "CNPJ deve ter 14 dígitos. (Apenas letras e números)"},
      {"11.222.333/0001-8\xE7", "CNPJ deve ter 14 dígitos. (Apenas letras e números)"},
      {std::string(70, '1') + " .", "CNPJ deve ter 14 dígitos. (Apenas letras e números)"},
      {"00.000.000/0000-00", "CNPJ inválido."},
      {"11.222.333/0001-82", "CNPJ inválido."},
      {"12.ABC.345/01DE-3A", "CNPJ inválido."},
      {"./-", "CNPJ não pode ser vazio."},
      {" . \t", "CNPJ não pode ser vazio."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Texto);
    TVozuValidador v;
    v.SetTipoDocto(T::docCNPJ);
    v.SetDocumento(c.Texto);
    v.Validar();
    // Both answers are held against a written message, not merely against each other, so a mistake
    // common to the two roads would still fail.
    EXPECT_EQ(v.MsgErro(), c.Mensagem);
    EXPECT_EQ(ValidarCNPJ(c.Texto), c.Mensagem);
  }
}

TEST(ValidarFuncoes, ValidarEmailLists) {
  EXPECT_EQ(ValidarEmail("fulano@empresa.com.br"), "");
  EXPECT_EQ(ValidarEmail("fulano@empresa.com.br;ciclano@empresa.com"), "");
  EXPECT_EQ(ValidarEmail("fulano@empresa.com.br,ciclano@empresa.com"), "");
  EXPECT_EQ(ValidarEmail("fulano@empresa.com.br|ciclano@empresa.com"), "");
  // The blank belongs to the second piece.
  EXPECT_EQ(ValidarEmail("fulano@empresa.com.br; ciclano@empresa.com"), "e-mail inválido!");
  // A trailing separator opens one more piece, which is empty and is refused as such; the valid
  // first address does not save the list.
  EXPECT_EQ(ValidarEmail("fulano@empresa.com.br;"), "E-Mail não pode ser vazio.");
  // The first failure stands.
  EXPECT_EQ(ValidarEmail("a@b.com;ful..ano@empresa.com"), "e-mail não pode conter menos do que 8 caracteres!");
  // ';' wins over ',': the comma stays inside a piece and spoils it.
  EXPECT_EQ(ValidarEmail("fulano@empresa.com.br;ciclano@x.com,b"), "e-mail inválido!");
  // A quoted piece loses its quotes.
  EXPECT_EQ(ValidarEmail("\"fulano@empresa.com.br\";ciclano@empresa.com"), "");
}

TEST(ValidarFuncoes, ValidarCNPJouCPF) {
  EXPECT_EQ(ValidarCNPJouCPF("12.345.678/0001-95"), "");
  // Eleven digits lead to the CPF check. Here the first sum is 210, remainder 1, and 11 - 1 = 10
  // is written as 0; the second is 255, remainder 2, giving 9.
  EXPECT_EQ(ValidarCNPJouCPF("123.456.789-09"), "");
  EXPECT_EQ(ValidarCNPJouCPF("12.345.678/0001-96"), "CNPJ inválido.");
  EXPECT_EQ(ValidarCNPJouCPF("123.456.789-08"), "CPF inválido.");
  // Twelve letters and digits are a short CNPJ, not a long CPF.
  EXPECT_EQ(ValidarCNPJouCPF("123456789012"), "CNPJ deve ter 14 dígitos. (Apenas letras e números)");
  // The text as typed goes on: a blank is not ignored by the check.
  EXPECT_EQ(ValidarCNPJouCPF("111.444.777 35"), "CPF deve ter 11 dígitos. (Apenas números)");
}

TEST(ValidarFuncoes, OnlyCNPJorCPF) {
  EXPECT_EQ(OnlyCNPJorCPF("111.444.777-35"), "11144477735");
  EXPECT_EQ(OnlyCNPJorCPF("12.ABC.345/01DE-35"), "12ABC34501DE35");
  // Here the blanks are removed before the check, so a number that ValidarCNPJouCPF refuses as
  // typed is accepted and returned clean.
  EXPECT_EQ(OnlyCNPJorCPF("111 444 777 35"), "11144477735");
  // A wrong number and an empty text both give an empty result. A caller that needs the reason has
  // to ask ValidarCNPJouCPF for the message.
  EXPECT_EQ(OnlyCNPJorCPF("111.444.777-36"), "");
  EXPECT_EQ(OnlyCNPJorCPF(""), "");
}

}  // namespace
}  // namespace vero::foundation
