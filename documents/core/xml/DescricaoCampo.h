#pragma once
// A document group described once, as a constant table of its fields: the
// XML writer walks the table through AddCampo (sizes, alerts, optional
// zeros, formats) and the reader walks the same table through
// LerConteudoTag, so a field's tag, format and member are written down in
// one place. The same row holds the field's INI key (DescricaoCampoIni.h),
// its fixed-width place (DescricaoCampoFixo.h) and its kind in a delimited
// record.
//
// A family keeps hand-written code only for what a table does not say:
// choices between groups and forms, computed values, conditions between
// fields.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "documents/core/xml/CampoFixo.h"
#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/Variant.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/core/xml/VozuXmlWriter.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {

// How a field's value is reached in its group: what the writer formats
// and where the reader puts what it read. Either may be null (a field only
// written, or only read).
template <typename G>
struct TMembroCampo {
  TVariant (*Valor)(const G&) = nullptr;
  void (*Atribuir)(G&, const TVariant&) = nullptr;
};

namespace descricao {

template <typename P>
struct TPonteiroMembro;
template <typename G, typename T>
struct TPonteiroMembro<T G::*> {
  using Grupo = G;
  using Tipo = T;
};
template <auto M>
using GrupoDe = typename TPonteiroMembro<decltype(M)>::Grupo;
template <auto M>
using TipoDe = typename TPonteiroMembro<decltype(M)>::Tipo;

}  // namespace descricao

// A member by its type: money and numbers as doubles, texts, integers.
// Dates are doubles too, so they have their own helper.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> Membro() {
  using G = descricao::GrupoDe<M>;
  using T = descricao::TipoDe<M>;
  TMembroCampo<G> m;
  if constexpr (std::is_same_v<T, vero::rtl::Currency>) {
    m.Valor = [](const G& g) { return TVariant((g.*M).ToDouble()); };
    m.Atribuir = [](G& g, const TVariant& v) { g.*M = vero::rtl::Currency::FromDouble(v.AsDouble()); };
  } else if constexpr (std::is_same_v<T, double>) {
    m.Valor = [](const G& g) { return TVariant(g.*M); };
    m.Atribuir = [](G& g, const TVariant& v) { g.*M = v.AsDouble(); };
  } else if constexpr (std::is_same_v<T, std::string>) {
    m.Valor = [](const G& g) { return TVariant(g.*M); };
    m.Atribuir = [](G& g, const TVariant& v) { g.*M = v.AsString(); };
  } else if constexpr (std::is_same_v<T, int64_t>) {
    m.Valor = [](const G& g) { return TVariant(g.*M); };
    m.Atribuir = [](G& g, const TVariant& v) { g.*M = v.AsInt64(); };
  } else {
    static_assert(std::is_integral_v<T>, "membro sem conversão de campo");
    m.Valor = [](const G& g) { return TVariant(static_cast<int>(g.*M)); };
    m.Atribuir = [](G& g, const TVariant& v) { g.*M = static_cast<T>(v.AsInteger()); };
  }
  return m;
}

// A date or date-time member.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> Data() {
  using G = descricao::GrupoDe<M>;
  return {[](const G& g) { return TVariant::DataHora(g.*M); },
          [](G& g, const TVariant& v) { g.*M = v.AsDateTime(); }};
}

// A coded member through its pair of converters: ParaTexto(value) gives the
// code; DeTexto(flag, text) or DeTexto(text) reads it back. The flag is not
// looked at, so an unknown code gives the converter's default.
template <auto M, auto ParaTexto, auto DeTexto>
constexpr TMembroCampo<descricao::GrupoDe<M>> Codigo() {
  using G = descricao::GrupoDe<M>;
  return {[](const G& g) { return TVariant(ParaTexto(g.*M)); },
          [](G& g, const TVariant& v) {
            if constexpr (std::is_invocable_v<decltype(DeTexto), std::string_view>) {
              g.*M = DeTexto(v.AsString());
            } else {
              bool ok = false;
              g.*M = DeTexto(ok, v.AsString());
            }
          }};
}

// A text member written through a filter (digits only, a key taken out of
// a longer text); the reader keeps the text as it stands.
template <auto M, auto Filtro>
constexpr TMembroCampo<descricao::GrupoDe<M>> Ajustado() {
  using G = descricao::GrupoDe<M>;
  return {[](const G& g) { return TVariant(Filtro(g.*M)); }, [](G& g, const TVariant& v) { g.*M = v.AsString(); }};
}

