// The WS-Security UsernameToken header row: its two forms written out, the
// digest of its Id against a value made with the openssl tool, the nonce
// and creation time, and the pair of headers a call makes (sent, saved).

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXUsernameToken.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "foundation/text/VozuBase64.h"

namespace vero::documents::nfse::testes {
namespace {

// Pins the text of the WS-Security UsernameToken header. CabecalhoUsernameToken gets fixed values,
// so its whole output is compared as one string, down to attribute order. NovoNonceToken and
// CriadoToken change from call to call, so they are held to a shape and a range.
// CabecalhosUsernameToken takes the issuer's settings instead and returns two texts, Enviado with
// the password and Mascarado for saving.
const std::string kInicioToken =
    "<wsse:Security soapenv:mustUnderstand=\"1\" "
    "xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
    "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\">";
const std::string kTipoSenhaToken =
    "<wsse:Password Type=\"http://docs.oasis-open.org/wss/2004/01/"
    "oasis-200401-wss-username-token-profile-1.0#PasswordText\">";

TEST(UsernameToken, FixedIdFormHoldsUserAndPasswordAsText) {
  // Empty Nonce and Criado leave no elements behind, and the Id is written as given. Quotes in the
  // user and password become &quot; even though they stand in element text.
  const std::string h = CabecalhoUsernameToken({.Id = "TvoxoklgLwhpf-69"}, {.Usuario = "ana\"&<", .Senha = "s\"&<1", .Nonce = "", .Criado = ""});
  EXPECT_EQ(h, kInicioToken + "<wsse:UsernameToken wsu:Id=\"TvoxoklgLwhpf-69\"><wsse:Username>ana&quot;&amp;&lt;</wsse:Username>" +
                   kTipoSenhaToken + "s&quot;&amp;&lt;1</wsse:Password></wsse:UsernameToken></wsse:Security>");
}

TEST(UsernameToken, DigestFormEndsTheIdWithTheSha1OfNonceCreatedAndPassword) {
  // openssl dgst -sha1 -binary | openssl base64 over
  // "MTIzNDU2Nzg=2026-12-29T10:11:12-03:00MTEyMjIzMzMwMDAxODE=".
  const std::string h = CabecalhoUsernameToken(
      {.Id = "UsernameToken-", .Senha = TSenhaToken::CNPJBase64, .Nonce = true},
      {.Usuario = "u", .Senha = "MTEyMjIzMzMwMDAxODE=", .Nonce = "MTIzNDU2Nzg=", .Criado = "2026-12-29T10:11:12-03:00"});
  // The digest is appended to the Id prefix. It is taken over the nonce as Base64 text, not over
  // the decoded "12345678", so decoding it first would change the Id.
  EXPECT_EQ(h, kInicioToken + "<wsse:UsernameToken wsu:Id=\"UsernameToken-HPDSd0PjBq7aVEjNSjUvVcI3U5A=\">" +
                   "<wsse:Username>u</wsse:Username>" + kTipoSenhaToken + "MTEyMjIzMzMwMDAxODE=</wsse:Password>" +
                   "<wsse:Nonce EncodingType=\"http://docs.oasis-open.org/wss/2004/01/"
                   "oasis-200401-wss-soap-message-security-1.0#Base64Binary\">MTIzNDU2Nzg=</wsse:Nonce>" +
                   "<wsu:Created>2026-12-29T10:11:12-03:00</wsu:Created></wsse:UsernameToken></wsse:Security>");
  // The known SHA-1 vector ("abc").
  EXPECT_EQ(ResumoSHA1Base64("abc"), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

TEST(UsernameToken, NonceIsTheBase64OfANumberInRangeAndVaries) {
  std::set<std::string> vistos;
  for (int i = 0; i < 200; ++i) {
    const std::string n = NovoNonceToken();
    ASSERT_EQ(n.size() % 4, 0u) << n;
    const std::string numero = vero::foundation::DecodeBase64(n);
    ASSERT_FALSE(numero.empty());
    // At most eight digits pass here, so the std::stol below can neither fail to parse nor
    // overflow.
    ASSERT_TRUE(std::regex_match(numero, std::regex("[0-9]{1,8}"))) << numero;
    EXPECT_LE(std::stol(numero), 99999998L);
    vistos.insert(n);
  }
  // Chance repeats among 200 draws are tolerated, while a constant nonce would leave a set of one.
  EXPECT_GT(vistos.size(), 150u);
}

TEST(UsernameToken, CreatedIsLocalTimeToTheSecondWithTheOffset) {
  const std::string c = CriadoToken("SP");
  EXPECT_TRUE(std::regex_match(c, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)"))) << c;
}

TEST(UsernameToken, CallHeadersMaskThePasswordInTheSavedCopyOnly) {
  TVozuNFSeX nfse;
  auto& e = nfse.Configuracoes().Geral().Emitente();
  e.WSUser = "usuario";
  e.WSSenha = "s&<1";
  e.CNPJ = "11.222.333/0001-81";
  const TUsernameToken senha{.Id = "T-1"};
  const TCabecalhosToken a = CabecalhosUsernameToken(&nfse, &senha);
  EXPECT_NE(a.Enviado.find(kTipoSenhaToken + "s&amp;&lt;1</wsse:Password>"), std::string::npos) << a.Enviado;
  // The mask is eight asterisks although this password has four characters.
  EXPECT_NE(a.Mascarado.find(kTipoSenhaToken + "********</wsse:Password>"), std::string::npos) << a.Mascarado;
  // Searched in escaped form, since that is how the password would appear in the header.
  EXPECT_EQ(a.Mascarado.find("s&amp;"), std::string::npos);

  // The CNPJ as it was entered, in Base64: no secret, the same in both;
  // one nonce and time for both, a new nonce for the next call.
  const TUsernameToken cnpj{.Id = "UsernameToken-", .Senha = TSenhaToken::CNPJBase64, .Nonce = true};
  const TCabecalhosToken b = CabecalhosUsernameToken(&nfse, &cnpj);
  // Decodes to "11.222.333/0001-81", punctuation included.
  EXPECT_NE(b.Enviado.find(kTipoSenhaToken + "MTEuMjIyLjMzMy8wMDAxLTgx</wsse:Password>"), std::string::npos) << b.Enviado;
  // Equality also covers Id, nonce and time, so it fails if each copy draws its own nonce.
  EXPECT_EQ(b.Enviado, b.Mascarado);
  std::set<std::string> ids;
  for (int i = 0; i < 20; ++i) {
    const std::string h = CabecalhosUsernameToken(&nfse, &cnpj).Enviado;
    // Cuts from wsu:Id= up to the closing quote. Calls within the same second still differ,
    // because the nonce feeds the digest.
    ids.insert(h.substr(h.find("wsu:Id="), h.find("\">", h.find("wsu:Id=")) - h.find("wsu:Id=")));
  }
  EXPECT_GT(ids.size(), 15u);

  // A null token description is an error, not an empty header.
  EXPECT_THROW(CabecalhosUsernameToken(&nfse, nullptr), EVozuDFeException);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
