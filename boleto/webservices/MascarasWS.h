#pragma once
// Credentials never reach the web-service log in the clear: these turn the
// texts the layer logs (request headers, token parameters, token answers,
// SOAP envelopes, addresses) into their masked form.

#include <cstddef>
#include <string>
#include <string_view>

namespace vero::boleto::ws {

inline constexpr std::string_view kMascaraWS = "********";

// "Name: value" lines: the value of Authorization and of every header whose
// name holds "key", "chave" or "token" (any letter case), and every other
// header carrying one of those values.
std::string MascararCabecalhos(std::string_view ATexto);
// Some banks echo a header credential in the body: every occurrence in ATexto
// of the value of a secret line of ACabecalhos is masked.
std::string MascararValoresDeCabecalhos(std::string_view ATexto, std::string_view ACabecalhos);
// Form text a=b&c=d: the values of client_secret, client_id (some banks
// use it as the API key), password and assertion.
std::string MascararParametros(std::string_view ATexto);
// JSON text: the string value of every "access_token" member.
std::string MascararTokenResposta(std::string_view ATexto);
// XML text: the content of every element whose local name names a secret,
// a key, a token or a password (Chave, ClientSecret, senha, …).
std::string MascararEnvelope(std::string_view ATexto);
// An address: the value of its gw-dev-app-key query parameter.
std::string MascararURL(std::string_view AURL);
// A body as the log quotes it, however large the answer: its first
// kTamanhoTrechoLogWS bytes and how much was left out. Mask before cutting,
// so that no secret is cut in two.
inline constexpr std::size_t kTamanhoTrechoLogWS = 4096;
std::string TrechoLogWS(std::string_view ATexto);

}  // namespace vero::boleto::ws
