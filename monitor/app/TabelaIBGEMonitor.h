#pragma once
// The program's city table for the document utilities: a city-table
// component of its own behind the utilities' interface, with the proxy and
// the accent rule of the window's IBGE component.

#include <string>

namespace vero::services {
class TVozuIBGE;
}

namespace vero::monitor {

struct TAjustesTabelaIBGE {
  std::string ProxyHost, ProxyPort, ProxyUser, ProxyPass;
  bool IgnorarCaixaEAcentos = false;
};

TAjustesTabelaIBGE AjustesTabelaIBGE(const vero::services::TVozuIBGE& modelo);

// Registers the utilities' factory; a table already made is dropped, so the
// next look-up has these settings (and reads the cache file again).
void RegistrarTabelaIBGE(const TAjustesTabelaIBGE& ajustes);

}  // namespace vero::monitor
