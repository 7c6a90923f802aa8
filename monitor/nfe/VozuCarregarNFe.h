#pragma once
// Loads the note a command names into the component's list: XML text as it
// is, else the file, else the file in the saving folder, else that name
// plus "-nfe.xml" there (a bare access key finds its saved note).

#include <string>

namespace vero::documents::nfe {
class TVozuNFe;
}

namespace vero::monitor::nfe {

class TVozuCarregarNFe {
 public:
  // Loads at once; with retornaFalha, nothing found raises the names tried.
  TVozuCarregarNFe(vero::documents::nfe::TVozuNFe& nfe, const std::string& xmlOuArquivo, bool retornaFalha);

 private:
  void CarregarDeArquivo(const std::string& arquivo);
  void CarregarDeTextoXML(const std::string& xml);
  vero::documents::nfe::TVozuNFe& fNFe;
};

}  // namespace vero::monitor::nfe

namespace vero::monitor::nfe {

// Loads an event document into the component's event batch the same way;
// a bare name also finds that name plus "-eve.xml" in the saving folder.
// Nothing found always raises.
class TVozuCarregarNFeEvento {
 public:
  TVozuCarregarNFeEvento(vero::documents::nfe::TVozuNFe& nfe, const std::string& xmlOuArquivo);

 private:
  vero::documents::nfe::TVozuNFe& fNFe;
};

}  // namespace vero::monitor::nfe

namespace vero::monitor::nfe {

// Loads a voiding document into the component's voiding record the same
// way; a bare name also finds that name plus "-inu.xml" in the saving
// folder. Nothing found always raises.
class TVozuCarregarNFeInut {
 public:
  TVozuCarregarNFeInut(vero::documents::nfe::TVozuNFe& nfe, const std::string& xmlOuArquivo);

 private:
  vero::documents::nfe::TVozuNFe& fNFe;
};

}  // namespace vero::monitor::nfe
