#pragma once
// The printed texts and formats the CT-e forms share: the descriptions of
// the model's enumerations as the DACTE prints them, the nine-digit number,
// the key's document number and the PDF's document information.

#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/cte/CTeClass.h"
#include "documents/report/RLPDFFilter.h"

namespace vero::documents::forms {

using VozuDFeConversao::TCSTIcms;
using VozuDFeConversao::TModal;
using VozuDFeConversao::TUnidMed;

inline constexpr const char* kCriadorPDF = "Doruduv Azuz (Componente CT-e)";

std::string ModalToDescStr(TModal AValue);
std::string CSTICMSToDescStr(TCSTIcms AValue);
std::string UnidMedToDescStr(TUnidMed AValue);

// "000.001.234": nine digits with the thousands separator.
std::string NumeroNoveDigitos(int64_t AValue);
// The document number inside a 44-digit access key: nine characters from
// position 26.
std::string NumeroDaChave(const std::string& AChave);
bool CTeSimplificado(const cte::TCTe& ACTe);
// "&lt;BR&gt;" (any case) as CR LF.
std::string TrocarBR(const std::string& ATexto);
// Title and key words of a DACTE's PDF.
void InfoPDFDACTe(report::TRLDocumentInfo& AInfo, const cte::TCTe& ACTe, const std::string& ATitulo);

}  // namespace vero::documents::forms