// A field the writer writes and the reader leaves alone (an older spelling
// of a tag read under its newer one, a value the reader works out itself).
template <typename G>
constexpr TMembroCampo<G> SoEscrita(TMembroCampo<G> m) {
  m.Atribuir = nullptr;
  return m;
}

// Where a rate field takes its format from.
enum class TDecimaisCampo : uint8_t {
  // The field's own format code and sizes.
  Formato,
  // The document's rate format and sizes (TContextoCampos), which change
  // with the layout version.
  Taxa,
};

// How a key's text becomes the member's value and back (the INI form).
enum class TTipoIni : uint8_t {
  Texto,
  // A value that is not an integer gives the default.
  Inteiro,
  // A value that is not an integer fails.
  InteiroEstrito,
  // "." or "," as separator; the member's type decides the rounding.
  Numero,
  // The locale's separator only; a value that is not a number gives the
  // default.
  Real,
  Data,
  // Written with the time when it has one; read as a date.
  DataHora,
  // Written always as dd/mm/yyyy hh:nn:ss; read as a date.
  DataHoraFixa,
  // Through the member's converter pair.
  Codigo,
  // True when the text starts with "1"; written as 1 or 0.
  Booleano,
  // "1.234,56" or "1234.56", blanks around dropped; a value that is not a
  // number fails (EValorIni). Written in the Brazilian form.
  NumeroEstrito,
  // dd/mm/yyyy, blanks around dropped; a text that is not a date reads as
  // 0 (or see miAgoraEhPadrao). Written as dd/mm/yyyy.
  DataOuZero,
};

enum TMarcaIni : uint8_t {
  // Only read (an alias-only key, a field the writer leaves out).
  miSoLeitura = 1,
  // Only written (the reader works the value out, or reads it by hand).
  miSoEscrita = 2,
  // Read only when one of its keys holds a non-empty value; otherwise the
  // member keeps what it had.
  miLerSoNaoVazio = 4,
  // An empty value read as the default.
  miVazioEhPadrao = 8,
  // Blanks around the value dropped before it is converted.
  miAparar = 16,
  // A text the kind cannot read (an integer, a DataOuZero date) leaves the
  // member as it is instead of giving the default.
  miIlegivelMantem = 32,
  // A DataOuZero key that holds no date reads as the moment of reading.
  miAgoraEhPadrao = 64,
};

// The field in the INI form: a key of the group's section. Empty Chaves:
// the field has no key.
template <typename G>
struct TCampoIni {
  // "cNF|Codigo": the first key present gives the value.
  std::string_view Chaves{};
  TTipoIni Tipo = TTipoIni::Texto;
  // The text a missing key is read as.
  std::string_view Padrao{};
  uint8_t Marcas = 0;
  // The key the writer writes when not the first of Chaves.
  std::string_view Gravada{};
  // The writer leaves the key out when this says no.
  bool (*Quando)(const G&) = nullptr;
  // The range an integer or a number read must fall in, or EValorIni;
  // both 0: any value.
  double Minimo = 0;
  double Maximo = 0;
};

// How a field of a text of named, delimited fields (a record whose layout
// line names its fields) is converted: XML-escaped text, text as it
// stands, integers, dates (yyyy-mm-dd), date-times, times (hh:nn:ss), decimals.
enum class TTipoDelimitado : uint8_t {
  tdTexto,
  tdTextoLivre,
  tdInteiro,
  tdInteiro64,
  tdData,
  tdDataHora,
  tdHora,
  tdDecimal,
};

// One field of a group, in every form the group has: Tag is its name (the
// XML element, the name in a delimited record), the INI, fixed-width and
// delimited members say how the other forms hold it. A table serves the
// forms whose members its rows fill; each walker skips the rows that have
// no place in its form.
template <typename G>
struct TDescricaoCampo {
  std::string_view Tag{};
  std::string_view ID{};
  TFormatoCampo Formato = TFormatoCampo::fcTexto;
  int16_t Min = 0;
  int16_t Max = 0;
  // 1 required, 0 optional (an empty value is left out), negative never
  // written.
  int16_t Ocorrencias = 0;
  TDecimaisCampo Decimais = TDecimaisCampo::Formato;
  TMembroCampo<G> Membro{};
  std::string_view Descricao{};
  // The layout versions that have the field: from VersaoMinima (0, the
  // first) up to, not including, VersaoLimite (0, none). The writers look
  // at them, and the delimited reader; the XML and INI readers take what
  // the text holds.
  double VersaoMinima = 0;
  double VersaoLimite = 0;
  TCampoIni<G> Ini{};
  TCampoFixo Fixo{};
  TTipoDelimitado Delimitado = TTipoDelimitado::tdTexto;
};

