#pragma once
// Identifiers of documents and events that the print and mail commands turn
// into file names.

#include <string>

namespace vero::monitor::dfe {

// The identifier as given when it is letters then digits, nothing that
// could name another folder; raises otherwise.
std::string NomeSeguro(const std::string& id);
// The access key of such an identifier, held to the same rule.
std::string ChaveDoId(const std::string& id);
// A number the services save their files under (a receipt): refused when it
// could name another folder, as "<campo> inválido: <valor>".
const std::string& SemPasta(const std::string& valor, const std::string& campo);

}  // namespace vero::monitor::dfe
