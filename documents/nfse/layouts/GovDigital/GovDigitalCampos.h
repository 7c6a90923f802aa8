/*
 * Describes the elements of the event group that the 2.01 writer produces. kEvento opens the
 * group, and the two address tables supply what goes before and after the country code inside its
 * Endereco. The writer adds the country code itself between them, so the rows cannot simply be
 * merged into one table.
 */
#pragma once
// The GovDigital 2.01 event groups, in document order.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"

namespace vero::documents::nfse::govdigital {

using F = TFormatoCampo;

// Dates pass through the Data accessor and are exactly 10 characters long; the name is read
// straight from the member.
inline constexpr TDescricaoCampo<TEvento> kEvento[] = {
    {"Nome", "#1", F::fcTexto, 1, 255, 1, {}, Membro<&TEvento::xNome>(), ""},
    {"DataInicio", "#1", F::fcData, 10, 10, 1, {}, Data<&TEvento::dtIni>(), ""},
    {"DataFim", "#1", F::fcData, 10, 10, 1, {}, Data<&TEvento::dtFim>(), ""},
};

// Before the country, and the postal code after it.
inline constexpr TDescricaoCampo<TEndereco> kEnderecoEvento[] = {
    {"Endereco", "#1", F::fcTexto, 1, 255, 1, {}, Membro<&TEndereco::Endereco>(), ""},
    {"Numero", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::Numero>(), ""},
    {"Complemento", "#1", F::fcTexto, 1, 60, 0, {}, Membro<&TEndereco::Complemento>(), ""},
    {"Bairro", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::Bairro>(), ""},
    {"CodigoMunicipio", "#1", F::fcTexto, 1, 7, 1, {}, Membro<&TEndereco::CodigoMunicipio>(), ""},
    {"Uf", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::UF>(), ""},
};

// CEP goes out here as a foreign code of up to 11 characters, against exactly 8 in the national
// Cep. UF is used again, having already filled Uf.
inline constexpr TDescricaoCampo<TEndereco> kEnderecoExteriorEvento[] = {
    {"CodigoEndPost", "#1", F::fcTexto, 1, 11, 1, {}, Membro<&TEndereco::CEP>(), ""},
    {"CidadeExterior", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::xMunicipio>(), ""},
    {"EstProvRegExterior", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::UF>(), ""},
};

}  // namespace vero::documents::nfse::govdigital
