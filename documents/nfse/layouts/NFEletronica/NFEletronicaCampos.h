#pragma once
// The NFEletronica groups in document order: the RPS's Valores and the
// taker's address as written, the provider's NFS-e as read.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::nfeletronica {

using F = TFormatoCampo;

inline std::string Digitos(const std::string& t) { return vero::foundation::OnlyNumber(t); }

// Valores before Aliquota, every one always; IssRetido is the withheld
// amount, not the indicator.
inline constexpr TDescricaoCampo<TValores> kValores[] = {
    {"ValorServicos", "#13", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorServicos>(), "Valor do Serviço"},
    {"IssRetido", "#20", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorIssRetido>(), "Indicador de ISS Retido"},
    {"ValorIR", "#18", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorIr>(), "Valor do IR"},
    {"ValorPis", "#15", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorPis>(), "Valor do PIS"},
    {"ValorCofins", "#16", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorCofins>(), "Valor do COFINS"},
    {"ValorCsll", "#19", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorCsll>(), "Valor do CSLL"},
    {"ValorINSS", "#17", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorInss>(), "Valor do INSS"},
    {"ValorIss", "#21", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorIss>(), "Valor do Imposto sobre Serviço"},
    {"BaseCalculo",
     "#24",
     F::fcDecimal2,
     1,
     15,
     1,
     {},
     Membro<&TValores::BaseCalculo>(),
     "Valor da Base de Cálculo do ISSQN"},
};
inline constexpr TDescricaoCampo<TValores> kLiquido[] = {
    {"ValorLiquidoNfse",
     "#26",
     F::fcDecimal2,
     1,
     15,
     1,
     {},
     Membro<&TValores::ValorLiquidoNfse>(),
     "Valor Liquido da NFS-e"},
};

inline constexpr TDescricaoCampo<TEndereco> kEnderecoTomador[] = {
    {"Logradouro", "#39", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::Endereco>(), "Logradouro"},
    {"Numero", "#40", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::Numero>(), "Número do Logradouro"},
    {"Bairro", "#42", F::fcTexto, 1, 60, 1, {}, Membro<&TEndereco::Bairro>(), "Bairro"},
    {"CodigoMunicipio",
     "#43",
     F::fcTexto,
     7,
     7,
     1,
     {},
     Ajustado<&TEndereco::CodigoMunicipio, Digitos>(),
     "Código IBGE do município"},
    {"Uf", "#44", F::fcTexto, 2, 2, 1, {}, Membro<&TEndereco::UF>(), "Sigla da UF"},
    {"Cep", "#45", F::fcTexto, 8, 8, 1, {}, Ajustado<&TEndereco::CEP, Digitos>(), "CEP"},
};

inline constexpr TDescricaoCampo<TCondicaoPagamento> kCondicaoPagamento[] = {
    {"DataVencimento",
     "#56",
     F::fcData,
     10,
     10,
     1,
     {},
     Data<&TCondicaoPagamento::DataVencimento>(),
     "Data de vencimento"},
    {"InstrucaoPagamento",
     "#45",
     F::fcTexto,
     1,
     1000,
     1,
     {},
     Membro<&TCondicaoPagamento::InstrucaoPagamento>(),
     "Instrução de Pagamento"},
    {"CodigoVencimento",
     "#45",
     F::fcInteiro,
     3,
     3,
     1,
     {},
     Membro<&TCondicaoPagamento::CodigoVencimento>(),
     "Código de Vencimento"},
};

// ---- the provider's NFS-e (read only) ----

