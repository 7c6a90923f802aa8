/*
 * Describes, row by row, how each element of the EL RPS is named, typed, sized and read from the
 * note. TNFSeW_EL passes these tables to GerarCampos and GerarGrupo, which put the rows into the
 * XML, so the row order here is the element order there. A row reads its value either straight
 * from a member or through a small function that converts it first. The identification, address
 * and contact tables each serve both the provider and the taker, so a change in one reaches both
 * parties.
 */
#pragma once
// The element tables of the EL RPS, in document order. Rows that need the
// provider's code texts or the writer's formats read them through a small
// view (the note or the item with the writer beside it).

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXWriter.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::el {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

// The note and the writer (its provider's code texts).
struct TNotaEL {
  // Both members are references, so a view is valid only while the note and the writer live.
  // TNFSeW_EL builds one just before using it and does not store it.
  const TNFSe& Nota;
  TNFSeWClass& Escritor;
};

// One item and the writer (its item-code and rate formats).
struct TItemEL {
  // The writer is const here because the rows only read its formats and call its formatting
  // methods.
  const TItemServicoCollectionItem& Item;
  const TNFSeWClass& Escritor;
};

// "1" for a CPF (11 digits or fewer), "2" otherwise.
inline std::string IndicacaoCpfCnpj(const std::string& documento) {
  // Punctuation is dropped before counting: "123.456.789-09" has 11 digits and gives "1",
  // "12.345.678/0001-95" has 14 and gives "2". An empty document counts zero digits and so also
  // gives "1".
  return fnd::OnlyNumber(documento).size() <= 11 ? "1" : "2";
}

using N = TNotaEL;
// The rows that open the Rps, ahead of its groups. Id only copies InfID.ID, so DefinirID must have
// filled it before these rows are written.
inline constexpr TDescricaoCampo<N> kRpsAntes[] = {
    {"Id", "#1", F::fcTexto, 1, 15, 1, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.InfID.ID); }), ""},
    {"LocalPrestacao", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<N>([](const N& e) {
       // The two city codes are compared as stored text, with no digit filter. Provider and
       // service both at "3550308" give "2", as do two empty codes; a service at "3304557" with
       // that same provider gives "1".
       return TVariant(e.Nota.Prestador.Endereco.CodigoMunicipio == e.Nota.Servico.CodigoMunicipio ? "2" : "1");
     }),
     ""},
    {"IssRetido", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<N>([](const N& e) { return TVariant(e.Escritor.Provider.IssRetidoToStr(e.Nota.Servico.Valores.IssRetido)); }),
     ""},
    {"DataEmissao", "#1", F::fcDataHora, 19, 19, 1, {},
     Escrito<N>([](const N& e) { return TVariant::DataHora(e.Nota.DataEmissao); }), "Data e Hora de Emissão"},
};

// The rows that close the Rps. They are apart from kRpsAntes because the parties, items, totals
// and replaced RPS have to come between the two tables.
inline constexpr TDescricaoCampo<N> kRpsDepois[] = {
    {"Observacao", "#1", F::fcTexto, 1, 255, 0, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.OutrasInformacoes); }),
     ""},
    {"Status", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<N>([](const N& e) { return TVariant(e.Escritor.Provider.StatusRPSToStr(e.Nota.StatusRps)); }), ""},
    {"CodigoMunicipioPrestacao", "#1", F::fcTexto, 7, 7, 0, {},
     Escrito<N>([](const N& e) { return TVariant(fnd::OnlyNumber(e.Nota.Servico.CodigoMunicipio)); }), ""},
};

// Numero is reduced to its digits while Serie goes as it stands. DefinirID joins the same two
// pieces in the same form, so the Id and this group agree; change both together.
inline constexpr TDescricaoCampo<N> kIdentificacaoRps[] = {
    {"Numero", "#1", F::fcTexto, 1, 15, 1, {},
     Escrito<N>([](const N& e) { return TVariant(fnd::OnlyNumber(e.Nota.IdentificacaoRps.Numero)); }), "Numero do RPS"},
    {"Serie", "#1", F::fcTexto, 1, 5, 1, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.IdentificacaoRps.Serie); }),
     "Serie do RPS"},
    {"Tipo", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<N>([](const N& e) { return TVariant(e.Escritor.Provider.TipoRPSToStr(e.Nota.IdentificacaoRps.Tipo)); }),
     "Tipo do RPS"},
};

