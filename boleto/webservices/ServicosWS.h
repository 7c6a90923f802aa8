#pragma once
// The service-address resource of the bank web services,
// "VidoZizaveServicosWS": built into the program and replaced as a whole by
// a file "VidoZizaveServicosWS.ini" beside the program, as the document
// families' address tables are.

#include <string>

namespace vero::boleto::ws {

inline constexpr const char* cNomeRecursoServicosWS = "VidoZizaveServicosWS";

// Registers the built-in text (once).
void RegistrarRecursoServicosWS();

// The file beside the program when it exists, otherwise the built-in text.
std::string TextoServicosWS();

// One setting of a bank's section; ADefault when absent.
std::string LerServicoWS(const std::string& ASecao, const std::string& AChave, const std::string& ADefault = "");

// A host followed by a path; a blank host stays blank, which leaves its
// environment without an address.
inline std::string EnderecoWS(const std::string& AHost, const std::string& ACaminho) {
  return AHost.empty() ? AHost : AHost + ACaminho;
}

}  // namespace vero::boleto::ws
