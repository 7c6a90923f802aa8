#pragma once
// File names of the boleto files: folders joined with "/", an empty folder
// giving the bare name.

#include <string>

namespace vero::boleto {

std::string JuntarCaminho(const std::string& pasta, const std::string& nome);

}  // namespace vero::boleto
