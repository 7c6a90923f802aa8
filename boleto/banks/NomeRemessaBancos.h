#pragma once
// Remittance file names numbered over the files already in the folder, and
// record fields kept on one line.

#include <functional>
#include <string>

namespace vero::boleto {

// The folder joined with the first of nome(primeiro) … nome(ultimo) that
// names no file there. When every name is taken, raises EVidoZizave naming
// the folder and the day, rather than repeating a name or searching on.
std::string NomeRemessaLivre(const std::string& pasta, const std::function<std::string(int)>& nome, int primeiro,
                             int ultimo, const std::string& dia);

// A record with every carriage return and line feed of its values written
// as a blank, so a field cannot start a new line of the file.
std::string RegistroSemQuebras(std::string registro);

}  // namespace vero::boleto
