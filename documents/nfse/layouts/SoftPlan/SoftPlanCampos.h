/*
 * Describes the main and the substitute document as constant tables, split at the point where the
 * items go. kAntes and kDepois define the rows over TNotaSoftPlan; the substitute tables pick
 * theirs from them by tag through CampoDe, so a new format or size limit there reaches both
 * documents. nuNotaFiscal has to stay the last row of kDepois, because kPrincipalDepois views that
 * table without its final entry, 11 of its 12 rows. A row added after it would be missing from the
 * main document and would let nuNotaFiscal in.
 */
#pragma once
// The element tables of SoftPlan's camel-case RPS, in alphabetical order as
// the system takes them: the main document around "itensServico", and the
// substitute document, which repeats some of the same rows.

#include <iterator>
#include <span>
#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::softplan {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

// The note with the writer's authorisation key.
struct TNotaSoftPlan {
  // Held by reference, so the note must live for as long as the wrapper is in use; the key beside
  // it is a string of its own.
  const TNFSe& N;
  std::string ChaveAutorizacao;
};

using S = TNotaSoftPlan;
// In a row's expression n is the note and s the wrapper; numeroAEDF needs s because the
// authorisation key is not taken from the note. The dataEmissao row is spelled out without the
// macro, since it passes a date-time variant for fcData to format.
#define VERO_SOFTPLAN_CAMPO(tag, fmt, min, max, oc, expr) VERO_CAMPO_DA_NOTA(S, tag, "#1", fmt, min, max, oc, expr)

// Before "itensServico".
inline constexpr TDescricaoCampo<S> kAntes[] = {
    VERO_SOFTPLAN_CAMPO("bairroTomador", fcTexto, 0, 60, 1, n.Tomador.Endereco.Bairro),
    VERO_SOFTPLAN_CAMPO("baseCalculo", fcDecimal2, 1, 15, 1, n.Servico.Valores.BaseCalculo),
    VERO_SOFTPLAN_CAMPO("baseCalculoSubstituicao", fcDecimal2, 1, 15, 0, 0.0),
    VERO_SOFTPLAN_CAMPO("cfps", fcTexto, 4, 4, 1, n.Servico.CFPS),
    VERO_SOFTPLAN_CAMPO("codigoMunicipioTomador", fcTexto, 7, 7, 0, n.Tomador.Endereco.CodigoMunicipio),
    VERO_SOFTPLAN_CAMPO("codigoPostalTomador", fcTexto, 8, 8, 1, n.Tomador.Endereco.CEP),
    VERO_SOFTPLAN_CAMPO("complementoEnderecoTomador", fcTexto, 1, 30, 0, n.Tomador.Endereco.Complemento),
    VERO_SOFTPLAN_CAMPO("dadosAdicionais", fcTexto, 0, 600, 0, n.OutrasInformacoes),
    {"dataEmissao", "#1", F::fcData, 1, 10, 1, {}, Escrito<S>([](const S& s) { return TVariant::DataHora(s.N.DataEmissao); }), ""},
    VERO_SOFTPLAN_CAMPO("emailTomador", fcTexto, 6, 500, 1, n.Tomador.Contato.Email),
    VERO_SOFTPLAN_CAMPO("identificacao", fcTexto, 1, 10, 1, n.InfID.ID),
    VERO_SOFTPLAN_CAMPO("identificacaoTomador", fcTexto, 0, 20, 1, fnd::OnlyNumber(n.Tomador.IdentificacaoTomador.CNPJCPF)),
    VERO_SOFTPLAN_CAMPO("inscricaoMunicipalTomador", fcTexto, 0, 30, 0, n.Tomador.IdentificacaoTomador.InscricaoMunicipal),
};

