/*
 * Maps a note onto the rows that TNFSeW_Giap::GerarFilhos turns into XML. The writer builds one
 * TFonte for the note and passes it with each table; a row's lambda then picks its value from that
 * view, cleaning it with InteiroOuZero, Digitos or TipoDoc where the layout wants a number or bare
 * digits. Row order is element order, so detalheServico and its item are split over several
 * tables, with hand-written texts placed between them. TNFSeR_Giap reads the same element names as
 * literals of its own, so a name changed here has to change there too.
 */
#pragma once
// The Giap "notaFiscal" as element tables over a view of the note: the
// withheld-ISS code and the two free texts with the provider's line-break
// text are worked out before. Every element carries the alert "#1".

#include <cstdint>
#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::giap {

using F = TFormatoCampo;
using D = TDecimaisCampo;

// The row lambdas capture nothing and see only this view, so a value that needs the provider or
// other writer state has to be worked out by the writer and stored here first.
struct TFonte {
  // A reference, not a copy: the note must outlive the view. GerarFilhos keeps the view as a
  // local, used only while the note's tree is built.
  const TNFSe& N;
  // Filled by the writer through Provider.IssRetidoToStr, since the code for withheld ISS is the
  // provider's own; kDetalhe writes it unchanged as issRetido.
  std::string IssRetido;
};
using FT = TFonte;

// A whole number of the 32-bit range, else 0 (an empty text too): the
// integer elements never fail and 0 counts as empty where they are optional.
inline int32_t InteiroOuZero(const std::string& s) {
  // Blanks around the number are trimmed before the conversion: " 123 " gives 123, while "12A", an
  // empty text or 3000000000, which is above the 32-bit limit of 2147483647, gives 0.
  int v = 0;
  return vero::rtl::TryStrToInt(vero::rtl::Trim(s), v) ? v : 0;
}

// The kind of document is told by its length alone, without checking the check digits. A CPF typed
// with dots and a dash still counts 11 digits and gives "F"; a CNPJ with its 14 digits gives "J",
// and so does any other length, an empty document included.
inline std::string TipoDoc(const std::string& documento) { return Digitos(documento).size() == 11 ? "F" : "J"; }

// The note's identification, read back by TNFSeR_Giap::LerPrestador. The number of the RPS passes
// through an integer, so "000123" is written as 123 and a number with letters as 0. The four rows
// from loteRps on have occurrence 0, because a note that is still to be issued has no number,
// verification code or link yet; the three rows before them are required.
inline constexpr TDescricaoCampo<FT> kPrestador[] = {
    {"dataEmissao", "#1", F::fcDataBr, 1, 21, 1, {}, Escrito<FT>([](const FT& f) { return TVariant::DataHora(f.N.DataEmissaoRps); })},
    {"im", "#1", F::fcTexto, 1, 11, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Prestador.IdentificacaoPrestador.InscricaoMunicipal); })},
    {"numeroRps", "#1", F::fcInteiro, 1, 11, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(InteiroOuZero(f.N.IdentificacaoRps.Numero)); })},
    {"loteRps", "#1", F::fcTexto, 1, 11, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.NumeroLote); })},
    {"numeroNota", "#1", F::fcTexto, 1, 11, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Numero); })},
    {"codigoVerificacao", "#1", F::fcTexto, 1, 11, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.CodigoVerificacao); })},
    {"link", "#1", F::fcTexto, 1, 11, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Link); })},
};

// The place of service.
inline constexpr TDescricaoCampo<FT> kServico[] = {
    {"bairro", "#1", F::fcTexto, 1, 25, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Endereco.Bairro); })},
    {"cep", "#1", F::fcTexto, 1, 9, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Endereco.CEP); })},
    {"cidade", "#1", F::fcTexto, 1, 30, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Endereco.xMunicipio); })},
    {"complemento", "#1", F::fcTexto, 1, 30, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Endereco.Complemento); })},
    {"logradouro", "#1", F::fcTexto, 1, 50, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Endereco.Endereco); })},
    {"numero", "#1", F::fcTexto, 1, 10, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Endereco.Numero); })},
    {"pais", "#1", F::fcTexto, 1, 9, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Endereco.xPais); })},
    {"uf", "#1", F::fcTexto, 1, 2, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Endereco.UF); })},
};