inline constexpr TDescricaoCampo<TValores> kTotais[] = {
    {"Valor_Total", "", F::fcDecimal2, 0, 0, 0, {}, Membro<&TValores::ValorServicos>()},
    {"Deducao_Base", "", F::fcDecimal2, 0, 0, 0, {}, Membro<&TValores::ValorDeducoes>()},
    {"ISS_incluso", "", F::fcDecimal2, 0, 0, 0, {}, Membro<&TValores::ValorIss>()},
};
inline constexpr TDescricaoCampo<TValores> kRetencao[] = {
    {"ISS", "", F::fcDecimal4, 0, 0, 0, {}, Membro<&TValores::Aliquota>()},
    {"IRRF", "", F::fcDecimal4, 0, 0, 0, {}, Membro<&TValores::AliquotaIr>()},
    {"PIS", "", F::fcDecimal4, 0, 0, 0, {}, Membro<&TValores::AliquotaPis>()},
    {"COFINS", "", F::fcDecimal4, 0, 0, 0, {}, Membro<&TValores::AliquotaCofins>()},
    {"CSLL", "", F::fcDecimal4, 0, 0, 0, {}, Membro<&TValores::AliquotaCsll>()},
    {"INSS", "", F::fcDecimal4, 0, 0, 0, {}, Membro<&TValores::AliquotaInss>()},
};
inline constexpr TDescricaoCampo<TCondicaoPagamento> kPagamento[] = {
    {"InstrucaoPagamento", "", F::fcTexto, 0, 0, 0, {}, Membro<&TCondicaoPagamento::InstrucaoPagamento>()},
    {"dt_cria", "", F::fcData, 0, 0, 0, {}, Data<&TCondicaoPagamento::DataCriacao>()},
    {"dt_vecto", "", F::fcData, 0, 0, 0, {}, Data<&TCondicaoPagamento::DataVencimento>()},
    {"num_parc", "", F::fcInteiro, 0, 0, 0, {}, Membro<&TCondicaoPagamento::QtdParcela>()},
};
inline constexpr TDescricaoCampo<TDadosPrestador> kPrestador[] = {
    {"Nome", "", F::fcTexto, 0, 0, 0, {}, Membro<&TDadosPrestador::RazaoSocial>()},
};
inline constexpr TDescricaoCampo<TIdentificacao> kIdentificacaoPrestador[] = {
    {"CNPJ", "", F::fcTexto, 0, 0, 0, {}, Membro<&TIdentificacao::CNPJCPF>()},
    {"InscricaoMunicipal", "", F::fcTexto, 0, 0, 0, {}, Membro<&TIdentificacao::InscricaoMunicipal>()},
    {"InscricaoEstadual", "", F::fcTexto, 0, 0, 0, {}, Membro<&TIdentificacao::InscricaoEstadual>()},
};
inline constexpr TDescricaoCampo<TEndereco> kEnderecoPrestador[] = {
    {"xLgr", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::Endereco>()},
    {"Numero", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::Numero>()},
    {"Complemento", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::Complemento>()},
    {"Bairro", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::Bairro>()},
    {"Municipio", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::xMunicipio>()},
    {"UF", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::UF>()},
};
inline constexpr TDescricaoCampo<TIdentificacao> kIdentificacaoTomador[] = {
    {"CNPJ", "", F::fcTexto, 0, 0, 0, {}, Membro<&TIdentificacao::CNPJCPF>()},
    {"Inscr_Municipal", "", F::fcTexto, 0, 0, 0, {}, Membro<&TIdentificacao::InscricaoMunicipal>()},
    {"Inscr_Estadual", "", F::fcTexto, 0, 0, 0, {}, Membro<&TIdentificacao::InscricaoEstadual>()},
};
inline constexpr TDescricaoCampo<TEndereco> kEnderecoTomadorNFSe[] = {
    {"xLgr", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::Endereco>()},
    {"numero", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::Numero>()},
    {"complemento", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::Complemento>()},
    {"bairro", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::Bairro>()},
    {"municipio", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::xMunicipio>()},
    {"UF", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::UF>()},
};
inline constexpr TDescricaoCampo<TItemServicoCollectionItem> kItem[] = {
    {"qtde", "", F::fcDecimal4, 0, 0, 0, {}, Membro<&TItemServicoCollectionItem::Quantidade>()},
    {"unid", "", F::fcTexto, 0, 0, 0, {}, Membro<&TItemServicoCollectionItem::Unidade>()},
    {"valor_unit", "", F::fcDecimal4, 0, 0, 0, {}, Membro<&TItemServicoCollectionItem::ValorUnitario>()},
    {"valor", "", F::fcDecimal2, 0, 0, 0, {}, Membro<&TItemServicoCollectionItem::ValorTotal>()},
};

}  // namespace vero::documents::nfse::nfeletronica