// DadosPrestador between its identification and its address.
inline constexpr TDescricaoCampo<N> kDadosPrestador[] = {
    {"RazaoSocial", "#1", F::fcTexto, 1, 115, 0, {}, Escrito<N>([](const N& e) { return TVariant(e.Nota.Prestador.RazaoSocial); }),
     ""},
    {"NomeFantasia", "#1", F::fcTexto, 1, 115, 0, {},
     Escrito<N>([](const N& e) { return TVariant(e.Nota.Prestador.NomeFantasia); }), ""},
    {"IncentivadorCultural", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<N>([](const N& e) { return TVariant(e.Escritor.Provider.SimNaoToStr(e.Nota.IncentivadorCultural)); }), ""},
    {"OptanteSimplesNacional", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<N>([](const N& e) { return TVariant(e.Escritor.Provider.SimNaoToStr(e.Nota.OptanteSimplesNacional)); }), ""},
    {"NaturezaOperacao", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<N>([](const N& e) { return TVariant(VozuNFSeXConversao::NaturezaOperacaoToStr(e.Nota.NaturezaOperacao)); }),
     ""},
    // A regime without a code text fails here, as a text that is no integer.
    {"RegimeEspecialTributacao", "#1", F::fcInteiro, 1, 1, 1, {},
     Escrito<N>([](const N& e) {
       // Passing the code through an integer drops leading zeros: a code text "01" becomes 1.
       return TVariant(vero::rtl::StrToInt(e.Escritor.Provider.RegimeEspecialTributacaoToStr(e.Nota.RegimeEspecialTributacao)));
     }),
     ""},
};

using Id = TIdentificacao;
// CpfCnpj and its indicator are derived from the same stored text, so they cannot disagree about
// which document is meant. The group's own name, IdentificacaoPrestador or IdentificacaoTomador,
// comes from the caller.
inline constexpr TDescricaoCampo<Id> kIdentificacao[] = {
    {"CpfCnpj", "#1", F::fcTexto, 11, 14, 1, {}, Escrito<Id>([](const Id& i) { return TVariant(fnd::OnlyNumber(i.CNPJCPF)); }),
     ""},
    {"IndicacaoCpfCnpj", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<Id>([](const Id& i) { return TVariant(IndicacaoCpfCnpj(i.CNPJCPF)); }), ""},
    {"InscricaoMunicipal", "#1", F::fcTexto, 1, 15, 0, {}, Membro<&Id::InscricaoMunicipal>(), ""},
};

using I = TDadosIntermediario;
// Unlike the two parties, the intermediary is flat: its document and municipal registration sit
// directly in the group, with no identification element around them and no address or contact.
inline constexpr TDescricaoCampo<I> kIntermediario[] = {
    {"RazaoSocial", "#1", F::fcTexto, 1, 115, 0, {}, Membro<&I::RazaoSocial>(), ""},
    {"CpfCnpj", "#1", F::fcTexto, 14, 14, 1, {},
     Escrito<I>([](const I& i) { return TVariant(fnd::OnlyNumber(i.IdentificacaoIntermediario.CNPJCPF)); }), ""},
    {"IndicacaoCpfCnpj", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<I>([](const I& i) { return TVariant(IndicacaoCpfCnpj(i.IdentificacaoIntermediario.CNPJCPF)); }), ""},
    {"InscricaoMunicipal", "#1", F::fcTexto, 1, 15, 0, {},
     Escrito<I>([](const I& i) { return TVariant(i.IdentificacaoIntermediario.InscricaoMunicipal); }), ""},
};

using E = TEndereco;
// Uf is the one row here with an occurrence of 1; the others have 0. The city code and Cep are cut
// to digits to fit their fixed sizes: "01310-100" becomes "01310100", the 8 characters its row
// asks for.
inline constexpr TDescricaoCampo<E> kEndereco[] = {
    {"LogradouroTipo", "#1", F::fcTexto, 1, 125, 0, {}, Membro<&E::TipoLogradouro>(), ""},
    {"Logradouro", "#1", F::fcTexto, 1, 125, 0, {}, Membro<&E::Endereco>(), ""},
    {"LogradouroNumero", "#1", F::fcTexto, 1, 10, 0, {}, Membro<&E::Numero>(), ""},
    {"LogradouroComplemento", "#1", F::fcTexto, 1, 60, 0, {}, Membro<&E::Complemento>(), ""},
    {"Bairro", "#1", F::fcTexto, 1, 60, 0, {}, Membro<&E::Bairro>(), ""},
    {"CodigoMunicipio", "#1", F::fcTexto, 7, 7, 0, {},
     Escrito<E>([](const E& e) { return TVariant(fnd::OnlyNumber(e.CodigoMunicipio)); }), ""},
    {"Municipio", "#1", F::fcTexto, 1, 100, 0, {}, Membro<&E::xMunicipio>(), ""},
    {"Uf", "#1", F::fcTexto, 2, 2, 1, {}, Membro<&E::UF>(), ""},
    {"Cep", "#1", F::fcTexto, 8, 8, 0, {}, Escrito<E>([](const E& e) { return TVariant(fnd::OnlyNumber(e.CEP)); }), ""},
};

using C = TContato;
// Only the digits of the phone are kept, so "(11) 98765-4321" becomes "11987654321", which just
// fits the limit of 11.
inline constexpr TDescricaoCampo<C> kContato[] = {
    {"Telefone", "#1", F::fcTexto, 1, 11, 0, {}, Escrito<C>([](const C& c) { return TVariant(fnd::OnlyNumber(c.Telefone)); }),
     ""},
    {"Email", "#1", F::fcTexto, 1, 80, 1, {}, Membro<&C::Email>(), ""},
};

