#pragma once
// The WS-Security 1.0 UsernameToken SOAP header by which some systems know
// the caller instead of (or besides) a client certificate: one shape, two
// forms (a fixed token Id and the password alone, or a nonce, a creation
// time and an Id ended by their digest).

#include <cstdint>
#include <string>
#include <string_view>

namespace vero::documents::nfse {

inline constexpr std::string_view kNameSpaceWSSecext =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
inline constexpr std::string_view kNameSpaceWSUtility =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
inline constexpr std::string_view kTipoSenhaTexto =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordText";
inline constexpr std::string_view kCodificacaoBase64 =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#Base64Binary";

// What the password element carries: the issuer's web-service password,
// or the Base64 of its CNPJ as it was entered.
enum class TSenhaToken : uint8_t { Senha, CNPJBase64 };

struct TUsernameToken {
  // The token's wsu:Id; with Nonce, the text the digest is appended to.
  std::string_view Id = {};
  TSenhaToken Senha = TSenhaToken::Senha;
  // Nonce and Created follow the password, and the Id ends with the Base64
  // SHA-1 of nonce, created and password (in that order).
  bool Nonce = false;
};

// The values of one header, as they are (escaped where they go).
struct TValoresToken {
  std::string Usuario;
  std::string Senha;
  std::string Nonce;
  std::string Criado;
};

// The wsse:Security element, in one line, for the SOAP header.
std::string CabecalhoUsernameToken(const TUsernameToken& AToken, const TValoresToken& AValores);

// Base64 of the 20-byte SHA-1 of the text.
std::string ResumoSHA1Base64(std::string_view ATexto);
// A fresh nonce: Base64 of the decimal text of a uniform draw from 0 to
// 99 999 998.
std::string NovoNonceToken();
// Now, local time to the second, with the state's UTC offset
// ("2026-12-29T10:11:12-03:00").
std::string CriadoToken(const std::string& AUF);

}  // namespace vero::documents::nfse