// A row as the reference generator sees it, whatever its group: the group's
// type and the member's reader tell two rows of one field apart from others.
struct TLinhaCampo {
  const std::type_info* Grupo = nullptr;
  uintptr_t Valor = 0;
  std::string_view Tag{};
  TFormatoCampo Formato = TFormatoCampo::fcTexto;
  int16_t Min = 0;
  int16_t Max = 0;
  int16_t Ocorrencias = 0;
  TDecimaisCampo Decimais = TDecimaisCampo::Formato;
  std::string_view Descricao{};
  double VersaoMinima = 0;
  double VersaoLimite = 0;
  std::string_view Chaves{};
  TTipoIni Tipo = TTipoIni::Texto;
  std::string_view Padrao{};
  uint8_t Marcas = 0;
  double Minimo = 0;
  double Maximo = 0;
};

template <typename G>
TLinhaCampo LinhaCampo(const TDescricaoCampo<G>& c) {
  return {&typeid(G), reinterpret_cast<uintptr_t>(c.Membro.Valor), c.Tag, c.Formato, c.Min, c.Max, c.Ocorrencias,
          c.Decimais, c.Descricao, c.VersaoMinima, c.VersaoLimite, c.Ini.Chaves, c.Ini.Tipo, c.Ini.Padrao,
          c.Ini.Marcas, c.Ini.Minimo, c.Ini.Maximo};
}

// Sees, while set, the rows its thread's INI readers read and XML writers
// write.
class IObservadorCampos {
 public:
  virtual ~IObservadorCampos() = default;
  virtual void IniLida(std::string_view secao, const TLinhaCampo& linha) = 0;
  virtual void XmlGerado(const TLinhaCampo& linha) = 0;
};
inline thread_local IObservadorCampos* tObservadorCampos = nullptr;

// A row of the INI form alone, its arguments in the order of TCampoIni (the
// version window last).
template <typename G>
constexpr TDescricaoCampo<G> CampoIni(std::string_view chaves, TTipoIni tipo, TMembroCampo<G> membro,
                                      std::string_view padrao = {}, uint8_t marcas = 0,
                                      std::string_view gravada = {},
                                      std::type_identity_t<bool (*)(const G&)> quando = nullptr, double desde = 0,
                                      double ate = 0) {
  TDescricaoCampo<G> c;
  c.Membro = membro;
  c.VersaoMinima = desde;
  c.VersaoLimite = ate;
  c.Ini = {chaves, tipo, padrao, marcas, gravada, quando};
  return c;
}

// The row with the range its INI value must fall in.
template <typename G>
constexpr TDescricaoCampo<G> NaFaixa(TDescricaoCampo<G> c, double minimo, double maximo) {
  c.Ini.Minimo = minimo;
  c.Ini.Maximo = maximo;
  return c;
}

// A row of a delimited record alone: the field's name, its kind, its member
// and its version window.
template <typename G>
constexpr TDescricaoCampo<G> CampoDelimitado(std::string_view nome, TTipoDelimitado tipo, TMembroCampo<G> membro,
                                             double desde = 0, double ate = 0) {
  TDescricaoCampo<G> c;
  c.Tag = nome;
  c.Membro = membro;
  c.VersaoMinima = desde;
  c.VersaoLimite = ate;
  c.Delimitado = tipo;
  return c;
}

// A row of a fixed-width record alone.
template <typename G>
constexpr TDescricaoCampo<G> CampoFixo(std::string_view nome, int inicio, int tamanho, TTipoFixo tipo,
                                       TMembroCampo<G> membro = {}, std::string_view constante = {}) {
  TDescricaoCampo<G> c;
  c.Tag = nome;
  c.Membro = membro;
  c.Fixo = {nome, inicio, tamanho, tipo, constante};
  return c;
}

// A group's table; the group's type comes from the group argument.
template <typename G>
using Tabela = std::type_identity_t<std::span<const TDescricaoCampo<G>>>;