using S = TItemEL;
inline constexpr TDescricaoCampo<S> kServico[] = {
    {"CodigoCnae", "#", F::fcTexto, 1, 7, 0, {}, Escrito<S>([](const S& s) { return TVariant(s.Item.CodigoCnae); }), ""},
    {"CodigoServico116", "#", F::fcTexto, 1, 5, 1, {},
     Escrito<S>([](const S& s) {
       // The format is the one Configuracao chose from the provider's parameters, so this code can
       // look different from one provider to another. The row allows five characters, enough for a
       // code such as "14.01".
       return TVariant(s.Escritor.FormatarItemServico(s.Item.codLCServico, s.Escritor.FormatoItemListaServico));
     }),
     ""},
    {"CodigoServicoMunicipal", "#", F::fcTexto, 1, 20, 1, {}, Escrito<S>([](const S& s) { return TVariant(s.Item.CodServico); }),
     ""},
    {"Quantidade", "#", F::fcDecimal2, 1, 5, 1, {}, Escrito<S>([](const S& s) { return TVariant(s.Item.Quantidade); }), ""},
    {"Unidade", "#", F::fcTexto, 1, 20, 1, {}, Escrito<S>([](const S& s) { return TVariant(s.Item.Unidade); }), ""},
    {"Descricao", "#", F::fcTexto, 1, 255, 1, {}, Escrito<S>([](const S& s) { return TVariant(s.Item.Descricao); }), ""},
    {"Aliquota", "#", F::fcDecimal4, 1, 5, 1, TDecimaisCampo::Taxa,
     Escrito<S>([](const S& s) {
       // DividirAliquota100, set in Configuracao, decides the scale of the rate. This is the one
       // row marked Taxa, and GerarServicos passes the rate format in the context that goes with
       // this table.
       return TVariant(s.Escritor.NormatizarAliquota(s.Item.Aliquota, s.Escritor.DividirAliquota100));
     }),
     ""},
    {"ValorServico", "#", F::fcDecimal4, 1, 15, 1, {}, Escrito<S>([](const S& s) { return TVariant(s.Item.ValorUnitario); }),
     ""},
    {"ValorIssqn", "#", F::fcDecimal4, 1, 15, 1, {}, Escrito<S>([](const S& s) { return TVariant(s.Item.ValorISS); }), ""},
    {"ValorDesconto", "#", F::fcDecimal2, 1, 15, 0, {}, Escrito<S>([](const S& s) { return TVariant(s.Item.ValorDeducoes); }),
     ""},
};

using V = TValores;
// The totals are copied as the note holds them; nothing is summed or checked against the items
// here. ValorServicos is the one row with an occurrence of 1.
inline constexpr TDescricaoCampo<V> kValores[] = {
    {"ValorServicos", "#1", F::fcDecimal4, 1, 15, 1, {}, Membro<&V::ValorServicos>(), ""},
    {"ValorDeducoes", "#1", F::fcDecimal4, 1, 15, 0, {}, Membro<&V::ValorDeducoes>(), ""},
    {"ValorPis", "#1", F::fcDecimal4, 1, 15, 0, {}, Membro<&V::ValorPis>(), ""},
    {"ValorCofins", "#1", F::fcDecimal4, 1, 15, 0, {}, Membro<&V::ValorCofins>(), ""},
    {"ValorInss", "#1", F::fcDecimal4, 1, 15, 0, {}, Membro<&V::ValorInss>(), ""},
    {"ValorIr", "#1", F::fcDecimal4, 1, 15, 0, {}, Membro<&V::ValorIr>(), ""},
    {"ValorCsll", "#1", F::fcDecimal4, 1, 15, 0, {}, Membro<&V::ValorCsll>(), ""},
    {"ValorIss", "#1", F::fcDecimal4, 1, 15, 0, {}, Membro<&V::ValorIss>(), ""},
    {"ValorOutrasRetencoes", "#1", F::fcDecimal4, 1, 15, 0, {}, Membro<&V::OutrasRetencoes>(), ""},
    {"ValorLiquidoNfse", "#1", F::fcDecimal4, 1, 15, 0, {}, Membro<&V::ValorLiquidoNfse>(), ""},
    {"ValorIssRetido", "#1", F::fcDecimal4, 1, 15, 0, {}, Membro<&V::ValorIssRetido>(), ""},
    {"OutrosDescontos", "#1", F::fcDecimal4, 1, 15, 0, {}, Membro<&V::OutrosDescontos>(), ""},
};

using R = TIdentificacaoRps;
// The replaced RPS is named by an Id built like the one DefinirID gives a note: the number's
// digits, then the series, with zeros in front up to 15 characters. Number "123" and series "A1"
// give "0000000000123A1".
inline constexpr TDescricaoCampo<R> kRpsSubstituido[] = {
    {"Id", "#1", F::fcTexto, 1, 15, 1, {},
     Escrito<R>([](const R& r) { return TVariant(fnd::Poem_Zeros(fnd::OnlyNumber(r.Numero) + r.Serie, 15)); }), ""},
};

}  // namespace vero::documents::nfse::el
