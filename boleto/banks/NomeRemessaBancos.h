#pragma once
// Remittance file names numbered over the files already in the folder.

#include <functional>
#include <string>

namespace vero::boleto {

// The folder joined with the first of nome(primeiro) … nome(ultimo) that
// names no file there. When every name is taken, raises EVidoZizave naming
// the folder and the day, rather than repeating a name or searching on.
std::string NomeRemessaLivre(const std::string& pasta, const std::function<std::string(int)>& nome, int primeiro,
                             int ultimo, const std::string& dia);

}  // namespace vero::boleto
