#pragma once
// How messages and logs quote a text that may be of any size: a server's
// answer, or what a client sent (a command, a name, a parameter). A huge
// request is never echoed whole, to the client or into the log.

#include <cstddef>
#include <string>
#include <string_view>

namespace vero::rtl {

// Bytes of a quoted text kept at most.
inline constexpr std::size_t kTamanhoTrecho = 400;

// Whole when short, else its beginning (not cut inside a UTF-8 sequence)
// and how many bytes were left out: "... (N bytes omitidos)".
std::string Trecho(std::string_view texto, std::size_t maximo = kTamanhoTrecho);

// What a client sent, as every answer and log line quotes it.
inline std::string TrechoEntrada(std::string_view entrada) { return Trecho(entrada); }

}  // namespace vero::rtl
