/*
 * Describes, as constant tables, how the values of the Z-reduction and stock files are taken from
 * their objects. A row pairs a tag and its widths with a lambda that reads one object and hands
 * the value over as a variant, often already formatted as text. Elemento makes the rows both forms
 * share, Antiga and Nova those of a single form, so one walk over a table yields either layout
 * according to the version number in use. Service rows are typed on the product, which works
 * because the service type derives from it and adds no fields.
 */
#pragma once
// The elements of the Z-reduction and stock files, one table per group in
// document order. Rows of one form only carry its version window: the
// older form is 204, the newer 205 and 206.

#include <string>

#include "documents/blocox/BlocoXArquivos.h"
#include "documents/blocox/VozuBlocoX.h"
#include "documents/core/xml/DescricaoCampo.h"

namespace vero::documents::blocox::campos {

// The border between the two forms, used from both sides: Antiga takes it as its upper limit and
// Nova as its minimum. The limit itself is outside the older window, so at 205 a Nova row is
// written and an Antiga row is not. Changing it moves both windows together and leaves no version
// with both or neither.
inline constexpr double cFormaNova = 205;

// "0.00" and "0.000" with a point whatever the process's number settings.
std::string Mascara(double AValor, int ACasas);
// "0.00", digits only: the sign and the point go.
std::string SoDigitos(double AValor);
// The date helpers return finished text, which is why the date rows below keep the plain fcTexto
// format instead of a date format.
std::string DataTexto(vero::rtl::TDateTime AData);
std::string DataHoraTexto(vero::rtl::TDateTime AData);

// Builds one row. G has to be named at the call, as in Elemento<E>: a lambda converts to the
// function pointer only when G need not be deduced from it. For the same reason the lambda may
// capture nothing, so whatever a row needs must be reachable from the object it receives.
template <typename G>
constexpr TDescricaoCampo<G> Elemento(std::string_view tag, int16_t min, int16_t max, TVariant (*valor)(const G&),
                                      double desde = 0, double ate = 0,
                                      TFormatoCampo formato = TFormatoCampo::fcTexto) {
  TDescricaoCampo<G> c;
  c.Tag = tag;
  c.Formato = formato;
  c.Min = min;
  c.Max = max;
  c.Ocorrencias = 1;
  // Holds a function, not a member pointer, so a row can compute its value: the stock quantity
  // drops its sign this way, and nested fields such as Codigo.CodigoGTIN can be reached.
  c.Membro.Valor = valor;
  // Zero on either side means no bound. A row with both defaults is written at 204, 205 and 206,
  // which is how the two forms share an element without repeating it.
  c.VersaoMinima = desde;
  c.VersaoLimite = ate;
  return c;
}

// A row of the older form, with a window from no minimum up to 205, excluded. At 204 it is
// written; at 205 and 206 it is skipped. The format stays fcTexto, so the lambda must return text
// ready to be written.
template <typename G>
constexpr TDescricaoCampo<G> Antiga(std::string_view tag, int16_t min, int16_t max, TVariant (*valor)(const G&)) {
  return Elemento<G>(tag, min, max, valor, 0, cFormaNova);
}

// A row of the newer form, with 205 as its minimum and no upper limit. It is skipped at 204 and
// written at 205 and 206; a later version number would also fall inside this window.
template <typename G>
constexpr TDescricaoCampo<G> Nova(std::string_view tag, int16_t min, int16_t max, TVariant (*valor)(const G&)) {
  return Elemento<G>(tag, min, max, valor, cFormaNova);
}

using E = TRivaVivudE_Estabelecimento;
using P = TRivaVivudE_PafECF;
using F = TRivaVivudE_ECF;
using Z = TRivaVivudE_ReducaoZ;
using T = TRivaVivudE_Totalizador;
using I = TRivaVivudE_Produto;
using S = TRivaVivudE_Estoque;

// No version window here or in the two tables that follow, so these identification elements are
// the same in both forms.
inline constexpr TDescricaoCampo<E> kEstabelecimento[] = {
    Elemento<E>("Ie", 0, 0, [](const E& e) { return TVariant(e.Ie); }),
};

inline constexpr TDescricaoCampo<P> kPafEcf[] = {
    Elemento<P>("NumeroCredenciamento", 0, 0, [](const P& p) { return TVariant(p.NumeroCredenciamento); }),
};

inline constexpr TDescricaoCampo<F> kEcf[] = {
    Elemento<F>("NumeroFabricacao", 0, 0, [](const F& f) { return TVariant(f.NumeroFabricacao); }),
};

// "COO" twice: the row whose width matches COOComNoveDigitos is written.
inline constexpr TDescricaoCampo<Z> kDadosReducaoZ[] = {
    Elemento<Z>("DataReferencia", 0, 0, [](const Z& z) { return TVariant(DataTexto(z.DataReferencia)); }),
    Nova<Z>("DataHoraEmissao", 0, 0, [](const Z& z) { return TVariant(DataHoraTexto(z.DataHoraEmissao)); }),
    Elemento<Z>("CRZ", 4, 4, [](const Z& z) { return TVariant(z.CRZ); }, 0, 0, TFormatoCampo::fcInteiro),
    Elemento<Z>("COO", 9, 9, [](const Z& z) { return TVariant(z.COO); }, 0, 0, TFormatoCampo::fcInteiro),
    Elemento<Z>("COO", 6, 6, [](const Z& z) { return TVariant(z.COO); }, 0, 0, TFormatoCampo::fcInteiro),
    Elemento<Z>("CRO", 3, 3, [](const Z& z) { return TVariant(z.CRO); }, 0, 0, TFormatoCampo::fcInteiro),
    Elemento<Z>("VendaBrutaDiaria", 14, 14, [](const Z& z) { return TVariant(SoDigitos(z.VendaBrutaDiaria)); }, 0,
                0, TFormatoCampo::fcTextoNumerico),
    Elemento<Z>("GT", 18, 18, [](const Z& z) { return TVariant(SoDigitos(z.GT)); }, 0, 0,
                TFormatoCampo::fcTextoNumerico),
};

// Covers only the totalizer's own values; its products and services are separate lists with tables
// of their own below. Valor is already text when its width is measured, so the point counts:
// 12345678.90 takes all eleven characters.
inline constexpr TDescricaoCampo<T> kTotalizadorParcial[] = {
    Elemento<T>("Nome", 0, 0, [](const T& t) { return TVariant(t.Nome); }),
    Elemento<T>("Valor", 1, 11, [](const T& t) { return TVariant(Mascara(t.Valor, 2)); }),
};

// A product of the Z reduction: the older form's "ValorUnitario" carries
// the net total.
inline constexpr TDescricaoCampo<I> kProdutoReducaoZ[] = {
    Elemento<I>("Descricao", 0, 0, [](const I& i) { return TVariant(i.Descricao); }),
    Antiga<I>("Codigo", 0, 0, [](const I& i) { return TVariant(i.Codigo.CodigoProprio); }),
    Antiga<I>("CodigoTipo", 0, 0, [](const I& i) { return TVariant(TipoCodigoToStr(i.Codigo.Tipo)); }),
    Nova<I>("CodigoGTIN", 0, 0, [](const I& i) { return TVariant(i.Codigo.CodigoGTIN); }),
    Nova<I>("CodigoCEST", 0, 0, [](const I& i) { return TVariant(i.Codigo.CodigoCEST); }),
    Nova<I>("CodigoNCMSH", 0, 0, [](const I& i) { return TVariant(i.Codigo.CodigoNCMSH); }),
    Nova<I>("CodigoProprio", 0, 0, [](const I& i) { return TVariant(i.Codigo.CodigoProprio); }),
    Elemento<I>("Quantidade", 0, 0, [](const I& i) { return TVariant(Mascara(i.Quantidade, 3)); }),
    Elemento<I>("Unidade", 0, 0, [](const I& i) { return TVariant(i.Unidade); }),
    Nova<I>("ValorDesconto", 0, 0, [](const I& i) { return TVariant(Mascara(i.ValorDesconto, 2)); }),
    Nova<I>("ValorAcrescimo", 0, 0, [](const I& i) { return TVariant(Mascara(i.ValorAcrescimo, 2)); }),
    Nova<I>("ValorCancelamento", 0, 0, [](const I& i) { return TVariant(Mascara(i.ValorCancelamento, 2)); }),
    Antiga<I>("ValorUnitario", 0, 0, [](const I& i) { return TVariant(Mascara(i.ValorTotalLiquido, 2)); }),
    Nova<I>("ValorTotalLiquido", 0, 0, [](const I& i) { return TVariant(Mascara(i.ValorTotalLiquido, 2)); }),
};

// A service of the Z reduction: no GTIN, CEST or NCM, two decimals of
// quantity.
inline constexpr TDescricaoCampo<I> kServicoReducaoZ[] = {
    Elemento<I>("Descricao", 0, 0, [](const I& i) { return TVariant(i.Descricao); }),
    Antiga<I>("Codigo", 0, 0, [](const I& i) { return TVariant(i.Codigo.CodigoProprio); }),
    Antiga<I>("CodigoTipo", 0, 0, [](const I& i) { return TVariant(TipoCodigoToStr(i.Codigo.Tipo)); }),
    Nova<I>("CodigoProprio", 0, 0, [](const I& i) { return TVariant(i.Codigo.CodigoProprio); }),
    Elemento<I>("Quantidade", 0, 0, [](const I& i) { return TVariant(Mascara(i.Quantidade, 2)); }),
    Elemento<I>("Unidade", 0, 0, [](const I& i) { return TVariant(i.Unidade); }),
    Nova<I>("ValorDesconto", 0, 0, [](const I& i) { return TVariant(Mascara(i.ValorDesconto, 2)); }),
    Nova<I>("ValorAcrescimo", 0, 0, [](const I& i) { return TVariant(Mascara(i.ValorAcrescimo, 2)); }),
    Nova<I>("ValorCancelamento", 0, 0, [](const I& i) { return TVariant(Mascara(i.ValorCancelamento, 2)); }),
    Antiga<I>("ValorUnitario", 0, 0, [](const I& i) { return TVariant(Mascara(i.ValorTotalLiquido, 2)); }),
    Nova<I>("ValorTotalLiquido", 0, 0, [](const I& i) { return TVariant(Mascara(i.ValorTotalLiquido, 2)); }),
};

// The date is the one value the stock file holds itself; its products are written row by row from
// kProdutoEstoque.
inline constexpr TDescricaoCampo<S> kDadosEstoque[] = {
    Elemento<S>("DataReferencia", 0, 0, [](const S& s) { return TVariant(DataTexto(s.DataReferencia)); }),
};

// A zero rate is left empty unless the product is taxed.
std::string AliquotaEstoque(const I& AProduto);

// A stock product: the quantity without its sign, the sign in
// "SituacaoEstoque".
inline constexpr TDescricaoCampo<I> kProdutoEstoque[] = {
    Elemento<I>("Descricao", 0, 0, [](const I& i) { return TVariant(i.Descricao); }),
    Antiga<I>("Codigo", 0, 0, [](const I& i) { return TVariant(i.Codigo.CodigoProprio); }),
    Antiga<I>("CodigoTipo", 0, 0, [](const I& i) { return TVariant(TipoCodigoToStr(i.Codigo.Tipo)); }),
    Nova<I>("CodigoGTIN", 0, 0, [](const I& i) { return TVariant(i.Codigo.CodigoGTIN); }),
    Nova<I>("CodigoCEST", 0, 0, [](const I& i) { return TVariant(i.Codigo.CodigoCEST); }),
    Nova<I>("CodigoNCMSH", 0, 0, [](const I& i) { return TVariant(i.Codigo.CodigoNCMSH); }),
    Nova<I>("CodigoProprio", 0, 0, [](const I& i) { return TVariant(i.Codigo.CodigoProprio); }),
    Elemento<I>("Quantidade", 1, 20, [](const I& i) { return TVariant(Mascara(i.Quantidade < 0 ? -i.Quantidade : i.Quantidade, 3)); }),
    Nova<I>("QuantidadeTotalAquisicao", 1, 1, [](const I& i) { return TVariant(Mascara(i.QuantidadeTotalAquisicao, 3)); }),
    Elemento<I>("Unidade", 0, 0, [](const I& i) { return TVariant(i.Unidade); }),
    Elemento<I>("ValorUnitario", 1, 20, [](const I& i) { return TVariant(Mascara(i.ValorUnitario, 3)); }),
    Nova<I>("ValorTotalAquisicao", 1, 1, [](const I& i) { return TVariant(Mascara(i.ValorTotalAquisicao, 2)); }),
    Nova<I>("ValorTotalICMSDebitoFornecedor", 1, 1,
            [](const I& i) { return TVariant(Mascara(i.ValorTotalICMSDebitoFornecedor, 2)); }),
    Nova<I>("ValorBaseCalculoICMSST", 1, 1, [](const I& i) { return TVariant(Mascara(i.ValorBaseCalculoICMSST, 2)); }),
    Nova<I>("ValorTotalICMSST", 1, 1, [](const I& i) { return TVariant(Mascara(i.ValorTotalICMSST, 2)); }),
    Elemento<I>("SituacaoTributaria", 1, 1, [](const I& i) { return TVariant(SituacaoTributariaToStr(i.SituacaoTributaria)); }),
    Elemento<I>("Aliquota", 4, 4, [](const I& i) { return TVariant(AliquotaEstoque(i)); }),
    Elemento<I>("IsArredondado", 1, 1, [](const I& i) { return TVariant(std::string(i.IsArredondado ? "true" : "false")); }),
    Elemento<I>("Ippt", 1, 1, [](const I& i) { return TVariant(IpptToStr(i.Ippt)); }),
    Elemento<I>("SituacaoEstoque", 1, 1,
                [](const I& i) { return TVariant(std::string(i.Quantidade >= 0 ? "Positivo" : "Negativo")); }),
};

}  // namespace vero::documents::blocox::campos
