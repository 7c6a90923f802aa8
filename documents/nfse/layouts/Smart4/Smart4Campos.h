/*
 * Maps a note to the elements of the RPS through constant tables, whose rows hold a tag, a format,
 * size limits, an occurrence and the function that fetches the value. TNotaSmart4 wraps the note
 * for the header, taker and tax tables, while the item table works straight on a service item. The
 * writer passes the tables to GerarCampos or GerarGrupo in its own sequence. ForaDoMunicipio
 * decides both the LOCAL letter and whether the writer adds kFora, so the two agree as long as
 * both keep calling it.
 */
#pragma once
// The element tables of Smart4's upper-case "NOTA" RPS: the header (with
// the place of service outside the city only in the "F" case), the taker,
// the federal taxes and one "SERVICO" per item.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::smart4 {

using F = TFormatoCampo;

// The note with the description under the provider's line break.
struct TNotaSmart4 {
  // Held by reference, so the note must outlive the wrapper; Observacao beside it is a string of
  // its own, which the writer fills with the line breaks already converted.
  const TNFSe& N;
  std::string Observacao;
};

// "F" when the service's city is not the incidence city, compared as texts.
inline bool ForaDoMunicipio(const TNFSe& n) {
  // The incidence city is a number and turns into text without leading zeros. A service city of
  // "3550308" against 3550308 gives false and LOCAL "D"; against 3304557 it gives true and "F". An
  // empty service city also counts as outside, since to_string never yields an empty text.
  return n.Servico.CodigoMunicipio != std::to_string(n.Servico.MunicipioIncidencia);
}

using S = TNotaSmart4;
// Inside a row's expression n is the note and s is the wrapper, which is how OBSERVACAO reaches
// the converted text.
#define VERO_SMART4_CAMPO(tag, fmt, min, max, oc, expr) VERO_CAMPO_DA_NOTA(S, tag, "#1", fmt, min, max, oc, expr)

// DATAEMISSAO and HORAEMISSAO share one source, DataEmissao: the date is turned into text here,
// while the time row hands over the full date-time and leaves the cut to fcHora.
inline constexpr TDescricaoCampo<S> kInicio[] = {
    VERO_SMART4_CAMPO("RPS", fcTexto, 1, 15, 1, n.IdentificacaoRps.Numero),
    VERO_SMART4_CAMPO("LOTE", fcTexto, 1, 15, 1, n.NumeroLote),
    VERO_SMART4_CAMPO("DATAEMISSAO", fcTexto, 1, 10, 1, vero::rtl::FormatDateTime("dd/mm/yyyy", n.DataEmissao)),
    {"HORAEMISSAO", "#1", F::fcHora, 1, 10, 1, {}, Escrito<S>([](const S& s) { return TVariant::DataHora(s.N.DataEmissao); }), ""},
    VERO_SMART4_CAMPO("LOCAL", fcTexto, 1, 1, 1, std::string(ForaDoMunicipio(n) ? "F" : "D")),
};

// Only in the "F" case.
inline constexpr TDescricaoCampo<S> kFora[] = {
    VERO_SMART4_CAMPO("UFFORA", fcTexto, 1, 1, 1, n.Servico.UFPrestacao),
    VERO_SMART4_CAMPO("MUNICIPIOFORA", fcTexto, 1, 1, 1, std::to_string(n.Servico.MunicipioIncidencia)),
};

// RETIDO is "S" for stRetencao alone and "N" for any other value. IMPOSTO takes
// valorOutrasRetencoes, which also feeds OUTRASRETENCOES in kImpostos, so a change to that member
// shows in both elements.
inline constexpr TDescricaoCampo<S> kValores[] = {
    VERO_SMART4_CAMPO("SITUACAO", fcInteiro, 1, 4, 1, n.Situacao),
    VERO_SMART4_CAMPO("RETIDO", fcTexto, 1, 1, 1,
                      std::string(n.Servico.Valores.IssRetido == TnfseIssRetido::stRetencao ? "S" : "N")),
    VERO_SMART4_CAMPO("ATIVIDADE", fcTexto, 1, 10, 1, n.Servico.CodigoCnae),
    VERO_SMART4_CAMPO("ALIQUOTAAPLICADA", fcDecimal2, 1, 5, 1, n.Servico.Valores.Aliquota),
    VERO_SMART4_CAMPO("DEDUCAO", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorDeducoes),
    VERO_SMART4_CAMPO("IMPOSTO", fcDecimal2, 1, 15, 1, n.Servico.Valores.valorOutrasRetencoes),
    VERO_SMART4_CAMPO("RETENCAO", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorIssRetido),
    VERO_SMART4_CAMPO("OBSERVACAO", fcTexto, 1, 1000, 0, s.Observacao),
    VERO_SMART4_CAMPO("DEDMATERIAIS", fcTexto, 1, 1, 1, std::string("S")),
};

