#pragma once
// The Bauhaus tables: the "DadosNota" object the writer sends (the JSON
// note layout the readers read) and the Bauhaus differences of the INI form.

#include "documents/nfse/layouts/Aspec/AspecCampos.h"

namespace vero::documents::nfse::bauhaus {

using namespace aspec;  // NOLINT: the shared vocabulary
using I = TItemServicoCollectionItem;

inline constexpr TMembroGravado<FN> kAtividade[] = {
    GravaInteiro<FN>("Codigo", [](const FN& f) { return InteiroDe(f.Nota.Servico.CodigoTributacaoMunicipio); }),
    GravaTexto<FN>("CodigoCnae", [](const FN& f) { return f.Nota.Servico.CodigoCnae; }),
    GravaTexto<FN>("CodigoLc116", [](const FN& f) { return f.Nota.Servico.ItemListaServico; }),
};

inline constexpr TMembroGravado<FN> kPrestador[] = {
    GravaTexto<FN>("InscricaoMunicipal",
                   [](const FN& f) { return fnd::OnlyNumber(f.Nota.Prestador.IdentificacaoPrestador.InscricaoMunicipal); }),
};

inline constexpr TMembroGravado<FN> kEnderecoTomador[] = {
    GravaTexto<FN>("Logradouro", [](const FN& f) { return f.Nota.Tomador.Endereco.Endereco; }),
    GravaTexto<FN>("Numero", [](const FN& f) { return f.Nota.Tomador.Endereco.Numero; }),
    GravaTexto<FN>("Complemento", [](const FN& f) { return f.Nota.Tomador.Endereco.Complemento; }),
    GravaTexto<FN>("Bairro", [](const FN& f) { return f.Nota.Tomador.Endereco.Bairro; }),
    GravaInteiro<FN>("Municipio", [](const FN& f) { return InteiroDe(f.Nota.Tomador.Endereco.CodigoMunicipio); }),
    GravaInteiro<FN>("Cep", [](const FN& f) { return InteiroDe(f.Nota.Tomador.Endereco.CEP); }),
};

inline constexpr TMembroGravado<FN> kContatoTomador[] = {
    GravaTexto<FN>("Telefone", [](const FN& f) { return f.Nota.Tomador.Contato.Telefone; }),
    GravaTexto<FN>("Email", [](const FN& f) { return f.Nota.Tomador.Contato.Email; }),
};

inline std::string TipoPessoa(TTipoPessoa t) {
  if (t == TTipoPessoa::tpPF) return "F";
  if (t == TTipoPessoa::tpPJforaPais) return "E";
  return "J";
}

inline constexpr TMembroGravado<FN> kTomador[] = {
    GravaTexto<FN>("TipoPessoa", [](const FN& f) { return TipoPessoa(f.Nota.Tomador.IdentificacaoTomador.TipoPessoa); }),
    GravaTexto<FN>("NrDocumento", [](const FN& f) { return f.Nota.Tomador.IdentificacaoTomador.CNPJCPF; }),
    GravaTexto<FN>("RazaoSocial", [](const FN& f) { return f.Nota.Tomador.RazaoSocial; }),
    GravaObjeto<FN>("Endereco", kEnderecoTomador),
    GravaObjeto<FN>("Contato", kContatoTomador),
};

inline constexpr TMembroGravado<FN> kRps[] = {
    GravaInteiro<FN>("Numero", [](const FN& f) { return InteiroDe(f.Nota.IdentificacaoRps.Numero); }),
    GravaInteiro<FN>("Serie", [](const FN& f) { return InteiroDe(f.Nota.IdentificacaoRps.Serie); }),
    GravaInteiro<FN>("Tipo", [](const FN&) -> int64_t { return 1; }),
    GravaDataISO<FN>("DataEmissao", [](const FN& f) { return f.Nota.DataEmissao; }),
};

inline constexpr TMembroGravado<I> kItem[] = {
    GravaTexto<I>("Unidade", [](const I& i) { return i.Unidade; }),
    GravaNumero<I>("Quantidade", [](const I& i) { return i.Quantidade; }),
    GravaTexto<I>("Descricao", [](const I& i) { return i.Descricao; }),
    GravaNumero<I>("ValorUnitario", [](const I& i) { return i.ValorUnitario; }),
};

inline constexpr TMembroGravado<FN> kValores[] = {
    GravaNumero<FN>("ValorServicos", [](const FN& f) { return f.Nota.Servico.Valores.ValorServicos; }),
    GravaNumero<FN>("ValorDeducoes", [](const FN& f) { return f.Nota.Servico.Valores.ValorDeducoes; }),
    GravaInteiro<FN>("ValorOutrasDeducoes", [](const FN&) -> int64_t { return 0; }),
    GravaNumero<FN>("ValorPis", [](const FN& f) { return f.Nota.Servico.Valores.ValorPis; }),
    GravaNumero<FN>("ValorCofins", [](const FN& f) { return f.Nota.Servico.Valores.ValorCofins; }),
    GravaNumero<FN>("ValorInss", [](const FN& f) { return f.Nota.Servico.Valores.ValorInss; }),
    GravaNumero<FN>("ValorIr", [](const FN& f) { return f.Nota.Servico.Valores.ValorIr; }),
    GravaNumero<FN>("ValorCsll", [](const FN& f) { return f.Nota.Servico.Valores.ValorCsll; }),
    GravaNumero<FN>("OutrasRetencoes", [](const FN& f) { return f.Nota.Servico.Valores.OutrasRetencoes; }),
    GravaNumero<FN>("DescontoIncondicionado", [](const FN& f) { return f.Nota.Servico.Valores.DescontoIncondicionado; }),
    GravaNumero<FN>("DescontoCondicionado", [](const FN& f) { return f.Nota.Servico.Valores.DescontoCondicionado; }),
    GravaNumero<FN>("BaseCalculo", [](const FN& f) { return f.Nota.Servico.Valores.BaseCalculo; }),
    GravaNumero<FN>("Aliquota", [](const FN& f) { return f.Nota.Servico.Valores.Aliquota; }),
    GravaNumero<FN>("ValorIss", [](const FN& f) { return f.Nota.Servico.Valores.ValorIss; }),
    GravaNumero<FN>("ValorLiquidoNota", [](const FN& f) { return f.Nota.Servico.Valores.ValorLiquidoNfse; }),
    GravaNumero<FN>("ValorTotalTributos", [](const FN& f) { return f.Nota.Servico.Valores.ValorTotalTributos; }),
    GravaNumero<FN>("ValorCredito", [](const FN& f) { return f.Nota.ValorCredito; }),
    // The system's total is the net amount, not the note's gross total.
    GravaNumero<FN>("ValorTotalNota", [](const FN& f) { return f.Nota.Servico.Valores.ValorLiquidoNfse; }),
};

inline constexpr TMembroGravado<FN> kDadosNota[] = {
    GravaInteiro<FN>("MunicipioPrestacao", [](const FN& f) { return InteiroDe(f.Nota.Servico.CodigoMunicipio); }),
    GravaInteiro<FN>("NaturezaOperacao",
                     [](const FN& f) { return InteiroDe(VozuNFSeXConversao::NaturezaOperacaoToStr(f.Nota.NaturezaOperacao)); }),
    GravaTexto<FN>("IssRetido",
                   [](const FN& f) {
                     return std::string(f.Nota.Servico.Valores.IssRetido == TnfseIssRetido::stRetencao ? "S" : "N");
                   }),
    GravaTexto<FN>("Observacoes", [](const FN& f) { return f.Nota.OutrasInformacoes; }),
    GravaObjeto<FN>("Atividade", kAtividade),
    GravaObjeto<FN>("Prestador", kPrestador),
    GravaObjeto<FN>("Tomador", kTomador),
    GravaObjeto<FN>("Rps", kRps),
    GravaLista<FN>(
        "Servicos", [](const FN& f, TVozuJSONArray& l) { GravarItens<I>(l, f.Nota.Servico.ItemServico, kItem); },
        [](const FN& f, std::string& out) { return GravarItensTexto<I>(out, f.Nota.Servico.ItemServico, kItem); }),
    GravaObjeto<FN>("Valores", kValores),
};

inline constexpr TMembroGravado<FN> kRaiz[] = {
    GravaObjeto<FN>("DadosNota", kDadosNota),
};

// ---- the INI form: Bauhaus's sections where they differ ----

// Read after Aspec's rows of the same section.
inline constexpr TCampoIniNFSe<N> kIniIdentificacaoNFSeSerie[] = {
    IniTexto<&N::SeriePrestacao>("SeriePrestacao"),
};

inline constexpr TCampoIniNFSe<N> kIniPrestadorRps[] = {
    IniTexto<&N::Prestador, &DP::IdentificacaoPrestador, &ID::InscricaoMunicipal>("InscricaoMunicipal"),
};

inline constexpr TCampoIniNFSe<N> kIniTomador[] = {
    IniProvedor<&P::TipoPessoaToStr, &P::StrToTipoPessoa, &N::Tomador, &DT::IdentificacaoTomador, &ID::TipoPessoa>(
        "Tipo", "1"),
    IniTexto<&N::Tomador, &DT::IdentificacaoTomador, &ID::CNPJCPF>("CNPJCPF"),
    IniTexto<&N::Tomador, &DT::IdentificacaoTomador, &ID::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&N::Tomador, &DT::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::Tomador, &DT::NomeFantasia>("NomeFantasia"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::Bairro>("Bairro"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::Endereco>("Logradouro"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::Numero>("Numero"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::Complemento>("Complemento"),
    IniInteiro<&N::Tomador, &DT::Endereco, &EN::CodigoPais>("CodigoPais"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::CEP>("CEP"),
    IniTexto<&N::Tomador, &DT::Contato, &CT::Telefone>("Telefone"),
    IniTexto<&N::Tomador, &DT::Contato, &CT::Email>("Email"),
};

using GN = TGrupoIni<N>;
// The RPS date, or the issue date when that key is empty, into both.
inline constexpr TMembroCampo<GN> kDataRps = {
    [](const GN& g) { return TVariant::DataHora(g.Grupo->DataEmissaoRps); },
    [](GN& g, const TVariant& v) {
      g.Grupo->DataEmissaoRps = v.AsDateTime();
      g.Grupo->DataEmissao = g.Grupo->DataEmissaoRps;
    }};

inline constexpr TCampoIniNFSe<N> kIniIdentificacaoRpsComum[] = {
    IniTexto<&N::IdentificacaoRps, &TIdentificacaoRps::Numero>("Numero", 0, "0"),
    IniTexto<&N::IdentificacaoRps, &TIdentificacaoRps::Serie>("Serie", 0, "0"),
    CampoIni<GN>("DataEmissaoRps|DataEmissao", TTipoIni::DataHora, kDataRps, {}, miLerSoNaoVazio),
    IniCodigo<&cv::NaturezaOperacaoToStr, &cv::StrToNaturezaOperacao, &N::NaturezaOperacao>("NaturezaOperacao", "0"),
};
inline constexpr TCampoIniNFSe<N> kIniIdentificacaoRpsNFSe[] = {
    IniTexto<&N::SeriePrestacao>("SeriePrestacao"),
    IniMarcador<&N::OutrasInformacoes>("OutrasInformacoes"),
    IniDataSeHouver<&N::DataEmissao>("DataEmissao"),
    IniDataSeHouver<&N::Competencia>("Competencia"),
};

inline constexpr TCampoIniNFSe<N> kIniServico[] = {
    IniTexto<&N::Servico, &SV::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Servico, &SV::CodigoTributacaoMunicipio>("CodigoTributacaoMunicipio"),
    IniTexto<&N::Servico, &SV::CodigoCnae>("CodigoCnae"),
    IniTexto<&N::Servico, &SV::ItemListaServico>("ItemListaServico"),
    IniTexto<&N::Servico, &SV::xItemListaServico>("xItemListaServico"),
};

using GI = TGrupoIni<I>;
inline constexpr TCampoIniNFSe<I> kIniItem[] = {
    IniTexto<&I::Unidade>("Unidade"),
    IniMarcador<&I::Descricao>("Descricao"),
    IniDecimal<&I::Quantidade>("Quantidade"),
    IniDecimal<&I::ValorUnitario>("ValorUnitario"),
};

}  // namespace vero::documents::nfse::bauhaus
