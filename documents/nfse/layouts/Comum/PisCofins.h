#pragma once
// The PIS/COFINS group several layouts write under their own names: the
// situation code always; the base, the two rates, the values and the
// withholding only when a value is set or the code is 04 or 06, whose two
// rates are then always written.

#include <memory>
#include <span>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"

namespace vero::documents::nfse {

struct TLeiautePisCofins {
  std::string_view Grupo;
  std::string_view TagCST;
  std::string_view DescricaoCST;
  // Base, PIS rate, COFINS rate, then any further values, in document
  // order; the two rates are rows 1 and 2.
  std::span<const TDescricaoCampo<TtribFed>> Valores;
  std::string_view TagRetencao;
  std::string_view DescricaoRetencao;
};

std::unique_ptr<TVozuXmlNode> GerarPisCofins(TVozuXmlWriter& w, const TtribFed& f, const TLeiautePisCofins& l);

}  // namespace vero::documents::nfse