// The taker's document and state registration are reduced to digits, and tipoDoc is worked out
// from the same CNPJCPF as documento, so the two elements agree. Only complemento and ie are
// optional here. The city and the country go by name, not by code, which is why the reader has no
// municipality code to take from this group.
inline constexpr TDescricaoCampo<FT> kTomador[] = {
    {"bairro", "#1", F::fcTexto, 1, 25, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.Bairro); })},
    {"cep", "#1", F::fcTexto, 1, 9, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.CEP); })},
    {"cidade", "#1", F::fcTexto, 1, 50, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.xMunicipio); })},
    {"complemento", "#1", F::fcTexto, 1, 30, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.Complemento); })},
    {"documento", "#1", F::fcTexto, 1, 14, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(Digitos(f.N.Tomador.IdentificacaoTomador.CNPJCPF)); })},
    {"email", "#1", F::fcTexto, 1, 14, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Contato.Email); })},
    {"ie", "#1", F::fcTexto, 1, 14, 0, {},
     Escrito<FT>([](const FT& f) { return TVariant(Digitos(f.N.Tomador.IdentificacaoTomador.InscricaoEstadual)); })},
    {"logradouro", "#1", F::fcTexto, 1, 50, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.Endereco); })},
    {"nomeTomador", "#1", F::fcTexto, 1, 120, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.RazaoSocial); })},
    {"numero", "#1", F::fcTexto, 1, 10, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.Numero); })},
    {"pais", "#1", F::fcTexto, 1, 9, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.xPais); })},
    {"tipoDoc", "#1", F::fcTexto, 1, 1, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(TipoDoc(f.N.Tomador.IdentificacaoTomador.CNPJCPF)); })},
    {"uf", "#1", F::fcTexto, 1, 2, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.UF); })},
};

// detalheServico up to its item; obs and pisPasep follow the item.
inline constexpr TDescricaoCampo<FT> kDetalhe[] = {
    {"cofins", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorCofins); })},
    {"csll", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorCsll); })},
    {"deducaoMaterial", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorDeducoes); })},
    {"descontoIncondicional", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.DescontoIncondicionado); })},
    {"inss", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorInss); })},
    {"ir", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorIr); })},
    {"issRetido", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.IssRetido); })},
};

// A table of one row, because pisPasep comes after item and obs in detalheServico, and GerarFilhos
// appends both of those by hand. Moved into kDetalhe, the element would come out before the item.
inline constexpr TDescricaoCampo<FT> kPis[] = {
    {"pisPasep", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorPis); })},
};

// The item's rate takes the document's rate format; descricao is raw and
// written by hand after codigo.
inline constexpr TDescricaoCampo<FT> kItem[] = {
    {"aliquota", "#1", F::fcDecimal2, 1, 15, 1, D::Taxa, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.Aliquota); })},
    {"cnae", "#1", F::fcInteiro, 1, 8, 0, {},
     Escrito<FT>([](const FT& f) { return TVariant(InteiroOuZero(Digitos(f.N.Servico.CodigoCnae))); })},
    {"nbs", "#1", F::fcInteiro, 1, 9, 0, {},
     Escrito<FT>([](const FT& f) { return TVariant(InteiroOuZero(Digitos(f.N.Servico.CodigoNBS))); })},
    {"codigo", "#1", F::fcInteiro, 1, 4, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(InteiroOuZero(Digitos(f.N.Servico.ItemListaServico))); })},
};

// Kept apart from kItem because descricao stands between codigo and valor. GerarFilhos applies
// this table without the rate's context, so valor keeps two decimals even when the rate is written
// with four.
inline constexpr TDescricaoCampo<FT> kValorItem[] = {
    {"valor", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorServicos); })},
};

}  // namespace vero::documents::nfse::giap
