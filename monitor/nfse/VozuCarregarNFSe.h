#pragma once
// Loads the note a command names into the component's note list: XML text
// as it is, else the file, else that name inside the NFS-e save folder,
// else that name plus "-nfse.xml" there.

#include <string>

#include "monitor/vozu/VozuCarregarDFe.h"

namespace vero::documents::nfse {
class TVozuNFSeX;
}

namespace vero::monitor::nfse {

class TVozuCarregarNFSe : public TVozuCarregarDFe {
 public:
  // Loads at once; with ARetornarFalha, nothing found raises the names
  // tried.
  TVozuCarregarNFSe(vero::documents::nfse::TVozuNFSeX& AComponente, const std::string& AXmlOuArquivo,
                    bool ARetornarFalha);

 protected:
  void CarregarDeArquivo(const std::string& AArquivo) override;
  void CarregarDeTextoXML(const std::string& AXml) override;
  bool DocumentoCarregado(const std::string& AValue) override;

 private:
  vero::documents::nfse::TVozuNFSeX& fNFSe;
};

}  // namespace vero::monitor::nfse
