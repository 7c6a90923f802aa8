#pragma once
// Loads the note a command names into the component's note list: XML text
// as it is, else the file, else that name inside the NFS-e save folder,
// else that name plus "-nfse.xml" there.
//
// What the commands print or mail must be a note: a file in which the
// provider's reader finds none (an error answer, a batch receipt, a
// cancellation, another layout's RPS) would print as a blank note. A
// document that holds notes below its root, as a query answer does, gives
// those notes, each read as the query reads it; one that holds none is
// refused, naming it and what it holds. The national form's own check
// (the DANFSe's) judges its documents instead.

#include <string>

#include "monitor/vozu/VozuCarregarDFe.h"

namespace vero::documents::nfse {
class TVozuNFSeX;
class TNFSe;
}  // namespace vero::documents::nfse

namespace vero::monitor::nfse {

class TVozuCarregarNFSe : public TVozuCarregarDFe {
 public:
  // Loads at once; with ARetornarFalha, nothing found raises the names
  // tried.
  TVozuCarregarNFSe(vero::documents::nfse::TVozuNFSeX& AComponente, const std::string& AXmlOuArquivo,
                    bool ARetornarFalha);

  // A number (of the NFS-e or of its RPS) and an emission date: what every
  // note and RPS carries, and what a blank one lacks.
  static bool NotaEncontrada(const vero::documents::nfse::TNFSe& ANFSe);

 protected:
  void CarregarDeArquivo(const std::string& AArquivo) override;
  void CarregarDeTextoXML(const std::string& AXml) override;
  bool DocumentoCarregado(const std::string& AValue) override;

 private:
  // The notes loaded from ATexto (the file AArquivo, "" for XML text)
  // kept when they are notes, else replaced by those below its root, else
  // refused.
  void ConferirNotas(const std::string& ATexto, const std::string& AArquivo);

  vero::documents::nfse::TVozuNFSeX& fNFSe;
};

}  // namespace vero::monitor::nfse
