#pragma once
// The INI layout of the monitor's configuration as data: one row per key
// (section, key, type, default, field), one constant table per group of the
// store. DefinirPadroes, LerChaves and GravarChaves walk a table; the store
// walks its tables in the order the file is written.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::monitor {

class TMonitorConfig;

enum class TTipoChave {
  Booleano,
  Inteiro,
  Real,
  Texto,
  // Held in clear in the store, written as the hexadecimal text of its
  // enciphered bytes.
  TextoCifrado,
  // Written enciphered like TextoCifrado; a stored value that is no
  // enciphered text (one written before these keys were enciphered) reads
  // as it stands.
  TextoCifradoOuClaro,
};

enum class TUsoChave {
  LidaEGravada,
  // An older key: read when present, never written again.
  SoLida,
  // A key read into a second field while another row writes it.
  LidaSemGravar,
  // Written from its field, never read: the field is read from another
  // row's key.
  GravadaSemLer,
};

// The field a row stands for; its type follows the row's type (both text
// types hold a std::string).
using TCampoConfig = std::variant<bool*, int32_t*, double*, std::string*>;
using TCampoDaConfig = TCampoConfig (*)(TMonitorConfig& config);

using TPadraoChave = std::variant<bool, int32_t, double, std::string_view>;

struct TChaveConfig {
  std::string_view Secao;
  std::string_view Chave;
  TTipoChave Tipo;
  TPadraoChave Padrao;
  TCampoDaConfig Campo;
  // The default is a name under the program's folder (PathPrograma).
  bool PadraoCaminho = false;
  TUsoChave Uso = TUsoChave::LidaEGravada;
};

using TTabelaChaves = std::span<const TChaveConfig>;
// A group's table, as the store lists them.
using TGrupoChaves = TTabelaChaves (*)();

// The field of a row: VERO_CAMPO_CONFIG(ECF.Porta).
#define VERO_CAMPO_CONFIG(campo) \
  [](::vero::monitor::TMonitorConfig& c) -> ::vero::monitor::TCampoConfig { return &c.campo; }

// A stored index as a value of the enumeration it counts (ultimo its last
// value); an index the enumeration lacks stands for its first value.
template <class E>
constexpr E IndiceDaConfig(int32_t valor, E ultimo) {
  return valor < 0 || valor > static_cast<int32_t>(ultimo) ? E{} : static_cast<E>(valor);
}

// Sets every field of the table to its default.
void DefinirPadroes(TMonitorConfig& config, TTabelaChaves tabela);
// Reads every key with the field's current value as default: an empty,
// missing or malformed value leaves the field as it is, except a missing
// enciphered key, which reads as empty text.
void LerChaves(TMonitorConfig& config, const vero::rtl::TCustomIniFile& ini, TTabelaChaves tabela);
// Writes every key of the table that is written, in table order.
void GravarChaves(TMonitorConfig& config, vero::rtl::TCustomIniFile& ini, TTabelaChaves tabela);

// Whether the row's type, default and field agree.
bool ChaveConsistente(TMonitorConfig& config, const TChaveConfig& chave);

// A name without a folder gets the program's folder in front; so does a
// relative name with one (its '\' become '/'). A full name is used as it
// stands (trimmed), as is an empty or blank name.
std::string PathPrograma(std::string_view nome);

}  // namespace vero::monitor
