/*
 * Describes Simple's document as constant tables that the writer walks from top to bottom, so the
 * order of the rows is the order of the elements. Header, taker and tax rows read from a
 * TNotaSimple, which pairs the note with a taxation letter worked out beforehand; item rows read
 * from a TItemSimple, which pairs a service with its position. Both wrappers hold references, so
 * the note must outlive them. The reader looks the elements up by the same names, and a renamed
 * row has to be renamed there too.
 */
#pragma once
// The element tables of Simple's "Nota" document, whose names carry a type
// letter ("s" text, "i" integer, "d" date, "n" number, "t" group): the
// header, the taker group, the federal taxes and one "Itens" per service.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::simple {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

// The note with the taxation letter, which is the provider's code.
struct TNotaSimple {
  // A reference, not a copy: the wrapper is meant to live for the length of one writing pass.
  const TNFSe& N;
  std::string Tributacao;
};

using S = TNotaSimple;
// Shortens a row whose value is an expression over the note; inside it "n" is the note and "s" the
// TNotaSimple. It is undefined after the last table that uses it, so that it does not reach the
// files that include this header.
#define VERO_SIMPLE_CAMPO(tag, id, fmt, min, max, oc, expr) VERO_CAMPO_DA_NOTA(S, tag, id, fmt, min, max, oc, expr)

// The rows have occurrence 1, those without a value of their own included: sRetorno and
// sCodigoVerificador carry an empty text and iNota carries 0, as an RPS has no issued number yet.
// Receipt date and issue date both come from DataEmissao. For iRecibo the digits alone count, so
// "A-120" gives 120. In sSituacao a cancelled RPS is "C" and any other state "N".
inline constexpr TDescricaoCampo<S> kCabecalho[] = {
    VERO_SIMPLE_CAMPO("sRetorno", "#1", fcTexto, 1, 2000, 1, std::string()),
    VERO_SIMPLE_CAMPO("sContribuinte", "#1", fcTexto, 1, 14, 1, fnd::OnlyNumber(n.Prestador.IdentificacaoPrestador.CNPJCPF)),
    // A number without digits is 0: the integer field takes no text.
    VERO_SIMPLE_CAMPO("iRecibo", "#1", fcInteiro, 1, 8, 1,
                      vero::rtl::StrToInt64Def(fnd::OnlyNumber(n.IdentificacaoRps.Numero), 0)),
    {"dDataRecibo", "#1", F::fcData, 1, 10, 1, {}, Escrito<S>([](const S& s) { return TVariant::DataHora(s.N.DataEmissao); }), ""},
    VERO_SIMPLE_CAMPO("iNota", "#1", fcInteiro, 1, 8, 1, 0),
    VERO_SIMPLE_CAMPO("sSerie", "#1", fcTexto, 1, 2, 1, n.IdentificacaoRps.Serie),
    {"dDataEmissao", "#1", F::fcData, 1, 10, 1, {}, Escrito<S>([](const S& s) { return TVariant::DataHora(s.N.DataEmissao); }), ""},
    VERO_SIMPLE_CAMPO("sCodigoVerificador", "#1", fcTexto, 1, 2000, 1, std::string()),
    VERO_SIMPLE_CAMPO("sSituacao", "#1", fcTexto, 1, 1, 1, std::string(n.StatusRps == TStatusRPS::srCancelado ? "C" : "N")),
    VERO_SIMPLE_CAMPO("sSt", "#1", fcTexto, 1, 1, 1, std::string("N")),
    VERO_SIMPLE_CAMPO("sTributacao", "#1", fcTexto, 1, 1, 1, s.Tributacao),
    VERO_SIMPLE_CAMPO("nValorTotal", "#1", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorServicos),
    VERO_SIMPLE_CAMPO("nValorIss", "#1", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorIss),
    VERO_SIMPLE_CAMPO("nValorBaseCalculo", "#1", fcDecimal2, 1, 15, 1, n.Servico.Valores.BaseCalculo),
};

