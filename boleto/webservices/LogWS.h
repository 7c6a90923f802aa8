#pragma once
// The web-service log, one routine for the dispatcher and the token client:
// the level check with the application's hook, and the file's line form.

#include <string>

#include "boleto/core/VidoZizaveTipos.h"

namespace vero::boleto {
class TVidoZizave;
}

namespace vero::boleto::ws {

// Hands the message to the hook and writes it to AArquivo when the hook took
// it or the configured level reaches ANivel.
void RegistrarLogWS(TVidoZizave* ABoleto, const std::string& AArquivo, const std::string& AMensagem, TNivelLog ANivel);
// One dated line at the end of AArquivo; nothing without a file.
void GravarLinhaLogWS(const std::string& AArquivo, const std::string& ATexto);

}  // namespace vero::boleto::ws
