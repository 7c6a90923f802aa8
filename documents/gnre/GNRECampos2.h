#pragma once
// The guide of layout 2.00: "TDadosGNRE" versao="2.00" with the emitter's
// group, one "item" of "itensGNRE" that holds the guide's data, and the
// guide's total. Rows made by Grupo() keep the place of a group the writer
// builds by hand.

#include <string_view>

#include "documents/core/vkgnreConversaoGNRE.h"
#include "documents/gnre/GNRECampos.h"

namespace vero::documents::gnre::campos {

// The guide's total: the poverty-fund part, plus the principal or else the
// total; the other amounts stay out of it.
inline Currency ValorGNRE(const TGNRE& g) {
  Currency total = g.ValorFECP > Currency() ? g.ValorFECP : Currency();
  if (g.ValorPrincipal > Currency())
    total += g.ValorPrincipal;
  else if (g.ValorTotal > Currency())
    total += g.ValorTotal;
  return total;
}

inline constexpr TDescricaoCampo<TGNRE> kDadosGNRE2[] = {
    {"ufFavorecida", "", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TGNRE::ufFavorecida>(), dscUFFavorecida},
    {"tipoGnre", "", F::fcTexto, 1, 1, 1, D::Formato,
     {[](const TGNRE& g) { return TVariant(vkgnreConversaoGNRE::TipoGNREToStr(g.tipoGNRe)); }, nullptr},
     "Tipo de GNRE"},
    Grupo<TGNRE>("contribuinteEmitente"),
    Grupo<TGNRE>("itensGNRE"),
    {"valorGNRE", "", F::fcDecimal2, 1, 15, 0, D::Formato,
     {[](const TGNRE& g) { return TVariant(ValorGNRE(g).ToDouble()); }, nullptr}},
    {"dataPagamento", "", F::fcData, 10, 10, 0, D::Formato, Data<&TGNRE::dataPagamento>()},
    {"identificadorGuia", "", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TGNRE::IdentificadorGuia>()},
};

inline constexpr TDescricaoCampo<TGNREEmitente> kContribuinteEmitente2[] = {
    Grupo<TGNREEmitente>("identificacao"),
    {"razaoSocial", "", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TGNREEmitente::RazaoSocial>()},
    {"endereco", "", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TGNREEmitente::Endereco>()},
    {"municipio", "", F::fcTexto, 1, 5, 0, D::Formato, Membro<&TGNREEmitente::Cidade>(), dscMunicipioEmitente},
    {"uf", "", F::fcTexto, 2, 2, 0, D::Formato, Membro<&TGNREEmitente::UF>(), dscUFEmitente},
    {"cep", "", F::fcTexto, 8, 8, 0, D::Formato, Membro<&TGNREEmitente::Cep>(), dscCEPEmitente},
    {"telefone", "", F::fcTexto, 6, 11, 0, D::Formato, Membro<&TGNREEmitente::Telefone>(), dscTelefoneEmitente},
};

// "identificacao" of the emitter: CNPJ or CPF by Emitente.tipo, then IE.
inline constexpr TDescricaoCampo<TGNREEmitente> kIdentificacaoEmitente2[] = {
    {"CNPJ", "", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TGNREEmitente::id>(), dscCNPJEmitente},
    {"CPF", "", F::fcTexto, 11, 11, 1, D::Formato, Membro<&TGNREEmitente::id>(), dscCPFEmitente},
    {"IE", "", F::fcTexto, 2, 16, 0, D::Formato, Membro<&TGNREEmitente::IE>(), dscIEEmitente},
};

// "item": the amounts are the rows of kValoresItem2, at the place of the
// "valor" row.
inline constexpr TDescricaoCampo<TGNRE> kItem2[] = {
    {"receita", "", F::fcInteiro, 6, 6, 1, D::Formato, Membro<&TGNRE::receita>()},
    {"detalhamentoReceita", "", F::fcInteiro, 6, 6, 0, D::Formato, Membro<&TGNRE::detalhamentoReceita>()},
    // Its attribute tipo is tipoDocOrigem in two digits.
    {"documentoOrigem", "", F::fcTexto, 1, 18, 0, D::Formato, Membro<&TGNRE::DocOrigem>()},
    {"produto", "", F::fcInteiro, 1, 4, 0, D::Formato, Membro<&TGNRE::produto>()},
    Grupo<TGNRE>("referencia"),
    {"dataVencimento", "", F::fcData, 10, 10, 0, D::Formato, Data<&TGNRE::dataVencimento>()},
    Grupo<TGNRE>("valor"),
    {"convenio", "", F::fcTexto, 1, 30, 0, D::Formato, Membro<&TGNRE::convenio>()},
    Grupo<TGNRE>("contribuinteDestinatario"),
    Grupo<TGNRE>("camposExtras"),
    // Up to the twenty digits the layout's pattern allows.
    {"numeroControle", "", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TGNRE::numeroControle>()},
};

// The item's "valor" elements, in order; kTipoValorItem2 holds the
// attribute tipo of each row.
inline constexpr TDescricaoCampo<TGNRE> kValoresItem2[] = {
    {"valor", "", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGNRE::ValorPrincipal>()},
    {"valor", "", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGNRE::ValorFECP>()},
    {"valor", "", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGNRE::ValorTotal>()},
    {"valor", "", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGNRE::TotalFECP>()},
    {"valor", "", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGNRE::MultaICMS>()},
    {"valor", "", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGNRE::MultaFECP>()},
    {"valor", "", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGNRE::JurosICMS>()},
    {"valor", "", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGNRE::JurosFECP>()},
    {"valor", "", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGNRE::AtualMonetICMS>()},
    {"valor", "", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGNRE::AtualMonetFECP>()},
};
inline constexpr std::string_view kTipoValorItem2[] = {"11", "12", "21", "22", "31", "32", "41", "42", "51", "52"};
static_assert(std::size(kTipoValorItem2) == std::size(kValoresItem2));

// "referencia": the period is required once it is written (0 or more);
// the month is its text as it stands.
inline constexpr TDescricaoCampo<TReferencia> kReferencia2[] = {
    {"periodo", "", F::fcInteiro, 1, 1, 1, D::Formato, Membro<&TReferencia::periodo>()},
    {"mes", "", F::fcTexto, 2, 2, 0, D::Formato, Membro<&TReferencia::mes>()},
    {"ano", "", F::fcInteiro, 4, 4, 0, D::Formato, Membro<&TReferencia::ano>()},
    {"parcela", "", F::fcInteiro, 1, 3, 0, D::Formato, Membro<&TReferencia::parcela>()},
};

inline constexpr TDescricaoCampo<TGNREDestinatario> kContribuinteDestinatario2[] = {
    Grupo<TGNREDestinatario>("identificacao"),
    {"razaoSocial", "", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TGNREDestinatario::razaosocial>(),
     dscRazaoDestinatario},
    {"municipio", "", F::fcTexto, 1, 5, 0, D::Formato, Membro<&TGNREDestinatario::cidade>(),
     dscMunicipioDestinatario},
};

// "identificacao" of the recipient: CNPJ or CPF by Destinatario.tipo, then IE.
inline constexpr TDescricaoCampo<TGNREDestinatario> kIdentificacaoDestinatario2[] = {
    {"CNPJ", "", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TGNREDestinatario::id>(), dscCNPJDestinatario},
    {"CPF", "", F::fcTexto, 11, 11, 1, D::Formato, Membro<&TGNREDestinatario::id>(), dscCPFDestinatario},
    {"IE", "", F::fcTexto, 2, 16, 0, D::Formato, Membro<&TGNREDestinatario::ie>(), dscIEDestinatario},
};

// One "campoExtra" of "camposExtras": no tipo in this layout.
inline constexpr TDescricaoCampo<TCampoExtra> kCampoExtra2[] = {
    {"codigo", "", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TCampoExtra::codigo>()},
    {"valor", "", F::fcTexto, 1, 100, 1, D::Formato, Membro<&TCampoExtra::valor>()},
};

}  // namespace vero::documents::gnre::campos
