#include "monitor/config/ConfigChave.h"

#include <type_traits>

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/config/ValorCifrado.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

// A value is one line of the file: a line break written as it stands would
// end the key there and let the rest of the text pose as keys and sections
// of its own. Control bytes go out as \xHH, the form the store already uses
// for texts that hold line breaks.
std::string TextoDeUmaLinha(const std::string& texto) {
  static constexpr char kDigitos[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(texto.size());
  for (char c : texto) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20) {
      r += "\\x";
      r += kDigitos[b >> 4];
      r += kDigitos[b & 0x0F];
    } else {
      r += c;
    }
  }
  return r;
}

template <class T>
constexpr bool kEhTexto = std::is_same_v<T, std::string>;

}  // namespace

std::string PathPrograma(std::string_view nome) {
  std::string r = vero::rtl::Trim(nome);
  if (r.empty()) return r;
  // Either delimiter makes a folder: names written on Windows come with '\'.
  if (r.find_first_of("\\/") == std::string::npos) return vero::foundation::ApplicationPath() + std::string(nome);
  // A relative folder is the program's as well: the working folder is
  // wherever the program happened to be started.
  return vero::foundation::PathInApplication(r);
}

bool ChaveConsistente(TMonitorConfig& config, const TChaveConfig& chave) {
  if (!chave.Campo) return false;
  const TCampoConfig campo = chave.Campo(config);
  switch (chave.Tipo) {
    case TTipoChave::Booleano:
      return std::holds_alternative<bool*>(campo) && std::holds_alternative<bool>(chave.Padrao);
    case TTipoChave::Inteiro:
      return std::holds_alternative<int32_t*>(campo) && std::holds_alternative<int32_t>(chave.Padrao);
    case TTipoChave::Real:
      return std::holds_alternative<double*>(campo) && std::holds_alternative<double>(chave.Padrao);
    case TTipoChave::Texto:
    case TTipoChave::TextoCifrado:
    case TTipoChave::TextoCifradoOuClaro:
      return std::holds_alternative<std::string*>(campo) && std::holds_alternative<std::string_view>(chave.Padrao);
  }
  return false;
}

void DefinirPadroes(TMonitorConfig& config, TTabelaChaves tabela) {
  for (const TChaveConfig& chave : tabela) {
    std::visit(
        [&](auto* campo) {
          using T = std::remove_pointer_t<decltype(campo)>;
          if constexpr (kEhTexto<T>) {
            const std::string_view padrao = std::get<std::string_view>(chave.Padrao);
            *campo = chave.PadraoCaminho ? PathPrograma(padrao) : std::string(padrao);
          } else {
            *campo = std::get<T>(chave.Padrao);
          }
        },
        chave.Campo(config));
  }
}

void LerChaves(TMonitorConfig& config, const vero::rtl::TCustomIniFile& ini, TTabelaChaves tabela) {
  for (const TChaveConfig& chave : tabela) {
    if (chave.Uso == TUsoChave::GravadaSemLer) continue;
    std::visit(
        [&](auto* campo) {
          using T = std::remove_pointer_t<decltype(campo)>;
          if constexpr (std::is_same_v<T, bool>) {
            *campo = ini.ReadBool(chave.Secao, chave.Chave, *campo);
          } else if constexpr (std::is_same_v<T, int32_t>) {
            *campo = ini.ReadInteger(chave.Secao, chave.Chave, *campo);
          } else if constexpr (std::is_same_v<T, double>) {
            *campo = ini.ReadFloat(chave.Secao, chave.Chave, *campo);
          } else if (chave.Tipo == TTipoChave::TextoCifrado) {
            LerValorCifrado(ini, chave.Secao, chave.Chave, config.ChaveCifra(), *campo);
          } else if (chave.Tipo == TTipoChave::TextoCifradoOuClaro) {
            if (!LerValorCifrado(ini, chave.Secao, chave.Chave, config.ChaveCifra(), *campo))
              *campo = ini.ReadString(chave.Secao, chave.Chave, *campo);
          } else {
            *campo = ini.ReadString(chave.Secao, chave.Chave, *campo);
          }
        },
        chave.Campo(config));
  }
}

void GravarChaves(TMonitorConfig& config, vero::rtl::TCustomIniFile& ini, TTabelaChaves tabela) {
  for (const TChaveConfig& chave : tabela) {
    if (chave.Uso == TUsoChave::SoLida || chave.Uso == TUsoChave::LidaSemGravar) continue;
    std::visit(
        [&](auto* campo) {
          using T = std::remove_pointer_t<decltype(campo)>;
          if constexpr (std::is_same_v<T, bool>) {
            ini.WriteBool(chave.Secao, chave.Chave, *campo);
          } else if constexpr (std::is_same_v<T, int32_t>) {
            ini.WriteInteger(chave.Secao, chave.Chave, *campo);
          } else if constexpr (std::is_same_v<T, double>) {
            ini.WriteFloat(chave.Secao, chave.Chave, *campo);
          } else if (chave.Tipo == TTipoChave::TextoCifrado || chave.Tipo == TTipoChave::TextoCifradoOuClaro) {
            GravarValorCifrado(ini, chave.Secao, chave.Chave, *campo, config.ChaveCifra());
          } else {
            ini.WriteString(chave.Secao, chave.Chave, TextoDeUmaLinha(*campo));
          }
        },
        chave.Campo(config));
  }
}

}  // namespace vero::monitor
