/*
 * Constant tables tie the members of a guide in memory to XML elements, so that generic row-driven
 * code can handle the plain fields. The main table works on TGNRE, and the smaller ones work on
 * the emitter, recipient, reference and extra field types, giving the rows for what goes inside
 * the elements the main table only marks as groups. For the emitter, tipo has its own row in the
 * main table and also decides which identification row carries id: 1 takes the 14-character CNPJ
 * row, any other value the 11-character CPF row. The tables hold no guide data; their accessors
 * work on the object passed to them.
 */
#pragma once
// The guide of layout 1: the children of "TDadosGNRE" in the layout's
// order, and the groups inside it. Rows made by Grupo() keep the place of a
// group the writer builds by hand (the CNPJ or CPF choice, the period, the
// extra fields).

#include "documents/gnre/GNRECampos.h"

namespace vero::documents::gnre::campos {

// Row order does not follow the numbers in the tags: c25 and c26 stand between c02 and c27, and
// c33 comes after c38, so sorting by tag would break the layout's sequence. The numbers after the
// format are the shortest length, the longest length and whether the field is required: 2, 2, 1 on
// c01_UfFavorecida means exactly two characters, mandatory, while 1, 18, 0 on c04_docOrigem means
// optional, up to eighteen. Emitter and recipient fields go through DaSecao because a row's
// accessors receive the guide, not its section. Amounts such as ValorFECP have no row, so this
// table leaves them out.
inline constexpr TDescricaoCampo<TGNRE> kDadosGNRE1[] = {
    {"c01_UfFavorecida", "", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TGNRE::ufFavorecida>(), dscUFFavorecida},
    {"c02_receita", "", F::fcInteiro, 6, 6, 1, D::Formato, Membro<&TGNRE::receita>()},
    {"c25_detalhamentoReceita", "", F::fcInteiro, 6, 6, 0, D::Formato, Membro<&TGNRE::detalhamentoReceita>()},
    {"c26_produto", "", F::fcInteiro, 1, 4, 0, D::Formato, Membro<&TGNRE::produto>()},
    {"c27_tipoIdentificacaoEmitente", "", F::fcInteiro, 1, 1, 0, D::Formato,
     DaSecao<&TGNRE::Emitente, &TGNREEmitente::tipo>()},
    Grupo<TGNRE>("c03_idContribuinteEmitente"),
    {"c28_tipoDocOrigem", "", F::fcInteiro, 2, 2, 0, D::Formato, Membro<&TGNRE::tipoDocOrigem>()},
    {"c04_docOrigem", "", F::fcTexto, 1, 18, 0, D::Formato, Membro<&TGNRE::DocOrigem>()},
    {"c06_valorPrincipal", "", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGNRE::ValorPrincipal>()},
    {"c10_valorTotal", "", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TGNRE::ValorTotal>()},
    {"c14_dataVencimento", "", F::fcData, 10, 10, 1, D::Formato, Data<&TGNRE::dataVencimento>()},
    {"c15_convenio", "", F::fcTexto, 1, 30, 0, D::Formato, Membro<&TGNRE::convenio>()},
    {"c16_razaoSocialEmitente", "", F::fcTexto, 1, 60, 0, D::Formato,
     DaSecao<&TGNRE::Emitente, &TGNREEmitente::RazaoSocial>()},
    {"c17_inscricaoEstadualEmitente", "", F::fcTexto, 2, 16, 0, D::Formato,
     DaSecao<&TGNRE::Emitente, &TGNREEmitente::IE>(), dscIEEmitente},
    {"c18_enderecoEmitente", "", F::fcTexto, 1, 60, 0, D::Formato,
     DaSecao<&TGNRE::Emitente, &TGNREEmitente::Endereco>()},
    {"c19_municipioEmitente", "", F::fcTexto, 1, 5, 0, D::Formato,
     DaSecao<&TGNRE::Emitente, &TGNREEmitente::Cidade>(), dscMunicipioEmitente},
    {"c20_ufEnderecoEmitente", "", F::fcTexto, 2, 2, 0, D::Formato, DaSecao<&TGNRE::Emitente, &TGNREEmitente::UF>(),
     dscUFEmitente},
    {"c21_cepEmitente", "", F::fcTexto, 8, 8, 0, D::Formato, DaSecao<&TGNRE::Emitente, &TGNREEmitente::Cep>(),
     dscCEPEmitente},
    {"c22_telefoneEmitente", "", F::fcTexto, 6, 11, 0, D::Formato,
     DaSecao<&TGNRE::Emitente, &TGNREEmitente::Telefone>(), dscTelefoneEmitente},
    {"c34_tipoIdentificacaoDestinatario", "", F::fcInteiro, 1, 1, 0, D::Formato,
     DaSecao<&TGNRE::Destinatario, &TGNREDestinatario::tipo>()},
    Grupo<TGNRE>("c35_idContribuinteDestinatario"),
    {"c36_inscricaoEstadualDestinatario", "", F::fcTexto, 2, 16, 0, D::Formato,
     DaSecao<&TGNRE::Destinatario, &TGNREDestinatario::ie>(), dscIEDestinatario},
    {"c37_razaoSocialDestinatario", "", F::fcTexto, 1, 60, 0, D::Formato,
     DaSecao<&TGNRE::Destinatario, &TGNREDestinatario::razaosocial>(), dscRazaoDestinatario},
    {"c38_municipioDestinatario", "", F::fcTexto, 1, 5, 0, D::Formato,
     DaSecao<&TGNRE::Destinatario, &TGNREDestinatario::cidade>(), dscMunicipioDestinatario},
    {"c33_dataPagamento", "", F::fcData, 10, 10, 0, D::Formato, Data<&TGNRE::dataPagamento>()},
    Grupo<TGNRE>("c05_referencia"),
    Grupo<TGNRE>("c39_camposExtras"),
    {"c42_identificadorGuia", "", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TGNRE::IdentificadorGuia>()},
};

// "c03_idContribuinteEmitente": one of the two, by Emitente.tipo.
inline constexpr TDescricaoCampo<TGNREEmitente> kIdEmitente1[] = {
    {"CNPJ", "", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TGNREEmitente::id>(), dscCNPJEmitente},
    {"CPF", "", F::fcTexto, 11, 11, 1, D::Formato, Membro<&TGNREEmitente::id>(), dscCPFEmitente},
};

// "c35_idContribuinteDestinatario": one of the two, by Destinatario.tipo.
inline constexpr TDescricaoCampo<TGNREDestinatario> kIdDestinatario1[] = {
    {"CNPJ", "", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TGNREDestinatario::id>(), dscCNPJDestinatario},
    {"CPF", "", F::fcTexto, 11, 11, 1, D::Formato, Membro<&TGNREDestinatario::id>(), dscCPFDestinatario},
};

// "c05_referencia": each element, once its own condition lets it in, is
// required. The month text is written as a number, so 5 becomes 05.
inline constexpr TDescricaoCampo<TReferencia> kReferencia1[] = {
    {"periodo", "", F::fcInteiro, 1, 1, 1, D::Formato, Membro<&TReferencia::periodo>()},
    {"mes", "", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TReferencia::mes>()},
    {"ano", "", F::fcInteiro, 4, 4, 1, D::Formato, Membro<&TReferencia::ano>()},
    {"parcela", "", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TReferencia::parcela>()},
};

// One "campoExtra" of "c39_camposExtras".
inline constexpr TDescricaoCampo<TCampoExtra> kCampoExtra1[] = {
    {"codigo", "", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TCampoExtra::codigo>()},
    {"tipo", "", F::fcTexto, 1, 1, 1, D::Formato, Membro<&TCampoExtra::tipo>()},
    {"valor", "", F::fcTexto, 1, 100, 1, D::Formato, Membro<&TCampoExtra::valor>()},
};

}  // namespace vero::documents::gnre::campos
