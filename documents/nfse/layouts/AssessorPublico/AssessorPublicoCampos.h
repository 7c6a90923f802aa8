#pragma once
// The element tables of the AssessorPublico RPS record ("NOTA"), in the
// record's order. The writer walks them and the RPS reader walks the same
// rows back; the elements whose value is worked out (dates, the place of
// service, the withheld flag, the "RET" flags) are written by hand between
// the tables.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXIni.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::assessorpublico {

using F = TFormatoCampo;

using N = TNFSe;
using S = TDadosServico;
using V = TValores;
using T = TDadosTomador;
using E = TEndereco;

inline constexpr TDescricaoCampo<N> kLote[] = {
    {"LOTE", "#1", F::fcTexto, 1, 15, 1, {}, Membro<&N::NumeroLote>()},
    {"SEQUENCIA", "#1", F::fcTexto, 1, 15, 1, {}, Em<&N::IdentificacaoRps, &TIdentificacaoRps::Numero>()},
};

// Only when the service is outside the city (LOCAL "F").
inline constexpr TDescricaoCampo<N> kFora[] = {
    {"UFFORA", "#1", F::fcTexto, 1, 2, 1, {}, Em<&N::Servico, &S::UFPrestacao>()},
    {"MUNICIPIOFORA",
     "#1",
     F::fcTexto,
     1,
     7,
     1,
     {},
     {[](const N& n) { return TVariant(std::to_string(n.Servico.MunicipioIncidencia)); },
      [](N& n, const TVariant& v) {
        n.Servico.MunicipioIncidencia = vero::rtl::StrToIntDef(vero::foundation::OnlyNumber(v.AsString()), 0);
      }}},
};

inline constexpr TDescricaoCampo<N> kSituacao[] = {
    {"SITUACAO", "#1", F::fcInteiro, 1, 4, 1, {}, Membro<&N::Situacao>()},
};

inline constexpr TDescricaoCampo<N> kAtividade[] = {
    {"ATIVIDADE", "#1", F::fcTexto, 1, 10, 1, {}, Em<&N::Servico, &S::CodigoCnae>()},
};

// OBSERVACAO is read by hand: the provider's line breaks come back.
inline constexpr TDescricaoCampo<N> kServico[] = {
    {"ALIQUOTAAPLICADA", "#1", F::fcDecimal2, 1, 5, 1, {}, Em<&N::Servico, &S::Valores, &V::Aliquota>()},
    {"DEDUCAO", "#1", F::fcDecimal2, 1, 15, 1, {}, Em<&N::Servico, &S::Valores, &V::ValorDeducoes>()},
    {"IMPOSTO", "#1", F::fcDecimal2, 1, 15, 1, {}, Em<&N::Servico, &S::Valores, &V::valorOutrasRetencoes>()},
    {"RETENCAO", "#1", F::fcDecimal2, 1, 15, 1, {}, Em<&N::Servico, &S::Valores, &V::ValorIssRetido>()},
    {"OBSERVACAO", "#1", F::fcTexto, 1, 1000, 1, {}, SoEscrita(Em<&N::Servico, &S::Discriminacao>())},
};

inline constexpr TDescricaoCampo<N> kTomador[] = {
    {"CPFCNPJ", "#1", F::fcTexto, 1, 14, 1, {}, Em<&N::Tomador, &T::IdentificacaoTomador, &TIdentificacao::CNPJCPF>()},
    {"RGIE", "#1", F::fcTexto, 1, 14, 1, {},
     Em<&N::Tomador, &T::IdentificacaoTomador, &TIdentificacao::InscricaoEstadual>()},
    {"NOMERAZAO", "#1", F::fcTexto, 1, 60, 1, {}, Em<&N::Tomador, &T::RazaoSocial>()},
    {"NOMEFANTASIA", "#1", F::fcTexto, 1, 60, 1, {}, Em<&N::Tomador, &T::NomeFantasia>()},
    {"MUNICIPIO", "#1", F::fcTexto, 1, 7, 1, {}, Em<&N::Tomador, &T::Endereco, &E::CodigoMunicipio>()},
    {"BAIRRO", "#1", F::fcTexto, 1, 60, 1, {}, Em<&N::Tomador, &T::Endereco, &E::Bairro>()},
    {"CEP", "#1", F::fcTexto, 1, 10, 1, {}, Em<&N::Tomador, &T::Endereco, &E::CEP>()},
    {"PREFIXO", "#1", F::fcTexto, 1, 10, 1, {}, Em<&N::Tomador, &T::Endereco, &E::TipoLogradouro>()},
    {"LOGRADOURO", "#1", F::fcTexto, 1, 60, 1, {}, Em<&N::Tomador, &T::Endereco, &E::Endereco>()},
    {"COMPLEMENTO", "#1", F::fcTexto, 1, 60, 1, {}, Em<&N::Tomador, &T::Endereco, &E::Complemento>()},
    {"NUMERO", "#1", F::fcTexto, 1, 10, 1, {}, Em<&N::Tomador, &T::Endereco, &E::Numero>()},
    {"EMAIL", "#1", F::fcTexto, 1, 100, 1, {}, Em<&N::Tomador, &T::Contato, &TContato::Email>()},
};

inline constexpr TDescricaoCampo<N> kVencimento[] = {
    {"DATAVENCIMENTO", "#1", F::fcDataBr, 1, 10, 0, {}, Data<&N::Vencimento>()},
};

// Each followed by its "RET" flag when the value is above 0.
inline constexpr TDescricaoCampo<N> kFederais[] = {
    {"PIS", "#1", F::fcDecimal2, 1, 15, 1, {}, Em<&N::Servico, &S::Valores, &V::ValorPis>()},
    {"COFINS", "#1", F::fcDecimal2, 1, 15, 1, {}, Em<&N::Servico, &S::Valores, &V::ValorCofins>()},
    {"INSS", "#1", F::fcDecimal2, 1, 15, 1, {}, Em<&N::Servico, &S::Valores, &V::ValorInss>()},
    {"IR", "#1", F::fcDecimal2, 1, 15, 1, {}, Em<&N::Servico, &S::Valores, &V::ValorIr>()},
    {"CSLL", "#1", F::fcDecimal2, 1, 15, 1, {}, Em<&N::Servico, &S::Valores, &V::ValorCsll>()},
};

using I = TItemServicoCollectionItem;

// DESCRICAO is read by hand (line breaks).
inline constexpr TDescricaoCampo<I> kItem[] = {
    {"DESCRICAO", "#1", F::fcTexto, 1, 60, 1, {}, SoEscrita(Membro<&I::Descricao>())},
    {"VALORUNIT", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&I::ValorUnitario>()},
    {"QUANTIDADE", "#1", F::fcDecimal2, 1, 10, 1, {}, Membro<&I::Quantidade>()},
    {"DESCONTO", "#1", F::fcDecimal2, 1, 10, 1, {}, Membro<&I::DescontoIncondicionado>()},
};

inline constexpr int kMaximoItens = 10;

}  // namespace vero::documents::nfse::assessorpublico
