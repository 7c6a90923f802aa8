#pragma once
// Agili's element tables where a group is its fields alone, and the two
// code formats the layout applies (the masked CNAE and the service-list
// code with its point).

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "documents/nfse/layouts/Comum/IniLeiaute.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXIni.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::agili {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

// Seven digits as 99.9.9-9.99; any other count stays digits.
inline std::string MascaraCnae(const std::string& cnae) {
  const std::string d = fnd::OnlyNumber(cnae);
  if (d.size() != 7) return d;
  return d.substr(0, 2) + "." + d.substr(2, 1) + "." + d.substr(3, 1) + "-" + d.substr(4, 1) + "." + d.substr(5, 2);
}

// The code's digits as a number, a point before its last two digits.
inline std::string ItemLei116(const std::string& codigo) {
  std::string t = std::to_string(vero::rtl::StrToInt64Def(fnd::OnlyNumber(codigo), 0));
  if (t.size() > 2) t.insert(t.size() - 2, ".");
  return t;
}

using E = TEndereco;
inline constexpr TDescricaoCampo<E> kEnderecoAntes[] = {
    {"TipoLogradouro", "#1", F::fcTexto, 1, 120, 1, {}, Membro<&E::TipoLogradouro>(), ""},
    {"Logradouro", "#1", F::fcTexto, 1, 120, 1, {}, Membro<&E::Endereco>(), ""},
    {"Numero", "#1", F::fcTexto, 1, 10, 1, {}, Membro<&E::Numero>(), ""},
    {"Complemento", "#1", F::fcTexto, 1, 300, 0, {}, Membro<&E::Complemento>(), ""},
    {"Bairro", "#1", F::fcTexto, 1, 120, 0, {}, Membro<&E::Bairro>(), ""},
};
inline constexpr TDescricaoCampo<E> kMunicipio[] = {
    {"CodigoMunicipioIBGE", "#1", F::fcTexto, 7, 7, 0, {},
     Escrito<E>([](const E& e) { return TVariant(fnd::OnlyNumber(e.CodigoMunicipio)); }), ""},
    {"Descricao", "#1", F::fcTexto, 1, 300, 0, {}, Membro<&E::xMunicipio>(), ""},
    {"Uf", "#1", F::fcTexto, 2, 2, 0, {}, Membro<&E::UF>(), ""},
};
inline constexpr TDescricaoCampo<E> kPais[] = {
    {"CodigoPaisBacen", "#1", F::fcInteiro, 4, 4, 1, {}, Membro<&E::CodigoPais>(), ""},
    {"Descricao", "#1", F::fcTexto, 1, 300, 0, {}, Membro<&E::xPais>(), ""},
};
inline constexpr TDescricaoCampo<E> kCep[] = {
    {"Cep", "#1", F::fcTexto, 8, 8, 0, {}, Escrito<E>([](const E& e) { return TVariant(fnd::OnlyNumber(e.CEP)); }), ""},
};
inline constexpr TDescricaoCampo<E> kEnderecoExterior[] = {
    {"Descricao", "#1", F::fcTexto, 1, 125, 0, {}, Membro<&E::Endereco>(), ""},
};

// The values after the municipality of incidence, with the IBS/CBS base B
// and the first item's rates worked out by the writer.
struct TValoresAgili {
  const TNFSe* Nota;
  double Base;
  double AliqIBS;
  double AliqCBS;
  bool Simples;
};

using V = TValoresAgili;
inline constexpr TDescricaoCampo<V> kValores[] = {
    {"ValorServicos", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorServicos); }), ""},
    {"ValorDescontos", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.DescontoIncondicionado); }), ""},
    {"ValorPis", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorPis); }), ""},
    {"ValorCofins", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorCofins); }), ""},
    {"ValorInss", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorInss); }), ""},
    {"ValorIrrf", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorIr); }), ""},
    {"ValorCsll", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorCsll); }), ""},
    {"ValorOutrasRetencoes", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.OutrasRetencoes); }), ""},
    {"ValorIBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V& v) { return TVariant(v.Base * v.AliqIBS / 100); }),
     ""},
    {"AliquotaIBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V& v) { return TVariant(v.AliqIBS); }), ""},
    {"ValorCBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V& v) { return TVariant(v.Base * v.AliqCBS / 100); }),
     ""},
    {"AliquotaCBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V& v) { return TVariant(v.AliqCBS); }), ""},
    {"ValorBaseIBSeCBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V& v) { return TVariant(v.Base); }), ""},
    {"ValorBaseCalculoISSQN", "#1", F::fcDecimal2, 1, 15, 0, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.BaseCalculo); }), ""},
    {"AliquotaISSQN", "#1", F::fcDecimal2, 1, 5, 0, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.Aliquota); }), ""},
    {"ValorISSQNCalculado", "#1", F::fcDecimal2, 1, 15, 0, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorIss); }), ""},
    // Only for a provider outside both simplified regimes.
    {"ValorISSQNRecolher", "#1", F::fcDecimal2, 1, 15, 0, {},
     Escrito<V>([](const V& v) { return TVariant(v.Simples ? 0.0 : v.Nota->Servico.Valores.ValorIss); }), ""},
    {"ValorDeducaoConstCivil", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<V>([](const V&) { return TVariant(0.0); }), ""},
    {"ValorLiquido", "#1", F::fcDecimal2, 1, 15, 1, {},
     Escrito<V>([](const V& v) { return TVariant(v.Nota->Servico.Valores.ValorLiquidoNfse); }), ""},
    {"Observacao", "#1", F::fcTexto, 1, 4000, 0, {}, Escrito<V>([](const V& v) { return TVariant(v.Nota->OutrasInformacoes); }),
     ""},
};

