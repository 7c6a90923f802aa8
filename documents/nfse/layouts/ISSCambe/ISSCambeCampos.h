/*
 * Maps note data to XML tags through four constant tables, one per group of the declaration. Each
 * row pairs a tag and its format with a small function that takes a TFonte and returns the value
 * as a TVariant. The tables keep no state, so a TFonte must be completely filled before any row is
 * evaluated. ISSCambeReader.cpp reads many of the same tag names back, so a renamed tag has to be
 * checked on both sides.
 */
#pragma once
// The ISSCambe RPS ("declaracaoPrestacaoServico") as field tables over a
// view of the note: the provider's code texts, the normalised rate and the
// description with the provider's line-break marker are worked out before.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::isscambe {

using F = TFormatoCampo;
using D = TDecimaisCampo;

// Pairs the note with the values that cannot be taken from it directly. N is a reference, so the
// note must outlive this object, and an instance cannot be reassigned to another note. The other
// members start empty or at 0, and the tables write them as they are, so whoever builds a TFonte
// must set them first.
struct TFonte {
  const TNFSe& N;
  std::string TipoTomador;
  std::string ISSDevido;
  double Aliquota = 0;
  std::string Discriminacao;
};
using FT = TFonte;

// Removes punctuation from codes that the tables send as bare digits: "12345-678" becomes
// "12345678" and "07.02" becomes "0702", leading zero kept because the result is still text.
inline std::string Numeros(const std::string& s) { return vero::foundation::OnlyNumber(s); }

// The date is taken from N.DataEmissao and wrapped with TVariant::DataHora so that it travels as a
// date, while fcData sets how it is written.
inline constexpr TDescricaoCampo<FT> kRps[] = {
    {"RPSNumero", "#1", F::fcTexto, 1, 10, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.IdentificacaoRps.Numero); })},
    {"RPSDataEmissao", "#1", F::fcData, 1, 10, 1, {}, Escrito<FT>([](const FT& f) { return TVariant::DataHora(f.N.DataEmissao); })},
};

// The provider is identified by its municipal registration alone; the reader stores the tag of the
// same name in the same field.
inline constexpr TDescricaoCampo<FT> kPrestador[] = {
    {"prestadorCMC", "#1", F::fcTexto, 1, 9, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Prestador.IdentificacaoPrestador.InscricaoMunicipal); })},
};

// Only tipoTomador comes from the prepared values; the rest is read straight from the note. One
// tag carries either CPF or CNPJ, so tipoTomador is what tells the kinds of customer apart. The
// postal code and the city code pass through Numeros, while the other texts go out as stored, and
// the country is written as an integer.
inline constexpr TDescricaoCampo<FT> kTomador[] = {
    {"tipoTomador", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.TipoTomador); })},
    {"tomadorCPFCNPJ", "#1", F::fcTexto, 1, 14, 0, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.IdentificacaoTomador.CNPJCPF); })},
    {"tomadorInscricaoEstadual", "#1", F::fcTexto, 1, 15, 0, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.IdentificacaoTomador.InscricaoEstadual); })},
    {"tomadorCMC", "#1", F::fcTexto, 1, 9, 0, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.IdentificacaoTomador.InscricaoMunicipal); })},
    {"tomadorRazaoSocial", "#1", F::fcTexto, 1, 60, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.RazaoSocial); })},
    {"tomadorLogradouro", "#1", F::fcTexto, 1, 40, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.Endereco); })},
    {"tomadorNumero", "#1", F::fcTexto, 1, 6, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.Numero); })},
    {"tomadorComplemento", "#1", F::fcTexto, 1, 30, 0, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.Complemento); })},
    {"tomadorBairro", "#1", F::fcTexto, 1, 40, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.Bairro); })},
    {"tomadorCEP", "#1", F::fcTexto, 1, 8, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(Numeros(f.N.Tomador.Endereco.CEP)); })},
    {"tomadorMunicipio", "#1", F::fcTexto, 1, 9, 0, {},
     Escrito<FT>([](const FT& f) { return TVariant(Numeros(f.N.Tomador.Endereco.CodigoMunicipio)); })},
    {"tomadorUF", "#1", F::fcTexto, 1, 2, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.UF); })},
    {"tomadorEmail", "#1", F::fcTexto, 1, 50, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Contato.Email); })},
    {"tomadorPais", "#1", F::fcInteiro, 1, 5, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Tomador.Endereco.CodigoPais); })},
};

// Mixes three sources: note fields, prepared values and constants. incentivoFiscal and tipoDeducao
// ignore the note and give the same text for every RPS. aliquota, ISSDevido and
// servicoDiscriminacao must come from the TFonte members, because the note's own rate is not
// normalised and its description lacks the provider's line-break marker. ISSDevido is a code and
// not an amount: the reader passes the tag of that name to StrToSituacaoTrib.
inline constexpr TDescricaoCampo<FT> kDemaisDados[] = {
    {"servicoISS", "#1", F::fcTexto, 1, 9, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(Numeros(f.N.Servico.ItemListaServico)); })},
    {"codigoObra", "#1", F::fcTexto, 1, 15, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.ConstrucaoCivil.CodigoObra); })},
    {"ART", "#1", F::fcTexto, 1, 20, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.ConstrucaoCivil.Art); })},
    {"incentivoFiscal", "#1", F::fcTexto, 1, 5, 1, {}, Escrito<FT>([](const FT&) { return TVariant("false"); })},
    {"optanteSimplesNacional", "#1", F::fcTexto, 1, 5, 1, {}, Escrito<FT>([](const FT& f) {
       // Anything other than snSim, an unset value included, is sent as "false". The tag carries
       // these words in lower case, and the reader compares with exactly "true".
       return TVariant(f.N.OptanteSimplesNacional == TnfseSimNao::snSim ? "true" : "false");
     })},
    {"aliquota", "#1", F::fcDecimal4, 1, 6, 1, D::Taxa, Escrito<FT>([](const FT& f) { return TVariant(f.Aliquota); })},
    {"ISSDevido", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.ISSDevido); })},
    {"paisPrestacao", "#1", F::fcInteiro, 1, 5, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.CodigoPais); })},
    {"municipioPrestacao", "#1", F::fcTexto, 1, 9, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.CodigoMunicipio); })},
    {"servicoValor", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorServicos); })},
    {"valorBaseCalculo", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.BaseCalculo); })},
    {"tipoDeducao", "#1", F::fcTexto, 1, 1, 1, {}, Escrito<FT>([](const FT&) { return TVariant("1"); })},
    {"valorDeducao", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorDeducoes); })},
    {"valorIR", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorIr); })},
    {"valorPIS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorPis); })},
    {"valorCOFINS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorCofins); })},
    {"valorCSLL", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorCsll); })},
    {"valorINSS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<FT>([](const FT& f) { return TVariant(f.N.Servico.Valores.ValorInss); })},
    {"servicoDiscriminacao", "#1", F::fcTexto, 1, 1400, 0, {}, Escrito<FT>([](const FT& f) { return TVariant(f.Discriminacao); })},
};

}  // namespace vero::documents::nfse::isscambe
