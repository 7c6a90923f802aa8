#pragma once
// Loads what a command names into the MDF-e component: XML text as it is,
// else the file, else the name in the saving folder, else that name plus
// the kind's suffix there (a bare access key finds its saved manifest).
// The loaders never empty what they load into.

#include <string>

namespace vero::documents::mdfe {
class TVozuMDFe;
}

namespace vero::monitor::mdfe {

// Into the manifest list; with retornaFalha, nothing loaded raises the
// names tried.
class TVozuCarregarMDFe {
 public:
  TVozuCarregarMDFe(vero::documents::mdfe::TVozuMDFe& mdfe, const std::string& xmlOuArquivo, bool retornaFalha);
};

// Into the event request; nothing loaded always raises.
class TVozuCarregarMDFeEvento {
 public:
  TVozuCarregarMDFeEvento(vero::documents::mdfe::TVozuMDFe& mdfe, const std::string& xmlOuArquivo);
};

}  // namespace vero::monitor::mdfe
