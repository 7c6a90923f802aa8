#pragma once
// The element tables of the ABRASF 1.00 RPS and NFS-e, in document order.
// The writer and the reader walk the same rows; a row whose occurrence is
// a writer setting names that setting beside it. Provider code texts
// (yes/no, withheld ISS, RPS type and status, special regime) are asked of
// the provider and stay in the code.

#include <span>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::abrasfv1 {

using F = TFormatoCampo;

// A row and the writer setting that gives its occurrence (null: the row's
// own).
template <typename G>
struct TCampoAjustado {
  TDescricaoCampo<G> Campo;
  int16_t TNFSeW_ABRASFv1::*Ocorrencia = nullptr;
};

inline constexpr TDescricaoCampo<TIdentificacaoRps> kIdentificacaoRps[] = {
    {"Numero", "#1", F::fcTexto, 1, 15, 1, {}, Membro<&TIdentificacaoRps::Numero>(), "Numero do RPS"},
    {"Serie", "#2", F::fcTexto, 1, 5, 1, {}, Membro<&TIdentificacaoRps::Serie>(), "Serie do RPS"},
};

using W = TNFSeW_ABRASFv1;

// Valores; ValorIssRetido twice (its two places), IssRetido and Aliquota by
// hand (provider code, rate format) at the marked places.
inline constexpr TCampoAjustado<TValores> kValores[] = {
    {{"ValorServicos", "#13", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorServicos>(), "Valor dos Servicos"}},
    {{"ValorDeducoes", "#14", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::ValorDeducoes>(), "Valor das Deducoes"},
     &W::OcorrValorDeducoes},
    {{"ValorTotalRecebido",
      "#14",
      F::fcDecimal2,
      1,
      15,
      0,
      {},
      Membro<&TValores::ValorTotalRecebido>(),
      "Valor Total Recebido"},
     &W::OcorrValorTotalRecebido},
    {{"ValorPis", "#15", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::ValorPis>(), "Valor do PIS"},
     &W::OcorrValorPis},
    {{"ValorCofins", "#16", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::ValorCofins>(), "Valor do COFINS"},
     &W::OcorrValorCofins},
    {{"ValorInss", "#17", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::ValorInss>(), "Valor do INSS"},
     &W::OcorrValorInss},
    {{"ValorIr", "#18", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::ValorIr>(), "Valor do IR"}, &W::OcorrValorIr},
    {{"ValorCsll", "#19", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::ValorCsll>(), "Valor do CSLL"},
     &W::OcorrValorCsll},
    // IssRetido here.
    {{"ValorIss", "#21", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::ValorIss>(), "Valor do ISS"},
     &W::OcorrValorIss},
    {{"ValorIssRetido", "#22", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::ValorIssRetido>(), "Valor do ISS Retido"},
     &W::OcorrValorIssRetido},
    {{"OutrasRetencoes", "#23", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::OutrasRetencoes>(), "Outras Retencoes"},
     &W::OcorrOutrasRetencoes},
    {{"BaseCalculo", "#24", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::BaseCalculo>(), "Base de Calculo"},
     &W::OcorrBaseCalculo},
    // Aliquota here.
    {{"ValorLiquidoNfse", "#26", F::fcDecimal2, 1, 15, 0, {}, Membro<&TValores::ValorLiquidoNfse>(), "Valor Liquido"},
     &W::OcorrValorLiquidoNfse},
    {{"ValorIssRetido",
      "#22",
      F::fcDecimal2,
      1,
      15,
      0,
      {},
      SoEscrita(Membro<&TValores::ValorIssRetido>()),
      "Valor do ISS Retido"},
     &W::OcorrValorIssRetidoFinal},
    {{"DescontoIncondicionado",
      "#27",
      F::fcDecimal2,
      1,
      15,
      0,
      {},
      Membro<&TValores::DescontoIncondicionado>(),
      "Desconto Incondicionado"},
     &W::OcorrDescontoIncondicionado},
    {{"DescontoCondicionado",
      "#28",
      F::fcDecimal2,
      1,
      15,
      0,
      {},
      Membro<&TValores::DescontoCondicionado>(),
      "Desconto Condicionado"},
     &W::OcorrDescontoCondicionado},
};
// IssRetido goes before this row, Aliquota before kPosAliquota.
inline constexpr int kPosIssRetido = 8;
inline constexpr int kPosAliquota = 12;

// Servico, after Valores and ItemListaServico.
inline constexpr TCampoAjustado<TDadosServico> kServico[] = {
    {{"CodigoCnae", "#30", F::fcTexto, 1, 7, 0, {}, Membro<&TDadosServico::CodigoCnae>(), "Codigo CNAE"},
     &W::OcorrCodigoCnae},
    {{"CodigoTributacaoMunicipio",
      "#31",
      F::fcTexto,
      1,
      20,
      0,
      {},
      Membro<&TDadosServico::CodigoTributacaoMunicipio>(),
      "Codigo de Tributacao no Municipio"},
     &W::OcorrCodigoTributacaoMunicipio},
};

inline constexpr TDescricaoCampo<TEndereco> kEnderecoTomador[] = {
    {"Endereco", "#39", F::fcTexto, 1, 125, 0, {}, Membro<&TEndereco::Endereco>(), "Endereco"},
    {"Numero", "#40", F::fcTexto, 1, 10, 0, {}, Membro<&TEndereco::Numero>(), "Numero"},
    {"Complemento", "#41", F::fcTexto, 1, 60, 0, {}, Membro<&TEndereco::Complemento>(), "Complemento"},
    {"Bairro", "#42", F::fcTexto, 1, 60, 0, {}, Membro<&TEndereco::Bairro>(), "Bairro"},
};
// After the city elements.
inline constexpr TDescricaoCampo<TEndereco> kCepTomador[] = {
    {"Cep", "#45", F::fcTexto, 8, 8, 0, {}, Membro<&TEndereco::CEP>(), "CEP"},
};

// Telephone digits only; the reader keeps what the text holds.
inline std::string DigitosTelefone(const std::string& t) { return vero::foundation::OnlyNumber(t); }

inline constexpr TCampoAjustado<TContato> kContatoTomador[] = {
    {{"Telefone", "#46", F::fcTexto, 1, 11, 0, {}, Ajustado<&TContato::Telefone, DigitosTelefone>(), "Telefone"},
     &W::OcorrTelefoneTomador},
    {{"Email", "#47", F::fcTexto, 1, 80, 0, {}, Membro<&TContato::Email>(), "E-mail"}, &W::OcorrEmailTomador},
};

inline constexpr TDescricaoCampo<TDadosConstrucaoCivil> kConstrucaoCivil[] = {
    {"CodigoObra", "#51", F::fcTexto, 1, 15, 1, {}, Membro<&TDadosConstrucaoCivil::CodigoObra>(), "Codigo da Obra"},
    {"Art", "#52", F::fcTexto, 1, 15, 1, {}, Membro<&TDadosConstrucaoCivil::Art>(), "Art"},
};

// The occurrence of the row as the writer's settings say.
template <typename G>
TDescricaoCampo<G> ComOcorrencia(const TCampoAjustado<G>& c, const TNFSeW_ABRASFv1& w) {
  TDescricaoCampo<G> r = c.Campo;
  if (c.Ocorrencia != nullptr) r.Ocorrencias = w.*(c.Ocorrencia);
  return r;
}

}  // namespace vero::documents::nfse::abrasfv1