// After "itensServico".
inline constexpr TDescricaoCampo<S> kDepois[] = {
    VERO_SOFTPLAN_CAMPO("logradouroTomador", fcTexto, 0, 60, 1, n.Tomador.Endereco.Endereco),
    VERO_SOFTPLAN_CAMPO("nomeMunicipioTomador", fcTexto, 0, 60, 0, n.Tomador.Endereco.xMunicipio),
    VERO_SOFTPLAN_CAMPO("numeroAEDF", fcTexto, 6, 7, 1, s.ChaveAutorizacao),
    VERO_SOFTPLAN_CAMPO("numeroEnderecoTomador", fcTexto, 0, 9, 0, n.Tomador.Endereco.Numero),
    VERO_SOFTPLAN_CAMPO("paisTomador", fcInteiro, 0, 9, 0, n.Tomador.Endereco.CodigoPais),
    VERO_SOFTPLAN_CAMPO("razaoSocialTomador", fcTexto, 0, 80, 1, n.Tomador.RazaoSocial),
    VERO_SOFTPLAN_CAMPO("telefoneTomador", fcTexto, 0, 10, 0, fnd::OnlyNumber(n.Tomador.Contato.Telefone)),
    VERO_SOFTPLAN_CAMPO("ufTomador", fcTexto, 2, 2, 0, n.Tomador.Endereco.UF),
    VERO_SOFTPLAN_CAMPO("valorISSQN", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorIss),
    VERO_SOFTPLAN_CAMPO("valorISSQNSubstituicao", fcDecimal2, 1, 15, 0, 0.0),
    VERO_SOFTPLAN_CAMPO("valorTotalServicos", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorServicos),
    // Only in the substitute document.
    VERO_SOFTPLAN_CAMPO("nuNotaFiscal", fcInteiro, 0, 9, 1, vero::rtl::StrToInt64Def(n.NfseSubstituida, 0)),
};

#undef VERO_SOFTPLAN_CAMPO

// The substitute document: the same rows, fewer of them.
inline constexpr TDescricaoCampo<S> kSubstitutaAntes[] = {
    CampoDe(kAntes, "bairroTomador"),         CampoDe(kAntes, "codigoPostalTomador"),
    CampoDe(kAntes, "complementoEnderecoTomador"), CampoDe(kAntes, "dadosAdicionais"),
    CampoDe(kAntes, "emailTomador"),          CampoDe(kAntes, "identificacao"),
    CampoDe(kAntes, "inscricaoMunicipalTomador"),
};
// Here nuNotaFiscal stands at its alphabetical place, after numeroEnderecoTomador, although it is
// last in kDepois; picking by tag makes the source position irrelevant. Its value is the replaced
// note's number converted to an integer: "123" gives 123, while an empty or non-numeric text gives
// 0.
inline constexpr TDescricaoCampo<S> kSubstitutaDepois[] = {
    CampoDe(kDepois, "logradouroTomador"),     CampoDe(kDepois, "numeroAEDF"),
    CampoDe(kDepois, "numeroEnderecoTomador"), CampoDe(kDepois, "nuNotaFiscal"),
    CampoDe(kDepois, "razaoSocialTomador"),    CampoDe(kDepois, "telefoneTomador"),
};
// The main document's rows after the items, without the substitute's own.
inline constexpr std::span<const TDescricaoCampo<S>> kPrincipalDepois{kDepois, std::size(kDepois) - 1};

using It = TItemServicoCollectionItem;
// The item holds the rate as a percentage and the element takes a fraction, hence the division: 5
// becomes 0.05 and 2.5 becomes 0.025, which fits the four decimals of the format. idCNAE prefers
// the item's idCnae and falls back to CodigoCnae only when that is empty. Amounts go out with four
// decimals, the quantity with two.
inline constexpr TDescricaoCampo<It> kItem[] = {
    {"aliquota", "#1", F::fcDecimal4, 1, 6, 1, {}, Escrito<It>([](const It& i) { return TVariant(i.Aliquota / 100); }), ""},
    {"baseCalculo", "#1", F::fcDecimal4, 1, 15, 1, {}, SoEscrita(Membro<&It::BaseCalculo>()), ""},
    {"cst", "#1", F::fcTexto, 1, 5, 1, {}, SoEscrita(Membro<&It::CodServico>()), ""},
    {"descricaoServico", "#1", F::fcTexto, 0, 1500, 1, {}, SoEscrita(Membro<&It::Descricao>()), ""},
    {"idCNAE", "#1", F::fcTexto, 0, 5, 1, {},
     Escrito<It>([](const It& i) { return TVariant(i.idCnae.empty() ? i.CodigoCnae : i.idCnae); }), ""},
    {"quantidade", "#1", F::fcDecimal2, 1, 8, 1, {}, SoEscrita(Membro<&It::Quantidade>()), ""},
    {"valorTotal", "#1", F::fcDecimal4, 1, 15, 1, {}, SoEscrita(Membro<&It::ValorTotal>()), ""},
    {"valorUnitario", "#1", F::fcDecimal4, 1, 15, 1, {}, SoEscrita(Membro<&It::ValorUnitario>()), ""},
};
// The substitute document carries nothing of an item but its description, so its items show no
// quantities or amounts.
inline constexpr TDescricaoCampo<It> kItemSubstituta[] = {CampoDe(kItem, "descricaoServico")};

}  // namespace vero::documents::nfse::softplan
