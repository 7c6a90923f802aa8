/*
 * Describes the fixed-order fields of the ISSLencois RPS as constant tables, one row per element.
 * A row gives the tag, format, length limits, occurrence and a function that takes the value from
 * the note. The writer puts the header and amount rows straight under the root and wraps the
 * others in groups of their own. Row order is document order, so moving a row moves its element.
 * The tables hold no state and only read the note.
 */
#pragma once
// The ISSLencois RPS ("Nota") as field tables over the note; the taker's
// presence test, the line-break conversion and the out-of-town block stay
// in the writer's code.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::isslencois {

using F = TFormatoCampo;
using N = TNFSe;

// Shared by the municipality row below and by the writer, which uses it for the RPS number and the
// taker's document.
inline std::string Numeros(const std::string& s) { return vero::foundation::OnlyNumber(s); }

// Written first under the root, without a group. The version is the literal "1.1" and does not
// come from the note.
inline constexpr TDescricaoCampo<N> kCabecalho[] = {
    {"Versao", "#", F::fcTexto, 1, 3, 1, {}, Escrito<N>([](const N&) { return TVariant("1.1"); })},
    {"InscricaoMunicipal", "#", F::fcTexto, 1, 5, 1, {},
     Escrito<N>([](const N& n) { return TVariant(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal); })},
};

// The writer wraps these in "PASNF". The reader tells an RPS from a returned note by that same
// text, so the group name has to match on both sides.
inline constexpr TDescricaoCampo<N> kPASNF[] = {
    {"Numero", "#1", F::fcTexto, 1, 5, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Numero); })},
    {"Data", "#1", F::fcData, 10, 10, 1, {}, Escrito<N>([](const N& n) { return TVariant::DataHora(n.DataEmissao); })},
};

// Every row has occurrence 1, so an address with empty parts still gets all five elements. The
// municipality code is passed through Numeros and both its limits are 7.
inline constexpr TDescricaoCampo<N> kEnderecoTomador[] = {
    {"Logradouro", "#1", F::fcTexto, 1, 55, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Tomador.Endereco.Endereco); })},
    {"Numero", "#1", F::fcTexto, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Tomador.Endereco.Numero); })},
    {"Complemento", "#1", F::fcTexto, 1, 25, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Tomador.Endereco.Complemento); })},
    {"Bairro", "#1", F::fcTexto, 1, 75, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Tomador.Endereco.Bairro); })},
    {"Municipio", "#1", F::fcTexto, 7, 7, 1, {},
     Escrito<N>([](const N& n) { return TVariant(Numeros(n.Tomador.Endereco.CodigoMunicipio)); })},
};

// After "Descricao".
inline constexpr TDescricaoCampo<N> kValores[] = {
    {"ValorTotal", "#", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorServicos); })},
    {"ValorDeducao", "#", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorDeducoes); })},
    {"Aliquota", "#", F::fcDecimal6, 1, 7, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.Aliquota); })},
    {"ValorPIS", "#", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorPis); })},
    {"ValorCOFINS", "#", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorCofins); })},
    {"RetencaoIRRF", "#", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorIr); })},
    {"RetencaoINSS", "#", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorInss); })},
    {"RetencaoPIS", "#", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorPis); })},
    {"RetencaoCOFINS", "#", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorCofins); })},
    {"RetencaoCSLL", "#", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorCsll); })},
    {"EnviarEmail", "#", F::fcInteiro, 1, 1, 1, {}, Escrito<N>([](const N&) { return TVariant(1); })},
    {"TributacaoISS", "#", F::fcInteiro, 1, 1, 1, {}, Escrito<N>([](const N&) { return TVariant(0); })},
};

// Only written when the note has a municipality of incidence above 0. The rate repeats the one in
// kValores, here with a limit of 8 instead of 7.
inline constexpr TDescricaoCampo<N> kRecolhimentoFora[] = {
    {"Aliquota", "#1", F::fcDecimal6, 1, 8, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.Aliquota); })},
    {"Obrigacao", "#1", F::fcInteiro, 1, 1, 1, {}, Escrito<N>([](const N& n) {
       // Gives 1 when the taker is responsible for the withholding and 0 for every other value.
       // The reader turns "1" back into rtTomador and anything else into rtPrestador.
       return TVariant(n.Servico.ResponsavelRetencao == TnfseResponsavelRetencao::rtTomador ? 1 : 0);
     })},
};

}  // namespace vero::documents::nfse::isslencois
