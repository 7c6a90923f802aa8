#pragma once
// The GNRE INI text, the monitor's way of receiving one guide: sections
// "Emitente", "Complemento", "Referencia", "Destinatario" and the extra
// fields "CampoExtra1", "CampoExtra2" ... (or one plain "CampoExtra").

#include <string_view>

#include "documents/gnre/GNREClass.h"

namespace vero::documents::gnre {

// Fills the guide from the INI text or the file it names; an absent section
// leaves its fields as they are, the extra fields are always replaced.
// "String INI informada não é válida." or "Arquivo: %s não encontrado."
// for a text that is neither.
void LerGNREIni(TGNRE& AGNRE, std::string_view AIni);

}  // namespace vero::documents::gnre
