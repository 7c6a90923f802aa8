/*
 * Describes the foreign trade, PIS/COFINS, total tax and foreign address groups as rows that join
 * an element to a member of the model. An accessor works in both directions, so the same row can
 * write a member and read it back. TNFSeR_Ginfes applies the total tax and foreign address tables
 * through LerCampos, but reads comExt element by element.
 */
#pragma once
// The element tables of the Ginfes reform-era groups, in document order.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXPaises.h"

namespace vero::documents::nfse::ginfes {

using F = TFormatoCampo;
namespace conv = VozuNFSeXConversao;

// The coded members go through a pair of functions, one to text and one from text, which must stay
// in step. TNFSeR_Ginfes::LerServico does not use this table, so a row renamed or added here needs
// its counterpart there. Only nDI and nRE are optional.
inline constexpr TDescricaoCampo<TComExterior> kComExt[] = {
    {"mdPrestacao",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TComExterior::mdPrestacao, conv::mdPrestacaoToStr, conv::StrTomdPrestacao>(),
     "Modo de prestação"},
    {"vincPrest",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TComExterior::vincPrest, conv::vincPrestToStr, conv::StrTovincPrest>(),
     "Vínculo entre as partes"},
    {"tpMoeda", "#1", F::fcInteiro, 3, 3, 1, {}, Membro<&TComExterior::tpMoeda>(), "Moeda"},
    {"vServMoeda", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TComExterior::vServMoeda>(), "Valor na moeda"},
    {"mecAFComexP",
     "#1",
     F::fcTexto,
     2,
     2,
     1,
     {},
     Codigo<&TComExterior::mecAFComexP, conv::mecAFComexPToStr, conv::StrTomecAFComexP>(),
     "Mecanismo de apoio do prestador"},
    {"mecAFComexT",
     "#1",
     F::fcTexto,
     2,
     2,
     1,
     {},
     Codigo<&TComExterior::mecAFComexT, conv::mecAFComexTToStr, conv::StrTomecAFComexT>(),
     "Mecanismo de apoio do tomador"},
    {"movTempBens",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TComExterior::movTempBens, conv::MovTempBensToStr, conv::StrToMovTempBens>(),
     "Movimentação temporária de bens"},
    {"nDI", "#1", F::fcTexto, 1, 12, 0, {}, Membro<&TComExterior::nDI>(), "Declaração de importação"},
    {"nRE", "#1", F::fcTexto, 1, 12, 0, {}, Membro<&TComExterior::nRE>(), "Registro de exportação"},
    {"mdic", "#1", F::fcInteiro, 1, 1, 1, {}, Membro<&TComExterior::mdic>(), "Compartilhar com o MDIC"},
};

// piscofins after CST (Comum/PisCofins.h).
inline constexpr TDescricaoCampo<TtribFed> kPisCofins[] = {
    {"vBCPisCofins", "#1", F::fcDecimal2, 1, 15, 0, {}, Membro<&TtribFed::vBCPisCofins>(), "Base PIS/COFINS"},
    {"pAliqPis", "#1", F::fcDecimal2, 1, 5, 0, {}, Membro<&TtribFed::pAliqPis>(), "Alíquota do PIS"},
    {"pAliqCofins", "#1", F::fcDecimal2, 1, 5, 0, {}, Membro<&TtribFed::pAliqCofins>(), "Alíquota da COFINS"},
    {"vPis", "#1", F::fcDecimal2, 1, 15, 0, {}, Membro<&TtribFed::vPis>(), "Valor do PIS"},
    {"vCofins", "#1", F::fcDecimal2, 1, 15, 0, {}, Membro<&TtribFed::vCofins>(), "Valor da COFINS"},
};

// These three rows belong to the inner pTotTrib element, so the reader looks that child up before
// applying them.
inline constexpr TDescricaoCampo<TtotTrib> kPTotTrib[] = {
    {"pTotTribFed", "#1", F::fcDecimal2, 1, 5, 1, {}, Membro<&TtotTrib::pTotTribFed>(), "Tributos federais"},
    {"pTotTribEst", "#1", F::fcDecimal2, 1, 5, 1, {}, Membro<&TtotTrib::pTotTribEst>(), "Tributos estaduais"},
    {"pTotTribMun", "#1", F::fcDecimal2, 1, 5, 1, {}, Membro<&TtotTrib::pTotTribMun>(), "Tributos municipais"},
};
// Applied to totTrib itself, one level above the federal, state and municipal rates, which is why
// it is a table of its own.
inline constexpr TDescricaoCampo<TtotTrib> kPTotTribSN[] = {
    {"pTotTribSN", "#1", F::fcDecimal2, 1, 5, 1, {}, Membro<&TtotTrib::pTotTribSN>(), "Tributos do Simples Nacional"},
};

// The ISO numeric code of the model's (central bank) country code.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> PaisISONumerico() {
  using G = descricao::GrupoDe<M>;
  // Writing converts to the ISO code and reading converts back, so the model holds central bank
  // codes only. The United States, for example, are 2496 in the central bank's table and 840 in
  // ISO.
  return {[](const G& g) { return TVariant(conv::CodigoPaisToISONumerico(g.*M)); },
          [](G& g, const TVariant& v) { g.*M = conv::ISONumericoToCodigoPais(v.AsInteger()); }};
}

// An address abroad reuses the members of a national one: CEP holds the foreign postal code,
// xMunicipio the city and UF the state, province or region. The reader first gives a national
// address without a country the code 1058, Brazil, and applies this table after that.
inline constexpr TDescricaoCampo<TEndereco> kEnderecoExterior[] = {
    {"CodigoPais", "#38", F::fcInteiro, 4, 4, 0, {}, PaisISONumerico<&TEndereco::CodigoPais>(), "Código do País"},
    {"EnderecoCompletoExterior", "#39", F::fcTexto, 1, 255, 0, {}, Membro<&TEndereco::Endereco>(), "Logradouro"},
    {"cEndPost", "#1", F::fcTexto, 1, 11, 1, {}, Membro<&TEndereco::CEP>(), "Código postal"},
    {"xCidade", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::xMunicipio>(), "Cidade"},
    {"xEstProvReg", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::UF>(), "Estado, província ou região"},
};

}  // namespace vero::documents::nfse::ginfes
