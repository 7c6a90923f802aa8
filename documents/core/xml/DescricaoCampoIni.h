#pragma once
// The INI form of a group: each row with a key is one key of the group's
// section, read under the names it lists (in order of precedence), through
// its kind and default, into the row's member; the writer writes the same
// rows back. A row marked for one direction only is a key the other side
// does not have.

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

// A member of a member: the row's group holds the field one level down.
template <auto Sub, auto M>
constexpr TMembroCampo<descricao::GrupoDe<Sub>> Aninhado() {
  using G = descricao::GrupoDe<Sub>;
  return {[](const G& g) { return Membro<M>().Valor(g.*Sub); },
          [](G& g, const TVariant& v) { Membro<M>().Atribuir(g.*Sub, v); }};
}

template <auto Sub, auto M>
constexpr TMembroCampo<descricao::GrupoDe<Sub>> DataAninhada() {
  using G = descricao::GrupoDe<Sub>;
  return {[](const G& g) { return Data<M>().Valor(g.*Sub); },
          [](G& g, const TVariant& v) { Data<M>().Atribuir(g.*Sub, v); }};
}

// The accessor of a row of another table, found by its tag while compiling.
template <typename G, size_t N>
consteval TMembroCampo<G> DaLinha(const TDescricaoCampo<G> (&tabela)[N], std::string_view tag) {
  return CampoDe(tabela, tag).Membro;
}

// The first of the keys ("a|b|c") present in the section (its value may be
// empty), or false; lida, when given, gets that key.
bool LerChavesIni(const vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chaves,
                  std::string& valor, bool soNaoVazio = false, std::string_view* lida = nullptr);
// The error of a value the layout gives no text for: the key, its section
// and what it should have held ("um número", "uma data").
[[noreturn]] void FalhaChaveIni(std::string_view secao, std::string_view chave, std::string_view esperado,
                                std::string_view texto);
// A value a row's own rules refuse: a text the kind cannot read, or a value
// outside the row's range. The family may put it in its own words.
class EValorIni : public vero::rtl::Exception {
 public:
  enum class TMotivo : uint8_t { Ilegivel, ForaDaFaixa };
  EValorIni(TMotivo motivo, TTipoIni tipo, std::string_view secao, std::string_view chave, std::string texto,
            double minimo = 0, double maximo = 0);
  TMotivo Motivo;
  TTipoIni Tipo;
  std::string Chave;
  // The text as the key held it (or the default).
  std::string Texto;
};

// Whether the row reads by the rules of the kinds and marks that may keep
// the member, fail on their own or check a range.
template <typename G>
constexpr bool RegraPropriaIni(const TCampoIni<G>& k) {
  return k.Tipo == TTipoIni::Booleano || k.Tipo == TTipoIni::NumeroEstrito || k.Tipo == TTipoIni::DataOuZero ||
         (k.Marcas & (miIlegivelMantem | miAgoraEhPadrao)) != 0 || k.Minimo != 0 || k.Maximo != 0;
}
// The value by those rules; false: the member keeps what it had. lido is
// the text as the key held it, texto the one to convert.
bool ValorIniProprio(TTipoIni tipo, uint8_t marcas, double minimo, double maximo, std::string_view padrao,
                     std::string_view secao, std::string_view chave, const std::string& lido,
                     const std::string& texto, TVariant& valor);

// A key's text as the kind reads it, and the text the kind writes.
TVariant ValorIni(TTipoIni tipo, const std::string& texto, std::string_view padrao);
std::string TextoIni(TTipoIni tipo, const TVariant& valor);
// base and n as a counter `digitos` wide ("infoEntEduc", 3, 2:
// "infoEntEduc03"), and the last number that width holds.
std::string SecaoNumeradaIni(std::string_view base, int64_t n, int digitos);
int64_t MaiorContadorIni(int digitos);
// The key the writer writes: the row's Gravada, or else the first key.
std::string ChaveGravadaIni(std::string_view chaves, std::string_view gravada);

