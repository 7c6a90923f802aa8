#pragma once
// Small rules shared by the NF-e writer's group files (not for callers of
// the writer).

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/FormatoCampo.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe::escrita {

// Empty once trimmed: such a text counts as not given.
inline bool EmBranco(std::string_view texto) { return vero::rtl::Trim(std::string(texto)).empty(); }

// Rates follow the layout: four decimals from 3.10 on, two before.
inline TContextoCampos Contexto(const TNFeXmlWriter& w) {
  const TFormatoCampo taxa = w.TipoCampoPercentual;
  return {taxa, 1, static_cast<int16_t>(taxa == TFormatoCampo::fcDecimal4 ? 7 : 5), w.NFe().infNFe.versao};
}

// The xCampo attribute of an observation (obsCont, obsFisco of the note or
// of an item): checked trimmed (1 to 20 characters), written as given.
inline void AlertarXCampo(TNFeXmlWriter& w, std::string_view ID, const std::string& xCampo) {
  constexpr std::string_view kDescricao = "Identificação do Campo";
  const std::string aparado = vero::rtl::Trim(xCampo);
  if (TamanhoCampo(aparado) > 20)
    w.AdicionarAlerta(ID, "xCampo", kDescricao, err_msg_maior);
  else if (aparado.empty())
    w.AdicionarAlerta(ID, "xCampo", kDescricao, err_msg_vazio);
}

}  // namespace vero::documents::nfe::escrita