// Unlike the header, these rows have occurrence 0, as a taker may be known in part. sTipoTomador
// is "E" for a taker abroad and empty otherwise; the reader tests for that same letter.
inline constexpr TDescricaoCampo<S> kTomador[] = {
    VERO_SIMPLE_CAMPO("sCPFTomador", "#1", fcTexto, 1, 14, 0, fnd::OnlyNumber(n.Tomador.IdentificacaoTomador.CNPJCPF)),
    VERO_SIMPLE_CAMPO("sNomeTomador", "#2", fcTexto, 1, 60, 0, n.Tomador.RazaoSocial),
    VERO_SIMPLE_CAMPO("sCidadeTomador", "#2", fcTexto, 1, 70, 0, n.Tomador.Endereco.xMunicipio),
    VERO_SIMPLE_CAMPO("sEnderecoTomador", "#2", fcTexto, 1, 80, 0, n.Tomador.Endereco.Endereco),
    VERO_SIMPLE_CAMPO("sEmailTomador", "#2", fcTexto, 1, 50, 0, n.Tomador.Contato.Email),
    VERO_SIMPLE_CAMPO("sUfTomador", "#2", fcTexto, 1, 2, 0, n.Tomador.Endereco.UF),
    VERO_SIMPLE_CAMPO("sTipoTomador", "#2", fcTexto, 1, 1, 0,
                      std::string(n.Tomador.TomadorExterior == TnfseSimNao::snSim ? "E" : "")),
};

// Goes between the taker group and the item list. iLinhas announces how many "Itens" follow, and
// its two digits agree with the 99 items beyond which the writer raises an alert. The taxes are
// the amounts held by the note, not recalculated here; income tax is the one that also sends its
// rate.
inline constexpr TDescricaoCampo<S> kLinhas[] = {
    VERO_SIMPLE_CAMPO("iLinhas", "#1", fcInteiro, 2, 2, 1, n.Servico.ItemServico.Count()),
    VERO_SIMPLE_CAMPO("nIrAliquota", "#1", fcDecimal2, 1, 15, 1, n.Servico.Valores.AliquotaIr),
    VERO_SIMPLE_CAMPO("nIrValor", "#1", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorIr),
    VERO_SIMPLE_CAMPO("nPisPasep", "#1", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorPis),
    VERO_SIMPLE_CAMPO("nCofins", "#1", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorCofins),
    VERO_SIMPLE_CAMPO("nInss", "#1", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorInss),
    VERO_SIMPLE_CAMPO("nCsll", "#1", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorCsll),
};

#undef VERO_SIMPLE_CAMPO

// One service with its place in the list, from 1.
struct TItemSimple {
  // Refers to an entry of the note's own list, so the list must not change while the wrapper is in
  // use.
  const TItemServicoCollectionItem& Item;
  int Sequencia;
};

using I = TItemSimple;
// The quantity has no element: nValorServico takes the unit value and nValorTotal the total, and
// the reader divides them to get it back, 300.00 / 100.00 giving 3. iServico is a text in spite of
// its letter, which keeps a leading zero: "07.02" goes out as "0702".
inline constexpr TDescricaoCampo<I> kItem[] = {
    {"iSequencia", "#55", F::fcInteiro, 1, 2, 1, {}, Escrito<I>([](const I& i) { return TVariant(i.Sequencia); }), ""},
    {"iServico", "#55", F::fcTexto, 1, 6, 1, {},
     Escrito<I>([](const I& i) { return TVariant(fnd::OnlyNumber(i.Item.ItemListaServico)); }), ""},
    {"sCNAE", "#55", F::fcTexto, 1, 9, 1, {}, Escrito<I>([](const I& i) { return TVariant(i.Item.CodigoCnae); }), ""},
    {"nValorServico", "#57", F::fcDecimal2, 1, 15, 1, {},
     Escrito<I>([](const I& i) { return TVariant(i.Item.ValorUnitario); }), "Valor da Parcela"},
    {"sDescricao", "#55", F::fcTexto, 1, 140, 1, {}, Escrito<I>([](const I& i) { return TVariant(i.Item.Descricao); }), ""},
    {"nAliquota", "#57", F::fcDecimal2, 1, 15, 1, {}, Escrito<I>([](const I& i) { return TVariant(i.Item.Aliquota); }),
     "Valor da Parcela"},
    {"nValorIss", "#57", F::fcDecimal2, 1, 15, 1, {}, Escrito<I>([](const I& i) { return TVariant(i.Item.ValorISS); }),
     "Valor da Parcela"},
    {"nValorTotal", "#57", F::fcDecimal2, 1, 15, 1, {}, Escrito<I>([](const I& i) { return TVariant(i.Item.ValorTotal); }),
     "Valor da Parcela"},
};

}  // namespace vero::documents::nfse::simple
