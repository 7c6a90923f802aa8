#pragma once
// A group of the note seen together with the provider and its line-break
// marker, so one row of a section table can say "this field through the
// provider's code texts" or "this text with its line breaks marked" as
// plainly as "this field as a number". Rows reach the field by a path of
// members from the group.

#include <string>
#include <string_view>
#include <type_traits>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse {

// E: what else a section's rows look at besides the group (the service of
// an item, for instance); void when nothing.
template <typename G, typename E = void>
struct TVisaoIni {
  using Grupo = G;
  G* g = nullptr;
  IVozuNFSeXProvider* prov = nullptr;
  std::string_view quebra{};
  const E* extra = nullptr;
};

namespace visao {

template <auto M, auto... Ms, typename T>
constexpr auto& Seguir(T& t) {
  if constexpr (sizeof...(Ms) == 0) {
    return t.*M;
  } else {
    return Seguir<Ms...>(t.*M);
  }
}

template <typename T>
TVariant ParaVariant(const T& x) {
  if constexpr (std::is_same_v<T, std::string>) {
    return TVariant(x);
  } else if constexpr (std::is_same_v<T, double>) {
    return TVariant(x);
  } else if constexpr (std::is_same_v<T, bool>) {
    return TVariant(x);
  } else {
    static_assert(std::is_integral_v<T>, "campo sem conversão");
    return TVariant(static_cast<int>(x));
  }
}

template <typename T>
void DeVariant(T& x, const TVariant& v) {
  if constexpr (std::is_same_v<T, std::string>) {
    x = v.AsString();
  } else if constexpr (std::is_same_v<T, double>) {
    x = v.AsDouble();
  } else if constexpr (std::is_same_v<T, bool>) {
    x = v.AsBoolean();
  } else {
    x = static_cast<T>(v.AsInteger());
  }
}

// Every CR LF as the marker, and back.
std::string MarcarQuebras(const std::string& texto, std::string_view quebra);
std::string DesmarcarQuebras(const std::string& texto, std::string_view quebra);

}  // namespace visao

// The field as it stands (texts, numbers, integers, flags).
template <typename V, auto... Ms>
constexpr TMembroCampo<V> Em() {
  return {[](const V& v) { return visao::ParaVariant(visao::Seguir<Ms...>(*v.g)); },
          [](V& v, const TVariant& x) { visao::DeVariant(visao::Seguir<Ms...>(*v.g), x); }};
}

// A date or date-time field.
template <typename V, auto... Ms>
constexpr TMembroCampo<V> DataEm() {
  return {[](const V& v) { return TVariant::DataHora(visao::Seguir<Ms...>(*v.g)); },
          [](V& v, const TVariant& x) { visao::Seguir<Ms...>(*v.g) = x.AsDateTime(); }};
}

// An enumeration through its own code texts: list shape (ok, text) never
// raises, table shape (text) raises on a code it does not know.
template <typename V, auto ParaTexto, auto DeTexto, auto... Ms>
constexpr TMembroCampo<V> CodigoEm() {
  return {[](const V& v) { return TVariant(ParaTexto(visao::Seguir<Ms...>(*v.g))); },
          [](V& v, const TVariant& x) {
            if constexpr (std::is_invocable_v<decltype(DeTexto), std::string_view>) {
              visao::Seguir<Ms...>(*v.g) = DeTexto(x.AsString());
            } else {
              bool ok = false;
              visao::Seguir<Ms...>(*v.g) = DeTexto(ok, x.AsString());
            }
          }};
}

// An enumeration through the provider's pair of code texts.
template <typename V, auto ParaTexto, auto DeTexto, auto... Ms>
constexpr TMembroCampo<V> ProvedorEm() {
  return {[](const V& v) { return TVariant((v.prov->*ParaTexto)(visao::Seguir<Ms...>(*v.g))); },
          [](V& v, const TVariant& x) {
            bool ok = false;
            visao::Seguir<Ms...>(*v.g) = (v.prov->*DeTexto)(ok, x.AsString());
          }};
}

// An enumeration the writer gives through the provider and the reader
// does not read back.
template <typename V, auto ParaTexto, auto... Ms>
constexpr TMembroCampo<V> ProvedorEscritoEm() {
  return {[](const V& v) { return TVariant((v.prov->*ParaTexto)(visao::Seguir<Ms...>(*v.g))); }, nullptr};
}

// A text whose line breaks travel as the provider's marker.
template <typename V, auto... Ms>
constexpr TMembroCampo<V> MarcadoEm() {
  return {[](const V& v) { return TVariant(visao::MarcarQuebras(visao::Seguir<Ms...>(*v.g), v.quebra)); },
          [](V& v, const TVariant& x) { visao::Seguir<Ms...>(*v.g) = visao::DesmarcarQuebras(x.AsString(), v.quebra); }};
}

// The provider's pairs, by their stem.
#define VERO_NFSE_PAR(Nome) &IVozuNFSeXProvider::Nome##ToStr, &IVozuNFSeXProvider::StrTo##Nome

}  // namespace vero::documents::nfse
