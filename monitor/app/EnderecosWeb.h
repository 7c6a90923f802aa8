#pragma once
// Where the window's help and web links lead. The help is a folder of
// pages opened with the desktop's program for them; the addresses are
// settings of the program, not of its configuration file.

#include <string>

namespace vero::monitor {

struct TEnderecosWeb {
  // Empty: the folder "Ajuda" beside the program.
  std::string PastaAjuda;
  std::string Doar = "https://verorevaruz.example/doar";
  std::string DUD = "https://verorevaruz.example/dud";
  std::string Projeto = "https://verorevaruz.example/";
  std::string Desenvolvedores = "https://verorevaruz.example/equipe";
  std::string Biblioteca1 = "https://verorevaruz.example/componentes";
  std::string Biblioteca2 = "https://verorevaruz.example/ferramentas";
  // The start panel's links.
  std::string Suporte = "https://verorevaruz.example/suporte";
  std::string VideoAulas = "https://verorevaruz.example/videos";
  std::string Chat = "https://verorevaruz.example/chat";
  std::string Documentacao = "https://verorevaruz.example/documentacao";

  // A page of the help folder (a relative name such as "VeroRevaruz/ECF.htm").
  std::string PaginaAjuda(const std::string& pagina) const;
};

}  // namespace vero::monitor
