#pragma once
// The SigCorp 2.04 works-address group, in document order; the writer and
// the reader walk the same rows.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"

namespace vero::documents::nfse::sigcorp {

using F = TFormatoCampo;

inline constexpr TDescricaoCampo<TEndereco> kEnderecoObra[] = {
    {"Logradouro", "#52", F::fcTexto, 1, 100, 1, {}, Membro<&TEndereco::Endereco>(), "Endereço da obra"},
    {"Numero", "#53", F::fcTexto, 1, 10, 0, {}, Membro<&TEndereco::Numero>(), "Número do endereço da obra"},
    {"Bairro", "#54", F::fcTexto, 1, 100, 1, {}, Membro<&TEndereco::Bairro>(), "Bairro do endereço da obra"},
    {"Cep", "#55", F::fcTexto, 1, 10, 1, {}, Membro<&TEndereco::CEP>(), "Cep do endereço da obra"},
};

}  // namespace vero::documents::nfse::sigcorp
