/*
 * Describes the JSON object as nested constexpr tables, each row pairing a member name with a
 * function that takes its value from the source. TNFSeW_eISS::GerarTexto hands kRaiz to the text
 * writer first and, if that returns false, walks the same tables again to build a tree, so both
 * routes share one description. Tables are declared from the innermost outwards because a
 * GravaObjeto row names a table that must already exist.
 */
#pragma once
// The eISS "NotaFiscal" object the writer sends: a flat note with the
// taker and the items nested.

#include "documents/nfse/layouts/Aspec/AspecCampos.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::eiss {

using namespace aspec;  // NOLINT: the shared vocabulary
using I = TItemServicoCollectionItem;

// Anything that is neither tpPF nor tpPJforaPais falls to "2", so a new TTipoPessoa value would be
// sent that way until it gets a line here.
inline std::string TipoDocumento(TTipoPessoa t) {
  if (t == TTipoPessoa::tpPF) return "1";
  if (t == TTipoPessoa::tpPJforaPais) return "3";
  return "2";
}

// Tipo follows TipoPessoa and not the length of CNPJCPF, so whoever fills the note has to keep the
// two in step.
inline constexpr TMembroGravado<FN> kDocumento[] = {
    GravaTexto<FN>("Tipo", [](const FN& f) { return TipoDocumento(f.Nota.Tomador.IdentificacaoTomador.TipoPessoa); }),
    GravaTexto<FN>("Valor", [](const FN& f) { return f.Nota.Tomador.IdentificacaoTomador.CNPJCPF; }),
};

// Cep is the one member here sent as a number, through InteiroDe; the others stay text.
inline constexpr TMembroGravado<FN> kEnderecoTomador[] = {
    GravaTexto<FN>("Logradouro", [](const FN& f) { return f.Nota.Tomador.Endereco.Endereco; }),
    GravaTexto<FN>("Numero", [](const FN& f) { return f.Nota.Tomador.Endereco.Numero; }),
    GravaTexto<FN>("Complemento", [](const FN& f) { return f.Nota.Tomador.Endereco.Complemento; }),
    GravaTexto<FN>("Bairro", [](const FN& f) { return f.Nota.Tomador.Endereco.Bairro; }),
    GravaInteiro<FN>("Cep", [](const FN& f) { return InteiroDe(f.Nota.Tomador.Endereco.CEP); }),
    GravaTexto<FN>("Cidade", [](const FN& f) { return f.Nota.Tomador.Endereco.xMunicipio; }),
    GravaTexto<FN>("Estado", [](const FN& f) { return f.Nota.Tomador.Endereco.UF; }),
    GravaTexto<FN>("Pais", [](const FN& f) { return f.Nota.Tomador.Endereco.xPais; }),
};

// The nested objects receive the same source as this table, not the taker, which is why their rows
// also start from f.Nota.Tomador.
inline constexpr TMembroGravado<FN> kTomador[] = {
    GravaTexto<FN>("Ccm", [](const FN& f) { return f.Nota.Tomador.IdentificacaoTomador.InscricaoMunicipal; }),
    GravaObjeto<FN>("Documento", kDocumento),
    GravaTexto<FN>("Nome", [](const FN& f) { return f.Nota.Tomador.RazaoSocial; }),
    GravaTexto<FN>("RgIe", [](const FN& f) { return f.Nota.Tomador.IdentificacaoTomador.InscricaoEstadual; }),
    GravaTexto<FN>("Telefone", [](const FN& f) { return f.Nota.Tomador.Contato.Telefone; }),
    GravaTexto<FN>("Email", [](const FN& f) { return f.Nota.Tomador.Contato.Email; }),
    GravaObjeto<FN>("Endereco", kEnderecoTomador),
};

// Unlike the other tables this one reads a single service item, since the Itens row applies it to
// the elements of Servico.ItemServico.
inline constexpr TMembroGravado<I> kItem[] = {
    GravaNumero<I>("Quantidade", [](const I& i) { return i.Quantidade; }),
    GravaNumero<I>("ValorUnitario", [](const I& i) { return i.ValorUnitario; }),
    GravaTexto<I>("Descricao", [](const I& i) { return i.Descricao; }),
};

