#pragma once
// File names of the boleto files: folders joined with "/", an empty folder
// standing for the program's folder.

#include <string>

namespace vero::boleto {

std::string JuntarCaminho(const std::string& pasta, const std::string& nome);

}  // namespace vero::boleto
