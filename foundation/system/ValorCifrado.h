#pragma once
// Secrets kept in an INI file: the value enciphered with StrCrypt and written
// as hexadecimal text, two upper-case digits per byte. The monitor's own
// configuration and the document components' settings share it.

#include <string>
#include <string_view>

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::foundation {

// The key files have always been written with; files stay readable as long
// as no other key is configured.
inline constexpr std::string_view kChaveCifraPadrao = "Vr7$kQ2";

// Names the environment variable that replaces the built-in key.
inline constexpr const char* kVariavelChaveCifra = "VERO_CONFIG_KEY";

// The key set in VERO_CONFIG_KEY, or the built-in one when that is unset or
// empty.
std::string ChaveCifraConfigurada();

void GravarValorCifrado(vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chave,
                        std::string_view valor, std::string_view chaveCifra);

// A missing or empty key gives an empty text. A value that is not
// hexadecimal text of whole bytes is left unread: the function then returns
// false and leaves valor as it was.
bool LerValorCifrado(const vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chave,
                     std::string_view chaveCifra, std::string& valor);
std::string LerValorCifrado(const vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chave,
                            std::string_view chaveCifra);

}  // namespace vero::foundation
