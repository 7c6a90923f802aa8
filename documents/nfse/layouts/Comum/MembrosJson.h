#pragma once
// The JSON layouts as member tables: a row is a member's name, its JSON
// type and where its value comes from (writing) or goes to (reading).
// Nested objects are rows holding the table of their members over the same
// group; lists are rows whose function walks the items with a table of
// their own. One writer and one reader walk every table.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::json {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;

enum class TTipoMembro : uint8_t {
  Texto,
  Numero,    // a double as it stands
  Inteiro,
  Booleano,
  DataISO,   // "yyyy-MM-dd", empty for a date not after 0
  Objeto,
  Lista,
};

// ---- writing ----

template <typename G>
struct TMembroGravado {
  std::string_view Nome;
  TTipoMembro Tipo = TTipoMembro::Texto;
  std::string (*Texto)(const G&) = nullptr;
  double (*Numero)(const G&) = nullptr;
  int64_t (*Inteiro)(const G&) = nullptr;
  bool (*Booleano)(const G&) = nullptr;
  vero::rtl::TDateTime (*Data)(const G&) = nullptr;
  std::span<const TMembroGravado<G>> Membros{};
  void (*Lista)(const G&, TVozuJSONArray&) = nullptr;
  // A name that depends on the value (the row's Nome unused).
  std::string_view (*NomeDe)(const G&) = nullptr;
  // The same list written straight as text ("[...]"), when the row has it.
  bool (*ListaTexto)(const G&, std::string&) = nullptr;
};

template <typename G>
constexpr TMembroGravado<G> GravaTexto(std::string_view nome, std::string (*f)(const G&)) {
  return {.Nome = nome, .Tipo = TTipoMembro::Texto, .Texto = f};
}
template <typename G>
constexpr TMembroGravado<G> GravaTexto(std::string_view (*nome)(const G&), std::string (*f)(const G&)) {
  return {.Nome = {}, .Tipo = TTipoMembro::Texto, .Texto = f, .NomeDe = nome};
}
template <typename G>
constexpr TMembroGravado<G> GravaNumero(std::string_view nome, double (*f)(const G&)) {
  return {.Nome = nome, .Tipo = TTipoMembro::Numero, .Numero = f};
}
template <typename G>
constexpr TMembroGravado<G> GravaInteiro(std::string_view nome, int64_t (*f)(const G&)) {
  return {.Nome = nome, .Tipo = TTipoMembro::Inteiro, .Inteiro = f};
}
template <typename G>
constexpr TMembroGravado<G> GravaBooleano(std::string_view nome, bool (*f)(const G&)) {
  return {.Nome = nome, .Tipo = TTipoMembro::Booleano, .Booleano = f};
}
template <typename G>
constexpr TMembroGravado<G> GravaDataISO(std::string_view nome, vero::rtl::TDateTime (*f)(const G&)) {
  return {.Nome = nome, .Tipo = TTipoMembro::DataISO, .Data = f};
}
template <typename G>
constexpr TMembroGravado<G> GravaObjeto(std::string_view nome, std::span<const TMembroGravado<G>> membros) {
  return {.Nome = nome, .Tipo = TTipoMembro::Objeto, .Membros = membros};
}
template <typename G>
constexpr TMembroGravado<G> GravaLista(std::string_view nome, void (*f)(const G&, TVozuJSONArray&),
                                       bool (*texto)(const G&, std::string&) = nullptr) {
  return {.Nome = nome, .Tipo = TTipoMembro::Lista, .Lista = f, .ListaTexto = texto};
}

// Every member of the table, in order, also when empty or zero.
template <typename G>
void GravarMembros(TVozuJSONObject& obj, const G& g, std::span<const TMembroGravado<G>> tabela) {
  for (const TMembroGravado<G>& m : tabela) {
    const std::string_view nome = m.NomeDe != nullptr ? m.NomeDe(g) : m.Nome;
    switch (m.Tipo) {
      case TTipoMembro::Texto:
        obj.AddMember(nome, m.Texto(g), true);
        break;
      case TTipoMembro::Numero:
        obj.AddMember(nome, m.Numero(g), true);
        break;
      case TTipoMembro::Inteiro:
        obj.AddMember(nome, m.Inteiro(g), true);
        break;
      case TTipoMembro::Booleano:
        obj.AddMember(nome, m.Booleano(g));
        break;
      case TTipoMembro::DataISO:
        obj.AddMemberISODate(nome, m.Data(g), true);
        break;
      case TTipoMembro::Objeto:
        // Filled in place: an object added whole would be copied through
        // its text.
        obj.AddMemberJSONText(nome, "");
        GravarMembros(*obj.GetAsJSONObject(nome), g, m.Membros);
        break;
      case TTipoMembro::Lista: {
        auto lista = std::make_unique<TVozuJSONArray>();
        m.Lista(g, *lista);
        obj.AddMember(nome, std::move(lista), true);
        break;
      }
    }
  }
}

