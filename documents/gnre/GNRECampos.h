#pragma once
// What the guide tables of both layouts share: members of the emitter's and
// the recipient's sections reached from the guide, and the descriptions
// the alerts carry.

#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/gnre/GNREClass.h"

namespace vero::documents::gnre::campos {

using F = TFormatoCampo;
using D = TDecimaisCampo;
using vero::documents::Data;
using vero::documents::Membro;
using vero::documents::TDescricaoCampo;
using vero::documents::TMembroCampo;

// A member of a section the guide holds by value (Emitente.tipo), as a
// member of the guide.
template <auto Secao, auto M>
constexpr TMembroCampo<descricao::GrupoDe<Secao>> DaSecao() {
  using G = descricao::GrupoDe<Secao>;
  return {[](const G& g) { return Membro<M>().Valor(g.*Secao); },
          [](G& g, const TVariant& v) { Membro<M>().Atribuir(g.*Secao, v); }};
}

// A row that stands for a group the writer builds by hand: it keeps the
// group's place among its siblings and has no value of its own.
template <typename G>
constexpr TDescricaoCampo<G> Grupo(std::string_view tag) {
  TDescricaoCampo<G> c;
  c.Tag = tag;
  return c;
}

template <typename G>
constexpr bool EhGrupo(const TDescricaoCampo<G>& c) {
  return c.Membro.Valor == nullptr && c.Membro.Atribuir == nullptr;
}

// Alert descriptions: the field's name and whose it is.
inline constexpr std::string_view dscUFFavorecida = "Sigla da UF Favorecida";
inline constexpr std::string_view dscCNPJEmitente = "CNPJ(MF) Emitente";
inline constexpr std::string_view dscCPFEmitente = "CPF Emitente";
inline constexpr std::string_view dscIEEmitente = "Inscrição Estadual Emitente";
inline constexpr std::string_view dscMunicipioEmitente = "Código IBGE do município Emitente";
inline constexpr std::string_view dscUFEmitente = "Sigla da UF Emitente";
inline constexpr std::string_view dscCEPEmitente = "CEP Emitente";
inline constexpr std::string_view dscTelefoneEmitente = "Telefone Emitente";
inline constexpr std::string_view dscCNPJDestinatario = "CNPJ(MF) Destinatário";
inline constexpr std::string_view dscCPFDestinatario = "CPF Destinatário";
inline constexpr std::string_view dscIEDestinatario = "Inscrição Estadual Destinatário";
inline constexpr std::string_view dscRazaoDestinatario = "Razão social ou Nome Destinatário";
inline constexpr std::string_view dscMunicipioDestinatario = "Código IBGE do município Destinatário";

}  // namespace vero::documents::gnre::campos
