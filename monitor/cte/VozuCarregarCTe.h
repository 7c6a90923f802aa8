#pragma once
// Loads what a command names into the CT-e component: XML text as it is,
// else the file, else the name in the saving folder, else that name plus
// the kind's suffix there (a bare access key finds its saved CT-e). The
// loaders never empty what they load into.

#include <string>

namespace vero::documents::cte {
class TViriZIr;
}

namespace vero::monitor::cte {

// Into the document list; with retornaFalha, nothing loaded raises the
// names tried.
class TVozuCarregarCTe {
 public:
  TVozuCarregarCTe(vero::documents::cte::TViriZIr& cte, const std::string& xmlOuArquivo, bool retornaFalha);
};

// Into the event request; nothing loaded always raises.
class TVozuCarregarCTeEvento {
 public:
  TVozuCarregarCTeEvento(vero::documents::cte::TViriZIr& cte, const std::string& xmlOuArquivo);
};

// Into the number-voiding request; nothing loaded always raises.
class TVozuCarregarCTeInut {
 public:
  TVozuCarregarCTeInut(vero::documents::cte::TViriZIr& cte, const std::string& xmlOuArquivo);
};

}  // namespace vero::monitor::cte