// What the document decides for all its fields.
struct TContextoCampos {
  TFormatoCampo FormatoTaxa = TFormatoCampo::fcDecimal2;
  int16_t MinTaxa = 1;
  int16_t MaxTaxa = 5;
  // The document's layout version: fields of a later one are left out.
  double Versao = 0;
};

// A table's field by its tag (and its ID, for a tag the table has twice),
// found while compiling: a field the table does not have does not compile.
template <typename G, size_t N>
consteval const TDescricaoCampo<G>& CampoDe(const TDescricaoCampo<G> (&tabela)[N], std::string_view tag,
                                            std::string_view id = {}) {
  for (const TDescricaoCampo<G>& c : tabela)
    if (c.Tag == tag && (id.empty() || c.ID == id)) return c;
  throw "campo fora da tabela";
}

template <typename G>
constexpr bool NaVersao(const TDescricaoCampo<G>& c, double versao) {
  return versao >= c.VersaoMinima && (c.VersaoLimite == 0 || versao < c.VersaoLimite);
}

// The field's element with a value the writer works out (a city put right
// by the city table, a padded number); the description gives the rest.
template <typename G>
std::unique_ptr<TVozuXmlNode> GerarCampoValor(TVozuXmlWriter& w, const TDescricaoCampo<G>& c, const TVariant& valor,
                                              const TContextoCampos& contexto = {}) {
  if (tObservadorCampos != nullptr) tObservadorCampos->XmlGerado(LinhaCampo(c));
  if (c.Decimais == TDecimaisCampo::Taxa)
    return w.AddCampo(contexto.FormatoTaxa, c.ID, c.Tag, contexto.MinTaxa, contexto.MaxTaxa, c.Ocorrencias, valor,
                      c.Descricao);
  return w.AddCampo(c.Formato, c.ID, c.Tag, c.Min, c.Max, c.Ocorrencias, valor, c.Descricao);
}

// The field's element from the group's value (AddCampo's rules), or null.
template <typename G>
std::unique_ptr<TVozuXmlNode> GerarCampo(TVozuXmlWriter& w, const TDescricaoCampo<G>& c, const G& grupo,
                                         const TContextoCampos& contexto = {}) {
  return GerarCampoValor(w, c, c.Membro.Valor(grupo), contexto);
}

// Every field of the table that has a tag, in order, appended to the
// group's element.
template <typename G>
void GerarCampos(TVozuXmlWriter& w, TVozuXmlNode& no, const G& grupo, Tabela<G> campos,
                 const TContextoCampos& contexto = {}) {
  for (const TDescricaoCampo<G>& c : campos)
    if (!c.Tag.empty() && c.Membro.Valor != nullptr && NaVersao(c, contexto.Versao)) no.AppendChild(GerarCampo(w, c, grupo, contexto));
}

// A group element made of its table's fields alone.
template <typename G>
std::unique_ptr<TVozuXmlNode> GerarGrupo(TVozuXmlWriter& w, std::string_view tag, const G& grupo,
                                         Tabela<G> campos,
                                         const TContextoCampos& contexto = {}) {
  std::unique_ptr<TVozuXmlNode> no = w.CreateElement(tag);
  GerarCampos(w, *no, grupo, campos, contexto);
  return no;
}

// How a field's element is found among the group's children: by its exact
// name, or by its local name (a text whose elements may carry a prefix).
enum class TBuscaCampo : uint8_t { Nome, NomeLocal };

// The field read from its child of the group's element; an absent child
// gives the format's empty value.
template <typename G>
void LerCampo(G& grupo, const TVozuXmlNode* pai, const TDescricaoCampo<G>& c,
              TBuscaCampo busca = TBuscaCampo::Nome) {
  const TVozuXmlNode* filho = nullptr;
  if (pai != nullptr) filho = busca == TBuscaCampo::Nome ? pai->ChildNodes().Find(c.Tag) : pai->ChildNodes().FindLocal(c.Tag);
  c.Membro.Atribuir(grupo, LerConteudoTag(filho, c.Formato));
}

// Every field of the table the reader takes (the written-only rows and
// the rows without a tag are left alone).
template <typename G>
void LerCampos(G& grupo, const TVozuXmlNode* pai, Tabela<G> campos, TBuscaCampo busca = TBuscaCampo::Nome) {
  for (const TDescricaoCampo<G>& c : campos)
    if (!c.Tag.empty() && c.Membro.Atribuir != nullptr) LerCampo(grupo, pai, c, busca);
}

}  // namespace vero::documents