// One row read from the section into the group.
template <typename G>
void LerCampoIni(const vero::rtl::TCustomIniFile& ini, std::string_view secao, G& grupo,
                 const TDescricaoCampo<G>& c) {
  if (tObservadorCampos != nullptr) tObservadorCampos->IniLida(secao, LinhaCampo(c));
  const TCampoIni<G>& k = c.Ini;
  std::string texto;
  std::string_view chave = k.Chaves.substr(0, k.Chaves.find('|'));
  if (!LerChavesIni(ini, secao, k.Chaves, texto, (k.Marcas & miLerSoNaoVazio) != 0, &chave)) {
    if ((k.Marcas & miLerSoNaoVazio) != 0) return;
    texto = std::string(k.Padrao);
  }
  // Only the rows with rules of their own look at the text as it was read.
  const bool propria = RegraPropriaIni(k);
  const std::string lido = propria ? texto : std::string();
  if ((k.Marcas & miAparar) != 0) texto = vero::rtl::Trim(texto);
  if (texto.empty() && (k.Marcas & miVazioEhPadrao) != 0) texto = std::string(k.Padrao);
  TVariant valor;
  bool tomado = false;
  if (propria) {
    if (!ValorIniProprio(k.Tipo, k.Marcas, k.Minimo, k.Maximo, k.Padrao, secao, chave, lido, texto, valor)) return;
  } else if (k.Tipo == TTipoIni::Texto || k.Tipo == TTipoIni::Codigo) {
    // A text row's value is the text itself: it is taken over, not copied.
    valor = TVariant(std::move(texto));
    tomado = true;
  } else {
    try {
      valor = ValorIni(k.Tipo, texto, k.Padrao);
    } catch (const vero::rtl::EConvertError&) {
      // Numbers and strict integers fail with the layout's own texts.
      if (k.Tipo != TTipoIni::Data && k.Tipo != TTipoIni::DataHora && k.Tipo != TTipoIni::DataHoraFixa) throw;
      FalhaChaveIni(secao, chave, "uma data", texto);
    }
  }
  try {
    c.Membro.Atribuir(grupo, valor);
  } catch (const vero::rtl::EConvertError&) {
    FalhaChaveIni(secao, chave, "um número", tomado ? valor.AsString() : texto);
  }
}

// Every row with a key that the reader takes, in order.
template <typename G>
void LerCamposIni(const vero::rtl::TCustomIniFile& ini, std::string_view secao, G& grupo, Tabela<G> campos) {
  for (const TDescricaoCampo<G>& c : campos)
    if (!c.Ini.Chaves.empty() && (c.Ini.Marcas & miSoEscrita) == 0 && c.Membro.Atribuir != nullptr)
      LerCampoIni(ini, secao, grupo, c);
}

// Every row with a key that the writer writes, in order: a row whose
// condition says no is left out, and, when a version is given, a row the
// version does not have.
template <typename G>
void GravarCamposIni(vero::rtl::TCustomIniFile& ini, std::string_view secao, const G& grupo, Tabela<G> campos,
                     double versao = 0) {
  for (const TDescricaoCampo<G>& c : campos) {
    const TCampoIni<G>& k = c.Ini;
    if (k.Chaves.empty() || (k.Marcas & miSoLeitura) != 0 || c.Membro.Valor == nullptr) continue;
    if (k.Quando != nullptr && !k.Quando(grupo)) continue;
    if (versao != 0 && !NaVersao(c, versao)) continue;
    ini.WriteString(secao, ChaveGravadaIni(k.Chaves, k.Gravada), TextoIni(k.Tipo, c.Membro.Valor(grupo)));
  }
}

// The stop value of a numbered list: the key's default, so a missing
// section or key ends the list.
inline constexpr std::string_view cFimListaIni = "FIM";

// A list read from numbered sections: base followed by a counter of
// `digitos` digits from 1 ("infoEntEduc01", "infoEntEduc02" ...); a nested
// list's base carries its parent's counters already ("detVerbas01" and
// then "001"). For each number the stop key is read with the default
// "FIM": "FIM" or an empty value ends the list, and so does the last
// number the width holds. Otherwise item(section, stop value) reads the
// section (the stop value is the item's first field). Gives the count read.
template <typename F>
int LerSecoesNumeradasIni(const vero::rtl::TCustomIniFile& ini, std::string_view base, int digitos,
                          std::string_view chaveParada, F&& item) {
  const int64_t ultimo = MaiorContadorIni(digitos);
  int lidos = 0;
  for (int64_t n = 1; n <= ultimo; ++n) {
    const std::string secao = SecaoNumeradaIni(base, n, digitos);
    const std::string parada = ini.ReadString(secao, chaveParada, cFimListaIni);
    if (parada == cFimListaIni || parada.empty()) break;
    item(secao, parada);
    ++lidos;
  }
  return lidos;
}

// The same for the lists whose counter grows past its width ("x9", then
// "x10"): written in at least `digitos` digits, ended only by the stop key.
template <typename F>
int LerSecoesCrescentesIni(const vero::rtl::TCustomIniFile& ini, std::string_view base, int digitos,
                           std::string_view chaveParada, F&& item) {
  int lidos = 0;
  for (int64_t n = 1;; ++n) {
    std::string numero = std::to_string(n);
    if (numero.size() < static_cast<size_t>(digitos)) numero.insert(0, static_cast<size_t>(digitos) - numero.size(), '0');
    const std::string secao = std::string(base) + numero;
    const std::string parada = ini.ReadString(secao, chaveParada, cFimListaIni);
    if (parada == cFimListaIni || parada.empty()) break;
    item(secao, parada);
    ++lidos;
  }
  return lidos;
}

// The section of an optional group is read only when its test key holds
// something.
bool SecaoIniPresente(const vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chaveTeste);

}  // namespace vero::documents
