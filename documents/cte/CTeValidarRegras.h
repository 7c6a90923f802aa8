#pragma once
// The authority's rejection rules a CT-e can be tested against before it
// is sent, each with its rejection code and text.

#include <cstdint>
#include <string>

#include "documents/core/VozuDFeConversao.h"

namespace vero::documents::cte {

class TCTe;

// True when every rule passes. Otherwise false, and AErros holds the
// heading with the document number and the text of each failed rule, each
// on its own line. Every rule is tested.
bool ValidarRegrasCTe(const TCTe& ACTe, VozuDFeConversao::TVozuTipoAmbiente AAmbiente, int32_t AUFCodigo,
                      std::string& AErros);

}  // namespace vero::documents::cte
