#pragma once
// The state registration (Inscrição Estadual) check behind the validator's
// docInscEst type: one generic procedure over a rule per state.

#include <string>
#include <string_view>

namespace vero::foundation {

// Where the check leaves its results: the cleaned number (adjusted as the
// state's rule says) and the last computed check digit.
struct TVozuEstadoIE {
  std::string DocumentoLimpo;
  std::string DigitoApurado;
};

// Checks Estado.DocumentoLimpo against the rule of UF. Answers the message
// (Windows-1252, as the validator keeps it), empty for a valid number.
std::string ValidarInscricaoEstadual(TVozuEstadoIE& Estado, const std::string& UF, bool AjustarTamanho,
                                     bool ExibeDigitoCorreto);

// The docUF test: UF between commas occurs in the list of abbreviations.
bool UFValida(std::string_view UF);

}  // namespace vero::foundation
