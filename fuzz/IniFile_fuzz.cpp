// The INI reader on any text: reading every section and key never fails,
// and the file it would write reads back to the same file (what a save
// writes, the next start reads as it was).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"

namespace {

std::string Texto(const vero::rtl::TMemIniFile& ini) {
  vero::rtl::TStringList linhas;
  ini.GetStrings(linhas);
  return linhas.Text();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText(texto);

  vero::rtl::TStringList secoes;
  ini.ReadSections(secoes);
  for (int i = 0; i < secoes.Count(); ++i) {
    vero::rtl::TStringList chaves;
    ini.ReadSection(secoes[i], chaves);
    vero::rtl::TStringList valores;
    ini.ReadSectionValues(secoes[i], valores);
    for (int k = 0; k < chaves.Count(); ++k) {
      // A line "=value" lists an empty key that no read can name.
      if (!chaves[k].empty() && !ini.ValueExists(secoes[i], chaves[k])) std::abort();
      (void)ini.ReadString(secoes[i], chaves[k], "");
      (void)ini.ReadInteger(secoes[i], chaves[k], 0);
      (void)ini.ReadBool(secoes[i], chaves[k], false);
      (void)ini.ReadFloat(secoes[i], chaves[k], 0);
      (void)ini.ReadDateTime(secoes[i], chaves[k], 0);
    }
  }

  const std::string primeira = Texto(ini);
  vero::rtl::TMemIniFile denovo;
  denovo.LoadFromText(primeira);
  if (Texto(denovo) != primeira) std::abort();
  return 0;
}
