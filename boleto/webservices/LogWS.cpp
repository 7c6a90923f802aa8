/*
 * Filters web-service messages and appends them to a text file. RegistrarLogWS applies the level
 * and the application's hook, then passes the text on to GravarLinhaLogWS, which applies no filter
 * of its own.
 */
#include "boleto/webservices/LogWS.h"

#include "boleto/core/VidoZizave.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

void RegistrarLogWS(TVidoZizave* ABoleto, const std::string& AArquivo, const std::string& AMensagem, TNivelLog ANivel) {
  if (ANivel == TNivelLog::logNenhum || ABoleto == nullptr) return;
  const std::string mensagem = vero::foundation::NativeStringToAnsi(AMensagem);
  TVozuArquivos* arquivos = ABoleto->Configuracoes()->Arquivos();
  bool tratado = false;
  // The hook runs before the level test, so the application also receives messages that the
  // configured level keeps out of the file.
  if (arquivos->OnGravarLog) arquivos->OnGravarLog(mensagem, tratado);
  if (tratado || static_cast<int>(arquivos->LogNivel) >= static_cast<int>(ANivel)) GravarLinhaLogWS(AArquivo, mensagem);
}

void GravarLinhaLogWS(const std::string& AArquivo, const std::string& ATexto) {
  if (AArquivo.empty()) return;
  vero::foundation::AnexarLinhaLog(AArquivo, vero::rtl::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", vero::rtl::Now()) + " " +
                                                 vero::foundation::GetUTCSistema() + " - " + ATexto);
}

}  // namespace vero::boleto::ws
