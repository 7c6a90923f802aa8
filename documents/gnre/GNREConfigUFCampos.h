#pragma once
// The fields of the State configuration query and answer, one table per
// group, walked by the text generator and the text reader.

#include "documents/core/vknConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/gnre/GNREConfigUF.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::gnre::campos {

using F = TFormatoCampo;

// "TConsultaConfigUf".
inline constexpr TDescricaoCampo<TConsConfigUF> kConsultaConfigUf[] = {
    {"ambiente", "", F::fcTexto, 1, 1, 1, {},
     Codigo<&TConsConfigUF::ambiente, vknConversao::TpAmbToStr, vknConversao::StrToTpAmb>(),
     "Identificação do Ambiente"},
    {"uf", "", F::fcTexto, 2, 2, 1, {}, Membro<&TConsConfigUF::uf>(), "Sigla da UF"},
    {"receita", "", F::fcInteiro, 6, 6, 1, {}, Membro<&TConsConfigUF::receita>()},
};

// "ns1:TConfigUf", its own elements.
inline constexpr TDescricaoCampo<TTConfigUf> kConfigUf[] = {
    {"ns1:ambiente", "", F::fcTexto, 0, 0, 0, {},
     Codigo<&TTConfigUf::ambiente, vknConversao::TpAmbToStr, vknConversao::StrToTpAmb>()},
    {"ns1:Uf", "", F::fcTexto, 0, 0, 0, {}, Membro<&TTConfigUf::Uf>()},
    {"ns1:codigo", "", F::fcInteiro, 0, 0, 0, {}, Membro<&TTConfigUf::codigo>()},
    {"ns1:descricao", "", F::fcTexto, 0, 0, 0, {}, Membro<&TTConfigUf::descricao>()},
};

inline constexpr TDescricaoCampo<TenderecoObr> kEnderecoObr[] = {
    {"ns1:emitCpf", "", F::fcTexto, 0, 0, 0, {}, Membro<&TenderecoObr::emitCpf>()},
    {"ns1:emitCnpj", "", F::fcTexto, 0, 0, 0, {}, Membro<&TenderecoObr::emitCnpj>()},
};

// The answer's summary flags, from the first of each in "ns1:receitas".
inline constexpr TDescricaoCampo<TTConfigUf> kResumoReceitas[] = {
    {"ns1:exigeDetalhamentoReceita", "", F::fcTexto, 0, 0, 0, {}, Membro<&TTConfigUf::exigeDetalhamentoReceita>()},
    {"ns1:exigeContribuinteEmitente", "", F::fcTexto, 0, 0, 0, {}, Membro<&TTConfigUf::exigeContribuinteEmitente>()},
    {"ns1:exigeProduto", "", F::fcTexto, 0, 0, 0, {}, Membro<&TTConfigUf::exigeProduto>()},
    {"ns1:exigePeriodoReferencia", "", F::fcTexto, 0, 0, 0, {}, Membro<&TTConfigUf::exigePeriodoReferencia>()},
    {"ns1:exigePeriodoApuracao", "", F::fcTexto, 0, 0, 0, {}, Membro<&TTConfigUf::exigePeriodoApuracao>()},
    {"ns1:exigeParcela", "", F::fcTexto, 0, 0, 0, {}, Membro<&TTConfigUf::exigeParcela>()},
    {"ns1:exigeDocumentoOrigem", "", F::fcTexto, 0, 0, 0, {}, Membro<&TTConfigUf::exigeDocumentoOrigem>()},
    {"ns1:exigeContribuinteDestinatario", "", F::fcTexto, 0, 0, 0, {},
     Membro<&TTConfigUf::exigeContribuinteDestinatario>()},
    {"ns1:exigeDataVencimento", "", F::fcTexto, 0, 0, 0, {}, Membro<&TTConfigUf::exigeDataVencimento>()},
    {"ns1:exigeDataPagamento", "", F::fcTexto, 0, 0, 0, {}, Membro<&TTConfigUf::exigeDataPagamento>()},
    {"ns1:exigeConvenio", "", F::fcTexto, 0, 0, 0, {}, Membro<&TTConfigUf::exigeConvenio>()},
};

// "ns1:receita": its elements (the attributes are read by hand).
inline constexpr TDescricaoCampo<TRetInfReceita> kReceita[] = {
    {"ns1:exigeContribuinteEmitente", "", F::fcTexto, 0, 0, 0, {},
     Membro<&TRetInfReceita::exigeContribuinteEmitente>()},
    {"ns1:exigeDetalhamentoReceita", "", F::fcTexto, 0, 0, 0, {},
     Membro<&TRetInfReceita::exigeDetalhamentoReceita>()},
    {"ns1:exigeProduto", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfReceita::exigeProduto>()},
    {"ns1:exigePeriodoReferencia", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfReceita::exigePeriodoReferencia>()},
    {"ns1:exigePeriodoApuracao", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfReceita::exigePeriodoApuracao>()},
    {"ns1:exigeParcela", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfReceita::exigeParcela>()},
    {"ns1:valorExigido", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfReceita::valorExigido>()},
    {"ns1:exigeDocumentoOrigem", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfReceita::exigeDocumentoOrigem>()},
    {"ns1:exigeContribuinteDestinatario", "", F::fcTexto, 0, 0, 0, {},
     Membro<&TRetInfReceita::exigeContribuinteDestinatario>()},
    {"ns1:exigeDataVencimento", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfReceita::exigeDataVencimento>()},
    {"ns1:exigeDataPagamento", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfReceita::exigeDataPagamento>()},
    {"ns1:exigeConvenio", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfReceita::exigeConvenio>()},
    {"ns1:exigeCamposAdicionais", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfReceita::exigeCamposAdicionais>()},
    {"ns1:aceitaPgPix", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfReceita::aceitaPgPix>()},
};

// An entry of the detail, product, period and origin-document lists.
inline constexpr TDescricaoCampo<TRetInfCodigoDescricao> kCodigoDescricao[] = {
    {"ns1:codigo", "", F::fcInteiro, 0, 0, 0, {}, Membro<&TRetInfCodigoDescricao::codigo>()},
    {"ns1:descricao", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfCodigoDescricao::descricao>()},
};

// An additional field's code must be a number: any other text fails.
inline constexpr TMembroCampo<TRetInfCampoAdicional> kCodigoEstrito{
    [](const TRetInfCampoAdicional& g) { return TVariant(static_cast<int>(g.codigo)); },
    [](TRetInfCampoAdicional& g, const TVariant& v) { g.codigo = vero::rtl::StrToInt(v.AsString()); }};

// "ns1:campoAdicional" ("ns1:casasDecimais" only when present, by hand).
inline constexpr TDescricaoCampo<TRetInfCampoAdicional> kCampoAdicional[] = {
    {"ns1:obrigatorio", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfCampoAdicional::obrigatorio>()},
    {"ns1:codigo", "", F::fcTexto, 0, 0, 0, {}, kCodigoEstrito},
    {"ns1:tipo", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfCampoAdicional::tipo>()},
    {"ns1:tamanho", "", F::fcInteiro, 0, 0, 0, {}, Membro<&TRetInfCampoAdicional::tamanho>()},
    {"ns1:titulo", "", F::fcTexto, 0, 0, 0, {}, Membro<&TRetInfCampoAdicional::titulo>()},
};

inline constexpr TDescricaoCampo<TRetInfCampoAdicional> kCasasDecimais{
    "ns1:casasDecimais", "", F::fcInteiro, 0, 0, 0, {}, Membro<&TRetInfCampoAdicional::casasDecimais>()};

}  // namespace vero::documents::gnre::campos