// NATUREZA goes by length alone: 11 characters, a CPF without punctuation, give "F"; anything
// else, such as a 14-digit CNPJ or an empty text, gives "J".
inline constexpr TDescricaoCampo<S> kTomador[] = {
    VERO_SMART4_CAMPO("NATUREZA", fcTexto, 1, 1, 1,
                      std::string(n.Tomador.IdentificacaoTomador.CNPJCPF.size() == 11 ? "F" : "J")),
    VERO_SMART4_CAMPO("CPFCNPJ", fcTexto, 1, 14, 1, n.Tomador.IdentificacaoTomador.CNPJCPF),
    VERO_SMART4_CAMPO("NOMERAZAO", fcTexto, 1, 60, 1, n.Tomador.RazaoSocial),
    VERO_SMART4_CAMPO("NOMEFANTASIA", fcTexto, 1, 60, 0, n.Tomador.NomeFantasia),
    VERO_SMART4_CAMPO("MUNICIPIO", fcTexto, 1, 7, 1, n.Tomador.Endereco.CodigoMunicipio),
    VERO_SMART4_CAMPO("BAIRRO", fcTexto, 1, 60, 1, n.Tomador.Endereco.Bairro),
    VERO_SMART4_CAMPO("CEP", fcTexto, 1, 10, 1, n.Tomador.Endereco.CEP),
    VERO_SMART4_CAMPO("PREFIXO", fcTexto, 1, 10, 1, n.Tomador.Endereco.TipoLogradouro),
    VERO_SMART4_CAMPO("LOGRADOURO", fcTexto, 1, 60, 1, n.Tomador.Endereco.Endereco),
    VERO_SMART4_CAMPO("COMPLEMENTO", fcTexto, 1, 60, 1, n.Tomador.Endereco.Complemento),
    VERO_SMART4_CAMPO("NUMERO", fcTexto, 1, 10, 1, n.Tomador.Endereco.Numero),
    VERO_SMART4_CAMPO("DENTROPAIS", fcTexto, 1, 1, 1, std::string("S")),
};

// RESPONSAVELIMPOSTO is the fixed letter "P" whatever the note holds; the amounts come from the
// note's values with no calculation.
inline constexpr TDescricaoCampo<S> kImpostos[] = {
    VERO_SMART4_CAMPO("RESPONSAVELIMPOSTO", fcTexto, 1, 1, 1, std::string("P")),
    VERO_SMART4_CAMPO("PIS", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorPis),
    VERO_SMART4_CAMPO("COFINS", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorCofins),
    VERO_SMART4_CAMPO("INSS", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorInss),
    VERO_SMART4_CAMPO("IR", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorIr),
    VERO_SMART4_CAMPO("CSLL", fcDecimal2, 1, 15, 1, n.Servico.Valores.ValorCsll),
    VERO_SMART4_CAMPO("OUTRASRETENCOES", fcDecimal2, 1, 15, 1, n.Servico.Valores.valorOutrasRetencoes),
};

#undef VERO_SMART4_CAMPO

using It = TItemServicoCollectionItem;
// Rows over a single item instead of the wrapped note. Unit value and quantity are written, but no
// total.
inline constexpr TDescricaoCampo<It> kServico[] = {
    {"SERVDESCRICAO", "#1", F::fcTexto, 1, 60, 1, {}, SoEscrita(Membro<&It::Descricao>()), ""},
    {"SERVVALORUNIT", "#1", F::fcDecimal2, 1, 15, 1, {}, SoEscrita(Membro<&It::ValorUnitario>()), ""},
    {"SERVQUANTIDADE", "#1", F::fcDecimal2, 1, 10, 1, {}, SoEscrita(Membro<&It::Quantidade>()), ""},
};

}  // namespace vero::documents::nfse::smart4
