#pragma once
// What several CT-e services share: the processed document built from a
// protocol, the saving rule of a document once processed, and small text
// helpers over answers.

#include <string>

#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::cte::internos {

inline constexpr const char* cQuebra = "\r\n";

std::string DataHoraLog(vero::rtl::TDateTime AData);
// The processed form (cteProc, cteOSProc, GTVeProc, cteSimpProc by the
// document's model) of the signed document with the protocol text.
std::string MontarProcessado(const std::string& ADocumento, const std::string& AProtocolo,
                             const std::string& AVersao);
// Rewrites the document's own file when it exists, then saves it under its
// computed name when that differs; only when the settings ask for it.
void GravarProcessado(TViriZIr& ACTe, Conhecimento& ADocumento);
// The element from its opening marker to its closing tag, as it came.
std::string TrechoElemento(const std::string& ATexto, const std::string& ANome);
// DigestValue check of a protocol against the document's signature.
void ConferirDigest(TViriZIr& ACTe, Conhecimento& ADocumento, const std::string& AdigVal, bool AIgnorarCaixa);

}  // namespace vero::documents::cte::internos
