#include "foundation/system/ValorCifrado.h"

#include <cstdlib>

#include "foundation/runtime/IniFile.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::foundation {

namespace {

bool HexadecimalDeBytes(std::string_view texto) {
  return texto.size() % 2 == 0 && TextoEhHexa(texto);
}

}  // namespace

std::string ChaveCifraConfigurada() {
  const char* chave = std::getenv(kVariavelChaveCifra);
  if (chave && *chave) return chave;
  return std::string(kChaveCifraPadrao);
}

void GravarValorCifrado(vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chave,
                        std::string_view valor, std::string_view chaveCifra) {
  ini.WriteString(secao, chave, AsciiToHex(StrCrypt(valor, chaveCifra)));
}

bool LerValorCifrado(const vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chave,
                     std::string_view chaveCifra, std::string& valor) {
  const std::string hex = ini.ReadString(secao, chave, "");
  if (!HexadecimalDeBytes(hex)) return false;
  valor = StrCrypt(HexToAscii(hex), chaveCifra);
  return true;
}

std::string LerValorCifrado(const vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chave,
                            std::string_view chaveCifra) {
  std::string valor;
  LerValorCifrado(ini, secao, chave, chaveCifra, valor);
  return valor;
}

}  // namespace vero::foundation
