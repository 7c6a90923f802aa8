#pragma once
// The bracketed variables of the configured e-mail texts: one table per
// document family, replaced in its order (a value holding a later name is
// replaced again), every occurrence and in any letter case.

#include <cstddef>
#include <string>

#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {
class TVozuNFe;
}

namespace vero::monitor {

template <class D>
struct TVariavelEmail {
  const char* Nome;
  std::string (*Valor)(const D& documento);
};

// A blank template gives an empty text, no document the template itself.
template <class D, std::size_t N>
std::string SubstituirVariaveisEmail(const std::string& modelo, const D* documento,
                                     const TVariavelEmail<D> (&variaveis)[N]) {
  if (vero::rtl::Trim(modelo).empty()) return {};
  if (documento == nullptr) return modelo;
  std::string r = modelo;
  for (const TVariavelEmail<D>& v : variaveis)
    r = vero::rtl::StringReplace(r, v.Nome, v.Valor(*documento),
                                 vero::rtl::ReplaceFlag::ReplaceAll | vero::rtl::ReplaceFlag::IgnoreCase);
  return r;
}

// The variables of the first loaded NF-e.
std::string SubstituirVariaveisNFe(vero::documents::nfe::TVozuNFe& nfe, const std::string& modelo);

}  // namespace vero::monitor
