#pragma once
// What a manifest text holds, read from the parsed document rather than by
// matching tags as text: a modal group whose start tag carries a namespace
// declaration of its own, as documents handed out by the authorities do, is
// still the group of the layout.

#include <string>
#include <string_view>

namespace vero::documents::mdfe {

struct TGrupoModalMDFe {
  // The text parsed as XML; when not, nothing below was read.
  bool xmlValido = false;
  bool temInfModal = false;
  // Local name of the first element inside infModal; empty when none.
  std::string tag;
  // What that element holds, as XML text.
  std::string conteudo;
};

TGrupoModalMDFe LerGrupoModalMDFe(std::string_view AXML);

// Why a text that was read holds no manifest, for the error that names its
// file: not XML, or the name of the element it has instead.
std::string MotivoSemMDFe(std::string_view ATexto);

}  // namespace vero::documents::mdfe