// One object per item, through the item's table.
template <typename I, typename L>
void GravarItens(TVozuJSONArray& lista, const L& itens, std::span<const TMembroGravado<I>> tabela) {
  for (int i = 0; i < itens.Count(); ++i) {
    auto obj = std::make_unique<TVozuJSONObject>();
    GravarMembros(*obj, *itens.Items(i), tabela);
    lista.AddItemJSONObject(std::move(obj));
  }
}

// The same members written straight as the text GravarMembros and ToJSON
// give ("{...}"), without the document tree. False, with the text
// incomplete, when a name repeats at one level: there the tree keeps the
// first place and the last value, so the caller takes GravarMembros.
template <typename G>
bool GravarMembrosTexto(std::string& out, const G& g, std::span<const TMembroGravado<G>> tabela) {
  std::string_view nomes[64];
  size_t quantos = 0;
  out += '{';
  for (const TMembroGravado<G>& m : tabela) {
    const std::string_view nome = m.NomeDe != nullptr ? m.NomeDe(g) : m.Nome;
    for (size_t i = 0; i < quantos; ++i)
      if (nomes[i] == nome) return false;
    if (quantos == std::size(nomes)) return false;
    nomes[quantos++] = nome;
    if (quantos > 1) out += ',';
    vero::foundation::EscreverTextoJSON(out, nome);
    out += ':';
    switch (m.Tipo) {
      case TTipoMembro::Texto:
        vero::foundation::EscreverTextoJSON(out, m.Texto(g));
        break;
      case TTipoMembro::Numero:
        vero::foundation::EscreverNumeroJSON(out, m.Numero(g));
        break;
      case TTipoMembro::Inteiro:
        out += std::to_string(m.Inteiro(g));
        break;
      case TTipoMembro::Booleano:
        out += m.Booleano(g) ? "true" : "false";
        break;
      case TTipoMembro::DataISO: {
        const vero::rtl::TDateTime d = m.Data(g);
        vero::foundation::EscreverTextoJSON(out, d > 0 ? vero::rtl::FormatDateTime("yyyy-MM-dd", d) : std::string());
        break;
      }
      case TTipoMembro::Objeto:
        if (!GravarMembrosTexto(out, g, m.Membros)) return false;
        break;
      case TTipoMembro::Lista:
        if (m.ListaTexto != nullptr) {
          if (!m.ListaTexto(g, out)) return false;
        } else {
          TVozuJSONArray lista;
          m.Lista(g, lista);
          out += lista.ToJSON();
        }
        break;
    }
  }
  out += '}';
  return true;
}

// The items as GravarItens then ToJSON write them ("[...]").
template <typename I, typename L>
bool GravarItensTexto(std::string& out, const L& itens, std::span<const TMembroGravado<I>> tabela) {
  out += '[';
  for (int i = 0; i < itens.Count(); ++i) {
    if (i > 0) out += ',';
    if (!GravarMembrosTexto(out, *itens.Items(i), tabela)) return false;
  }
  out += ']';
  return true;
}

// An array holding the one object of the table ("[{...}]"), straight as
// text; through the tree where a name repeats.
template <typename G>
std::string GravarListaDeUm(const G& g, std::span<const TMembroGravado<G>> tabela) {
  std::string texto = "[";
  if (GravarMembrosTexto(texto, g, tabela)) return texto + "]";
  TVozuJSONObject obj;
  GravarMembros(obj, g, tabela);
  return "[" + obj.ToJSON() + "]";
}

// "integer of" a text: 0 for anything that is not a whole number.
inline int64_t InteiroDe(std::string_view texto) { return vero::rtl::StrToInt64Def(texto, 0); }

// ---- reading ----

enum class TTipoLido : uint8_t {
  Texto,       // empty when missing or null; a number as its decimal text
  Numero,      // 0 when missing or null
  Moeda4,      // the number rounded to four places
  DataISO,     // "yyyy-MM-dd"; the zero date when missing or empty
  DataHoraISO, // ISO date and time; idem
  Objeto,      // an object member; missing, null or no object: skipped
  Lista,       // an array member; missing or no array: no items
  Gancho,      // a step of the layout over the object being read
};

