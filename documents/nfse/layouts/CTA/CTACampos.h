#pragma once
// The CTA RPS ("Rps") as field tables over a view of the note; the five
// service lines, the totals worked out from them and the taker's type stay
// in the writer's code.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::cta {

using F = TFormatoCampo;

using V = TValores;

// "Valores" after the total of the lines.
inline constexpr TDescricaoCampo<V> kValores[] = {
    {"ValorDeducoes", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorDeducoes>()},
    {"DescontoIncondicionado", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::DescontoIncondicionado>()},
    {"DescontoCondicionado", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::DescontoCondicionado>()},
    {"BaseDeCalculoDoISS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::BaseCalculo>()},
    {"Aliquota", "#1", F::fcDecimal2, 1, 5, 1, {}, Membro<&V::Aliquota>()},
    {"ValorIss", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorIss>()},
    {"ValorLiquidoNota", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorLiquidoNfse>()},
    {"CargaTributariaTotal", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V& v) {
       return TVariant(v.ValorLiquidoNfse > 0 ? v.ValorTotalTributos / v.ValorLiquidoNfse * 100 : 0.0);
     })},
    {"ValorCargaTributariaTotal", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorTotalTributos>()},
};

inline constexpr TDescricaoCampo<V> kRetencoes[] = {
    {"AliquotaPIS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::AliquotaPis>()},
    {"ValorPIS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorPis>()},
    {"AliquotaCOFINS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::AliquotaCofins>()},
    {"ValorCOFINS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorCofins>()},
    {"AliquotaCSLL", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::AliquotaCsll>()},
    {"ValorCSLL", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorCsll>()},
    {"BaseCalculoINSS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::BaseCalculo>()},
    {"AliquotaINSS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::AliquotaInss>()},
    {"ValorINSS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorInss>()},
    {"AliquotaIR", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::AliquotaIr>()},
    {"ValorIR", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&V::ValorIr>()},
};

using T = TDadosTomador;

// "Tomador" after its type.
inline constexpr TDescricaoCampo<T> kTomador[] = {
    {"CpfCnpj", "#1", F::fcTexto, 1, 14, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.IdentificacaoTomador.CNPJCPF); })},
    {"InscricaoMunicipal", "#1", F::fcTexto, 1, 15, 1, {},
     Escrito<T>([](const T& t) { return TVariant(t.IdentificacaoTomador.InscricaoMunicipal); })},
    {"InscricaoEstadual", "#1", F::fcTexto, 1, 20, 1, {},
     Escrito<T>([](const T& t) { return TVariant(t.IdentificacaoTomador.InscricaoEstadual); })},
    {"RazaoSocial", "#1", F::fcTexto, 1, 115, 0, {}, Membro<&T::RazaoSocial>()},
};

// "Endereco" (a child of "Rps"): the taker's address and contact.
inline constexpr TDescricaoCampo<T> kEndereco[] = {
    {"TipoLogradouro", "#1", F::fcTexto, 1, 50, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.TipoLogradouro); })},
    {"Logradouro", "#1", F::fcTexto, 1, 125, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.Endereco); })},
    {"Numero", "#1", F::fcTexto, 1, 10, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.Numero); })},
    {"Complemento", "#1", F::fcTexto, 1, 60, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.Complemento); })},
    {"Bairro", "#1", F::fcTexto, 1, 60, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.Bairro); })},
    {"CodigoMunicipio", "#1", F::fcTexto, 7, 7, 1, {},
     Escrito<T>([](const T& t) { return TVariant(Digitos(t.Endereco.CodigoMunicipio)); })},
    {"Uf", "#1", F::fcTexto, 2, 2, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.UF); })},
    {"CodigoPais", "#1", F::fcInteiro, 4, 4, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Endereco.CodigoPais); })},
    {"Cep", "#1", F::fcTexto, 8, 8, 1, {}, Escrito<T>([](const T& t) { return TVariant(Digitos(t.Endereco.CEP)); })},
    {"TelefoneContatoTomador", "#1", F::fcTexto, 1, 11, 1, {},
     Escrito<T>([](const T& t) { return TVariant(Digitos(t.Contato.Telefone)); })},
    {"EmailTomador", "#1", F::fcTexto, 1, 80, 1, {}, Escrito<T>([](const T& t) { return TVariant(t.Contato.Email); })},
};

}  // namespace vero::documents::nfse::cta