// Month, year and Vencimento all derive from DataEmissao, so a note issued in March gives
// MesPrestacao 3. Tributacao is translated by the provider reached through f.Escritor, so the
// source needs the writer as well as the note. Itens carries two functions, one filling an array
// and one appending text; both must use kItem, or the two output routes would differ.
inline constexpr TMembroGravado<FN> kNotaFiscal[] = {
    GravaInteiro<FN>("MesPrestacao", [](const FN& f) -> int64_t { return vero::rtl::MonthOf(f.Nota.DataEmissao); }),
    GravaInteiro<FN>("AnoPrestacao", [](const FN& f) -> int64_t { return vero::rtl::YearOf(f.Nota.DataEmissao); }),
    GravaTexto<FN>("CodigoServico", [](const FN& f) { return f.Nota.Servico.ItemListaServico; }),
    GravaInteiro<FN>("CodigoIbgeMunicipioPrestacao",
                     [](const FN& f) { return InteiroDe(f.Nota.Prestador.Endereco.CodigoMunicipio); }),
    GravaTexto<FN>("Vencimento", [](const FN& f) { return DataBr(f.Nota.DataEmissao); }),
    GravaBooleano<FN>("ForaDoMunicipio",
                      [](const FN& f) {
                        // The codes are compared as text: "3550308" against "3509502" gives true,
                        // two equal or two empty codes give false, and one empty code against a
                        // filled one gives true.
                        return f.Nota.Prestador.Endereco.CodigoMunicipio != f.Nota.Tomador.Endereco.CodigoMunicipio;
                      }),
    GravaNumero<FN>("Valor", [](const FN& f) { return f.Nota.Servico.Valores.ValorServicos; }),
    GravaNumero<FN>("ValorDeducao", [](const FN& f) { return f.Nota.Servico.Valores.ValorDeducoes; }),
    GravaNumero<FN>("ValorDescontoCondicional", [](const FN& f) { return f.Nota.Servico.Valores.DescontoCondicionado; }),
    GravaNumero<FN>("ValorDescontoIncondicional",
                    [](const FN& f) { return f.Nota.Servico.Valores.DescontoIncondicionado; }),
    GravaNumero<FN>("ValorPis", [](const FN& f) { return f.Nota.Servico.Valores.ValorPis; }),
    GravaNumero<FN>("ValorCofins", [](const FN& f) { return f.Nota.Servico.Valores.ValorCofins; }),
    GravaNumero<FN>("ValorIrrf", [](const FN& f) { return f.Nota.Servico.Valores.ValorIr; }),
    GravaNumero<FN>("ValorInss", [](const FN& f) { return f.Nota.Servico.Valores.ValorInss; }),
    GravaNumero<FN>("ValorCsll", [](const FN& f) { return f.Nota.Servico.Valores.ValorCsll; }),
    GravaNumero<FN>("ValorOutrasRetencoes", [](const FN& f) { return f.Nota.Servico.Valores.OutrasRetencoes; }),
    GravaNumero<FN>("Aliquota", [](const FN& f) { return f.Nota.Servico.Valores.Aliquota; }),
    GravaTexto<FN>("Tributacao", [](const FN& f) { return f.Escritor.Provider.TributacaoToStr(f.Nota.Servico.Tributacao); }),
    GravaInteiro<FN>("PercentualIbpt", [](const FN&) -> int64_t { return 0; }),
    GravaTexto<FN>("Observacoes", [](const FN& f) { return f.Nota.OutrasInformacoes; }),
    GravaInteiro<FN>("PaisPrestacao", [](const FN& f) -> int64_t { return f.Nota.Servico.CodigoPais; }),
    GravaTexto<FN>("CodigoArt", [](const FN& f) { return f.Nota.ConstrucaoCivil.Art; }),
    GravaTexto<FN>("MatriculaCei", [](const FN& f) { return f.Nota.ConstrucaoCivil.nCei; }),
    GravaTexto<FN>("Correlacao", [](const FN& f) { return f.Nota.IdentificacaoRps.Numero; }),
    GravaObjeto<FN>("Tomador", kTomador),
    GravaTexto<FN>("TomadorPais", [](const FN& f) { return f.Nota.Tomador.Endereco.xPais; }),
    GravaLista<FN>(
        "Itens", [](const FN& f, TVozuJSONArray& l) { GravarItens<I>(l, f.Nota.Servico.ItemServico, kItem); },
        [](const FN& f, std::string& out) { return GravarItensTexto<I>(out, f.Nota.Servico.ItemServico, kItem); }),
};

// The outer wrapper, and the table GerarTexto starts from; starting from kNotaFiscal would send
// the members without their enclosing object.
inline constexpr TMembroGravado<FN> kRaiz[] = {
    GravaObjeto<FN>("NotaFiscal", kNotaFiscal),
};

}  // namespace vero::documents::nfse::eiss