struct TValorLido {
  std::string Texto;
  double Numero = 0;
  vero::rtl::TDateTime Data = 0;
};

template <typename G>
struct TMembroLido {
  std::string_view Nome;
  TTipoLido Tipo = TTipoLido::Texto;
  void (*Atribuir)(G&, const TValorLido&) = nullptr;
  // Objeto: its members; Antes runs when the object is there, before them,
  // Depois after them, with the object that holds it (the parent).
  std::span<const TMembroLido<G>> Membros{};
  void (*Antes)(G&) = nullptr;
  void (*Depois)(G&, TVozuJSONObject& pai) = nullptr;
  // Lista, Gancho.
  void (*Lista)(G&, TVozuJSONArray&) = nullptr;
  void (*Gancho)(G&, TVozuJSONObject&) = nullptr;
  // Read only when it says so.
  bool (*Quando)(const G&) = nullptr;
};

template <typename G>
constexpr TMembroLido<G> Le(std::string_view nome, TTipoLido tipo, void (*f)(G&, const TValorLido&),
                            bool (*quando)(const G&) = nullptr) {
  return {.Nome = nome, .Tipo = tipo, .Atribuir = f, .Quando = quando};
}
template <typename G>
constexpr TMembroLido<G> LeObjeto(std::string_view nome, std::span<const TMembroLido<G>> membros,
                                  bool (*quando)(const G&) = nullptr, void (*antes)(G&) = nullptr,
                                  void (*depois)(G&, TVozuJSONObject&) = nullptr) {
  return {.Nome = nome, .Tipo = TTipoLido::Objeto, .Membros = membros, .Antes = antes, .Depois = depois,
          .Quando = quando};
}
template <typename G>
constexpr TMembroLido<G> LeLista(std::string_view nome, void (*f)(G&, TVozuJSONArray&)) {
  return {.Nome = nome, .Tipo = TTipoLido::Lista, .Lista = f};
}
template <typename G>
constexpr TMembroLido<G> LeGancho(void (*f)(G&, TVozuJSONObject&), bool (*quando)(const G&) = nullptr) {
  return {.Nome = {}, .Tipo = TTipoLido::Gancho, .Gancho = f, .Quando = quando};
}

template <typename G>
void LerMembros(TVozuJSONObject& obj, G& g, std::span<const TMembroLido<G>> tabela) {
  for (const TMembroLido<G>& m : tabela) {
    if (m.Quando != nullptr && !m.Quando(g)) continue;
    TValorLido v;
    switch (m.Tipo) {
      case TTipoLido::Texto:
        v.Texto = obj.GetAsString(m.Nome);
        break;
      case TTipoLido::Numero:
        v.Numero = obj.GetAsFloat(m.Nome);
        break;
      case TTipoLido::Moeda4:
        v.Numero = obj.GetAsCurrency(m.Nome).ToDouble();
        break;
      case TTipoLido::DataISO:
        v.Data = obj.GetAsISODate(m.Nome);
        break;
      case TTipoLido::DataHoraISO:
        v.Data = obj.GetAsISODateTime(m.Nome);
        break;
      case TTipoLido::Objeto: {
        // A text or a number where an object belongs counts as missing.
        TVozuJSONObject* sub = obj.GetAsJSONObject(m.Nome);
        if (sub == nullptr) continue;
        if (m.Antes != nullptr) m.Antes(g);
        LerMembros(*sub, g, m.Membros);
        if (m.Depois != nullptr) m.Depois(g, obj);
        continue;
      }
      case TTipoLido::Lista:
        if (obj.IsJSONArray(m.Nome)) m.Lista(g, *obj.GetAsJSONArray(m.Nome));
        continue;
      case TTipoLido::Gancho:
        m.Gancho(g, obj);
        continue;
    }
    m.Atribuir(g, v);
  }
}

// The text with CR LF in place of the marker (matched ignoring case when
// asked); an empty marker changes nothing.
inline std::string RestaurarQuebras(std::string_view texto, std::string_view marcador, bool ignorarCaixa) {
  if (marcador.empty()) return std::string(texto);
  auto flags = vero::rtl::rfReplaceAll;
  if (ignorarCaixa) flags = flags | vero::rtl::rfIgnoreCase;
  return vero::rtl::StringReplace(texto, marcador, "\r\n", flags);
}

}  // namespace vero::documents::nfse::json
