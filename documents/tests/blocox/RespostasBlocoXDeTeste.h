#pragma once
// Reads an answer text into its record, as the operations do.

#include <string>

namespace vero::documents::blocox {

template <typename TRet>
bool Ler(TRet& ARet, const std::string& ATexto) {
  ARet.Leitor().SetArquivo(ATexto);
  return ARet.LerXml();
}

}  // namespace vero::documents::blocox
