#pragma once
// One list per answer record: each row names the key a member is published
// under and, for a member copied from the component, where it comes from.
// The record publishes its keys from the list and fills its members by
// walking the same list, so a field is written once.
//
//   constexpr TCampoResposta<TEndereco> kCampos[] = {
//       Campo<&TEnderecoResposta::CEP, &TEndereco::CEP>("CEP"),
//       Campo<&TEnderecoResposta::IBGE_UF, &TEndereco::IBGE_UF>("IBGE_UF"),  // a const getter
//       Campo<&TEnderecoResposta::Data, &TEndereco::Data>("Data", cTipoTDateTime),
//       Campo<&TEnderecoResposta::tpAmb, &TEndereco::tpAmb, &Ambiente>("tpAmb"),  // Ambiente(e.tpAmb)
//       Campo<&TEnderecoResposta::UFDest, &UFDoDestino>("UFDest"),  // UFDoDestino(e), e.dest.UF
//       SoPublicado<&TEnderecoResposta::Arquivo, TEndereco>("arquivo"),  // filled by hand
//   };
//   void TEnderecoResposta::Processar(const TEndereco& e) { PreencherCampos(*this, kCampos, e); }
//   ... StaticClassInfo: static constexpr auto cPropriedades = PropriedadesDe(kCampos);
//
// A value made from more than one member stays written by hand beside the
// walk.

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "monitor/answer/VozuRtti.h"

namespace vero::monitor {

template <class TOrigem>
struct TCampoResposta {
  TRttiProperty Propriedade;
  // Copies the member from the source; nullptr for a key only published.
  void (*Copiar)(TRttiObject& registro, const TOrigem& origem) = nullptr;
};

namespace campos_detail {

template <class O>
struct OrigemDe;
template <class C, class M>
struct OrigemDe<M C::*> {
  using Classe = C;
};
template <class C, class R>
struct OrigemDe<R (C::*)() const> {
  using Classe = C;
};
template <class C, class R>
struct OrigemDe<R (C::*)() const noexcept> {
  using Classe = C;
};
// A free function of the source, for a member of one of its parts.
template <class C, class R>
struct OrigemDe<R (*)(const C&)> {
  using Classe = C;
};

template <auto M, auto O>
void Copiar(TRttiObject& registro, const typename OrigemDe<decltype(O)>::Classe& origem) {
  using Registro = typename rtti_detail::Acessor<decltype(M)>::Classe;
  static_cast<Registro&>(registro).*M = std::invoke(O, origem);
}

template <auto M, auto O, auto F>
void Converter(TRttiObject& registro, const typename OrigemDe<decltype(O)>::Classe& origem) {
  using Registro = typename rtti_detail::Acessor<decltype(M)>::Classe;
  static_cast<Registro&>(registro).*M = F(std::invoke(O, origem));
}

template <class TOrigem, std::size_t N, std::size_t... I>
consteval std::array<TRttiProperty, N> Propriedades(const TCampoResposta<TOrigem> (&campos)[N],
                                                    std::index_sequence<I...>) {
  return {{campos[I].Propriedade...}};
}

}  // namespace campos_detail

// The key of record member M, filled from O of the source: a data member, a
// const getter or a function of the source (a member of one of its parts).
template <auto M, auto O>
consteval auto Campo(std::string_view nome) {
  using Origem = typename campos_detail::OrigemDe<decltype(O)>::Classe;
  return TCampoResposta<Origem>{Publicado<M>(nome), &campos_detail::Copiar<M, O>};
}

// The same with a declared type (cTipoTDateTime, ...).
template <auto M, auto O>
consteval auto Campo(std::string_view nome, const TTypeInfo& tipo) {
  using Origem = typename campos_detail::OrigemDe<decltype(O)>::Classe;
  return TCampoResposta<Origem>{Publicado<M>(nome, tipo), &campos_detail::Copiar<M, O>};
}

// The key of M, filled with F applied to O of the source.
template <auto M, auto O, auto F>
consteval auto Campo(std::string_view nome) {
  using Origem = typename campos_detail::OrigemDe<decltype(O)>::Classe;
  return TCampoResposta<Origem>{Publicado<M>(nome), &campos_detail::Converter<M, O, F>};
}

// A key published from M that the walk leaves alone.
template <auto M, class TOrigem>
consteval TCampoResposta<TOrigem> SoPublicado(std::string_view nome) {
  return {Publicado<M>(nome), nullptr};
}
template <auto M, class TOrigem>
consteval TCampoResposta<TOrigem> SoPublicado(std::string_view nome, const TTypeInfo& tipo) {
  return {Publicado<M>(nome, tipo), nullptr};
}

// The published properties of the list, in its order.
template <class TOrigem, std::size_t N>
consteval std::array<TRttiProperty, N> PropriedadesDe(const TCampoResposta<TOrigem> (&campos)[N]) {
  return campos_detail::Propriedades(campos, std::make_index_sequence<N>());
}

// Copies every member the list fills from the source.
// The source may be of a class derived from the list's.
template <class TOrigem, std::size_t N>
void PreencherCampos(TRttiObject& registro, const TCampoResposta<TOrigem> (&campos)[N],
                     const std::type_identity_t<TOrigem>& origem) {
  for (const auto& c : campos)
    if (c.Copiar != nullptr) c.Copiar(registro, origem);
}

}  // namespace vero::monitor