// ---- the INI form, section by section ----

namespace cv = VozuNFSeXConversao;
using P = IVozuNFSeXProvider;
using N = TNFSe;
using DP = TDadosPrestador;
using DT = TDadosTomador;
using ID = TIdentificacao;
using EN = TEndereco;
using CT = TContato;
using SV = TDadosServico;
using VL = TValores;
using IT = TItemServicoCollectionItem;
using PP = TDadosProfissionalParceiro;

inline constexpr TCampoIniNFSe<N> kIniIdentificacao[] = {
    IniTexto<&N::NfseSubstituida>("NfseSubstituida"),
};
inline constexpr TCampoIniNFSe<N> kIniIdentificacaoNFSe[] = {
    IniTexto<&N::Numero>("Numero"),
    IniTexto<&N::CodigoVerificacao>("CodigoVerificacao"),
    IniCodigo<&cv::StatusNFSeToStr, &cv::StrToStatusNFSe, &N::SituacaoNfse>("StatusNFSe"),
    IniTexto<&N::MotivoCancelamento>("MotivoCancelamento"),
};
inline constexpr TCampoIniNFSe<N> kIniOrgaoGerador[] = {
    IniTexto<&N::OrgaoGerador, &TIdentificacaoOrgaoGerador::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::OrgaoGerador, &TIdentificacaoOrgaoGerador::UF>("UF"),
};
inline constexpr TCampoIniNFSe<N> kIniDadosPrestador[] = {
    IniTexto<&N::Prestador, &DP::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::Prestador, &DP::NomeFantasia>("NomeFantasia"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::TipoLogradouro>("TipoLogradouro"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::Endereco>("Logradouro"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::Numero>("Numero"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::Complemento>("Complemento"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::Bairro>("Bairro"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::xMunicipio>("xMunicipio"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::UF>("UF"),
    IniInteiro<&N::Prestador, &DP::Endereco, &EN::CodigoPais>("CodigoPais"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::xPais>("xPais"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::CEP>("CEP"),
    IniTexto<&N::Prestador, &DP::Contato, &CT::Telefone>("Telefone"),
    IniTexto<&N::Prestador, &DP::Contato, &CT::Email>("Email"),
};
// No regime code "0" reads as no regime; no OptanteSN reads as yes.
inline constexpr TCampoIniNFSe<N> kIniPrestador[] = {
    IniProvedor<&P::RegimeEspecialTributacaoToStr, &P::StrToRegimeEspecialTributacao, &N::RegimeEspecialTributacao>(
        "Regime", "0"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::OptanteSimplesNacional>("OptanteSN", "1"),
    IniProvedor<&P::SimNaoToStr, &P::StrToSimNao, &N::OptanteMEISimei>("OptanteMEISimei"),
    IniTexto<&N::Prestador, &DP::IdentificacaoPrestador, &ID::CNPJCPF>("CNPJ"),
    IniTexto<&N::Prestador, &DP::IdentificacaoPrestador, &ID::InscricaoMunicipal>("InscricaoMunicipal"),
};
inline constexpr TCampoIniNFSe<N> kIniIdentificacaoRps[] = {
    IniMarcador<&N::OutrasInformacoes>("OutrasInformacoes"),
    IniTexto<&N::IdentificacaoRps, &TIdentificacaoRps::Numero>("Numero", 0, "0"),
    IniTexto<&N::IdentificacaoRps, &TIdentificacaoRps::Serie>("Serie", 0, "0"),
    IniProvedor<&P::TipoRPSToStr, &P::StrToTipoRPS, &N::IdentificacaoRps, &TIdentificacaoRps::Tipo>("Tipo", "1"),
    IniDataHora<&N::DataEmissao>("DataEmissao", miLerSoNaoVazio),
};
inline constexpr TCampoIniNFSe<N> kIniTomador[] = {
    IniTexto<&N::Tomador, &DT::IdentificacaoTomador, &ID::CNPJCPF>("CNPJCPF"),
    IniTexto<&N::Tomador, &DT::IdentificacaoTomador, &ID::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&N::Tomador, &DT::IdentificacaoTomador, &ID::InscricaoEstadual>("InscricaoEstadual"),
    IniTexto<&N::Tomador, &DT::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::TipoLogradouro>("TipoLogradouro"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::Endereco>("Logradouro"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::Numero>("Numero"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::Complemento>("Complemento"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::Bairro>("Bairro"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::xMunicipio>("xMunicipio"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::UF>("UF"),
    IniInteiro<&N::Tomador, &DT::Endereco, &EN::CodigoPais>("CodigoPais"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::CEP>("CEP"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::xPais>("xPais"),
    IniTexto<&N::Tomador, &DT::Contato, &CT::Telefone>("Telefone"),
    IniTexto<&N::Tomador, &DT::Contato, &CT::Email>("Email"),
};
inline constexpr TCampoIniNFSe<N> kIniIntermediario[] = {
    IniTexto<&N::Intermediario, &TDadosIntermediario::IdentificacaoIntermediario, &ID::CNPJCPF>("CNPJCPF"),
    IniTexto<&N::Intermediario, &TDadosIntermediario::IdentificacaoIntermediario, &ID::InscricaoMunicipal>(
        "InscricaoMunicipal"),
    IniTexto<&N::Intermediario, &TDadosIntermediario::RazaoSocial>("RazaoSocial"),
};
inline constexpr TCampoIniNFSe<N> kIniConstrucaoCivil[] = {
    IniTexto<&N::ConstrucaoCivil, &TDadosConstrucaoCivil::CodigoObra>("CodigoObra"),
    IniTexto<&N::ConstrucaoCivil, &TDadosConstrucaoCivil::Art>("Art"),
};
inline constexpr TCampoIniNFSe<N> kIniServico[] = {
    IniTexto<&N::Servico, &SV::ItemListaServico>("ItemListaServico"),
    IniTexto<&N::Servico, &SV::CodigoCnae>("CodigoCnae"),
    IniTexto<&N::Servico, &SV::CodigoTributacaoMunicipio>("CodigoTributacaoMunicipio"),
    IniProvedor<&P::ExigibilidadeISSToStr, &P::StrToExigibilidadeISS, &N::Servico, &SV::ExigibilidadeISS>(
        "ExigibilidadeISS", "1"),
    IniInteiro<&N::Servico, &SV::MunicipioIncidencia>("MunicipioIncidencia"),
    IniTexto<&N::Servico, &SV::NumeroProcesso>("NumeroProcesso"),
    IniProvedor<&P::ResponsavelRetencaoToStr, &P::StrToResponsavelRetencao, &N::Servico, &SV::ResponsavelRetencao>(
        "ResponsavelRetencao"),
    IniTexto<&N::Servico, &SV::CodigoNBS>("CodigoNBS"),
};
inline constexpr TCampoIniNFSe<N> kIniServicoNFSe[] = {
    IniTexto<&N::Servico, &SV::CodigoMunicipio>("CodigoMunicipio"),
    IniInteiro<&N::Servico, &SV::CodigoPais>("CodigoPais"),
};
inline constexpr TCampoIniNFSe<N> kIniValores[] = {
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorServicos>("ValorServicos"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorPis>("ValorPis"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorCofins>("ValorCofins"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorInss>("ValorInss"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorIr>("ValorIr"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorCsll>("ValorCsll"),
    // The base table's codes: "0", the default, reads as withheld.
    IniProvedor<&P::IssRetidoToStr, &P::StrToIssRetido, &N::Servico, &SV::Valores, &VL::IssRetido>("ISSRetido", "0"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::valorOutrasRetencoes>("valorOutrasRetencoes"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::DescontoIncondicionado>("DescontoIncondicionado"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::BaseCalculo>("BaseCalculo"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::Aliquota>("Aliquota"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorIss>("ValorIss"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorLiquidoNfse>("ValorLiquidoNfse"),
};
inline constexpr TCampoIniNFSe<IT> kIniItem[] = {
    IniTexto<&IT::ItemListaServico>("ItemListaServico"),
    IniTexto<&IT::CodServico>("CodServico"),
    IniMarcador<&IT::Descricao>("Descricao"),
    IniTexto<&IT::CodigoCnae>("CodigoCnae"),
    IniDecimal<&IT::Quantidade>("Quantidade"),
    IniDecimal<&IT::ValorUnitario>("ValorUnitario"),
    IniDecimal<&IT::DescontoIncondicionado>("DescontoIncondicionado"),
    IniDecimal<&IT::AliqIBS>("AliqIBS"),
    IniDecimal<&IT::AliqCBS>("AliqCBS"),
};
// The percentage in the process's own (pinned) number format, unlike the
// other numbers of the form.
inline constexpr TCampoIniNFSe<IT> kIniParceiro[] = {
    IniTexto<&IT::DadosProfissionalParceiro, &PP::Identificacao, &ID::CNPJCPF>("CpfCnpj"),
    IniTexto<&IT::DadosProfissionalParceiro, &PP::Identificacao, &ID::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&IT::DadosProfissionalParceiro, &PP::RazaoSocial>("RazaoSocial"),
    IniDecimalRegional<&IT::DadosProfissionalParceiro, &PP::PercentualProfissionalParceiro>(
        "PercentualProfissionalParceiro"),
};

}  // namespace vero::documents::nfse::agili
